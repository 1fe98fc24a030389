// The script tester's command line: the kind of test file, the interface and port the script
// is to open, and the order of the six arguments.
#include "mainwindow/terminal/custom/scripttestercommand.h"

#include <QtTest>

class TestScriptTesterCommand : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void port_data();
    void port();
};

// Each expected list holds, in order: the script path, the test file kind, the interface, the
// fourth argument passed through, the test file, and the test file with .xls appended.
void TestScriptTesterCommand::arguments_data()
{
    QTest::addColumn<QString>("testFile");
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QStringList>("expected");

    // The script path is passed in as expected.first(), so it must come back unchanged as the
    // first argument.
    const QString script = "/home/u/TerminalData/cmd_tester/cmd_tester.py";
    // .xlsx and .xls both give kind 1, and .json gives 0. Interface index 0 gives 0, and index 2
    // gives 1.
    QTest::newRow("workbook over USB")
        << "plan.xlsx" << 0 << QStringList{script, "1", "0", "P", "plan.xlsx", "plan.xlsx.xls"};
    QTest::newRow("JSON over Ethernet")
        << "plan.json" << 2 << QStringList{script, "0", "1", "P", "plan.json", "plan.json.xls"};
    // .xls is appended even when the name already ends in .xls.
    QTest::newRow("old workbook") << "plan.xls" << 0
                                  << QStringList{script, "1", "0", "P", "plan.xls", "plan.xls.xls"};
    // The extension is matched with case, so PLAN.XLSX gives an empty kind.
    QTest::newRow("capital letters give no kind")
        << "PLAN.XLSX" << 0 << QStringList{script, "", "0", "P", "PLAN.XLSX", "PLAN.XLSX.xls"};
    // Only indexes 0 and 2 give an interface; 1, 3 and 4 all give an empty string.
    QTest::newRow("RS232 gives no interface")
        << "plan.json" << 1 << QStringList{script, "0", "", "P", "plan.json", "plan.json.xls"};
    QTest::newRow("PROFIBUS gives no interface")
        << "plan.json" << 3 << QStringList{script, "0", "", "P", "plan.json", "plan.json.xls"};
    QTest::newRow("GPIB gives no interface")
        << "plan.json" << 4 << QStringList{script, "0", "", "P", "plan.json", "plan.json.xls"};
}

void TestScriptTesterCommand::arguments()
{
    QFETCH(QString, testFile);
    QFETCH(int, interfaceIndex);
    QFETCH(QStringList, expected);
    QCOMPARE(ScriptTesterCommand::arguments(expected.first(), testFile, interfaceIndex, "P"),
             expected);
}

void TestScriptTesterCommand::port_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("usbText");
    QTest::addColumn<QString>("port");

    // The serial appears in parentheses in the USB text, and the port argument is the index, as
    // text, of a port in serials whose serial matches it.
    const QString usbText = "USB Serial Converter (FT12AB34)";
    QTest::newRow("USB: index of the matching port")
        << 0 << QStringList{"", "FT99ZZ99", "FT12AB34"} << usbText << "2";
    // Only the first 8 characters of a serial count, compared without case, so ft12ab34XYZ matches
    // FT12AB34 at index 0.
    QTest::newRow("USB: serial compared by its first 8 characters, any case")
        << 0 << QStringList{"ft12ab34XYZ"} << usbText << "0";
    // Matches at indexes 0 and 2 give 2, so the search keeps the last match.
    QTest::newRow("USB: last match wins") << 0 << QStringList{"FT12AB34", "x", "FT12AB34"}
                                          << usbText << "2";
    QTest::newRow("USB: no match") << 0 << QStringList{"FT99ZZ99"} << usbText << "";
    QTest::newRow("USB: ports without serial never match") << 0 << QStringList{"", ""}
                                                           << usbText << "";
    // For index 2 the host address passed in is returned, and serials are ignored.
    QTest::newRow("Ethernet: host address") << 2 << QStringList{"FT12AB34"} << usbText
                                            << "192.168.0.20";
    QTest::newRow("RS232: empty") << 1 << QStringList{"FT12AB34"} << usbText << "";
    QTest::newRow("GPIB: empty") << 4 << QStringList{"FT12AB34"} << usbText << "";
}

void TestScriptTesterCommand::port()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QStringList, serials);
    QFETCH(QString, usbText);
    QFETCH(QString, port);
    QCOMPARE(ScriptTesterCommand::portArgument(interfaceIndex, serials, usbText, "192.168.0.20"),
             port);
}

QTEST_GUILESS_MAIN(TestScriptTesterCommand)
#include "tst_scripttestercommand.moc"
