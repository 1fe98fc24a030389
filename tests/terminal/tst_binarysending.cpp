// Binary file sending in blocks to a device that returns every byte, the raw receive log,
// both checksums, the refusals and the diff program.
#include "terminalwindow.h"

#include "link/ptypair.h"
#include "support/scripteddialogs.h"

#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A cable that returns what it receives: the program's port is the pair's slave side.
class LoopBack
{
public:
    PtyPair pair;
    QSocketNotifier notifier{pair.master(), QSocketNotifier::Read};
    LoopBack()
    {
        // Each time the master side turns readable, what the program wrote is read and sent
        // straight back to it, so the receive side sees exactly the bytes sent.
        QObject::connect(&notifier, &QSocketNotifier::activated, [this] {
            char buffer[4096];
            const ssize_t n = ::read(pair.master(), buffer, sizeof buffer);
            if (n > 0)
                pair.send(QByteArray(buffer, int(n)));
        });
    }
};

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure the empty path is returned and goes into the dialog queue as the chosen file.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

} // namespace

class TestBinarySending : public QObject
{
    Q_OBJECT
private slots:
    // The scripted dialogs are installed once for all tests; init empties the file queue so a path
    // left over by a failed test is not picked up by the next.
    void initTestCase() { dialogs = ScriptedDialogs::install(); }
    void init() { dialogs->files.clear(); }

    void loopBackGivesTheSameChecksum();
    void blocksPerTick_data();
    void blocksPerTick();
    void refusals_data();
    void refusals();
    void unreadableFileKeepsThePrevious();
    void rawLogIsNotTheFileSent();
    void linkLossStopsSending();
    void missingDiffProgramIsReported();

private:
    ScriptedDialogs *dialogs = nullptr;
    // Every test writes its files here; the folder is removed with the test object.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_binary_XXXXXX")};
};

void TestBinarySending::loopBackGivesTheSameChecksum()
{
    LoopBack cable;
    QVERIFY(cable.pair.isValid());
    TerminalWindow window;
    QVERIFY(window.open(cable.pair.port()));
    auto &ui = window.ui;
    // The length 10 is given because the data starts with a NUL byte and holds other control
    // bytes; the checksum appears as soon as the file is chosen.
    const QByteArray data("\x00\x01\xfe\xff\r\n\x80 ab", 10);
    dialogs->files.enqueue(writeFile(folder.filePath("sent.bin"), data));
    ui.binary_filePathButton->click();
    // The checksum of these bytes, restated.
    QCOMPARE(ui.binary_sendFileCRCEdit->text(), QStringLiteral("fcd1bed1"));
    const QString log = folder.filePath("returned.bin");
    dialogs->files.enqueue(log);
    ui.binary_logFilePathButton->click();
    // While the log records, the button reads "Stop"; clicking it again ends the log and it reads
    // "File".
    QCOMPARE(ui.binary_logFilePathButton->text(), QStringLiteral("Stop"));
    QCOMPARE(ui.binary_logFilePathEdit->text(), log);

    ui.binary_sendDelayEdit->setText(QStringLiteral("10"));
    ui.binary_sendBlockSizeEdit->setText(QStringLiteral("4"));
    ui.binary_sendFileButton->click();
    QCOMPARE(ui.binary_sendFileButton->text(), QStringLiteral("Stop"));
    QTRY_COMPARE(ui.binary_sendFileButton->text(), QStringLiteral("Start"));
    // 10 bytes by 4 give three transmitData calls, the last holding the two bytes left.
    QCOMPARE(window.rawBlocks, (QList<QByteArray>{data.mid(0, 4), data.mid(4, 4), data.mid(8)}));
    // All 10 bytes come back through the cable before the log is stopped, so the log checksum can
    // match the sent one.
    QTRY_COMPARE(QFileInfo(log).size(), qint64(10));
    ui.binary_logFilePathButton->click();
    QCOMPARE(ui.binary_logFilePathButton->text(), QStringLiteral("File"));
    QCOMPARE(ui.binary_logFileCRCEdit->text(), ui.binary_sendFileCRCEdit->text());
    window.close();
}

void TestBinarySending::blocksPerTick_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("10 by 4") << 10 << 4 << QList<int>{4, 4, 2};
    // Unlike takeBlock's empty closing take, the window makes no transmitData call for an empty
    // block, so 8 by 4 records only two.
    QTest::newRow("8 by 4") << 8 << 4 << QList<int>{4, 4};
}

void TestBinarySending::blocksPerTick()
{
    QFETCH(int, fileSize);
    QFETCH(int, blockSize);
    QFETCH(QList<int>, blocks);
    LoopBack cable;
    TerminalWindow window;
    QVERIFY(window.open(cable.pair.port()));
    dialogs->files.enqueue(writeFile(folder.filePath("blocks.bin"), QByteArray(fileSize, 'x')));
    window.ui.binary_filePathButton->click();
    window.ui.binary_sendDelayEdit->setText(QStringLiteral("5"));
    window.ui.binary_sendBlockSizeEdit->setText(QString::number(blockSize));
    window.ui.binary_sendFileButton->click();
    // The send timer stops once the whole file has gone.
    QTRY_VERIFY(!window.binaryTimer.isActive());
    QList<int> sizes;
    for (const QByteArray &block : window.rawBlocks)
        sizes.append(block.size());
    QCOMPARE(sizes, blocks);
    window.close();
}

// Sizes the link cannot carry in one write, and delays that would flood it, start nothing.
void TestBinarySending::refusals_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("blockSize");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("message");
    QTest::newRow("no link") << false << "4" << "10" << "No active connection found.";
    QTest::newRow("block size 0") << true << "0" << "10"
                                  << "Block size has to be between 1 and 4096 bytes.";
    QTest::newRow("block size 4097") << true << "4097" << "10"
                                     << "Block size has to be between 1 and 4096 bytes.";
    QTest::newRow("delay 0") << true << "4" << "0" << "Delay has to be greater than 0.";
}

void TestBinarySending::refusals()
{
    QFETCH(bool, connect);
    QFETCH(QString, blockSize);
    QFETCH(QString, delay);
    QFETCH(QString, message);
    LoopBack cable;
    TerminalWindow window;
    // Left unopened, the window has no link, which gives the first row's message.
    if (connect)
        QVERIFY(window.open(cable.pair.port()));
    dialogs->files.enqueue(writeFile(folder.filePath("refused.bin"), "0123456789"));
    window.ui.binary_filePathButton->click();
    window.ui.binary_sendBlockSizeEdit->setText(blockSize);
    window.ui.binary_sendDelayEdit->setText(delay);
    window.ui.binary_sendFileButton->click();
    QVERIFY(!window.binaryTimer.isActive());
    QVERIFY(window.output().endsWith(message));
    // The wait gives a timer that had started anyway time to send, so an empty rawBlocks shows
    // nothing went out.
    QTest::qWait(30);
    QVERIFY(window.rawBlocks.isEmpty());
    window.close();
}

void TestBinarySending::unreadableFileKeepsThePrevious()
{
    TerminalWindow window;
    const QString first = writeFile(folder.filePath("first.bin"), "123456789");
    dialogs->files.enqueue(first);
    window.ui.binary_filePathButton->click();
    dialogs->files.enqueue(folder.filePath("missing.bin"));
    // missing.bin was never written, so opening it fails and the first file's path and checksum
    // stay.
    window.ui.binary_filePathButton->click();
    QVERIFY(window.output().endsWith(QStringLiteral("Could not open file.")));
    QCOMPARE(window.ui.binary_sendFilePath->text(), first);
    QCOMPARE(window.ui.binary_sendFileCRCEdit->text(), QStringLiteral("fc1354d0"));
}

// Choosing the file being sent as the log would empty it.
void TestBinarySending::rawLogIsNotTheFileSent()
{
    TerminalWindow window;
    const QString sent = writeFile(folder.filePath("keep.bin"), "123456789");
    dialogs->files.enqueue(sent);
    window.ui.binary_filePathButton->click();
    // The same file under another spelling of its path, so a plain string comparison would not
    // catch it.
    dialogs->files.enqueue(folder.path() + QStringLiteral("/./keep.bin"));
    window.ui.binary_logFilePathButton->click();
    QCOMPARE(window.ui.binary_logFilePathButton->text(), QStringLiteral("File"));
    QVERIFY(window.output().endsWith(QStringLiteral("The receive log cannot be the file being sent.")));
    // The unchanged size shows the log was never opened on it.
    QCOMPARE(QFileInfo(sent).size(), qint64(9));
}

void TestBinarySending::linkLossStopsSending()
{
    LoopBack cable;
    TerminalWindow window;
    QVERIFY(window.open(cable.pair.port()));
    // 1000 bytes at one byte every 5 ms take seconds, so the link is closed while the send is
    // still under way.
    dialogs->files.enqueue(writeFile(folder.filePath("long.bin"), QByteArray(1000, 'x')));
    window.ui.binary_filePathButton->click();
    window.ui.binary_sendDelayEdit->setText(QStringLiteral("5"));
    window.ui.binary_sendBlockSizeEdit->setText(QStringLiteral("1"));
    window.ui.binary_sendFileButton->click();
    QTRY_VERIFY(!window.rawBlocks.isEmpty());
    // Closing the link mid-send must stop the timer and return the button to "Start".
    window.close();
    QTRY_VERIFY(!window.binaryTimer.isActive());
    QCOMPARE(window.ui.binary_sendFileButton->text(), QStringLiteral("Start"));
}

void TestBinarySending::missingDiffProgramIsReported()
{
    const QByteArray path = qgetenv("PATH");
    // A PATH holding only the test folder leaves no diff program to find.
    qputenv("PATH", folder.path().toLocal8Bit());
    TerminalWindow window;
    window.ui.binary_sendFileKDiff->click();
    // PATH is restored before the check, because a failing QVERIFY returns from the test and would
    // skip a later restore.
    qputenv("PATH", path);
    QVERIFY(window.output().contains(QStringLiteral("KDiff3 was not found.")));
}

QTEST_MAIN(TestBinarySending)
#include "tst_binarysending.moc"
