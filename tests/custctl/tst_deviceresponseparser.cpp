// Received lines as the control page reads them: answers with and without address, the
// address filter, values that are no numbers, the reply of a supply without ramps, the
// acknowledgement and the explanation of device error replies. Lines keep their terminator,
// as the receive handler passes them.
#include "customer/deviceresponseparser.h"

#include <QTest>

using Kind = DeviceResponseParser::Kind;
// Lets the Kind enum be stored in a data column and read back with QFETCH.
Q_DECLARE_METATYPE(DeviceResponseParser::Kind)

class TestDeviceResponseParser : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void addressFilter_data();
    void addressFilter();
    void notAnswers_data();
    void notAnswers();
};

// Each row gives a line, the address read from it (0 when it carries none), the register name, the
// value text and the numeric value.
void TestDeviceResponseParser::answers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<double>("value");
    // The exponent form is read as a number: 1.23E+03 gives 1230.
    QTest::newRow("exponent, CR LF") << "S0:1.23E+03\r\n" << 0 << "S0" << "1.23E+03" << 1230.0;
    QTest::newRow("with >") << ">M0:12.5\n" << 0 << "M0" << "12.5" << 12.5;
    QTest::newRow("leading blank") << " M1:0.004\n" << 0 << "M1" << "0.004" << 0.004;
    // "#05" is read as address 5; the ">" after the address is dropped from the name.
    QTest::newRow("address, >") << "#05>S1:2\n" << 5 << "S1" << "2" << 2.0;
    QTest::newRow("address, blank") << "#5 S1:2\r\n" << 5 << "S1" << "2" << 2.0;
    QTest::newRow("address, blank, >") << "#12 >DON:1\n" << 12 << "DON" << "1" << 1.0;
    QTest::newRow("no terminator") << "CS0T:6.0E+04" << 0 << "CS0T" << "6.0E+04" << 60000.0;
    // The value text keeps "12 V", but the number reads 0 because the text is no plain number.
    QTest::newRow("trailing word reads 0") << "S0:12 V\n" << 0 << "S0" << "12 V" << 0.0;
    // Runs of blanks shrink to one and the ends are trimmed, so the text is "1 2", which reads 0.
    QTest::newRow("blanks simplified") << "S0:  1   2 \r\n" << 0 << "S0" << "1 2" << 0.0;
    QTest::newRow("negative") << "DX:-1\n" << 0 << "DX" << "-1" << -1.0;
    // The register name keeps its case.
    QTest::newRow("lower case name kept") << "s0:3\n" << 0 << "s0" << "3" << 3.0;
}

void TestDeviceResponseParser::answers()
{
    QFETCH(QString, line);
    QFETCH(int, address);
    QFETCH(QString, name);
    QFETCH(QString, valueText);
    QFETCH(double, value);
    // Each answer must parse the same with address mode off and on.
    for (bool addressMode : {false, true}) {
        const auto response = DeviceResponseParser::parse(line, addressMode);
        QCOMPARE(response.kind, Kind::Answer);
        QCOMPARE(response.address, address);
        QCOMPARE(response.registerName, name);
        QCOMPARE(response.valueText, valueText);
        QCOMPARE(response.value, value);
    }
}

// Rows check accepts() against own address 5.
void TestDeviceResponseParser::addressFilter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<bool>("accepted");
    // In address mode only lines for address 5, written "#05" or "#5", pass.
    QTest::newRow("#05> ours") << "#05>S1:2\n" << true << true;
    QTest::newRow("#5 ours") << "#5 S1:2\n" << true << true;
    QTest::newRow("#4 other") << "#4>S1:2\n" << true << false;
    // A line without an address counts as address 0 and is refused in address mode.
    QTest::newRow("no address is 0") << "S1:2\n" << true << false;
    // With address mode off every answer passes, whatever its address.
    QTest::newRow("mode off #05") << "#05>S1:2\n" << false << true;
    QTest::newRow("mode off #4") << "#4>S1:2\n" << false << true;
    QTest::newRow("mode off none") << "S1:2\n" << false << true;
}

void TestDeviceResponseParser::addressFilter()
{
    QFETCH(QString, line);
    QFETCH(bool, addressMode);
    QFETCH(bool, accepted);
    const auto response = DeviceResponseParser::parse(line, addressMode);
    QCOMPARE(response.kind, Kind::Answer);
    QCOMPARE(DeviceResponseParser::accepts(response.address, addressMode, 5), accepted);
}

// Each row gives a line that is no plain answer, the address mode, the kind it must parse to and
// the HTML message expected.
void TestDeviceResponseParser::notAnswers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    const QString e5 = "<font color='red'>Error: E5 Description: argument out of range "
                       "Troubleshooting: i.e. set value higher than type value</font>";
    QTest::newRow("E5") << "E5\n" << false << Kind::Error << e5;
    QTest::newRow("E5 CR LF") << "E5\r\n" << false << Kind::Error << e5;
    // A known code with empty table texts still gets the full sentence, with nothing after each
    // label.
    QTest::newRow("E3 empty texts") << "E3\n" << false << Kind::Error
                                    << "<font color='red'>Error: E3 Description:  "
                                       "Troubleshooting: </font>";
    // Codes outside the table and negative codes fall back to "Can not parse error" with the raw
    // line, terminator included.
    QTest::newRow("E19") << "E19\n" << false << Kind::Error
                         << "<font color='red'>Can not parse error: E19\n</font>";
    QTest::newRow("E-1") << "E-1\n" << false << Kind::Error
                         << "<font color='red'>Can not parse error: E-1\n</font>";
    // A register with an empty value is treated as an error, not as an answer.
    QTest::newRow("empty value") << "S0:\n" << false << Kind::Error
                                 << "<font color='red'>Can not parse error: S0:\n</font>";
    // E0 is the acknowledgement: its own kind and no message, with address mode off or on.
    QTest::newRow("E0") << "E0\n" << false << Kind::Acknowledged << "";
    QTest::newRow("E0 in address mode") << "E0\r\n" << true << Kind::Acknowledged << "";
    QTest::newRow("addressed E5, address mode") << "#3 E5\n" << true << Kind::Error << e5;
    // An addressed E0 parses as Error, not Acknowledged, yet carries no message; the same holds
    // for another device's E0 below.
    QTest::newRow("addressed E0 is no error") << "#3 E0\n" << true << Kind::Error << "";
    // With address mode off, an addressed error is explained with "Address 3: " in front.
    QTest::newRow("addressed E5 from another device")
        << "#3 E5\n" << false << Kind::Error
        << "<font color='red'>Address 3: Error: E5 Description: argument out of range "
           "Troubleshooting: i.e. set value higher than type value</font>";
    QTest::newRow("addressed E0 from another device") << "#3 E0\n" << false << Kind::Error << "";
    // Markup in the line is escaped, so the message cannot inject rich text.
    QTest::newRow("markup escaped")
        << "<b>hi</b>\n" << false << Kind::Error
        << "<font color='red'>Can not parse error: &lt;b&gt;hi&lt;/b&gt;\n</font>";
    // The table's own texts are escaped too: the '>' in the E2 hint becomes "&gt;".
    QTest::newRow("table text escaped") << "E2\n" << false << Kind::Error
                                        << "<font color='red'>Error: E2 Description: unknown "
                                           "register type Troubleshooting: No valid register "
                                           "type after '&gt;'</font>";
    // A line of blanks is an unparsable error and keeps its blanks in the message.
    QTest::newRow("blank line") << "  \n" << false << Kind::Error
                                << "<font color='red'>Can not parse error:   \n</font>";
    // nan and inf values get their own kind, with the whole line quoted and escaped.
    QTest::newRow("nan") << "CS0T:nan\n" << false << Kind::NotFinite
                         << "<font color='red'>Error: Value is no finite number: CS0T:nan\n</font>";
    QTest::newRow("inf, addressed")
        << "#0 >M0:-inf\n" << true << Kind::NotFinite
        << "<font color='red'>Error: Value is no finite number: #0 &gt;M0:-inf\n</font>";
    // The "E5" reply to a ramp query means the supply has no ramps; it is its own kind with no
    // message, also when addressed and CR LF ended.
    QTest::newRow("no ramps, voltage") << ">S0A?: E5\n" << false << Kind::RampsUnsupported << "";
    QTest::newRow("no ramps, current, addressed")
        << "#3 >S1A?: E5\r\n" << true << Kind::RampsUnsupported << "";
}

void TestDeviceResponseParser::notAnswers()
{
    QFETCH(QString, line);
    QFETCH(bool, addressMode);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    const auto response = DeviceResponseParser::parse(line, addressMode);
    QCOMPARE(response.kind, kind);
    QCOMPARE(response.message, message);
}

QTEST_GUILESS_MAIN(TestDeviceResponseParser)
#include "tst_deviceresponseparser.moc"
