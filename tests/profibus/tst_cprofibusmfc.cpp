/*
 * Tests CProfibusMFC, the threaded PROFIBUS link, against whatever ProfibusMaster useBoard
 * installs: normally a SimProfibusMaster whose slave inputs and outputs the tests set and read,
 * once a ProfibusDeviceFiles over an empty folder. Intervals, window handle, baud index, log
 * switch and the images are static on CProfibusMFC, so init sets the settings afresh before each
 * test, and cleanup closes the link, drops notifications still posted to InputWindow and
 * uninstalls the board before freeing it. InputWindow keeps the wParam of each input message for
 * counting by high word, and logText reads back the log from the temporary current folder.
 */
#include "link/cprofibusmfc.h"
#include "link/cprofibusparameters.h"
#include "linksim/fastprofibusintervals.h"
#include "linksim/simprofibusmaster.h"
#include "platform/profibusdevicefiles.h"
#include "platform/windowmessage.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

const char kLogFile[] = "ProfibusMFC.log";

// Collects the PROFIBUS input notifications as the window would get them.
class InputWindow : public QObject
{
public:
    QVector<quintptr> messages;

    // Counts only input messages whose low word is 1 and whose high word matches: 0 for delivered
    // inputs, 0x102 as seen with a silent slave.
    int countWithHighWord(unsigned high) const
    {
        int n = 0;
        for (quintptr wParam : messages)
            n += loWord(wParam) == 1 && hiWord(wParam) == high;
        return n;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != WindowMessageEvent::eventType())
            return QObject::event(event);
        auto *message = static_cast<WindowMessageEvent *>(event);
        if (message->message == 0x801C)
            messages << message->wParam;
        return true;
    }
};

QString logText()
{
    QFile file(QString::fromLatin1(kLogFile));
    // A missing log yields an empty string, so checks on its text fail instead of stopping the
    // test.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Sixteen consecutive byte values starting at first, e.g. image(0x10) gives 0x10 to 0x1F, the 16
// bytes that Read and Write deal in.
QByteArray image(char first)
{
    QByteArray bytes;
    for (int i = 0; i < 16; ++i)
        bytes.append(char(first + i));
    return bytes;
}

} // namespace

// Runs in a temporary folder: the link writes its log into the current folder.
class TestCProfibusMFC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startUpIsLogged();
    void logFile_data();
    void logFile();
    void outputImageReachesSlave();
    void inputImagesArriveAndReadGives17Bytes();
    void writeOnlyReports16Bytes();
    void wrongBaudIndexUsesFallback();
    void missingBoardFailsClearly_data();
    void missingBoardFailsClearly();
    void silentSlaveCountsAsConnected();
    void closeJoinsThreadsAndQuickReconnectWorks();
    void reconnectStartsFromZeroImage();

private:
    void useBoard(ProfibusMaster *board);

    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<ProfibusMaster> board;
    SimProfibusMaster *sim = nullptr;
    std::unique_ptr<CProfibusMFC> link;
    InputWindow window;
};

void TestCProfibusMFC::initTestCase()
{
    QVERIFY(workDir.isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
}

void TestCProfibusMFC::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
}

void TestCProfibusMFC::init()
{
    // The old log is removed so each test reads only the lines of its own start.
    QFile::remove(QString::fromLatin1(kLogFile));
    useBoard(new SimProfibusMaster(0));
    link = std::make_unique<CProfibusMFC>();
    // These settings are static, so they are set again for each test; baud index 6 is logged as
    // 1.5 MBaud.
    CProfibusMFC::SetIntervals(fastProfibusIntervals());
    CProfibusMFC::SetWindowHandle(&window);
    CProfibusMFC::SetBaudIndex(6);
    CProfibusMFC::SetWriteLogFile(true);
    window.messages.clear();
}

void TestCProfibusMFC::cleanup()
{
    link->Close();
    link.reset();
    QCoreApplication::removePostedEvents(&window); // notifications of the closed link
    setProfibusMaster(nullptr);
    // The board is uninstalled before it is freed, so the installed master never points at a
    // deleted object.
    board.reset();
    sim = nullptr;
}

void TestCProfibusMFC::useBoard(ProfibusMaster *newBoard)
{
    // Takes ownership of the board, keeps a plain simulator pointer that is null for any other
    // board type, and installs the board for the link.
    board.reset(newBoard);
    sim = dynamic_cast<SimProfibusMaster *>(newBoard);
    setProfibusMaster(newBoard);
}

void TestCProfibusMFC::startUpIsLogged()
{
    useBoard(new SimProfibusMaster(3));
    CProfibusMFC::SetIdentNumber(0x4711);
    // Start's arguments appear in the log as board 3, master 1 and slave 5.
    QCOMPARE(link->Start(3, 1, 5), 0);
    // The data threads start on their own, so the test waits for both lines before reading the
    // log.
    QTRY_VERIFY(logText().contains("[   IN] DpInputDataThread started")
                && logText().contains("[  OUT] DpOutputDataThread started"));
    const QStringList lines = logText().split('\n');
    const QStringList expected = {
        "[ MAIN] main thread started",
        "[ MAIN] BAUDRATE: 1.5 MBaud",
        "[ MAIN] open service read device //./PROFIBUS/Board3/Pb0/Service",
        "[ MAIN] opening //./PROFIBUS/Board3/Board",
        "[ MAIN] FIRMWARE VERSION: SIM-DP V1.00 build 7 ",
        "[ MAIN] closing //./PROFIBUS/Board3/Board",
        "[RDSRV] ReadServiceInterfaceThread started",
        "[  FMB] BasicManagementThread started",
        "[  FMB] FMB_Set_Configuration.req",
        "[  FMB] FMB_Set_Busparameter.req",
        "[  FMB] wait some time to allow baud rate detection of the DP slaves",
        "[   DP] DpManagementThread started",
        "[   DP] DP_Set_Busparameter.req",
        "[   DP] DP_StartSequence_Loc.req Master: (1) Slave: (5)",
        "[   DP] DP_Download_Loc.req (5 38)",
        "[   DP] DP_EndSequence_Loc.req Master: (1)",
        "[  OUT] DpOutputDataThread started",
        "[   IN] DpInputDataThread started",
    };
    // Threads write concurrently, so only the presence of each line is checked, plus one order:
    // the main thread starts before the board is closed.
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    QVERIFY(lines.indexOf(expected[0]) < lines.indexOf(expected[5]));
    QVERIFY(sim->openedNames().contains("//./PROFIBUS/Board3/Pb0/Service"));
    // The ident number set before Start ends up in the slave parameter set the simulator received.
    QCOMPARE(sim->slaveParameterSet(), CProfibusParameters::SlaveParameterSet(0x4711));
    QCOMPARE(sim->busParameters().left(2), QByteArray::fromHex("0106")); // master 1, 1.5 MBaud
}

void TestCProfibusMFC::logFile_data()
{
    QTest::addColumn<bool>("logging");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestCProfibusMFC::logFile()
{
    QFETCH(bool, logging);
    {
        QFile old(QString::fromLatin1(kLogFile));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left from an earlier start\n");
    }
    if (!logging)
        QFile::remove(QString::fromLatin1(kLogFile));
    CProfibusMFC::SetWriteLogFile(logging);
    QCOMPARE(link->Start(0, 2, 7), 0);
    QCOMPARE(QFile::exists(QString::fromLatin1(kLogFile)), logging);
    if (logging) {
        QVERIFY(logText().startsWith("[ MAIN] main thread started\n"));
        QVERIFY(!logText().contains("earlier start"));
    }
}

void TestCProfibusMFC::outputImageReachesSlave()
{
    QCOMPARE(link->Start(0, 2, 7), 0);
    // The output image can change while the link runs; each new image reaches the slave.
    CProfibusMFC::SetOutputImage(image(0x10));
    QTRY_COMPARE(sim->slaveOutputs(), image(0x10));
    CProfibusMFC::SetOutputImage(image(0x40));
    QTRY_COMPARE(sim->slaveOutputs(), image(0x40));
}

void TestCProfibusMFC::inputImagesArriveAndReadGives17Bytes()
{
    QCOMPARE(link->Start(0, 2, 7), 0);
    QTRY_VERIFY(sim->operating());
    sim->setSlaveInputs(image(0x61));
    QTRY_COMPARE(CProfibusMFC::InputImage(), image(0x61));
    char buffer[4096];
    int count = 0;
    // Read gives 17 bytes: the 16-byte input image followed by a newline, code 10.
    QCOMPARE(link->Read(buffer, sizeof buffer, count), 0);
    QCOMPARE(count, 17);
    QCOMPARE(QByteArray(buffer, 16), image(0x61));
    QCOMPARE(int(buffer[16]), 10);
    // The input thread reads, so it waits for the board's signal now: new inputs wake it.
    sim->setSlaveInputs(image(0x01));
    QTRY_COMPARE(CProfibusMFC::InputImage(), image(0x01));
    QTRY_VERIFY(window.countWithHighWord(0) > 0);
}

void TestCProfibusMFC::writeOnlyReports16Bytes()
{
    int written = 0;
    // Write reports 16 bytes written whatever the length, 3 or 100, even with the link not
    // started.
    QCOMPARE(link->Write("abc", 3, written), 0);
    QCOMPARE(written, 16);
    QCOMPARE(link->Write(QByteArray(100, 'x').constData(), 100, written), 0);
    QCOMPARE(written, 16);
}

void TestCProfibusMFC::wrongBaudIndexUsesFallback()
{
    // Index 10 is logged as a wrong baud rate and the link falls back to index 6: bytes 1 to 3 of
    // the bus parameters read 06 01 2C, where 0x012C = 300.
    CProfibusMFC::SetBaudIndex(10);
    QCOMPARE(link->Start(0, 2, 7), 0);
    QVERIFY(logText().contains("[ MAIN] WRONG BAUDRATE\n"));
    QTRY_VERIFY(!sim->busParameters().isEmpty());
    QCOMPARE(sim->busParameters().mid(1, 3), QByteArray::fromHex("06012C")); // 1.5 MBaud, slot time 300
}

void TestCProfibusMFC::missingBoardFailsClearly_data()
{
    QTest::addColumn<bool>("deviceFiles");
    QTest::newRow("no device files") << true;
    QTest::newRow("other board") << false;
}

void TestCProfibusMFC::missingBoardFailsClearly()
{
    QFETCH(bool, deviceFiles);
    QTemporaryDir emptyDevices;
    // Either an empty device folder or the simulator, whose only board is 0, leaves board 3
    // missing.
    if (deviceFiles)
        useBoard(new ProfibusDeviceFiles(emptyDevices.path()));
    QCOMPARE(link->Start(3, 2, 7), 20);
    QVERIFY(CProfibusMFC::IsNoBoardError(20));
    const QString log = logText();
    // After the failed service open the main thread ends, so none of the service or management
    // threads start.
    QVERIFY(log.contains("[ MAIN] open service read device //./PROFIBUS/Board3/Pb0/Service\n"
                         "[ MAIN] 20: The system cannot find the device specified.\n"
                         "[ MAIN] main thread terminated\n"));
    QVERIFY(!log.contains("ReadServiceInterfaceThread"));
}

// The board runs and the master cycles, but no slave answers: the start succeeds and
// every input pass ends by time-out.
void TestCProfibusMFC::silentSlaveCountsAsConnected()
{
    sim->setSlaveAnswering(false);
    CProfibusMFC::SetOutputImage(image(0x10));
    QCOMPARE(link->Start(0, 2, 7), 0);
    // Timed-out passes post messages with high word 0x102 and none with 0; the input image stays
    // at 16 zero bytes and the output image never lands at the slave.
    QTRY_VERIFY(window.countWithHighWord(0x102) >= 2);
    QCOMPARE(window.countWithHighWord(0), 0);
    QCOMPARE(CProfibusMFC::InputImage(), QByteArray(16, '\0'));
    QVERIFY(sim->slaveOutputs().isEmpty());
}

void TestCProfibusMFC::closeJoinsThreadsAndQuickReconnectWorks()
{
    QCOMPARE(link->Start(0, 2, 7), 0);
    CProfibusMFC::SetOutputImage(image(0x10));
    QTRY_COMPARE(sim->slaveOutputs(), image(0x10));

    // Right after Close returns, each of the five threads has logged its end, so a Start straight
    // after runs the link in both directions again.
    QCOMPARE(link->Close(), 0);
    QCOMPARE(sim->openDevices(), 0); // every thread has let go of its device
    const QString log = logText();
    for (const char *line : {"[RDSRV] ReadServiceInterfaceThread terminated",
                             "[  FMB] BasicManagementThread terminated",
                             "[   DP] DpManagementThread terminated",
                             "[   IN] DpInputDataThread terminated",
                             "[  OUT] DpOutputDataThread terminated"})
        QVERIFY2(log.contains(line), line);

    QCOMPARE(link->Start(0, 2, 7), 0);
    CProfibusMFC::SetOutputImage(image(0x30));
    QTRY_COMPARE(sim->slaveOutputs(), image(0x30));
    sim->setSlaveInputs(image(0x50));
    QTRY_COMPARE(CProfibusMFC::InputImage(), image(0x50));
}

// After a link loss the unit must not come back on by itself: the image of the earlier link
// (S0 count 30000, unit on) is not handed to the slave again.
void TestCProfibusMFC::reconnectStartsFromZeroImage()
{
    const QByteArray unitOn = QByteArray::fromHex("30750000000000010000000000000000");
    QCOMPARE(link->Start(0, 2, 7), 0);
    CProfibusMFC::SetOutputImage(unitOn);
    QTRY_COMPARE(sim->slaveOutputs(), unitOn);
    QCOMPARE(link->Close(), 0);
    QCOMPARE(link->Start(0, 2, 7), 0);
    // After Close and Start the slave gets 16 zero bytes though no new image was set; comparing
    // hex text gives readable output on failure.
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '), QByteArray(16, '\0').toHex(' '));
    // 0, the result of a successful start, does not count as a no-board error.
    QVERIFY(!CProfibusMFC::IsNoBoardError(0));
}

QTEST_GUILESS_MAIN(TestCProfibusMFC)
#include "tst_cprofibusmfc.moc"
