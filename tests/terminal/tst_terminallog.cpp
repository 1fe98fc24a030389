// The terminal log of the log page: choosing the file, starting and stopping, the header and
// the received chunks as they reach the file.
#include "terminalwindow.h"

#include "support/filesizelimit.h"
#include "support/scripteddialogs.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRegularExpression headerPattern(QStringLiteral(
    "^Log file 'Zol Terminal with QT'  \\n\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\r\\n-{36}\\r\\n"));
// 34 bytes for the title with its LF, 21 for the 19-character time line with CR LF, and 38 for the
// rule with CR LF: 93 in all.
const int headerSize = 34 + 21 + 38;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, so the content checks fail instead of the test
    // aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTerminalLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { dialogs = ScriptedDialogs::install(); }
    void init() { dialogs->files.clear(); }

    void logsReceivedChunks_data();
    void logsReceivedChunks();
    void restartEmptiesTheFile();
    void fullDiskEndsTheLogOnce();
    void refusals_data();
    void refusals();

private:
    // Chooses path as the log file and ticks the log box as a click would.
    void startLog(TerminalWindow &window, const QString &path);

    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_log_XXXXXX")};
};

void TestTerminalLog::startLog(TerminalWindow &window, const QString &path)
{
    dialogs->files.enqueue(path);
    // The path button takes the queued name from the dialog before the box is clicked, so logging
    // opens that file.
    window.ui.setPathLogButton->click();
    window.ui.logActivCheckBox->click();
}

void TestTerminalLog::logsReceivedChunks_data()
{
    QTest::addColumn<bool>("timeStamps");
    QTest::addColumn<QString>("body"); // what follows the header
    // Without time stamps, each chunk is logged exactly as received, including the 0x01 byte and
    // the CR LF.
    QTest::newRow("back to back") << false << QStringLiteral("S0:1\r\nS1:\x01 2\r\n");
    // With time stamps, each chunk is preceded by its date, its time with milliseconds, a colon
    // and two blanks, so the body here is a regular expression.
    QTest::newRow("time stamped")
        << true
        << QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}:  S0:1\r\n"
                          "\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}:  S1:\x01 2\r\n");
}

void TestTerminalLog::logsReceivedChunks()
{
    QFETCH(bool, timeStamps);
    QFETCH(QString, body);
    TerminalBench bench;
    QVERIFY(bench.connected());
    const QString path = folder.filePath(QStringLiteral("received.log"));
    bench.window.ui.logTimeStampCheckBox->setChecked(timeStamps);
    startLog(bench.window, path);
    QVERIFY(bench.window.output().contains(QStringLiteral("Log file opened.")));
    // The log path can't be changed while logging runs.
    QVERIFY(!bench.window.ui.setPathLogButton->isEnabled());
    QVERIFY(headerPattern.match(QString::fromLatin1(contentOf(path))).hasMatch());

    // Two chunks, one after the other has been read.
    bench.pty.send("S0:1\r\n");
    QTRY_COMPARE(bench.window.rxModel->rowCount(), 1);
    bench.pty.send("S1:\x01 2\r\n");
    QTRY_COMPARE(bench.window.rxModel->rowCount(), 2);
    bench.window.ui.logActivCheckBox->click();
    QVERIFY(bench.window.output().contains(QStringLiteral("Logging disabled.")));
    // Stopping disables the log box and enables the path button again.
    QVERIFY(!bench.window.ui.logActivCheckBox->isEnabled());
    QVERIFY(bench.window.ui.setPathLogButton->isEnabled());

    // Latin-1 keeps each byte as one character, so the regular expression sees the 0x01 byte
    // unchanged.
    const QString logged = QString::fromLatin1(contentOf(path).mid(headerSize));
    // The anchors make the body match the whole rest of the file, so any extra or missing byte
    // fails.
    QVERIFY2(QRegularExpression(QStringLiteral("^") + body + QStringLiteral("$")).match(logged).hasMatch(),
             qPrintable(logged));
}

void TestTerminalLog::restartEmptiesTheFile()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    const QString path = folder.filePath(QStringLiteral("again.log"));
    startLog(bench.window, path);
    bench.pty.send("S0:1\r\n");
    QTRY_COMPARE(bench.window.rxModel->rowCount(), 1);
    bench.window.ui.logActivCheckBox->click();
    startLog(bench.window, path);
    // Starting again on the same file leaves only the new 93-byte header, so the earlier chunk is
    // gone.
    QCOMPARE(contentOf(path).size(), headerSize);
}

// A write the file system refuses was dropped without a word; now it is said once.
void TestTerminalLog::fullDiskEndsTheLogOnce()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    const QString path = folder.filePath(QStringLiteral("full.log"));
    startLog(bench.window, path);
    {
        // 93 + 10 = 103 bytes, so the first 9-byte chunk fits and the second does not.
        const FileSizeLimit fullDisk(headerSize + 10);
        for (int row = 1; row <= 3; ++row) {
            bench.pty.send(QByteArray("S0:1234\r\n"));
            QTRY_COMPARE(bench.window.rxModel->rowCount(), row);
        }
    }
    // The third chunk must not repeat the message.
    QCOMPARE(bench.window.output().count(QStringLiteral("couldn't be written")), 1);
    QVERIFY(bench.window.output().contains(QStringLiteral("logging has stopped")));
    // The chunk written before the limit was reached stays in the file.
    QVERIFY(contentOf(path).mid(headerSize).startsWith("S0:1234\r\n"));
}

void TestTerminalLog::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // An empty path is queued, so the dialog gives no log file name.
    QTest::newRow("no path") << QString() << "Set path for *.log file!";
    QTest::newRow("cannot be opened") << QStringLiteral("/nonexistent/terminal/x.log")
                                      << "Can't open *.log file!";
}

// Logging that cannot start leaves the box unticked, so it never claims a log it does not
// write.
void TestTerminalLog::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    TerminalWindow window;
    // A disabled box ignores click(), so the box is enabled first, which lets the refusal checks
    // run.
    window.ui.logActivCheckBox->setEnabled(true);
    startLog(window, path);
    QVERIFY(!window.ui.logActivCheckBox->isChecked());
    QVERIFY(window.output().endsWith(message));
    QVERIFY(window.ui.setPathLogButton->isEnabled());
}

QTEST_MAIN(TestTerminalLog)
#include "tst_terminallog.moc"
