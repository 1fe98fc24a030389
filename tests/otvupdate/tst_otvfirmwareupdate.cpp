// The Ostravel firmware update against a scripted bootloader on a pseudo-terminal: the jump,
// the port take-over, the upload, the reconnect and the post-flash login and reset.
#include "otvptywindow.h"

#include "devicetabs/otvconfirmationwords.h"
#include "support/scripteddialogs.h"
#include "transfer/scriptedymodemreceiver.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const char bootWord[] = "ABCDEFGHIJKLMNOP";    // 16 letters, a test's own
const char resetWord[] = "ABCDEFGHIJKLMNOPQR"; // 18

// Builds the same firmware image for a given size on every call, which is how tests compare what
// the receiver got. Byte i is (i*7 + i/251) & 0xFF: i=1 gives 7, and i=251 gives (1757+1) & 0xFF =
// 222. The i/251 term shifts the pattern, so a block sent twice or out of order would not compare
// equal.
QByteArray image(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// Removes the whole Ostravel group first, so a word passed as false is absent rather than left
// over from an earlier test. Then it stores only the requested confirmation words.
void setWords(bool boot, bool reset)
{
    QSettings settings;
    settings.remove(QStringLiteral("Ostravel"));
    if (boot)
        settings.setValue(OtvConfirmationWords::key(OtvConfirmationWords::Boot), bootWord);
    if (reset)
        settings.setValue(OtvConfirmationWords::key(OtvConfirmationWords::ResetInitial), resetWord);
}

// Turns raw bytes written to the supply into trimmed, non-empty lines, which drops the "\r\n"
// endings and blank lines. For example, ">BOOT X\r\n\r\n>RES\r\n" becomes {">BOOT X", ">RES"}.
QByteArrayList commandLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

} // namespace

// Each slot gets a fresh pty, image file and scripted dialogs from init. Tests that need a serial
// link create a local OtvPtyWindow and call prepare on it.
class TestOtvFirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void uploadsAndResetsTheSupply();
    void failedUploadSendsNoReset();
    void refusals_data();
    void refusals();
    void needsSerialLink();
    void bootFileChoice();
    void jumpButton();
    void firmwareFileIsRemembered();
    void usbConverterPortAppears();
    void usbConverterPortMissing();
    void bootPageStopsPolling();
    void startBootloaderDirectly_data();
    void startBootloaderDirectly();

private:
    void prepare(OtvPtyWindow &window, const QString &file);
    // The folder lives as long as the test object, so every slot shares it and init rewrites the
    // image in it each time.
    QTemporaryDir dir;
    QString imagePath;
    // Created in init and dropped in cleanup, so every test talks to a new pseudo-terminal pair.
    std::unique_ptr<PtyPair> pty;
    ScriptedDialogs *dialogs = nullptr;
};

// Writes a 166476-byte image under the name that uploadsAndResetsTheSupply expects as the
// transferred file name. Then it opens a new pty, installs the scripted dialogs and stores both
// confirmation words. Tests that need a word unset call setWords again.
void TestOtvFirmwareUpdate::init()
{
    imagePath = dir.filePath("KVB10_Ostravel_V0_55.bin");
    QFile file(imagePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image(166476));
    file.close();
    pty = std::make_unique<PtyPair>();
    QVERIFY(pty->isOpen());
    dialogs = ScriptedDialogs::install();
    setWords(true, true);
}

// Clears the Ostravel group so words and remembered paths do not carry into the next test. Each
// test's window is a local and is already gone when the pty is closed here.
void TestOtvFirmwareUpdate::cleanup()
{
    QSettings().remove(QStringLiteral("Ostravel"));
    pty.reset();
}

// Points the window at the slave end and opens it. It cuts the jump and post-flash delays to 50 ms
// so the whole update runs within the test's waits.
void TestOtvFirmwareUpdate::prepare(OtvPtyWindow &window, const QString &file)
{
    window.port = pty->slavePath();
    QVERIFY(window.open());
    window.otvFirmwarePath = file;
    window.otvBootJumpDelayMs = 50;
    window.otvPostFlashDelayMs = 50;
    YMODEM::Timing timing;
    timing.syncWaitMs = 100; // the bootloader below never asks first
    timing.answerWaitMs = 300;
    timing.eotWaitMs = 300;
    window.bootTransfer->setTiming(timing);
}

// Follows the full update and checks the outcome after waiting up to 60 s for "Firmware flash
// finished." in either pane. Expected: result 0, the exact bytes and file name received, progress
// at 100, exactly one reconnect, serial state back to 0 and a green SUCCESS status.
void TestOtvFirmwareUpdate::uploadsAndResetsTheSupply()
{
    OtvPtyWindow window;
    prepare(window, imagePath);
    ScriptedYmodemReceiver receiver(pty->masterFd(), {});
    QSignalSpy finished(&window, &Zol_Terminal_QT::printOtvBootloaderMessage);
    QSignalSpy progress(window.bootTransfer, &YMODEM::progress);
    // Polling is switched on first so the next check can show that starting the update turns it
    // off at once.
    window.ui.OtvStartComCheckBox->setChecked(true);

    window.ui.OtvBootStartButton->click();
    QVERIFY(!window.ui.OtvStartComCheckBox->isChecked());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return window.pane().contains("Firmware flash finished.")
                   || window.ui.OtvBootMsgTextEdit->toPlainText().contains(
                       "Firmware flash finished.");
        },
        60000));
    QCOMPARE(window.otvBootLastResult, 0);
    QCOMPARE(receiver.received, image(166476));
    QCOMPARE(receiver.fileName, QString("KVB10_Ostravel_V0_55.bin"));
    QCOMPARE(progress.last().first().toInt(), 100);
    QCOMPARE(window.ui.OtvBootProgressBar->value(), 100);
    QCOMPARE(window.connects, 1);
    QCOMPARE(window.otvBootSerialState, 0u);
    QVERIFY(!window.otvBootInProgress);
    QVERIFY(window.statusLabel2->text().contains("Bootloader: SUCCESS"));
    QVERIFY(window.statusLabel2->text().contains("background-color:green"));

    // Bytes outside the YMODEM frames are the command lines. Together with whatever is still
    // queued up to the marker, they must be the jump with the boot word, the service login and the
    // initial reset with its word, in that order.
    receiver.otherBytes += sentUpToMarker(window, pty->masterFd());
    QCOMPARE(commandLines(receiver.otherBytes),
             QByteArrayList({QByteArray(">BOOT ") + bootWord, ">LOGIN QEV_DRINKAL",
                             QByteArray(">RESI ") + resetWord}));
    const QString messages = window.ui.OtvBootMsgTextEdit->toPlainText();
    // The log order matters: the bootloader connection is initialised before the port opens, and
    // the link reconnects before the flash is reported finished.
    QVERIFY(messages.indexOf("Init RS232 connection for bootloader.")
            < messages.indexOf("Serialport opened."));
    QVERIFY(messages.indexOf("Reconnecting.") < messages.indexOf("Firmware flash finished."));
    // No word reaches a pane.
    QVERIFY(!messages.contains(bootWord) && !window.pane().contains(bootWord));
    QVERIFY(!window.pane().contains(resetWord));
}

// A silent receiver with all three waits at 30 ms makes the upload end with -2 and NO_SYN. The
// window still reconnects once, but after the post-flash delay only the boot jump has reached the
// supply, with no login and no reset.
void TestOtvFirmwareUpdate::failedUploadSendsNoReset()
{
    OtvPtyWindow window;
    prepare(window, imagePath);
    ScriptedYmodemReceiver::Script script;
    script.silent = true;
    ScriptedYmodemReceiver receiver(pty->masterFd(), script);
    YMODEM::Timing timing;
    timing.syncWaitMs = timing.answerWaitMs = timing.eotWaitMs = 30;
    window.bootTransfer->setTiming(timing);

    window.OtvBootStartButtonClicked();
    // The start returns while the upload runs, so the flag is set right away and the test polls
    // until it clears.
    QVERIFY(window.otvBootInProgress);
    QVERIFY(QTest::qWaitFor([&] { return !window.otvBootInProgress; }, 30000));
    QCOMPARE(window.otvBootLastResult, -2);
    QVERIFY(window.statusLabel2->text().contains("Bootloader: NO_SYN"));
    QCOMPARE(window.connects, 1);
    QTest::qWait(200); // longer than the post-flash delay
    receiver.otherBytes += sentUpToMarker(window, pty->masterFd());
    QCOMPARE(commandLines(receiver.otherBytes), QByteArrayList({QByteArray(">BOOT ") + bootWord}));
    QVERIFY(window.ui.OtvBootMsgTextEdit->toPlainText().contains("No sync"));
}

// Each row breaks one precondition: the boot word is unset, the firmware path is empty, or an
// update is already flagged as running. The message column is the text the pane must show.
void TestOtvFirmwareUpdate::refusals_data()
{
    QTest::addColumn<bool>("bootWordSet");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("alreadyRunning");
    QTest::addColumn<QString>("message");
    QTest::newRow("boot word unset") << false << true << false << "setting Ostravel/Boot";
    QTest::newRow("no firmware file")
        << true << false << false << "Bootloader: FILE_NOT_FOUND_ERROR";
    QTest::newRow("update running") << true << true << true << "already running";
}

// After any refusal nothing is armed: no reconnect, serial state 0, the link still connected and
// not one byte written to the supply.
void TestOtvFirmwareUpdate::refusals()
{
    QFETCH(bool, bootWordSet);
    QFETCH(bool, fileThere);
    QFETCH(bool, alreadyRunning);
    QFETCH(QString, message);
    // The reset word stays set in every row, so only the boot word varies.
    setWords(bootWordSet, true);
    OtvPtyWindow window;
    prepare(window, fileThere ? imagePath : QString());
    window.otvBootInProgress = alreadyRunning;
    window.OtvBootStartButtonClicked();
    QVERIFY2(window.pane().contains(message), qPrintable(window.pane()));
    QTest::qWait(150); // longer than the jump delay: no upload is armed
    QCOMPARE(window.connects, 0);
    QCOMPARE(window.otvBootSerialState, 0u);
    QVERIFY(window.driver.IsConnected());
    QCOMPARE(sentUpToMarker(window, pty->masterFd()), QByteArray());
}

// With the link disconnected, the start reports "Not connected!" and one "Connection failed." box,
// and leaves nothing in progress. QTRY_COMPARE keeps processing events until the box is recorded.
void TestOtvFirmwareUpdate::needsSerialLink()
{
    OtvPtyWindow window;
    prepare(window, imagePath);
    window.driver.Disconnect();
    window.OtvBootStartButtonClicked();
    QVERIFY(window.pane().contains("Not connected!"));
    QTRY_COMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.first().title, QString("Connection failed."));
    QVERIFY(dialogs->shown.first().text.startsWith("USB or RS232 connection required"));
    QVERIFY(!window.otvBootInProgress);
    QCOMPARE(window.connects, 0);
}

// The button takes the queued file and shows its name and size. A second call with nothing queued
// counts as cancelled and clears both path and label. OtvBootReopenFile keeps a path only when the
// file exists.
void TestOtvFirmwareUpdate::bootFileChoice()
{
    OtvPtyWindow window;
    dialogs->files.enqueue(imagePath);
    window.ui.OtvBootOpenFileButton->click();
    QCOMPARE(window.otvFirmwarePath, imagePath);
    QCOMPARE(window.ui.OtvBootFileInfoLabel->text(),
             QString("BIN file: KVB10_Ostravel_V0_55.bin, size: 166476 Byte"));
    window.OtvBootOpenFileButtonClicked(); // cancelled: the file is forgotten
    QVERIFY(window.otvFirmwarePath.isEmpty());
    QVERIFY(window.ui.OtvBootFileInfoLabel->text().isEmpty());
    QVERIFY(window.pane().contains("No *.bin file was selected"));
    window.OtvBootReopenFile(dir.filePath("missing.bin"));
    QVERIFY(window.otvFirmwarePath.isEmpty());
    window.OtvBootReopenFile(imagePath);
    QCOMPARE(window.otvFirmwarePath, imagePath);
}

// The first window saves its path and is destroyed at the end of its block, and a second window
// reads the path back. Once the file is deleted, reading the settings again drops the path.
void TestOtvFirmwareUpdate::firmwareFileIsRemembered()
{
    {
        OtvPtyWindow window;
        window.OtvBootReopenFile(imagePath);
        window.WriteSettings();
    }
    OtvPtyWindow window;
    window.ReadSettings();
    QCOMPARE(window.otvFirmwarePath, imagePath);
    QVERIFY(window.ui.OtvBootFileInfoLabel->text().contains("size: 166476 Byte"));
    QFile::remove(imagePath);
    window.ReadSettings();
    QVERIFY(window.otvFirmwarePath.isEmpty());
}

// The jump button sends only ">BOOT " with the stored word and CRLF, and it needs no firmware
// path. Without a link it reports "Not connected!" instead.
void TestOtvFirmwareUpdate::jumpButton()
{
    OtvPtyWindow window;
    prepare(window, QString());
    window.ui.OtvSendBootCmdButton->click();
    QCOMPARE(sentUpToMarker(window, pty->masterFd()), QByteArray(">BOOT ") + bootWord + "\r\n");
    QVERIFY(!window.otvBootInProgress); // the jump alone arms no upload
    window.driver.Disconnect();
    window.ui.OtvSendBootCmdButton->click();
    QVERIFY(window.pane().contains("Not connected!"));
}

// Over USB the converter's serial device appears only after the link has let it go: the
// update looks for it by the converter's serial number for a bounded time.
void TestOtvFirmwareUpdate::usbConverterPortAppears()
{
    OtvPtyWindow window;
    prepare(window, imagePath);
    window.driver.Disconnect();
    ScriptedYmodemReceiver receiver(pty->masterFd(), {});
    int lookups = 0;
    QByteArray askedFor;
    // The lookup returns nothing twice and the slave path on the third call, so the wait must
    // retry. It also records the serial number passed in, which is checked below.
    window.otvUsbPortLookup = [&](const QByteArray &serial) {
        askedFor = serial;
        return ++lookups < 3 ? QString() : pty->slavePath();
    };
    window.otvBootInProgress = true;
    // The wait is called directly, with the in-progress flag set as a start would leave it, so the
    // jump is skipped.
    window.waitForOtvUsbPort("FT123456", 0);
    QVERIFY(QTest::qWaitFor([&] { return !window.otvBootInProgress; }, 60000));
    QCOMPARE(lookups, 3);
    QCOMPARE(askedFor, QByteArray("FT123456"));
    QCOMPARE(window.otvBootLastResult, 0);
    QCOMPARE(receiver.received, image(166476));
}

// The lookup never finds a port and the wait is cut to 300 ms. The update then gives up with both
// error lines, reconnects the link once, resets the serial state and sends nothing to the supply.
void TestOtvFirmwareUpdate::usbConverterPortMissing()
{
    OtvPtyWindow window;
    prepare(window, imagePath);
    window.driver.Disconnect();
    window.otvBootUsbPortWaitMs = 300;
    window.otvUsbPortLookup = [](const QByteArray &) { return QString(); };
    window.otvBootInProgress = true;
    window.waitForOtvUsbPort("FT123456", 0);
    QVERIFY(QTest::qWaitFor([&] { return !window.otvBootInProgress; }, 10000));
    const QString messages = window.ui.OtvBootMsgTextEdit->toPlainText();
    QVERIFY(messages.contains("ERROR: can not obtain information about virtual COM Port (FTDI "
                              "USB), bootloader failed."));
    QVERIFY(messages.contains("Connection failed. Please use a USB or RS232 connection and "
                              "retry."));
    QVERIFY(messages.contains("Reconnecting."));
    QCOMPARE(window.connects, 1);
    QCOMPARE(window.otvBootSerialState, 0u);
    QTest::qWait(150);
    QVERIFY(!messages.contains("Firmware flash finished."));
    QCOMPARE(sentUpToMarker(window, pty->masterFd()), QByteArray());
}

// Selecting page index 3 of the Ostravel tabs clears the polling check box, and moving to index 1
// sets it again.
void TestOtvFirmwareUpdate::bootPageStopsPolling()
{
    OtvPtyWindow window;
    window.ui.OtvStartComCheckBox->setChecked(true);
    window.ui.OtvTabWidget->setCurrentIndex(3);
    QVERIFY(!window.ui.OtvStartComCheckBox->isChecked());
    window.ui.OtvTabWidget->setCurrentIndex(1);
    QVERIFY(window.ui.OtvStartComCheckBox->isChecked());
}


// Runs the direct start once with a file name argument and once without.
void TestOtvFirmwareUpdate::startBootloaderDirectly_data()
{
    QTest::addColumn<bool>("withFileName");
    QTest::newRow("with a file name") << true;
    QTest::newRow("without") << false;
}

// An upload with the transfer object's settings: the link's port is not taken over, nothing
// reconnects, and the result arrives as the last result.
void TestOtvFirmwareUpdate::startBootloaderDirectly()
{
    QFETCH(bool, withFileName);
    OtvPtyWindow window;
    const QString path = dir.filePath("direct.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image(5000));
    file.close();
    // The transfer object is set up by hand (file, port, 1024-byte blocks, start byte 2) rather
    // than through prepare, so the window's own link stays closed.
    window.bootTransfer->setFilePath(path);
    window.bootTransfer->setPortName(pty->slavePath());
    window.bootTransfer->setBlockSize(1024);
    window.bootTransfer->setStartByte(2);
    ScriptedYmodemReceiver receiver(pty->masterFd(), {});
    receiver.start();
    window.ui.OtvStartComCheckBox->setChecked(true);
    const int started = withFileName ? window.OtvBootStartBootloader(QStringLiteral("other.bin"))
                                     : window.OtvBootStartBootloader();
    // With a file name the call returns -1 and leaves polling on. Without one it returns 0 and
    // turns polling off. In both rows the transfer is running afterwards.
    QCOMPARE(started, withFileName ? -1 : 0);
    QCOMPARE(window.ui.OtvStartComCheckBox->isChecked(), !withFileName);
    QVERIFY(window.bootTransfer->isRunning());
    QCOMPARE(window.OtvBootStartBootloader(), -1); // one upload at a time
    QVERIFY(QTest::qWaitFor([&] { return !window.bootTransfer->isRunning(); }, 30000));
    // The last result is polled because it is set only after the transfer stops running.
    QTRY_COMPARE(window.otvBootLastResult, 0);
    QCOMPARE(receiver.received, image(5000));
    QCOMPARE(window.connects, 0);
    QCOMPARE(window.otvBootSerialState, 0u);
    QVERIFY(!window.ui.OtvBootMsgTextEdit->toPlainText().contains("Reconnecting."));
}

QTEST_MAIN(TestOtvFirmwareUpdate)
#include "tst_otvfirmwareupdate.moc"
