// The Ostravel page's login, history and reset buttons, AUT recordings, digital I/O frames
// and calibration files, as the supply sees them on its end of the line.
#include "otvptywindow.h"

#include "devicetabs/otvconfirmationwords.h"
#include "support/filesizelimit.h"
#include "support/scripteddialogs.h"

#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestOtvToolsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loginAndHistory_data();
    void loginAndHistory();
    void resets_data();
    void resets();
    void autStartStop();
    void autRecords();
    void autSave();
    void hin0Frame();
    void hexSend_data();
    void hexSend();
    void clistCapture();
    void clistCaptureSilence();
    void clistReplay();
    void savesOnAFullDiskKeepTheOldFile_data();
    void savesOnAFullDiskKeepTheOldFile();
    void autViewKeepsTheNewestRecords();
    void badReplayFiles_data();
    void badReplayFiles();

private:
    // Returns what the window wrote to the supply up to the marker. Successive calls in
    // autStartStop each see only the newest command.
    QByteArray sent() { return sentUpToMarker(*window, pty->masterFd()); }
    std::unique_ptr<PtyPair> pty;
    // Destroyed before the pty in cleanup, so the window releases its end while the pair still
    // exists.
    std::unique_ptr<OtvPtyWindow> window;
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir dir;
};

// Every test gets a new pty and a window already open on its slave end. No confirmation words are
// stored, so tests that need them write their own.
void TestOtvToolsWindow::init()
{
    pty = std::make_unique<PtyPair>();
    window = std::make_unique<OtvPtyWindow>();
    window->port = pty->slavePath();
    QVERIFY(window->open());
    dialogs = ScriptedDialogs::install();
}

// Order matters: the window goes first, then the pty, then the settings group that tests fill with
// words and calibration roots.
void TestOtvToolsWindow::cleanup()
{
    window.reset();
    pty.reset();
    QSettings().remove(QStringLiteral("Ostravel"));
}

// Each row maps one button, or a login level passed to OtvSetLOGIN, to the exact line the supply
// must receive. Levels 5 and 6 send the same password with different command words.
void TestOtvToolsWindow::loginAndHistory_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("USER") << "user" << QByteArray(">LOGIN QEV_BOLM\r\n");
    QTest::newRow("SERVICE") << "service" << QByteArray(">LOGIN QEV_DRINKAL\r\n");
    QTest::newRow("level 5") << "5" << QByteArray(">LOGIN QEV_ZIDA\r\n");
    QTest::newRow("level 6") << "6" << QByteArray(">PLOIN QEV_ZIDA\r\n");
    QTest::newRow("read history") << "read" << QByteArray(">HIS ?\r\n");
    QTest::newRow("delete history") << "delete" << QByteArray(">HISD\r\n");
    QTest::newRow("restart") << "restart" << QByteArray(">RES\r\n");
}

// The login edit and history view are preset with text so the test can see what each action
// clears. Login lines empty the login edit, only reading history empties the history view, and no
// action shows a dialog.
void TestOtvToolsWindow::loginAndHistory()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, sent);
    window->ui.OtvCLOGINEdit->setText("old");
    window->ui.OtvHistoryTextEdit->setPlainText("old history");
    if (action == "user")
        window->ui.OtvLoginSet3Button->click();
    else if (action == "service")
        window->ui.OtvLoginSet4Button->click();
    else if (action == "read")
        window->ui.OtvReadHistoryButton->click();
    else if (action == "delete")
        window->ui.OtvDeleteHistoryButton->click();
    else if (action == "restart")
        window->ui.OtvResetMicroCtrlButton->click();
    else
        window->OtvSetLOGIN(action.toUInt());
    QCOMPARE(this->sent(), sent);
    QCOMPARE(window->ui.OtvCLOGINEdit->text().isEmpty(),
             sent.startsWith(">LOGIN") || sent.startsWith(">PLOIN"));
    QCOMPARE(window->ui.OtvHistoryTextEdit->toPlainText().isEmpty(), action == "read");
    QVERIFY(dialogs->shown.isEmpty());
}

// The choice is the answer queued for the confirmation box. Factory and initial resets send only
// when the word is set and Reset is chosen. The free-history reset needs no word and sends a bare
// ">RESF".
void TestOtvToolsWindow::resets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("wordSet");
    QTest::addColumn<int>("choice"); // 1 Reset, 0 Cancel, -1 closed
    QTest::addColumn<QByteArray>("sent");
    const QByteArray factory = "ABCDEFGHIJKLMNOPQRS";
    const QByteArray initial = "ABCDEFGHIJKLMNOPQR";
    QTest::newRow("factory, Reset") << "factory" << true << 1 << ">RESF " + factory + "\r\n";
    QTest::newRow("factory, Cancel") << "factory" << true << 0 << QByteArray();
    QTest::newRow("factory, closed") << "factory" << true << -1 << QByteArray();
    QTest::newRow("factory, word unset") << "factory" << false << 1 << QByteArray();
    QTest::newRow("initial, Reset") << "initial" << true << 1 << ">RESI " + initial + "\r\n";
    QTest::newRow("initial, word unset") << "initial" << false << 1 << QByteArray();
    QTest::newRow("free history, Reset") << "free" << false << 1 << QByteArray(">RESF\r\n");
    QTest::newRow("free history, Cancel") << "free" << false << 0 << QByteArray();
}

// Words go into settings only for wordSet rows. The buttons array is indexed 0 for factory, 1 for
// initial and 2 for free history.
void TestOtvToolsWindow::resets()
{
    QFETCH(QString, button);
    QFETCH(bool, wordSet);
    QFETCH(int, choice);
    QFETCH(QByteArray, sent);
    if (wordSet) {
        QSettings settings;
        settings.setValue(OtvConfirmationWords::key(OtvConfirmationWords::ResetFactory),
                          "ABCDEFGHIJKLMNOPQRS");
        settings.setValue(OtvConfirmationWords::key(OtvConfirmationWords::ResetInitial),
                          "ABCDEFGHIJKLMNOPQR");
    }
    dialogs->choices.enqueue(choice);
    QPushButton *buttons[] = {window->ui.OtvResetToFactoryButton,
                              window->ui.OtvResetToInitialButton, window->ui.OtvFreeHistoryButton};
    buttons[button == "factory" ? 0 : button == "initial" ? 1 : 2]->click();
    QCOMPARE(this->sent(), sent);
    // Every click shows exactly one box offering Cancel and Reset. Neither the box nor the pane
    // may show a word or the service login, even when the word is missing and the pane says so.
    QCOMPARE(dialogs->shown.size(), 1);
    const auto &box = dialogs->shown.first();
    QVERIFY(!box.text.contains("ABCDEFGH") && !box.informativeText.contains("ABCDEFGH"));
    QVERIFY(!box.informativeText.contains("drinkal", Qt::CaseInsensitive));
    QCOMPARE(box.offeredButtons, QStringList({"Cancel", "Reset"}));
    if (!wordSet && button != "free")
        QVERIFY(window->pane().contains("is not set"));
    QVERIFY(!window->pane().contains("ABCDEFGH"));
}

// Stop sends the kind that Start sent, with period 0. Starting AUT2 at 250 gives ">AUT2 250", and
// stopping after the radio moved still gives ">AUT2 0".
void TestOtvToolsWindow::autStartStop()
{
    window->ui.OtvAut2RadioButton->setChecked(true);
    window->ui.OtvAutTimeSpinBox->setValue(250);
    window->ui.OtvAutStartButton->click();
    QCOMPARE(sent(), QByteArray(">AUT2 250\r\n"));
    window->ui.OtvAut1RadioButton->setChecked(true); // switched while AUT2 runs
    window->ui.OtvAutStopButton->click();
    QCOMPARE(sent(), QByteArray(">AUT2 0\r\n"));
    window->ui.OtvAutStopButton->click(); // nothing running: the radio's kind
    QCOMPARE(sent(), QByteArray(">AUT1 0\r\n"));
}

// An AUT1 payload of exactly 80 hex digits is ten little-endian 32-bit words. The first two print
// as integers (01000000 gives 1, 00000080 gives 2147483648) and the rest as floats (0000803F gives
// 1.000000E+00). A 79-digit payload is shown as raw text, and AUT2 text keeps its < and &.
void TestOtvToolsWindow::autRecords()
{
    window->ui.TabWidget->setCurrentIndex(5);
    const QByteArray zeros = QByteArray("00000000").repeated(6);
    window->receive("AUT1:01000000000000800000803F000000C0" + zeros);
    window->receive("AUT2:some <text> & more");
    window->receive("AUT1:" + QByteArray(79, '1'));
    QCOMPARE(window->ui.OtvAutRXTextEdit->toPlainText(),
             "1 2147483648 1.000000E+00 -2.000000E+00 "
                 + QString("0.000000E+00 ").repeated(6).trimmed() + "\nsome <text> & more\n"
                 + QString(79, '1'));
    // After records are appended, the cursor sits at the end of the view.
    QVERIFY(window->ui.OtvAutRXTextEdit->textCursor().atEnd());
    window->ui.OtvAutClearButton->click();
    QVERIFY(window->ui.OtvAutRXTextEdit->toPlainText().isEmpty());
}

// Covers three outcomes: cancelling reports that no file was chosen, a saved file holds the view's
// text byte for byte with no newline added, and a path in a missing folder reports that it cannot
// be opened.
void TestOtvToolsWindow::autSave()
{
    window->ui.OtvAutRXTextEdit->setPlainText("1 2\n3 4");
    window->ui.OtvAutSaveFileButton->click(); // cancelled
    QVERIFY(window->pane().contains("No *.txt file was selected"));
    const QString path = dir.filePath("aut.txt");
    dialogs->files.enqueue(path);
    window->ui.OtvAutSaveFileButton->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1 2\n3 4"));
    dialogs->files.enqueue(dir.filePath("no-such-folder/aut.txt"));
    window->ui.OtvAutSaveFileButton->click();
    QVERIFY(window->pane().contains("Can't open *.txt file"));
}

// The copy edit shows the frame as hex: S0 and S1 as little-endian floats, a 32-bit flag from the
// BON box, then zeros. For example, 1 gives 0000803F and 0.5 gives 0000003F. Sending writes ">HIN0
// ", 16 raw bytes and CRLF, 24 bytes in all.
void TestOtvToolsWindow::hin0Frame()
{
    window->ui.OtvHIN0S0Edit->setText("1");
    window->ui.OtvHIN0S1Edit->setText("0.5");
    window->ui.otvHIN0BONCheckBox->setChecked(true);
    QCOMPARE(window->ui.OtvHIN0CopyEdit->text(), QString(">HIN0 0000803F0000003F0100000000000000"));
    window->ui.OtvHIN0SendButton->click();
    QByteArray bytes = sent();
    QCOMPARE(bytes.size(), 22 + 2);
    QCOMPARE(bytes.left(6), QByteArray(">HIN0 "));
    QCOMPARE(bytes.mid(6, 16).toHex().toUpper(), QByteArray("0000803F0000003F0100000000000000"));

    window->ui.otvHIN0BONCheckBox->setChecked(false);
    window->ui.OtvHIN0S0Edit->setText("250");
    window->ui.OtvHIN0S1Edit->setText("0.01");
    window->ui.OtvHIN0SendButton->click();
    bytes = sent();
    // 250 gives 00007A43 and 0.01 gives 0AD7233C. So byte 10 (6 + 4), the first byte of S1, is
    // 0x0A, a line feed that must still go out inside the frame.
    QCOMPARE(bytes.mid(6, 16).toHex().toUpper(), QByteArray("00007A430AD7233C0000000000000000"));
    QCOMPARE(bytes.at(10), '\n'); // the line-feed byte goes out unchanged
    QVERIFY(!bytes.contains(">S0") && !bytes.contains(">S1")); // the sliders moved silently
    QCOMPARE(window->ui.OtvHIN0S0Edit->text(), QString("250"));
}

// The command is trimmed and followed by one space and the hex pairs as raw bytes. So " >X " with
// "1A2B" gives ">X \x1A\x2B", and an empty command and data still send " \r\n". An odd number of
// digits or a non-hex character sends nothing.
void TestOtvToolsWindow::hexSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("pairs") << " >X "
                           << "1A2B" << QByteArray(">X \x1A\x2B\r\n");
    QTest::newRow("empty") << ""
                           << "" << QByteArray(" \r\n");
    QTest::newRow("odd digit refused") << ">X"
                                       << "1A2" << QByteArray();
    QTest::newRow("non-hex refused") << ">X"
                                     << "zz" << QByteArray();
}

// Typing key by key lets the count edit follow each keystroke; it ends at the number of characters
// typed, or empty for none. Refused rows must leave "HEX data not sent" in the pane.
void TestOtvToolsWindow::hexSend()
{
    QFETCH(QString, command);
    QFETCH(QString, data);
    QFETCH(QByteArray, sent);
    window->ui.OtvHexCmdEdit->setText(command);
    QTest::keyClicks(window->ui.OtvHexDataEdit, data);
    QCOMPARE(window->ui.OtvHexDataCntEdit->text(),
             data.isEmpty() ? QString() : QString::number(data.size()));
    window->ui.OtvHexAsciiSendButton->click();
    QCOMPARE(this->sent(), sent);
    QCOMPARE(window->pane().contains("HEX data not sent"), sent.isEmpty());
}

// The stored root becomes the save dialog's start folder. Starting the capture turns polling off,
// locks the values view and first sends ">CLIST" and ">CLIST ?".
void TestOtvToolsWindow::clistCapture()
{
    QSettings().setValue("CalibrationFiles/root", dir.path());
    window->otvCaliTickMs = 20;
    window->ui.OtvStartComCheckBox->setChecked(true);
    window->ui.OtvSaveCaliIntoFileButton->click();
    QVERIFY(window->otvCListCaptureActive);
    QVERIFY(!window->ui.OtvStartComCheckBox->isChecked());
    QVERIFY(!window->ui.OtvCaliValuesTextEdit->isEnabled());
    QTest::qWait(100);
    QByteArray bytes = readSent(pty->masterFd());
    QVERIFY(bytes.startsWith(">CLIST\r\n>CLIST ?\r\n"));

    const QString path = dir.filePath("cali.txt");
    dialogs->files.enqueue(path);
    window->ui.TabWidget->setCurrentIndex(1); // the capture takes lines on any page
    // Lines before the header and the header itself are dropped. The lines from the next one up to
    // ">*" are saved, joined by "\n" with no trailing newline. ">*" ends the capture, stops the
    // timer, saves the file and restores polling and the view.
    for (const QByteArray &line :
         {QByteArray("early"), QByteArray(">CLIST:\"Name\"  Content"), QByteArray(">CS0T 5000"),
          QByteArray(">CS0GP 12345"), QByteArray(">*")})
        window->receive(line);
    QVERIFY(!window->otvCListCaptureActive);
    QVERIFY(!window->otvCaliReadTimer.isActive());
    QCOMPARE(dialogs->startFolders.last(), dir.path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(">CS0T 5000\n>CS0GP 12345\n>*"));
    QVERIFY(window->pane().contains("Cali file OK!"));
    QVERIFY(window->ui.OtvStartComCheckBox->isChecked());
    QVERIFY(window->ui.OtvCaliValuesTextEdit->isEnabled());
    QVERIFY(!window->ui.OtvCancelSaveCaliIntoFileButton->isEnabled());
    QSettings().remove("CalibrationFiles");
}

// With shortened limits and no answer, the capture ends by itself, reports that the supply did not
// answer, opens no save dialog and leaves polling on.
void TestOtvToolsWindow::clistCaptureSilence()
{
    window->otvCaliTickMs = 10;
    window->otvClistCapture.setLimits({200, 10000});
    window->ui.OtvSaveCaliIntoFileButton->click();
    QTRY_VERIFY(!window->otvCListCaptureActive);
    QVERIFY(window->pane().contains("did not answer"));
    QVERIFY(dialogs->startFolders.isEmpty()); // nothing to save
    QVERIFY(window->ui.OtvStartComCheckBox->isChecked());
}

// The file has leading and trailing blank lines and CRLF endings, and the view shows its eight
// lines without them. Replay sends only ">CFN 123" and ">CS0GP 12345". Nothing after ">*" goes
// out, and the refusals name lines by their place in the view.
void TestOtvToolsWindow::clistReplay()
{
    const QString path = dir.filePath("replay.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\n>CFN 123\r\n>BOOT x\r\n>CFV 0.55\r\n>CS0GP 12345\r\n"
               ">BON 1\r\n>S0 30000\r\n>*\r\n>CS1GP 1\r\n\n");
    file.close();
    window->otvCaliTickMs = 100;
    window->OtvOpenCaliFileButtonClicked(); // cancelled
    QVERIFY(window->pane().contains("Calibration file wasn't selected!"));
    dialogs->files.enqueue(path);
    window->ui.OtvOpenCaliFileButton->click();
    QCOMPARE(
        window->ui.OtvCaliFileToDeviceTextEdit->toPlainText(),
        QString(">CFN 123\n>BOOT x\n>CFV 0.55\n>CS0GP 12345\n>BON 1\n>S0 30000\n>*\n>CS1GP 1"));
    QVERIFY(window->pane().contains("Calibration file was successfully red."));

    window->ui.OtvSaveCaliValInDeviceButton->click();
    // During replay the view is locked and its cancel button enabled. Both are checked again after
    // the send timer stops.
    QVERIFY(!window->ui.OtvCaliFileToDeviceTextEdit->isEnabled());
    QVERIFY(window->ui.OtvCancelSaveCaliValInDeviceButton->isEnabled());
    QTRY_VERIFY(!window->otvCaliSendTimer.isActive());
    QCOMPARE(sent(), QByteArray(">CFN 123\r\n>CS0GP 12345\r\n"));
    // Set values and switches are no calibration registers: a file does not switch the unit.
    for (const QString &refused : {"Line 2 not sent: not a calibration register command (&gt;BOOT)",
                                   "Line 5 not sent: not a calibration register command (&gt;BON)",
                                   "Line 6 not sent: not a calibration register command (&gt;S0)"})
        QVERIFY2(window->pane().contains(refused)
                     || window->pane().contains(QString(refused).replace("&gt;", ">")),
                 qPrintable(refused));
    QVERIFY(window->ui.OtvCaliFileToDeviceTextEdit->isEnabled());
    QVERIFY(window->ui.OtvStartComCheckBox->isChecked());
}

// Measured before: a fragment in place of the old file, and "Cali file OK!" all the same.
void TestOtvToolsWindow::savesOnAFullDiskKeepTheOldFile_data()
{
    QTest::addColumn<bool>("capture");
    QTest::newRow("AUT view") << false;
    QTest::newRow("calibration list") << true;
}

// A FileSizeLimit of 64 is held for the block, and the saved line is 7 + 400 = 407 bytes. Either
// save path must leave the old 4-byte file as it was and report "couldn't be written" instead of
// success.
void TestOtvToolsWindow::savesOnAFullDiskKeepTheOldFile()
{
    QFETCH(bool, capture);
    const QString path = dir.filePath("old.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    const QByteArray line = ">CS0GP " + QByteArray(400, '1');
    dialogs->files.enqueue(path);
    {
        const FileSizeLimit fullDisk(64);
        if (capture) {
            window->otvCaliTickMs = 1000;
            window->ui.OtvSaveCaliIntoFileButton->click();
            for (const QByteArray &answer :
                 {QByteArray(">CLIST:\"Name\"  Content"), line, QByteArray(">*")})
                window->receive(answer);
        } else {
            window->ui.OtvAutRXTextEdit->setPlainText(QString::fromLatin1(line));
            window->ui.OtvAutSaveFileButton->click();
        }
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old\n"));
    QVERIFY2(window->pane().contains("couldn't be written"), qPrintable(window->pane()));
    QVERIFY(!window->pane().contains("Cali file OK!"));
}

// A supply streams records for as long as it runs; the view keeps the newest.
void TestOtvToolsWindow::autViewKeepsTheNewestRecords()
{
    window->ui.TabWidget->setCurrentIndex(5);
    // 20005 records go into a view that keeps 20000, so records 0 to 4 are gone. The first block
    // reads "5" and the last "20004".
    for (int i = 0; i < 20005; ++i)
        window->receive("AUT2:" + QByteArray::number(i));
    QTextDocument *view = window->ui.OtvAutRXTextEdit->document();
    QCOMPARE(view->blockCount(), 20000);
    QCOMPARE(view->firstBlock().text(), QString("5"));
    QCOMPARE(view->lastBlock().text(), QString("20004"));
}

// A replay file goes to the supply line by line: binary, special or overlong files are
// refused whole.
void TestOtvToolsWindow::badReplayFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // The length 13 is passed so the NUL and the bytes after it stay in the array; built from a
    // plain C string, it would stop at the NUL.
    QTest::newRow("NUL byte") << "file" << QByteArray(">CS0GP 1\n\0>*\n", 13) << "NUL byte";
    QTest::newRow("10 MB line") << "file" << QByteArray(10 * 1024 * 1024, 'x') << "larger than";
    // 100000 lines of 9 bytes each, 900000 bytes, well over the 10000-line count the message
    // names.
    QTest::newRow("100,000 lines")
        << "file" << QByteArray(">CS0GP 1\n").repeated(100000) << "more than the 10000";
    QTest::newRow("fifo") << "fifo" << QByteArray() << "is no regular file";
}

// Each bad file must leave the replay view empty, show its reason and never claim success.
void TestOtvToolsWindow::badReplayFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = dir.filePath("bad.txt");
    // Clears the previous row's file, since mkfifo fails when the path already exists.
    QFile::remove(path);
    if (kind == "fifo") {
        // Opening a FIFO for reading blocks until a writer appears, so the "is no regular file"
        // refusal has to come before any read.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    dialogs->files.enqueue(path);
    window->ui.OtvOpenCaliFileButton->click();
    QVERIFY(window->ui.OtvCaliFileToDeviceTextEdit->toPlainText().isEmpty());
    QVERIFY2(window->pane().contains(message), qPrintable(window->pane().right(300)));
    QVERIFY(!window->pane().contains("successfully red"));
    QFile::remove(path);
}

QTEST_MAIN(TestOtvToolsWindow)
#include "tst_otvtoolswindow.moc"
