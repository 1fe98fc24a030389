/*
 * Drives SimulatedDevice directly, with no transport, through two calls: respond() answers one
 * line given without its terminator with a list of answer lines, and handleInput() cuts complete
 * lines off a byte buffer and returns the framed answers. Each test builds a fresh device and
 * changes one setting before its first call: the address, checksum type, terminator mode, error
 * texts, an extra register or a handler. It then compares the exact answer text. The expected
 * strings pin down the protocol: default register values, three-decimal formatting, error codes
 * with or without the register name, address prefixes and checksum suffixes.
 */
#include "support/simulateddevice.h"

#include <QtTest>

class TestSimulatedDevice : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void setThenQuery();
    void addressMode_data();
    void addressMode();
    void checksums_data();
    void checksums();
    void handlers();
    void handleInput_data();
    void handleInput();
    void overflow();
    void errorTexts_data();
    void errorTexts();
    void recordsReceivedLines();
};

void TestSimulatedDevice::answers_data()
{
    // Each row feeds one line to a fresh device, so every row sees the default register values,
    // such as S0 at 12.500 and DON at 0.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("answer");
    QTest::newRow("query") << QByteArray(">S0?") << QStringList{"S0:12.500"};
    QTest::newRow("status query") << QByteArray(">DON?") << QStringList{"DON:0"};
    QTest::newRow("set") << QByteArray(">S0 5") << QStringList{"E0"};
    // A rejected set answers with the register name and an error code, while a successful set
    // answers a bare E0.
    QTest::newRow("out of range") << QByteArray(">S0 70000") << QStringList{"S0:E5"};
    QTest::newRow("not a number") << QByteArray(">S0 five") << QStringList{"S0:E4"};
    QTest::newRow("read only") << QByteArray(">M0 1") << QStringList{"M0:E6"};
    QTest::newRow("unknown register") << QByteArray(">XYZ?") << QStringList{"XYZ:E2"};
    // Without the leading '>' no register name is parsed, so the error comes with no name prefix.
    QTest::newRow("no prompt") << QByteArray("S0?") << QStringList{"E2"};
    QTest::newRow("no argument") << QByteArray(">S0") << QStringList{"S0:E4"};
    // respond() does not strip line ends: the CR stays in the argument, so '?\r' is not taken as a
    // query and counts as a bad argument.
    QTest::newRow("terminator rest") << QByteArray(">S0?\r") << QStringList{"S0:E4"};
    // An empty line produces no answer lines at all, not even an error.
    QTest::newRow("empty") << QByteArray() << QStringList();
    // The firmware takes command strings of up to 50 characters.
    QTest::newRow("50 characters") << ">S0 " + QByteArray(45, '0') + '1' << QStringList{"E0"};
    // Here the command is 4 + 46 + 1 = 51 characters, one past the limit, and E7 comes back
    // instead of any register answer.
    QTest::newRow("51 characters") << ">S0 " + QByteArray(46, '0') + '1' << QStringList{"E7"};
}

void TestSimulatedDevice::answers()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, answer);
    SimulatedDevice device;
    QCOMPARE(device.respond(line), answer);
}

void TestSimulatedDevice::setThenQuery()
{
    SimulatedDevice device;
    // A set stores the value and a query returns it with three decimals, here 5 as 5.000.
    QCOMPARE(device.respond(">S0 5"), QStringList{"E0"});
    QCOMPARE(device.respond(">S0?"), QStringList{"S0:5.000"});
    QCOMPARE(device.value("S0"), QString("5.000"));
    // A rejected set leaves the stored value untouched.
    QCOMPARE(device.respond(">S0 70000"), QStringList{"S0:E5"});
    QCOMPARE(device.value("S0"), QString("5.000"));

    SimulatedDevice::Register text;
    // With decimals at -1 the register holds text: everything after the first blank is stored as
    // is, inner blank included, and returned unformatted.
    text.decimals = -1;
    text.value = "USER";
    device.setRegister("LOGIN", text);
    QCOMPARE(device.respond(">LOGIN SERVICE MODE"), QStringList{"E0"});
    QCOMPARE(device.respond(">LOGIN?"), QStringList{"LOGIN:SERVICE MODE"});

    SimulatedDevice::Register writeOnly;
    // A register that cannot be read answers a query with E14 under its name.
    writeOnly.readable = false;
    device.setRegister("H0", writeOnly);
    QCOMPARE(device.respond(">H0?"), QStringList{"H0:E14"});
}

void TestSimulatedDevice::addressMode_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("answer");
    // The address prefix is put before every answer, whether it is a value, a set confirmation or
    // an error.
    QTest::newRow("own query") << 7 << QByteArray("#7 >S0?") << QStringList{"#7 >S0:12.500"};
    QTest::newRow("own set") << 7 << QByteArray("#7 >S0 1") << QStringList{"#7 E0"};
    QTest::newRow("own error") << 12 << QByteArray("#12 >S0 x") << QStringList{"#12 >S0:E4"};
    // The address may carry a leading zero and need not be followed by a blank; the answer uses
    // the normalised '#7 ' form.
    QTest::newRow("without blank") << 7 << QByteArray("#07>S0?") << QStringList{"#7 >S0:12.500"};
    // A line for another address gets no answer at all.
    QTest::newRow("other device") << 7 << QByteArray("#8 >S0?") << QStringList();
    // With an address set, unaddressed lines are refused with E9. Addressed lines are refused the
    // same way when address mode is off (-1).
    QTest::newRow("unaddressed") << 7 << QByteArray(">S0?") << QStringList{"S0:E9"};
    QTest::newRow("address mode off") << -1 << QByteArray("#7 >S0?") << QStringList{"S0:E9"};
    // An address of more than two digits makes the whole line unparsable, so it is answered with a
    // bare E2 and no prefix.
    QTest::newRow("three digits") << 7 << QByteArray("#123 >S0?") << QStringList{"E2"};
}

void TestSimulatedDevice::addressMode()
{
    QFETCH(int, address);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, answer);
    SimulatedDevice device;
    device.setAddress(address);
    QCOMPARE(device.respond(line), answer);
}

void TestSimulatedDevice::checksums_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("answer");
    // ">S0? " sums to 0x120, "S0:12.500 " to 0x203, "E16 " to 0xCC; ">S0 1 " XORs to 0x6C,
    // "E0 " to 0x55, "E16 " to 0x62
    QTest::newRow("2-byte query") << 1 << -1 << QByteArray(">S0? 0120")
                                  << QStringList{"S0:12.500 0203"};
    // Type 1 appends four upper-case hex digits of the byte sum of everything before them, the
    // separating blank included. A mismatch is answered with E16, which carries its own checksum.
    QTest::newRow("2-byte bad") << 1 << -1 << QByteArray(">S0? 0121") << QStringList{"E16 00CC"};
    // Once a checksum type is set, a line without a checksum counts as a bad checksum.
    QTest::newRow("2-byte missing") << 1 << -1 << QByteArray(">S0?") << QStringList{"E16 00CC"};
    // Type 2 appends two hex digits of the XOR of the same bytes.
    QTest::newRow("xor set") << 2 << -1 << QByteArray(">S0 1 6C") << QStringList{"E0 55"};
    // Hex digits must be upper case: '6c' is refused although it names the right value.
    QTest::newRow("xor lower case") << 2 << -1 << QByteArray(">S0 1 6c") << QStringList{"E16 62"};
    // ">S0?x" sums to 0x178: the right sum, but no blank before it
    QTest::newRow("2-byte right sum behind x") << 1 << -1 << QByteArray(">S0?x0178")
                                               << QStringList{"E16 00CC"};
    // "#3 >S0 1 " sums to 0x1A8, "#3 E0 " to 0x10B
    QTest::newRow("addressed") << 1 << 3 << QByteArray("#3 >S0 1 01A8")
                               << QStringList{"#3 E0 010B"};
}

void TestSimulatedDevice::checksums()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, answer);
    SimulatedDevice device;
    device.setChecksumType(type);
    // The address prefix is part of the summed text in both directions, as the addressed row
    // shows.
    device.setAddress(address);
    QCOMPARE(device.respond(line), answer);
}

void TestSimulatedDevice::handlers()
{
    SimulatedDevice device;
    device.setAddress(4);
    QList<SimulatedDevice::Request> seen;
    // The handler sees every request before the built-in registers do. A returned list is sent as
    // the answer, an empty list suppresses any answer, and nullopt falls through to the default
    // handling.
    device.addHandler([&](const SimulatedDevice::Request &request) -> std::optional<QStringList> {
        seen.append(request);
        if (request.command == "*IDN?")
            return QStringList{"ZOL,SIM,0,1.0"};
        if (request.name == "CLIST")
            return QStringList{">CFV:1", ">*"};
        if (request.name == "QUIET")
            return QStringList();
        return std::nullopt;
    });
    // A command without '>' still reaches the handler, which matches on the whole command text.
    QCOMPARE(device.respond("#4 *IDN?"), QStringList{"#4 ZOL,SIM,0,1.0"});
    QCOMPARE(device.respond("#4 >CLIST?"), QStringList({"#4 >CFV:1", "#4 >*"}));
    QCOMPARE(device.respond("#4 >QUIET 1"), QStringList());
    QCOMPARE(device.respond("#4 >S1?"), QStringList{"#4 >S1:1.000"});
    // All four requests were seen, including the one the handler declined.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.last().address, 4);
    QCOMPARE(seen.last().command, QString(">S1?"));
    QCOMPARE(seen.last().name, QString("S1"));
    // argument holds everything after the name: '?' for a query, and for a set the value with its
    // leading blank, as in ' 1'.
    QCOMPARE(seen.last().argument, QString("?"));
    QCOMPARE(seen.at(2).argument, QString(" 1"));
}

void TestSimulatedDevice::handleInput_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("rest");
    // Modes 0 to 3 select CR LF, LF CR, LF and CR as the terminator, and answers end with the same
    // sequence. The trailing '>S' has no terminator yet, so it stays in the buffer for the next
    // call.
    QTest::newRow("CR LF") << 0 << QByteArray(">S0?\r\n>S1?\r\n>S")
                           << QByteArray("S0:12.500\r\nS1:1.000\r\n") << QByteArray(">S");
    QTest::newRow("LF CR") << 1 << QByteArray(">S0?\n\r") << QByteArray("S0:12.500\n\r")
                           << QByteArray();
    QTest::newRow("LF") << 2 << QByteArray(">S0?\n") << QByteArray("S0:12.500\n") << QByteArray();
    QTest::newRow("CR") << 3 << QByteArray(">S0?\r") << QByteArray("S0:12.500\r") << QByteArray();
    // In LF mode the CR stays in the line and spoils the query argument.
    QTest::newRow("LF gets CR LF") << 2 << QByteArray(">S0?\r\n") << QByteArray("S0:E4\n")
                                   << QByteArray();
    // Empty lines are consumed without any answer.
    QTest::newRow("empty lines") << 0 << QByteArray("\r\n\r\n") << QByteArray() << QByteArray();
    // A lone CR in CR LF mode may be the start of a terminator, so nothing is consumed yet.
    QTest::newRow("no terminator yet") << 0 << QByteArray(">S0?\r") << QByteArray()
                                       << QByteArray(">S0?\r");
}

void TestSimulatedDevice::handleInput()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, input);
    SimulatedDevice device;
    device.setTerminatorMode(mode);
    QByteArray buffer = input;
    QTEST(device.handleInput(buffer), "output");
    QTEST(buffer, "rest");
}

void TestSimulatedDevice::overflow()
{
    SimulatedDevice device;
    // 4097 bytes without a terminator exceed the buffer limit: the device answers E7, ended with
    // the default CR LF, and drops everything.
    QByteArray buffer(4097, 'x');
    QCOMPARE(device.handleInput(buffer), QByteArray("E7\r\n"));
    QVERIFY(buffer.isEmpty());
    // At exactly 4096 bytes the input is kept and waits for its terminator.
    buffer = QByteArray(4096, 'x');
    QCOMPARE(device.handleInput(buffer), QByteArray());
    QCOMPARE(buffer.size(), 4096);
}

// Set to answer as some firmware does, the device names the error instead of its code.
void TestSimulatedDevice::errorTexts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("checksum");
    QTest::addColumn<QStringList>("answer");
    QTest::newRow("read only") << QByteArray(">M0 1") << 0 << QStringList{"M0:READ ONLY"};
    QTest::newRow("out of range") << QByteArray(">S0 70000") << 0 << QStringList{"S0:OUT OF RANGE"};
    QTest::newRow("not a number") << QByteArray(">S0 five") << 0 << QStringList{"S0:INVALID ARG"};
    QTest::newRow("unknown register") << QByteArray(">XYZ?") << 0
                                      << QStringList{"XYZ:UNKNOWN COMMAND"};
    // 51 characters are past the command length limit; the text stands where answers_data shows a
    // bare E7, with no register name in front.
    QTest::newRow("overflow") << QByteArray(51, 'x') << 0 << QStringList{"RECEIVE OVERFLOW"};
    // "CHECKSUM_ERROR " sums to 0x45C
    QTest::newRow("bad checksum") << QByteArray(">S0? 0000") << 1
                                  << QStringList{"CHECKSUM_ERROR 045C"};
    // Answers that are not errors keep their usual form.
    QTest::newRow("no error") << QByteArray(">S0 1") << 0 << QStringList{"E0"};
    QTest::newRow("value") << QByteArray(">S0?") << 0 << QStringList{"S0:12.500"};
}

void TestSimulatedDevice::errorTexts()
{
    QFETCH(QByteArray, line);
    QFETCH(int, checksum);
    SimulatedDevice device;
    device.setErrorTexts(true);
    device.setChecksumType(checksum);
    QTEST(device.respond(line), "answer");
}

void TestSimulatedDevice::recordsReceivedLines()
{
    SimulatedDevice device;
    // The empty line between the two commands is consumed without being recorded.
    QByteArray buffer(">S0 2\r\n\r\n#9 >S1?\r\n");
    device.handleInput(buffer);
    // Lines are recorded without their terminator and with the address prefix exactly as received.
    QCOMPARE(device.takeReceivedLines(), QList<QByteArray>({">S0 2", "#9 >S1?"}));
    // Taking the lines empties the record.
    QVERIFY(device.takeReceivedLines().isEmpty());
}

QTEST_GUILESS_MAIN(TestSimulatedDevice)
#include "tst_simulateddevice.moc"
