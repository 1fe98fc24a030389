// The customer window's Timed, Bin and Log pages against the simulated device on a
// pseudo-terminal: repeated commands, text files, binary blocks and the log file.
#include "customer/zol_kundenterminal_qt.h"

#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the desktop's default programs.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Each URL handed to open is appended in call order, so the test can check how many were
    // opened and which came first and last.
    QList<QUrl> opened;
public slots:
    // Registered by its name "open" through QDesktopServices::setUrlHandler; it only records the
    // URL and launches nothing.
    void open(const QUrl &url) { opened << url; }
};

// The customer window with its protected members made reachable through using declarations, short
// timer intervals, and a record of every block passed to transmitData.
class Window : public Zol_Kundenterminal_QT
{
public:
    // No parent, with the test's temporary folder; the log clock and binary block intervals are
    // set low here so that the tests' waits for ticks and blocks stay short.
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder)
    {
        logClockInterval = 300;
        binaryBlockInterval = 10;
    }

    // One entry per transmitData call, in call order; for a 10000-byte file the expected list is
    // 4096, 4096, 1808.
    QList<int> blockSizes;
    // The size is recorded before delegating, so the base class's sending is unchanged and a block
    // is recorded even if the base then fails to send it.
    void transmitData(const QByteArray &bytes) override
    {
        blockSizes << bytes.size();
        Zol_Kundenterminal_QT::transmitData(bytes);
    }

    // With receive, the link's notifications reach this window and answers pass its receive
    // handler; without, the supply's answers are left unread.
    bool connectTo(const QString &port, bool receive = false)
    {
        if (receive)
            driver.SetWindowHandle(this);
        // Returns the driver's connect result, which every caller wraps in QVERIFY so a failed
        // connection ends the test at once.
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }

    using Zol_Kundenterminal_QT::binaryChunkTimer;
    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::enableBinaryMode;
    using Zol_Kundenterminal_QT::incrementLogTime;
    using Zol_Kundenterminal_QT::SendBinaryTimer;
    using Zol_Kundenterminal_QT::binaryBlocks;
    using Zol_Kundenterminal_QT::logElapsedTime;
    using Zol_Kundenterminal_QT::loggingActive;
    using Zol_Kundenterminal_QT::textLineTimer;
    using Zol_Kundenterminal_QT::timedCommandTimer;
    using Zol_Kundenterminal_QT::form;
    using Zol_Kundenterminal_QT::rxModel;
    using Zol_Kundenterminal_QT::txModel;
    // Both icon accessors return the label's rich text, the img tag the tests compare against the
    // on and off icon paths.
    QString timerIcon() const { return timerIconLabel->text(); }
    QString logIcon() const { return logIconLabel->text(); }
    // Qualified with Zol_Terminal_QT so the action is taken from that class's ui member.
    QAction *deleteListItemsAction() const { return Zol_Terminal_QT::ui.actionDeleteListItems; }
};

// SkipEmptyParts drops blank lines, so last() is the newest message; callers use last() only after
// an action that writes to the pane, because last() on an empty list is not allowed.
QStringList paneLines(const Window &w)
{
    return w.form.dbgEdit->toPlainText().split('\n', Qt::SkipEmptyParts);
}

// Returns content whether or not the file could be opened; on failure nothing is written and
// nothing is reported.
QByteArray writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return content;
}

} // namespace

// Each test builds its own Window; init and cleanup give every test a fresh folder, dialog script,
// simulated device and pseudo-terminal.
class TestCustomerSendPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timedCommandRepeatsUntilStopped();
    void timedCommandEndsWithoutCommandOrLink_data();
    void timedCommandEndsWithoutCommandOrLink();
    void textFileSendsOneParagraphPerTick();
    void textFileThatCannotBeOpened_data();
    void textFileThatCannotBeOpened();
    void textFileDoesNotStart_data();
    void textFileDoesNotStart();
    void binaryFileGoesOutInBlocks_data();
    void binaryFileGoesOutInBlocks();
    void binarySendKeepsTheRestWhenTheLinkIsGone();
    void loggingEmptiesTheFileAndRunsTheClock();
    void logFileReceivesTheLines();
    void logFileThatCannotBeOpened();
    void cancelledLogDialogOnlyEmptiesThePath();
    void logFileNameWithoutSuffixGetsLog_data();
    void logFileNameWithoutSuffixGetsLog();
    void deleteAllItemsEmptiesBothCustomerLists();
    void logFileAndLogoOpenInTheDesktop();

private:
    // Replaced at the next init rather than in cleanup, so each folder stays on disk until the
    // following test starts or the test object is destroyed.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<SimulatorPty> pty;
    // Tests enqueue paths into its files queue; when nothing is queued, the window's file dialog
    // behaves as cancelled.
    ScriptedDialogs *dialogs = nullptr;
};

// The device must exist before the pty, which is built on a reference to it; if the pty cannot
// start, its error text is reported.
void TestCustomerSendPages::init()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custpages_XXXXXX");
    QVERIFY(folder->isValid());
    dialogs = ScriptedDialogs::install();
    device = std::make_unique<SimulatedDevice>();
    device->setTerminatorMode(2); // LF, the "Classic" command set's
    pty = std::make_unique<SimulatorPty>(*device);
    QVERIFY2(pty->start(), qPrintable(pty->errorString()));
}

// The pty is stopped and destroyed before the device it refers to, the reverse of the order in
// init.
void TestCustomerSendPages::cleanup()
{
    pty->stop();
    pty.reset();
    device.reset();
}

// The timer runs at 100 ms as a precise timer; while it runs, the single-send and interval
// controls are locked and the timer icon is on.
void TestCustomerSendPages::timedCommandRepeatsUntilStopped()
{
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath()));
    w.form.timed_timerCommandEdit->setText(">DON?");
    w.form.timed_startButton->click();
    w.form.timed_startButton->click(); // a second start is ignored
    QVERIFY(w.timedCommandTimer.isActive());
    QCOMPARE(w.timedCommandTimer.interval(), 100);
    QCOMPARE(w.timedCommandTimer.timerType(), Qt::PreciseTimer);
    w.form.timed_TimerSpinbox->setValue(5000); // takes effect only at the next start
    QCOMPARE(w.timedCommandTimer.interval(), 100);

    QList<QByteArray> received;
    // takeReceivedLines drains what it returns, so lines are accumulated across retries until at
    // least three have arrived within 3000 ms.
    QTRY_VERIFY_WITH_TIMEOUT((received += device->takeReceivedLines()).size() >= 3, 3000);
    QVERIFY(!w.form.timed_sendButton->isEnabled());
    QVERIFY(!w.form.timed_TimerSpinbox->isEnabled());
    QVERIFY(!w.form.sendButton->isEnabled());
    QCOMPARE(w.timerIcon(), QString("<img src=':/images/images/icon_timer_on16.png'>"));

    w.form.timed_stopButton->click();
    QCOMPARE(w.timerIcon(), QString("<img src=':/images/images/icon_timer_off16.png'>"));
    QVERIFY(!w.timedCommandTimer.isActive());
    QVERIFY(w.form.timed_startButton->isEnabled() && w.form.timed_sendButton->isEnabled());
    QVERIFY(w.form.timed_TimerSpinbox->isEnabled() && w.form.sendButton->isEnabled());
    QCOMPARE(paneLines(w).last(), QString("Timer stopped."));
    // Commands sent before Stop may still be on their way; once they are in, no new one
    // comes within more than two intervals.
    const int sent = w.txModel->rowCount();
    QTRY_COMPARE((received += device->takeReceivedLines()).size(), sent);
    // qWaitFor returning false means no line came within 250 ms, more than two 100 ms intervals.
    QVERIFY(!QTest::qWaitFor([&] { return !device->takeReceivedLines().isEmpty(); }, 250));
    QCOMPARE(w.txModel->rowCount(), sent);
    for (const QByteArray &line : received)
        QCOMPARE(line, QByteArray(">DON?"));

    // Stop on a timer that is not running gives a different message from the first Stop.
    w.form.timed_stopButton->click();
    QCOMPARE(paneLines(w).last(), QString("Timer not running."));
}

// The two ways a running timer stops itself: its command is emptied, or the link is closed.
void TestCustomerSendPages::timedCommandEndsWithoutCommandOrLink_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");

    QTest::newRow("command cleared") << "" << true << "Please enter a command to send.";
    QTest::newRow("link closed") << ">DON?" << false << "No active connection found.";
}

// The timer starts with a valid command; the next tick finds no command or no link, stops the
// timer, writes the row's message and unlocks the controls as Stop would.
void TestCustomerSendPages::timedCommandEndsWithoutCommandOrLink()
{
    QFETCH(QString, command);
    QFETCH(bool, connected);
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath()));
    w.form.timed_timerCommandEdit->setText(">DON?");
    w.form.timed_startButton->click();
    QTRY_VERIFY(!w.form.timed_startButton->isEnabled());

    w.form.timed_timerCommandEdit->setText(command);
    if (!connected)
        w.driver.Disconnect();
    QTRY_VERIFY(!w.timedCommandTimer.isActive());
    // QTEST compares the pane's newest line with this row's message column.
    QTEST(paneLines(w).last(), "message");
    QVERIFY(w.form.timed_startButton->isEnabled() && w.form.timed_sendButton->isEnabled());
    QVERIFY(w.form.timed_TimerSpinbox->isEnabled() && w.form.sendButton->isEnabled());
}

// The file has five lines, one of them empty; the four non-empty ones are sent one per tick,
// exactly as written, with markup and entities left as they are.
void TestCustomerSendPages::textFileSendsOneParagraphPerTick()
{
    const QString path = folder->filePath("commands.txt");
    // The second line looks like markup: it must go out as it stands.
    writeFile(path, ">S0 1\n<b>>S1 2</b>\n\n>DON?\n>S0 &amp; 3");
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath()));
    dialogs->files.enqueue(path);
    w.form.timed_pathButton->click();
    QCOMPARE(w.form.timed_filePathEdit->text(), path);
    QCOMPARE(paneLines(w).last(), QString("File read."));
    // Five blocks: the file's lines, the empty one included.
    QCOMPARE(w.form.timed_textEdit->document()->blockCount(), 5);

    w.form.timed_sendButton->click();
    // While sending, the button reads Stop and the delay spinbox and timer Start are locked; "Text
    // file sent." restores them.
    QCOMPARE(w.form.timed_sendButton->text(), QString("Stop"));
    QVERIFY(!w.form.timed_lineDelaySpinbox->isEnabled() && !w.form.timed_startButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(paneLines(w).last(), QString("Text file sent."), 3000);
    QCOMPARE(w.form.timed_sendButton->text(), QString("Start"));
    QVERIFY(w.form.timed_lineDelaySpinbox->isEnabled() && w.form.timed_startButton->isEnabled());
    QVERIFY(w.form.sendButton->isEnabled());

    QList<QByteArray> received;
    // Four lines, not five: the empty paragraph is never sent.
    QTRY_COMPARE((received += device->takeReceivedLines()).size(), 4);
    QCOMPARE(received, (QList<QByteArray>{">S0 1", "<b>>S1 2</b>", ">DON?", ">S0 &amp; 3"}));
}

void TestCustomerSendPages::textFileThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the test folder; empty: cancelled

    QTest::newRow("dialog cancelled") << "";
    QTest::newRow("file missing") << "missing.txt";
}

// The text to send stays as it was; the path edit shows what the dialog gave.
void TestCustomerSendPages::textFileThatCannotBeOpened()
{
    QFETCH(QString, chosen);
    // An empty chosen leaves the queue empty, so the dialog returns no path.
    const QString path = chosen.isEmpty() ? QString() : folder->filePath(chosen);
    Window w(folder->path());
    w.form.timed_textEdit->setPlainText(">DON?");
    w.form.timed_filePathEdit->setText("earlier.txt");
    if (!path.isEmpty())
        dialogs->files.enqueue(path);
    w.form.timed_pathButton->click();
    QCOMPARE(paneLines(w).last(), QString("Unable to open file."));
    // The edit shows the dialog's result even on failure: empty when cancelled, otherwise the
    // missing file's path, replacing "earlier.txt" in both cases.
    QCOMPARE(w.form.timed_filePathEdit->text(), path);
    QCOMPARE(w.form.timed_textEdit->toPlainText(), QString(">DON?"));
}

void TestCustomerSendPages::textFileDoesNotStart_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("no link") << false << ">DON?" << "No active connection found.";
    QTest::newRow("no text") << true << "" << "Nothing to send.";
}

// Sending is refused before the line timer starts, so the button keeps its Start text.
void TestCustomerSendPages::textFileDoesNotStart()
{
    QFETCH(bool, connected);
    QFETCH(QString, text);
    Window w(folder->path());
    if (connected)
        QVERIFY(w.connectTo(pty->slavePath()));
    w.form.timed_textEdit->setPlainText(text);
    w.form.timed_sendButton->click();
    QTEST(paneLines(w).last(), "message");
    QCOMPARE(w.form.timed_sendButton->text(), QString("Start"));
    QVERIFY(!w.textLineTimer.isActive());
}

// Files are sent in blocks of 4096 bytes: 10000 = 4096 + 4096 + 1808. A file of exactly 4096 bytes
// is still reported as a last block, 4097 ends with a one-byte block, and an empty file sends
// nothing and only reports it.
void TestCustomerSendPages::binaryFileGoesOutInBlocks_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("10000 bytes") << 10000 << QList<int>{4096, 4096, 1808}
                                 << QStringList{"4kb block sent.", "4kb block sent.",
                                                "Last block (less than 4kb) sent.",
                                                "Send timer stopped."};
    QTest::newRow("exactly 4096") << 4096 << QList<int>{4096}
                                  << QStringList{"Last block (less than 4kb) sent.",
                                                 "Send timer stopped."};
    QTest::newRow("4097") << 4097 << QList<int>{4096, 1}
                          << QStringList{"4kb block sent.", "Last block (less than 4kb) sent.",
                                         "Send timer stopped."};
    QTest::newRow("empty file") << 0 << QList<int>{} << QStringList{"No data to send."};
}

void TestCustomerSendPages::binaryFileGoesOutInBlocks()
{
    QFETCH(int, fileSize);
    QFETCH(QList<int>, blocks);
    QFETCH(QStringList, messages);
    const QString path = folder->filePath("image.bin");
    writeFile(path, QByteArray(fileSize, 'x'));
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath()));
    w.enableBinaryMode(true); // the Bin page is out of the user's reach in this edition
    // The pane is cleared here so that the whole pane, from the first block message on, must equal
    // the row's message list.
    w.form.dbgEdit->clear();
    dialogs->files.enqueue(path);
    w.form.bin_SearchButton->click();
    QCOMPARE(w.form.bin_filePathEdit->text(), path);
    // After the file is chosen, all of it is waiting to be sent and nothing has gone out yet.
    QCOMPARE(w.binaryBlocks.remainingSize(), fileSize);

    w.form.bin_StartButton->click();
    // The chunk timer stops itself after the last block, or straight away for an empty file.
    QTRY_VERIFY(!w.binaryChunkTimer.isActive());
    QCOMPARE(w.blockSizes, blocks);
    QCOMPARE(paneLines(w), messages);
    QCOMPARE(w.binaryBlocks.remainingSize(), 0);
}

// One tick sends one block and leaves 5000 - 4096 = 904 bytes; a tick without a link stops the
// timer and keeps those 904 bytes.
void TestCustomerSendPages::binarySendKeepsTheRestWhenTheLinkIsGone()
{
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath()));
    w.binaryBlocks.start(QByteArray(5000, 'y'));
    w.SendBinaryTimer();
    QCOMPARE(w.binaryBlocks.remainingSize(), 5000 - 4096);
    w.driver.Disconnect();
    // The timer is started by hand so the test can see the handler stop it.
    w.binaryChunkTimer.start();
    w.SendBinaryTimer();
    QCOMPARE(paneLines(w).last(), QString("No active connection found."));
    QVERIFY(!w.binaryChunkTimer.isActive());
    QCOMPARE(w.binaryBlocks.remainingSize(), 5000 - 4096);
}

// Choosing the log file empties it, whatever it held before, and starts the elapsed clock; while
// logging runs, Search and Open are locked and Stop is free.
void TestCustomerSendPages::loggingEmptiesTheFileAndRunsTheClock()
{
    const QString path = folder->filePath("session.log");
    writeFile(path, "old content");
    Window w(folder->path());
    QCOMPARE(w.form.log_elapsed->text(), QString("00:00:00"));
    dialogs->files.enqueue(path);
    w.form.log_SearchButton->click();
    QVERIFY(w.loggingActive);
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(paneLines(w).last(), QString("Writing to .log file."));
    QCOMPARE(w.logIcon(), QString("<img src=':/images/images/icon_log_on16.png'>"));
    QVERIFY(!w.form.log_SearchButton->isEnabled() && !w.form.log_OpenFileButton->isEnabled());
    QVERIFY(w.form.log_StopButton->isEnabled());
    // The clock runs: it leaves zero (how far it has got depends on the machine's load).
    QTRY_VERIFY(w.form.log_elapsed->text() != QString("00:00:00"));

    w.form.log_StopButton->click();
    QVERIFY(!w.loggingActive);
    QCOMPARE(paneLines(w).last(), QString("Logging stopped."));
    QCOMPARE(w.logIcon(), QString("<img src=':/images/images/icon_log_off16.png'>"));
    QVERIFY(w.form.log_SearchButton->isEnabled() && w.form.log_OpenFileButton->isEnabled());
    QVERIFY(!w.form.log_StopButton->isEnabled());
    // Once stopped, the clock text is read twice with a wait in between and must not change.
    const QString stoppedAt = w.form.log_elapsed->text();
    QTest::qWait(60);
    QCOMPARE(w.form.log_elapsed->text(), stoppedAt);

    // The clock wraps after a day.
    w.logElapsedTime = QTime(23, 59, 59);
    w.incrementLogTime();
    QCOMPARE(w.form.log_elapsed->text(), QString("00:00:00"));
}

// Every received byte goes into the file as it came, answers and raw bytes alike; after
// Stop nothing more is written, though answers still arrive.
void TestCustomerSendPages::logFileReceivesTheLines()
{
    // These values make the device answer ">DON?" and ">S0?" with the lines expected in the file.
    device->setValue("DON", "1");
    device->setValue("S0", "12.500");
    const QString path = folder->filePath("session.log");
    Window w(folder->path());
    // The receive handler is what writes the log, so this test needs answers routed to the window.
    QVERIFY(w.connectTo(pty->slavePath(), true));
    dialogs->files.enqueue(path);
    w.form.log_SearchButton->click();
    QVERIFY(w.loggingActive);

    w.TransmitMsg(QStringLiteral(">DON?"));
    QTRY_COMPARE(w.rxModel->rowCount(), 1);
    w.TransmitMsg(QStringLiteral(">S0?"));
    QTRY_COMPARE(w.rxModel->rowCount(), 2);
    // Control and high bytes, which the list shows as dots, go into the file unchanged.
    const QByteArray rawLine("\x01raw\xff\n", 6);
    QVERIFY(pty->send(rawLine));
    QTRY_COMPARE(w.rxModel->rowCount(), 3);
    // The expected file is the two answers followed by the raw line, byte for byte.
    const QByteArray logged = QByteArray("DON:1\nS0:12.500\n") + rawLine;
    // An unreadable file yields a marker that can never equal the expected bytes, so the retrying
    // comparison keeps failing rather than passing.
    const auto fileContent = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    QTRY_COMPARE(fileContent(), logged);

    w.form.log_StopButton->click();
    // A fourth answer still reaches the list after Stop, but the file keeps its three lines.
    w.TransmitMsg(QStringLiteral(">DON?"));
    QTRY_COMPARE(w.rxModel->rowCount(), 4);
    QCOMPARE(fileContent(), logged);
    // No write error may have been reported during the whole session.
    QVERIFY(!paneLines(w).join('\n').contains("Error while writing to file."));
}

// The folder does not exist, so logging never becomes active; the buttons still switch as if it
// had started, and Stop is what frees Search again.
void TestCustomerSendPages::logFileThatCannotBeOpened()
{
    Window w(folder->path());
    dialogs->files.enqueue(folder->filePath("missing/folder/session.log"));
    w.form.log_SearchButton->click();
    QVERIFY(!w.loggingActive);
    QCOMPARE(paneLines(w).last(), QString("Unable to open file."));
    QVERIFY(!w.form.log_SearchButton->isEnabled());
    QVERIFY(w.form.log_StopButton->isEnabled());
    w.form.log_StopButton->click();
    QVERIFY(w.form.log_SearchButton->isEnabled());
}

// .log is appended only when the file name has no suffix: a dot in a folder name does not count,
// and any other suffix is kept.
void TestCustomerSendPages::logFileNameWithoutSuffixGetsLog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "session" << "session.log";
    QTest::newRow("no suffix, dotted folder") << "run.d/session" << "run.d/session.log";
    QTest::newRow(".log") << "session.log" << "session.log";
    QTest::newRow("other suffix") << "session.txt" << "session.txt";
}

void TestCustomerSendPages::logFileNameWithoutSuffixGetsLog()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // The dotted folder must exist for the file in the second row to be created.
    QVERIFY(QDir(folder->path()).mkpath("run.d"));
    Window w(folder->path());
    dialogs->files.enqueue(folder->filePath(chosen));
    w.form.log_SearchButton->click();
    QVERIFY(w.loggingActive);
    // The edit shows the path that was actually written, with .log added where needed.
    QCOMPARE(w.form.log_filePathEdit->text(), folder->filePath(written));
    QVERIFY(QFileInfo::exists(folder->filePath(written)));
    w.form.log_StopButton->click();
}

// Nothing is queued, so the dialog is cancelled: the path edit is emptied, no message is written,
// and logging does not start.
void TestCustomerSendPages::cancelledLogDialogOnlyEmptiesThePath()
{
    Window w(folder->path());
    w.form.log_filePathEdit->setText("earlier.log");
    // A copy of the pane, to prove the cancel writes no message.
    const QString pane = w.form.dbgEdit->toPlainText();
    w.form.log_SearchButton->click();
    QVERIFY(w.form.log_filePathEdit->text().isEmpty());
    QCOMPARE(w.form.dbgEdit->toPlainText(), pane);
    QVERIFY(w.form.log_SearchButton->isEnabled() && !w.form.log_StopButton->isEnabled());
    QVERIFY(!w.loggingActive);
}

// The lists' context menu offers the window's "Delete all items": both customer lists show
// the new empty lists afterwards, and new rows reach them.
void TestCustomerSendPages::deleteAllItemsEmptiesBothCustomerLists()
{
    // After "Delete all items", the views show the window's current models, not the old ones, and
    // the counters start again at 0.
    Window w(folder->path());
    QVERIFY(w.connectTo(pty->slavePath(), true));
    w.TransmitMsg(QStringLiteral(">DON?"));
    QTRY_VERIFY(w.form.listViewTransmit->model()->rowCount() > 0);
    QTRY_VERIFY(w.form.listViewReceive->model()->rowCount() > 0);

    w.deleteListItemsAction()->trigger();
    // Comparing each view's model with the current model pointer shows the views were moved onto
    // the replacement lists.
    QCOMPARE(w.form.listViewTransmit->model(), w.txModel);
    QCOMPARE(w.form.listViewReceive->model(), w.rxModel);
    QCOMPARE(w.form.listViewTransmit->model()->rowCount(), 0);
    QCOMPARE(w.form.listViewReceive->model()->rowCount(), 0);
    w.TransmitMsg(QStringLiteral(">DON?"));
    // The transmit row is added at once; the receive row needs QTRY because the answer comes back
    // through the pty.
    QCOMPARE(w.form.listViewTransmit->model()->rowCount(), 1);
    // The new lists keep the customer rows' form: counter and text, numbered from 0 again.
    QCOMPARE(w.txModel->columnCount(), 2);
    QCOMPARE(w.txModel->cellText(0, 0), QString("0"));
    QTRY_COMPARE(w.rxModel->rowCount(), 1);
    QCOMPARE(w.rxModel->columnCount(), 2);
    QCOMPARE(w.rxModel->cellText(0, 0), QString("0"));
}

// Recording handlers for file, http and https keep anything from launching; they are removed
// before the checks, so a failing check does not leave them installed.
void TestCustomerSendPages::logFileAndLogoOpenInTheDesktop()
{
    UrlRecorder desktop;
    for (const char *scheme : {"file", "https", "http"})
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    Window w(folder->path());
    // A disabled button's click() does nothing, so Open is enabled by hand to reach its handler
    // with an empty path.
    w.form.log_OpenFileButton->setEnabled(true);
    w.form.log_OpenFileButton->click(); // no path: nothing opens
    w.form.log_filePathEdit->setText(folder->filePath("session.log"));
    w.form.log_OpenFileButton->click();
    w.form.zolLogo->click();
    for (const char *scheme : {"file", "https", "http"})
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(desktop.opened.size(), 2);
    QCOMPARE(desktop.opened.first(), QUrl::fromLocalFile(folder->filePath("session.log")));
    // Only the scheme of the logo's URL is checked.
    QVERIFY(desktop.opened.last().scheme().startsWith("http"));
}

QTEST_MAIN(TestCustomerSendPages)
#include "tst_customersendpages.moc"
