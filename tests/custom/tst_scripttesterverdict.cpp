// The verdict on a script tester run, read from the script's output.
#include "mainwindow/terminal/custom/scripttesterverdict.h"

#include <QtTest>

class TestScriptTesterVerdict : public QObject
{
    Q_OBJECT

private slots:
    void fromOutput_data();
    void fromOutput();
};

void TestScriptTesterVerdict::fromOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    // Red is shared by FAILED and every ERROR row, while output with no marker gets an empty style
    // sheet.
    const QString red = "QLabel {color : red; }";
    QTest::newRow("success") << "step 1 ok\noverall_result: SUCCESS\n" << "Test: SUCCESS"
                             << "QLabel {color : green; }";
    QTest::newRow("failed") << "overall_result: FAILED" << "Test: FAILED" << red;
    // An Error: line gives ERROR whether it comes before or after the overall_result line.
    QTest::newRow("error wins over success")
        << "overall_result: SUCCESS\nError: port busy" << "Test: ERROR" << red;
    QTest::newRow("error wins over failed") << "Error: x\noverall_result: FAILED"
                                            << "Test: ERROR" << red;
    // Error: is also found at the end of a longer word, so ValueError: counts as an error line.
    QTest::newRow("traceback line") << "ValueError: bad row" << "Test: ERROR" << red;
    QTest::newRow("no marker") << "done" << "Test: finished" << "";
    // Lowercase success and error: match nothing, so the plain finished text is shown.
    QTest::newRow("markers are case-sensitive") << "overall_result: success\nerror: x"
                                                << "Test: finished" << "";
}

void TestScriptTesterVerdict::fromOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, text);
    QFETCH(QString, style);
    const ScriptTesterVerdict verdict = ScriptTesterVerdict::fromOutput(output);
    QCOMPARE(verdict.text, text);
    QCOMPARE(verdict.styleSheet, style);
}

QTEST_GUILESS_MAIN(TestScriptTesterVerdict)
#include "tst_scripttesterverdict.moc"
