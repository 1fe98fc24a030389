// The TRIVO tab in the window against a simulated TRIVO box on a pseudo-terminal: clicks on
// the front panel, the register read, the EEPROM read and write, calibration mode with its
// blinking cursor and the reset box.
#include "trivowindow.h"

#include "devicetabs/trivokeymap.h"
#include "support/scripteddialogs.h"
#include "support/simulatedtrivobox.h"
#include "support/simulatorpty.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Turns the raw lines the simulated device received into strings, one per line and read as
// Latin-1, for comparison with QStringList literals.
QStringList texts(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &line : lines)
        out << QString::fromLatin1(line);
    return out;
}

// Twelve register values: a distinctive first one, 1.2345, whose listing row can be checked
// exactly, then 0.25, 0.5 and so on in steps of 0.25.
QStringList twelveRegisters()
{
    QStringList values{QStringLiteral("1.2345")};
    for (int i = 1; i < 12; ++i)
        values << QString::number(i * 0.25);
    return values;
}

} // namespace

// A box with twelve calibration registers, a window linked to it and showing its page, the
// first register read done.
struct Bench
{
    // Tests read the boxes that were shown from shown, and script answers through the choices and
    // files queues, which they fill before pressing the key that opens the dialog.
    ScriptedDialogs *dialogs = ScriptedDialogs::install();
    // Declared before box and pty, which are built from it, because members are initialized in
    // declaration order.
    SimulatedDevice device;
    SimulatedTrivoBox box{device};
    SimulatorPty pty{device};
    TrivoWindow window;

    // The constructor only links the window to the box; the register read runs in readRegisters. A
    // 10 ms write interval keeps EEPROM writes short, and a failed link aborts the whole run
    // through qFatal.
    explicit Bench(const QStringList &calibration = twelveRegisters())
    {
        box.setCalibration(calibration);
        window.trivoEepromWriter.setInterval(10);
        if (!pty.start() || !window.open(pty.slavePath()))
            qFatal("cannot open the simulated box");
    }
    // Showing the TRIVO page starts the register read. This waits up to 5 s for the reader to stop
    // and returns false if it never does.
    bool readRegisters()
    {
        window.showTrivoPage();
        return QTest::qWaitFor([this] { return !window.trivoReader.running(); }, 5000);
    }
    // Sends a left-button release straight to the scene at a scene position, so keys can be
    // pressed without a shown window or any view mapping.
    void release(const QPointF &scenePos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        QApplication::sendEvent(window.trivoScene, &event);
    }
    // Releases at the centre of the key's area, which everyKeyCentreHitsItsKey maps back to that
    // key.
    void press(int key) { release(TrivoKeyMap::areas().at(key).center()); }
    // Waits up to 3 s for count lines and takes them, so each call sees only lines not yet
    // consumed.
    QStringList sent(int count) { return texts(device.waitForReceivedLines(count, 3000)); }
};

class TestTrivoWindow : public QObject
{
    Q_OBJECT

private slots:
    // The panel picture is 1666 by 922 and the scene rectangle matches it, so scene coordinates
    // are picture pixels, the units of the key areas. There is one item per key, 14 in all.
    void panelPictureFillsTheScene()
    {
        TrivoWindow window;
        QCOMPARE(QPixmap(QStringLiteral(":/images/images/TRIVO10.jpg")).size(), QSize(1666, 922));
        QCOMPARE(window.trivoScene->sceneRect(), QRectF(0, 0, 1666, 922));
        QCOMPARE(window.trivoKeyItems.size(), 14);
    }

    // There are thirteen queries for twelve registers because /C12? is the one answered by E2. The
    // listing holds a heading, the dash line and twelve rows, and the read leaves the view enabled
    // and the progress bar at maximum 100.
    void registerReadListsEveryRegister()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        QStringList queries;
        for (int i = 0; i <= 12; ++i)
            queries << QStringLiteral("/C%1?").arg(i);
        QCOMPARE(bench.sent(13), queries);
        QCOMPARE(bench.window.trivoKeypad.caliCount(), 12u);
        const QStringList listing = bench.window.listing();
        QCOMPARE(listing.size(), 14);
        QCOMPARE(listing.at(0), QStringLiteral("Read Calibration Registers:"));
        QCOMPARE(listing.at(1), QString(27, '-'));
        QCOMPARE(listing.at(2), QStringLiteral("CAL     0            1.2345"));
        QVERIFY(listing.at(13).startsWith(QStringLiteral("CAL    11")));
        QVERIFY(bench.window.ui.trivoGraphicsView->isEnabled());
        QCOMPARE(bench.window.ui.trivoProgressBar->maximum(), 100);
    }

    // Outside a read an answer is a value for the right display, but only while the TRIVO
    // page is shown and only when it holds no capital E.
    void answersReachTheDisplayOnlyOnTheTrivoPage()
    {
        ScriptedDialogs::install();
        TrivoWindow window;
        window.showTrivoPage();
        window.ParseReceivedData(QStringLiteral("12.5"), QByteArray("12.5\r\n"), false);
        QCOMPARE(window.trivoRightDisplayText, QStringLiteral("0012.5"));
        window.ParseReceivedData(QStringLiteral("E1"), QByteArray("E1\r\n"), true);
        // 1E3 is dropped as well, although it is a valid number in exponent form.
        window.ParseReceivedData(QStringLiteral("1E3"), QByteArray("1E3\r\n"), false);
        QCOMPARE(window.trivoRightDisplayText, QStringLiteral("0012.5"));
        // Tab index 4 is not the TRIVO page, so this value is dropped.
        window.ui.calibrationTabWidget->setCurrentIndex(4);
        window.ParseReceivedData(QStringLiteral("7.5"), QByteArray("7.5\r\n"), false);
        QCOMPARE(window.trivoRightDisplayText, QStringLiteral("0012.5"));
    }

    // Only points inside a key act. The gap does nothing, and key 13 opens the reset box once and,
    // with no choice queued, sends nothing. The border of keys 12 and 13 sends TR for key 12
    // without a second box.
    void clicksRunTheKeyUnderThePoint()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.device.takeReceivedLines();
        bench.release(QPointF(262, 170)); // between keys 0 and 1
        bench.release(QPointF(1300, 430)); // key 13: the reset box, closed
        QCOMPARE(bench.dialogs->shown.size(), 1);
        QCOMPARE(bench.dialogs->shown.at(0).text, QStringLiteral("Kennst di nimmer aus?"));
        bench.press(1);
        bench.release(QPointF(1419, 400)); // the edge keys 12 and 13 share: key 12 alone
        QCOMPARE(bench.sent(2), (QStringList{"T2", "TR"}));
        QCOMPARE(bench.dialogs->shown.size(), 1);
        // Key 12 moved the cursor from 0 to 5, as in cursorWraps.
        QCOMPARE(bench.window.trivoKeypad.cursorPos(), 5u);
        // A pressed key's outline is 8 wide at once and falls back to 1 later, so the second check
        // polls.
        QCOMPARE(bench.window.trivoKeyItems.at(12)->pen().width(), 8);
        QTRY_COMPARE(bench.window.trivoKeyItems.at(12)->pen().width(), 1);
    }

    // A real click through the view. Key 4's centre is mapped from scene to viewport coordinates
    // and must lie inside the viewport, or the click would miss the key.
    void mouseClickOnTheViewSendsTheKey()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
        bench.device.takeReceivedLines();
        QGraphicsView *view = bench.window.ui.trivoGraphicsView;
        const QPoint at = view->mapFromScene(TrivoKeyMap::areas().at(4).center());
        QVERIFY(view->viewport()->rect().contains(at));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(bench.sent(1), QStringList{"T1"});
    }

    // Without a link no key acts: key 13 opens no dialog, nothing reaches the output and key 1's
    // outline stays 1 wide.
    void nothingHappensWithoutALink()
    {
        ScriptedDialogs *dialogs = ScriptedDialogs::install();
        TrivoWindow window;
        window.showTrivoPage();
        for (int key : {1, 13}) {
            QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
            event.setScenePos(TrivoKeyMap::areas().at(key).center());
            QApplication::sendEvent(window.trivoScene, &event);
        }
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(window.output().isEmpty());
        QCOMPARE(window.trivoKeyItems.at(1)->pen().width(), 1);
    }

    // Twelve presses: the first enters calibration mode at 0 and eleven more reach 11. Each press
    // sends two lines, so waiting for 24 takes them all and the next sent(2) sees only the
    // wrapping press.
    void calibrationModeWalksTheRegisters()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.device.takeReceivedLines();
        for (int i = 0; i < 12; ++i)
            bench.press(0);
        QCOMPARE(bench.window.trivoKeypad.caliIndex(), 11u);
        bench.device.waitForReceivedLines(24);
        bench.press(0);
        QCOMPARE(bench.sent(2), (QStringList{"TM", "/C0?"}));
        QCOMPARE(bench.window.trivoKeypad.caliIndex(), 0u);
        bench.press(3);
        QCOMPARE(bench.sent(2), (QStringList{"TB", "/C11?"}));
        QCOMPARE(bench.window.trivoKeypad.caliIndex(), 11u);
    }

    // The /C0? answer 1.2345 already has six characters and is shown as it is, while 12.34 gains a
    // zero. The LCD then alternates between 12.3, with the last digit blanked, and 12.34.
    void cursorDigitBlinks()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.press(0);
        QTRY_COMPARE(bench.window.trivoRightDisplayText, QStringLiteral("1.2345")); // "/C0?"
        bench.window.trivoDataReceived(QStringLiteral("12.34"));
        QCOMPARE(bench.window.trivoRightDisplayText, QStringLiteral("012.34"));
        QLCDNumber *lcd = bench.window.ui.trivoRightLcdNumber;
        QTRY_COMPARE(lcd->value(), 12.3);  // "012.3 "
        QTRY_COMPARE(lcd->value(), 12.34); // "012.34"
        // Key 6 leaves calibration mode and resets the text to 000.00; 450 ms later the LCD reads
        // 0.
        bench.press(6);
        QCOMPARE(bench.window.trivoRightDisplayText, QStringLiteral("000.00"));
        QTest::qWait(450);
        QCOMPARE(lcd->value(), 0.0);
    }

    // Key 7 takes the save path from the files queue. The box answers 12, 255 and 0, and once the
    // reader stops the file holds exactly these bytes.
    void eepromReadWritesTheFile()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("box.bin"));
        bench.box.setEepromAnswers({"12", "255", "0"});
        bench.dialogs->files.enqueue(path);
        bench.press(7);
        QTRY_VERIFY(!bench.window.trivoReader.running());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\x0C\xFF\x00", 3));
        QVERIFY(bench.window.ui.trivoGraphicsView->isEnabled());
    }

    void eepromWriteSendsOneByteAfterTheOther()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.device.takeReceivedLines();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("image.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x0C\xFF", 2);
        file.close();
        bench.dialogs->files.enqueue(file.fileName());
        bench.press(8);
        // A maximum of 0 puts the bar into its busy state while the write runs.
        QCOMPARE(bench.window.ui.trivoProgressBar->maximum(), 0);
        QCOMPARE(bench.sent(2), (QStringList{"/E0 12", "/E1 255"}));
        QTRY_COMPARE(bench.window.ui.trivoProgressBar->maximum(), 100);
        // The box received both bytes in order.
        QCOMPARE(bench.box.writtenEeprom(), QByteArray("\x0C\xFF", 2));
    }

    // A box that answers past its EEPROM without "E2" ends the read with a red line and no
    // file; a file larger than the EEPROM is refused before anything is sent.
    void eepromSizeBoundsBothTransfers()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        QTemporaryDir dir;
        const QString readPath = dir.filePath(QStringLiteral("box.bin"));
        QStringList endless;
        // 5000 answers is more than the 4097 values it takes to end a read, so the box never gets
        // to send E2.
        for (int value = 0; value < 5000; ++value)
            endless << QStringLiteral("1");
        bench.box.setEepromAnswers(endless);
        bench.dialogs->files.enqueue(readPath);
        bench.press(7);
        // 4097 round trips over the pseudo-terminal take a while, hence the 60 s limit.
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.trivoReader.running(), 60000);
        QVERIFY(bench.window.output().contains(QStringLiteral("more than 4096 values")));
        QVERIFY(bench.window.ui.dbgEdit->toHtml().contains(QStringLiteral("#ff0000")));
        QVERIFY(!QFile::exists(readPath));
        QVERIFY(bench.window.ui.trivoGraphicsView->isEnabled());

        QFile image(dir.filePath(QStringLiteral("image.bin")));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(4097, '\x01'));
        image.close();
        // Drops the lines of the read, so the check at the end sees only what key 8 sends.
        bench.device.takeReceivedLines();
        bench.dialogs->files.enqueue(image.fileName());
        bench.press(8);
        QVERIFY(!bench.window.trivoEepromWriter.running());
        QVERIFY(bench.window.output().contains(QStringLiteral("nothing was written")));
        QCOMPARE(bench.window.ui.trivoProgressBar->maximum(), 100);
        // Gives any command 100 ms to arrive before checking that none did.
        QTest::qWait(100);
        QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>());
    }

    // 200 bytes at 10 ms each take about 2 s, so the write is still running when the link goes
    // after two bytes. Disconnect stops the writer and resets the bar.
    void writeStopsWhenTheLinkGoes()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.device.takeReceivedLines();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("image.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200, '\x01'));
        file.close();
        bench.dialogs->files.enqueue(file.fileName());
        bench.press(8);
        bench.device.waitForReceivedLines(2);
        bench.window.Disconnect();
        QVERIFY(!bench.window.trivoEepromWriter.running());
        QCOMPARE(bench.window.ui.trivoProgressBar->maximum(), 100);
    }

    // While the 200-byte write runs, key 7 is refused before its file dialog. read.bin stays
    // queued, the output names the running transfer and no read starts.
    void secondTransferIsRefused()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("image.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200, '\x01'));
        file.close();
        bench.dialogs->files.enqueue(file.fileName());
        bench.dialogs->files.enqueue(dir.filePath(QStringLiteral("read.bin")));
        bench.press(8);
        bench.press(7);
        QCOMPARE(bench.dialogs->files.size(), 1); // no file asked for the read
        QVERIFY(bench.window.output().contains(QStringLiteral("another transfer is running")));
        QVERIFY(!bench.window.trivoReader.running());
    }

    // The third register answers E5. The read fails, keeps no register count, prints the reply in
    // red and re-enables the view, and 4.0 is never asked for.
    void errorReplyEndsTheReadWithAMessage()
    {
        Bench bench({"1.0", "2.0", "E5", "4.0"});
        QVERIFY(bench.readRegisters());
        QCOMPARE(bench.window.trivoKeypad.caliCount(), 0u);
        QVERIFY(bench.window.output().contains(QStringLiteral("E5")));
        QVERIFY(bench.window.ui.dbgEdit->toHtml().contains(QStringLiteral("#ff0000")));
        QVERIFY(bench.window.ui.trivoGraphicsView->isEnabled());
        QCOMPARE(bench.window.ui.trivoProgressBar->maximum(), 100);
    }

    // The second register gives no usable answer. With a 100 ms timeout, the read ends with did
    // not answer and the view is enabled again.
    void silentBoxEndsTheReadAfterTheTimeOut()
    {
        Bench bench({"1.0", ""});
        bench.window.trivoReader.setTimeout(100);
        QVERIFY(bench.readRegisters());
        QVERIFY(bench.window.output().contains(QStringLiteral("did not answer")));
        QVERIFY(bench.window.ui.trivoGraphicsView->isEnabled());
    }

    // choice is the index of the button picked among the offered ones, or -1 for a closed box;
    // only Na sends =.
    void resetBox_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("Na") << 0 << QStringList{"="};
        QTest::newRow("Doch") << 1 << QStringList{};
        QTest::newRow("closed") << -1 << QStringList{};
    }
    // Key 13 shows one box offering Na and Doch and mentioning EEPROM in each row; what it sends
    // depends on the choice.
    void resetBox()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, sent);
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.device.takeReceivedLines();
        bench.dialogs->choices.enqueue(choice);
        bench.press(13);
        QCOMPARE(bench.dialogs->shown.size(), 1);
        const ScriptedDialogs::Shown &box = bench.dialogs->shown.at(0);
        QCOMPARE(box.offeredButtons, (QStringList{"Na", "Doch"}));
        QVERIFY(box.informativeText.contains(QStringLiteral("EEPROM")));
        bench.press(1); // a marker: everything before it has gone out
        // Expects the lines of the choice followed by T2; when the choice sends nothing, T2 comes
        // alone.
        QCOMPARE(bench.sent(sent.size() + 1), sent + QStringList{"T2"});
    }

    // Disconnect leaves calibration mode, forgets the register count and resets the right display;
    // after 450 ms the LCD shows 0.
    void disconnectResetsTheTab()
    {
        Bench bench;
        QVERIFY(bench.readRegisters());
        bench.press(0);
        QVERIFY(bench.window.trivoKeypad.calibrationMode());
        bench.window.Disconnect();
        QVERIFY(!bench.window.trivoKeypad.calibrationMode());
        QCOMPARE(bench.window.trivoKeypad.caliCount(), 0u);
        QCOMPARE(bench.window.trivoRightDisplayText, QStringLiteral("000.00"));
        QTest::qWait(450);
        QCOMPARE(bench.window.ui.trivoRightLcdNumber->value(), 0.0);
    }
};

// QTEST_MAIN builds a QApplication, which the window and its widgets need.
QTEST_MAIN(TestTrivoWindow)
#include "tst_trivowindow.moc"
