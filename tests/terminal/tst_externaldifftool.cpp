/*
 * Checks ExternalDiffTool::locate, which turns a configured program name or path into the full
 * path of a runnable program, or into an empty string when none is found. An empty setting falls
 * back to kdiff3. initTestCase builds stub programs in a temp folder and makes that folder the
 * only PATH entry, so every lookup result is known beforehand.
 */
#include "mainwindow/terminal/externaldifftool.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestExternalDiffTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void locate_data();
    void locate();

private:
    QString makeProgram(const QString &name, bool executable);
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_diff_XXXXXX")};
};

// Writes a one-line shell script and returns its path, or an empty string if the file can't be
// created, which initTestCase treats as a failure.
QString TestExternalDiffTool::makeProgram(const QString &name, bool executable)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n");
    file.close();
    // Only the owner's execute bit is added, so "notrunnable" is a file on the PATH that cannot
    // run.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return file.fileName();
}

// The PATH holds only the test's folder, so what is found there is known.
void TestExternalDiffTool::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(!makeProgram("kdiff3", true).isEmpty());
    QVERIFY(!makeProgram("meld", true).isEmpty());
    QVERIFY(!makeProgram("notrunnable", false).isEmpty());
    qputenv("PATH", folder.path().toLocal8Bit());
}

void TestExternalDiffTool::locate_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("found"); // a name in the test's folder; empty: nothing
    QTest::newRow("default on the PATH") << "" << "kdiff3";
    QTest::newRow("other name on the PATH") << "meld" << "meld";
    QTest::newRow("name not on the PATH") << "nodiff" << "";
    QTest::newRow("path to a program") << folder.filePath("meld") << "meld";
    QTest::newRow("path to a missing program") << folder.filePath("gone") << "";
    // The file exists but lacks the execute bit, so locate must reject it.
    QTest::newRow("path to a file that cannot run") << folder.filePath("notrunnable") << "";
}

void TestExternalDiffTool::locate()
{
    QFETCH(QString, configured);
    QFETCH(QString, found);
    // Expected results are full paths in the test folder, so a match elsewhere on the system would
    // fail.
    QCOMPARE(ExternalDiffTool::locate(configured),
             found.isEmpty() ? QString() : folder.filePath(found));
}

QTEST_GUILESS_MAIN(TestExternalDiffTool)
#include "tst_externaldifftool.moc"
