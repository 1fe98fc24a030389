/*
 * Checks the device error table: nineteen entries, E0 to E18, each with a code, a description and
 * troubleshooting text, looked up by number. It also checks a list of error texts that
 * matchErrorString looks for in reply lines. rows_data builds one row per entry with its index as
 * the number. rows then checks that entry() points at the same element entries() holds. Numbers
 * outside 0..18 must give a null pointer, and the match cases fix how case, blanks and surrounding
 * characters are treated.
 */
#include "link/deviceerrortable.h"

#include <QtTest>

class TestDeviceErrorTable : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void outsideTheTable_data();
    void outsideTheTable();
    void errorTexts();
    void matchErrorString_data();
    void matchErrorString();
};

void TestDeviceErrorTable::rows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("troubleshooting");
    // The array position is the error number, so rows must stay in code order; E3 has empty texts.
    const QStringList rows[] = {
        {"E0", "no error", "standard response on each command"},
        {"E1", "no data available",
         "Customer tried to read data from GPIB but there were no data prepared. (QRPA50 sent "
         "command ~T2 to ZEMOK)"},
        {"E2", "unknown register type", "No valid register type after '>'"},
        {"E3", "", ""},
        {"E4", "invalid argument",
         "The argument of the command was rejected. i.e. malformed number"},
        {"E5", "argument out of range", "i.e. set value higher than type value"},
        {"E6", "register is read only",
         "Some registers can only be read but not written to. (i.e. monitor registers)"},
        {"E7", "Receive Overflow", "Command string was longer than 50 characters."},
        {"E8", "EEPROM is write protected",
         "Write attempt to calibration data while the write protection switch was set to "
         "write protected."},
        {"E9", "address error",
         "A non-addressed command was sent to ZEMOK while it was in addressable mode (and "
         "vice versa)."},
        {"E10", "unknown SCPI command", "This SCPI command is not implemented"},
        {"E11", "not allowed Trigger-on-Talk",
         "Not allowed attempt to Trigger-on-Talk (~T1) while ZEMOK was in addressable mode."},
        {"E12", "invalid argument in ~Tn command", "Only ~T1 and ~T2 is implemented."},
        {"E13", "invalid N-value",
         QString("Register >K8 contained an invalid value. Error code is output on an attempt "
                 "to query data with ")
             + QChar(0x201E) + " ? " + QChar(0x201C) + " or ~T1"},
        {"E14", "register is write only", "Some registers can only be write to (i.e. >H0)"},
        {"E15", "string too long", "I.e. serial number string was too long during calibration"},
        {"E16", "wrong checksum",
         "Checksum over command string was not correct, refer also to 3.4"},
        {"E17", "No access",
         "The access to the according command has been denied, no sufficient user "
         "authorization."},
        {"E18", "No write-access via interface in LOCAL mode operation permissible",
         "If laboratory power supply runs in LOCAL mode: there is no write-access via "
         "interface allowed in LOCAL mode."},
    };
    // Counts up with each row so that row i checks entry(i).
    int number = 0;
    for (const QStringList &row : rows) {
        // The code doubles as the row name.
        QTest::newRow(qPrintable(row[0])) << number++ << row[0] << row[1] << row[2];
    }
}

void TestDeviceErrorTable::rows()
{
    QFETCH(int, number);
    // The size check fixes the table length that outsideTheTable relies on.
    QCOMPARE(DeviceErrorTable::entries().size(), 19);
    const DeviceErrorTable::Entry *entry = DeviceErrorTable::entry(number);
    QVERIFY(entry);
    // Comparing addresses shows that entry() returns the element held by entries() at that index.
    QCOMPARE(entry, &DeviceErrorTable::entries().at(number));
    QTEST(entry->code, "code");
    QTEST(entry->description, "description");
    QTEST(entry->troubleshooting, "troubleshooting");
}

void TestDeviceErrorTable::outsideTheTable_data()
{
    QTest::addColumn<int>("number");
    // 19 is one past E18 and -1 is below E0; both must give null.
    QTest::newRow("19") << 19;
    QTest::newRow("-1") << -1;
}

void TestDeviceErrorTable::outsideTheTable()
{
    QFETCH(int, number);
    QVERIFY(!DeviceErrorTable::entry(number));
}

void TestDeviceErrorTable::errorTexts()
{
    // QCOMPARE on the lists checks order as well as content, so errorTexts() must return exactly
    // this sequence.
    const QStringList texts = {"NOT USED 10",
                               "NOT USED 11",
                               "NOT USED 12",
                               "NOT USED 13",
                               "WRITE ONLY",
                               "STRING TOO LONG",
                               "CHECKSUM_ERROR",
                               "ACCESS DENIED",
                               "LOCAL MODE ERROR",
                               "SOCKETS DIFFERENT CONFIG",
                               "ADR OUT OF ARRAY-RANGE",
                               "WRONG COM CHANNEL",
                               "NO DATA AVAIL",
                               "UNKNOWN COMMAND",
                               "NOT USED 3",
                               "INVALID ARG",
                               "OUT OF RANGE",
                               "READ ONLY",
                               "RECEIVE OVERFLOW",
                               "FRAM WRITE PROTECTED",
                               "ADDRESS ERROR"};
    QCOMPARE(DeviceErrorTable::errorTexts(), texts);
    for (const QString &text : texts) {
        // Each text must be found in lower case inside a full addressed reply with a terminator,
        // and also on its own.
        QVERIFY2(DeviceErrorTable::matchErrorString("#3 >X:" + text.toLower() + "\r\n"),
                 qPrintable(text));
        QVERIFY2(DeviceErrorTable::matchErrorString(text), qPrintable(text));
    }
}

void TestDeviceErrorTable::matchErrorString_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("matches");
    QTest::newRow("lower case") << "S0:read only" << true;
    QTest::newRow("mixed case") << ">S0:Read Only" << true;
    // The inner blank is required: 'READONLY' does not contain 'READ ONLY'.
    QTest::newRow("run together") << "S0:READONLY" << false;
    // 'NOT USED 3' is a substring of 'NOT USED 30', so a longer number still matches.
    QTest::newRow("longer number") << "NOT USED 30" << true;
    // Any characters may surround the text; no word boundary is needed.
    QTest::newRow("plain substring") << "XWRITE ONLYX" << true;
    // Non-ASCII characters around the text do not stop the match.
    QTest::newRow("non-ASCII around") << QString(QChar(0x20AC)) + "access denied" + QChar(0xE9)
                                      << true;
    // A non-ASCII character in place of the blank breaks the text, so there is no match.
    QTest::newRow("non-ASCII inside") << QString("READ") + QChar(0xA0) + "ONLY" << false;
    QTest::newRow("value") << "S0:12.500" << false;
    // An empty line matches nothing.
    QTest::newRow("empty") << "" << false;
}

void TestDeviceErrorTable::matchErrorString()
{
    QFETCH(QString, line);
    QFETCH(bool, matches);
    QCOMPARE(DeviceErrorTable::matchErrorString(line), matches);
}

QTEST_GUILESS_MAIN(TestDeviceErrorTable)
#include "tst_deviceerrortable.moc"
