// The script tester's process: finding the Python launcher, reading the script's output
// whole and undamaged, and reporting a launcher that cannot start.
#include "mainwindow/terminal/custom/scripttesterprocess.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes content to path and adds owner execute, so the file can be run and found on PATH. A
// failing QVERIFY here returns from this helper only.
void writeExecutable(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

class TestScriptTesterProcess : public QObject
{
    Q_OBJECT

private slots:
    void findLauncher_data();
    void findLauncher();
    void outputIsDecodedWholeWithErrorsAndEnd();
    void launcherThatCannotStartIsReported();

private:
    // Shared by all tests of this class; QTemporaryDir removes the folder and its contents when
    // the object is destroyed.
    QTemporaryDir dir{"/tmp/custom_XXXXXX"};
};

void TestScriptTesterProcess::findLauncher_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("found"); // name in the test folder, empty for none

    // Without a configured name the search tries py first, then python3; a plain python is never
    // taken.
    QTest::newRow("py first") << QStringList{"py", "python3"} << "" << "py";
    QTest::newRow("then python3") << QStringList{"python3"} << "" << "python3";
    QTest::newRow("none") << QStringList{"python"} << "" << "";
    QTest::newRow("configured name") << QStringList{"py", "mypython"} << "mypython"
                                     << "mypython";
    // A configured name missing from PATH gives an empty result instead of falling back to py.
    QTest::newRow("configured but missing: no fallback") << QStringList{"py"} << "mypython"
                                                         << "";
}

void TestScriptTesterProcess::findLauncher()
{
    QFETCH(QStringList, onPath);
    QFETCH(QString, configured);
    QFETCH(QString, found);
    // A fresh folder for each row, so stubs written for one row cannot be found in another.
    QTemporaryDir bin(dir.path() + "/bin_XXXXXX");
    for (const QString &name : onPath)
        writeExecutable(bin.path() + "/" + name, "#!/bin/sh\n");
    const QByteArray oldPath = qgetenv("PATH");
    // PATH then holds only the stub folder, so nothing installed on the machine can be found.
    qputenv("PATH", bin.path().toLocal8Bit());
    const QString launcher = ScriptTesterProcess::findLauncher(configured);
    // PATH is restored before the comparison, so a failing QCOMPARE cannot leave it changed for
    // later tests.
    qputenv("PATH", oldPath);
    QCOMPARE(launcher, found.isEmpty() ? QString() : bin.path() + "/" + found);
}

// A multi-byte character split across two writes arrives whole; standard error is part of
// the output; a zero byte does not cut it short.
void TestScriptTesterProcess::outputIsDecodedWholeWithErrorsAndEnd()
{
    const QString script = dir.path() + "/chunks.sh";
    // The first printf ends in the first byte of a two-byte UTF-8 sequence, and the 0.2 s sleep
    // puts the second byte into a later read. The last printf places a zero byte between z and y.
    writeExecutable(script, "printf 'a\\303'\nsleep 0.2\nprintf '\\244b\\n'\n"
                            "printf 'Error: x\\n' >&2\nprintf 'z\\000y'\n");
    ScriptTesterProcess process;
    QString output;
    // Output is taken each time a chunk is announced, and once more after finished, to collect
    // whatever is left.
    connect(&process, &ScriptTesterProcess::outputAvailable,
            [&] { output += process.takeOutput(); });
    QSignalSpy finished(&process, &ScriptTesterProcess::finished);
    QSignalSpy failed(&process, &ScriptTesterProcess::failedToStart);
    process.start("/bin/sh", {script});
    QVERIFY(process.isRunning());
    QTRY_COMPARE(finished.count(), 1);
    output += process.takeOutput();
    // The split character arrives whole, the standard error line follows in order, and the zero
    // byte is dropped while the y after it is kept.
    QCOMPARE(output, QString::fromUtf8("a\xc3\xa4" "b\nError: x\nzy"));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!process.isRunning());
}

void TestScriptTesterProcess::launcherThatCannotStartIsReported()
{
    ScriptTesterProcess process;
    QSignalSpy finished(&process, &ScriptTesterProcess::finished);
    QSignalSpy failed(&process, &ScriptTesterProcess::failedToStart);
    // A launcher path that does not exist inside the temporary folder cannot start.
    process.start(dir.path() + "/no_such_launcher", {"cmd_tester.py"});
    QTRY_COMPARE(failed.count(), 1);
    // failedToStart carries a non-empty message as its first argument, and finished is never
    // emitted for a launcher that failed to start.
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!process.isRunning());
}

QTEST_GUILESS_MAIN(TestScriptTesterProcess)
#include "tst_scripttesterprocess.moc"
