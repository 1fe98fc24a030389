/*
 * Checks the Checksum helpers that append, verify and remove a checksum at the end of a command
 * line, for both QByteArray and QString input. Type 1 appends a blank and the 16-bit sum of all
 * bytes as four upper-case hex digits. Type 2 appends a blank and the exclusive or of all bytes as
 * two hex digits. Type 0 and the other numbers tried here leave text unchanged. Both values
 * include the separating blank, and the worked numbers below depend on that.
 */
#include "link/checksum.h"

#include <QtTest>

class TestChecksum : public QObject
{
    Q_OBJECT
private slots:
    void typeNames();
    void add_data();
    void add();
    void addCountsLatin1Values_data();
    void addCountsLatin1Values();
    void verify_data();
    void verify();
    void xorRoundTrip_data();
    void xorRoundTrip();
    void strip_data();
    void strip();
};

void TestChecksum::typeNames()
{
    // The list index matches the type numbers used in every row below: 0 adds nothing, 1 the
    // two-byte sum, 2 the exclusive or.
    QCOMPARE(Checksum::typeNames(), QStringList({"NONE", "2-BYTE", "XOR"}));
}

void TestChecksum::add_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("expected");
    // 0x3E+0x53+0x30+0x20+0x31+0x20 = 0x132
    QTest::newRow("2-byte") << 1 << QByteArray(">S0 1") << QByteArray(">S0 1 0132");
    // 0x3E^0x53^0x30^0x20^0x31^0x20 = 0x6C
    QTest::newRow("xor") << 2 << QByteArray(">S0 1") << QByteArray(">S0 1 6C");
    // '!' is 0x21 and the blank is 0x20, so the exclusive or is 0x01, which is still written as
    // two digits.
    QTest::newRow("xor leading zero") << 2 << QByteArray("!") << QByteArray("! 01");
    QTest::newRow("none") << 0 << QByteArray(">S0 1") << QByteArray(">S0 1");
    // Types outside 0..2, including negative ones, must behave like NONE and append nothing.
    QTest::newRow("unknown type") << 3 << QByteArray(">S0 1") << QByteArray(">S0 1");
    QTest::newRow("negative type") << -1 << QByteArray(">S0 1") << QByteArray(">S0 1");
    // 300 * 0xFF + 0x20 = 76532 = 0x12AF4, kept to 16 bits
    QTest::newRow("sum wraps") << 1 << QByteArray(300, '\xFF')
                               << QByteArray(300, '\xFF') + " 2AF4";
}

void TestChecksum::add()
{
    QFETCH(int, type);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, expected);

    QByteArray bytes = command;
    Checksum::add(type, bytes);
    QCOMPARE(bytes, expected);

    // The same row is run through the QString overload, which must give the same text as the byte
    // overload for Latin-1 input.
    QString text = QString::fromLatin1(command);
    Checksum::add(type, text);
    QCOMPARE(text, QString::fromLatin1(expected));
}

void TestChecksum::addCountsLatin1Values_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    // 0xE9 plus the blank's 0x20 gives 0x109, so a Latin-1 character counts by its code value.
    QTest::newRow("latin-1 sum") << 1 << QString(QChar(0xE9)) << QString(QChar(0xE9)) + " 0109";
    // A character above 0xFF adds nothing, so only the blank's 0x20 is left, both in the sum and
    // in the exclusive or.
    QTest::newRow("beyond latin-1 sum") << 1 << QString(QChar(0x20AC))
                                        << QString(QChar(0x20AC)) + " 0020";
    // 0xE9 ^ 0x20 = 0xC9.
    QTest::newRow("latin-1 xor") << 2 << QString(QChar(0xE9)) << QString(QChar(0xE9)) + " C9";
    QTest::newRow("beyond latin-1 xor") << 2 << QString(QChar(0x20AC))
                                        << QString(QChar(0x20AC)) + " 20";
}

void TestChecksum::addCountsLatin1Values()
{
    QFETCH(int, type);
    QFETCH(QString, command);
    QFETCH(QString, expected);
    Checksum::add(type, command);
    QCOMPARE(command, expected);
}

void TestChecksum::verify_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("terminator");
    QTest::addColumn<bool>("valid");
    // 0x53+0x30+0x3A+0x31+0x20 = 0x10E, so the blank before the digits is part of the sum.
    QTest::newRow("2-byte good") << 1 << QByteArray("S0:1 010E") << QByteArray("\r\n") << true;
    // A trailing terminator equal to the given one is cut off before checking, and its bytes are
    // not summed.
    QTest::newRow("2-byte with terminator")
        << 1 << QByteArray("S0:1 010E\r\n") << QByteArray("\r\n") << true;
    QTest::newRow("2-byte with LF CR") << 1 << QByteArray("S0:1 010E\n\r") << QByteArray("\n\r")
                                       << true;
    // When the line ends in a different terminator, those bytes stay where the digits are expected
    // and the check fails.
    QTest::newRow("other terminator stays in the line")
        << 1 << QByteArray("S0:1 010E\r\n") << QByteArray("\n\r") << false;
    // Digits must be upper case; lower-case hex fails even though its value is right.
    QTest::newRow("2-byte lower case") << 1 << QByteArray("S0:1 010e") << QByteArray("\r\n")
                                       << false;
    QTest::newRow("2-byte wrong sum") << 1 << QByteArray("S0:1 010F") << QByteArray("\r\n")
                                      << false;
    QTest::newRow("2-byte no blank") << 1 << QByteArray("S0:1x010E") << QByteArray("\r\n")
                                     << false;
    // The sum is right for the bytes before the digits, but a blank must separate them.
    // 'S'+'0'+':'+'1'+'x' = 0x166; with a tab 0x0F7
    QTest::newRow("2-byte right sum behind x") << 1 << QByteArray("S0:1x0166\r\n")
                                               << QByteArray("\r\n") << false;
    QTest::newRow("2-byte right sum behind tab") << 1 << QByteArray("S0:1\t00F7")
                                                 << QByteArray("\r\n") << false;
    QTest::newRow("2-byte missing") << 1 << QByteArray("S0:12.500\r\n") << QByteArray("\r\n")
                                    << false;
    // A type-1 line needs a blank and four digits, so four characters alone fail.
    QTest::newRow("shorter than 5") << 1 << QByteArray("0132") << QByteArray("\r\n") << false;
    // The blank alone sums to 0x20, so ' 0020' passes with no payload; an empty terminator means
    // nothing is cut off.
    QTest::newRow("blank and digits only") << 1 << QByteArray(" 0020") << QByteArray() << true;
    // An empty line, or one left empty once the terminator is removed, counts as valid.
    QTest::newRow("empty") << 1 << QByteArray() << QByteArray("\r\n") << true;
    QTest::newRow("terminator only") << 1 << QByteArray("\r\n") << QByteArray("\r\n") << true;
    // Only the low 16 bits are compared, so a fifth digit carrying the overflow makes the line
    // invalid.
    QTest::newRow("sum wraps") << 1 << QByteArray(300, '\xFF') + " 2AF4\r"
                               << QByteArray("\r") << true;
    QTest::newRow("unwrapped sum") << 1 << QByteArray(300, '\xFF') + " 12AF4\r"
                                   << QByteArray("\r") << false;
    // 0x53^0x30^0x3A^0x31^0x20 = 0x48.
    QTest::newRow("xor good") << 2 << QByteArray("S0:1 48\r\n") << QByteArray("\r\n") << true;
    QTest::newRow("xor lower case") << 2 << QByteArray(">S0 1 6c") << QByteArray("\r\n") << false;
    // No terminator is present, so nothing is removed and the whole line is checked as it is.
    QTest::newRow("xor upper case") << 2 << QByteArray(">S0 1 6C") << QByteArray("\r\n") << true;
    QTest::newRow("xor wrong") << 2 << QByteArray("S0:1 49\r\n") << QByteArray("\r\n") << false;
    QTest::newRow("xor no blank") << 2 << QByteArray("S0:1048\r\n") << QByteArray("\r\n")
                                  << false;
    // 'S'^'0'^':'^'1'^'x' = 0x10
    QTest::newRow("xor right value behind x") << 2 << QByteArray("S0:1x10\r\n")
                                              << QByteArray("\r\n") << false;
    // A type-2 line needs at least a blank and two digits.
    QTest::newRow("xor shorter than 3") << 2 << QByteArray("48") << QByteArray("\r\n") << false;
    // Type 0 and unknown types accept any line.
    QTest::newRow("none") << 0 << QByteArray("anything") << QByteArray("\r\n") << true;
    QTest::newRow("unknown type") << 7 << QByteArray("anything") << QByteArray("\r\n") << true;
}

void TestChecksum::verify()
{
    QFETCH(int, type);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, terminator);
    QFETCH(bool, valid);
    QCOMPARE(Checksum::verify(type, line, terminator), valid);
}

void TestChecksum::xorRoundTrip_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("set") << QByteArray(">S0 12.5");
    QTest::newRow("query") << QByteArray(">DON?");
    QTest::newRow("addressed") << QByteArray("#12 >S1 0.004");
    QTest::newRow("free text") << QByteArray(">LOGIN USER");
    QTest::newRow("answer") << QByteArray("#3 >DON:1");
    // Bytes above 0x7F check that a QString made with fromLatin1 yields the same value as the byte
    // overload.
    QTest::newRow("high bytes") << QByteArray("\x01\x80\xFF\x7F");
    // 0x41 ^ 0x41 is zero, so the appended value comes from the blank alone: ' 20'.
    QTest::newRow("xor is zero") << QByteArray("AA");
    QTest::newRow("long") << QByteArray(1000, 'z');
}

// The device computes the same exclusive or on its side: whatever we append must verify, and
// any single changed byte must fail.
void TestChecksum::xorRoundTrip()
{
    QFETCH(QByteArray, command);
    QByteArray line = command;
    Checksum::add(2, line);
    // Type 2 adds exactly three characters: the blank and two hex digits.
    QCOMPARE(line.size(), command.size() + 3);
    // The terminator is appended so that verify also has to remove it.
    QVERIFY(Checksum::verify(2, line + "\r\n", "\r\n"));

    QString text = QString::fromLatin1(command);
    Checksum::add(2, text);
    // Converting the QString result back with toLatin1 must reproduce the byte result exactly.
    QCOMPARE(text.toLatin1(), line);

    // Only payload bytes are changed, never the appended digits.
    for (int i = 0; i < command.size(); ++i) {
        QByteArray corrupt = line;
        // Flipping bit 0x10 changes the exclusive or by 0x10, so the stored value can no longer
        // match.
        corrupt[i] = char(corrupt[i] ^ 0x10);
        // The byte index is the failure message, so a failing case names the byte.
        QVERIFY2(!Checksum::verify(2, corrupt, "\r\n"), qPrintable(QString::number(i)));
    }
}

void TestChecksum::strip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expected");
    // Strip removes the terminator and the last blank-separated field, leaving the payload.
    QTest::newRow("2-byte") << 1 << QByteArray("S0:1 010E\r\n") << QByteArray("S0:1");
    // Only the final field goes, so blanks inside the payload stay.
    QTest::newRow("2-byte value with blank")
        << 1 << QByteArray("#3 >ID:AB CD 02C5\r") << QByteArray("#3 >ID:AB CD");
    // Without a terminator at the end the line is left as it is.
    QTest::newRow("2-byte without terminator")
        << 1 << QByteArray("S0:1 010E") << QByteArray("S0:1 010E");
    QTest::newRow("xor") << 2 << QByteArray("S0:1 48\r\n") << QByteArray("S0:1");
    // A one-byte terminator is removed as well as a two-byte one.
    QTest::newRow("xor one-byte terminator") << 2 << QByteArray("S0:1 48\n") << QByteArray("S0:1");
    // Type 0 keeps everything, terminator included.
    QTest::newRow("none") << 0 << QByteArray("S0:1 010E\r\n") << QByteArray("S0:1 010E\r\n");
    // A line with no blank is left untouched.
    QTest::newRow("no blank") << 1 << QByteArray("\r\n") << QByteArray("\r\n");
}

void TestChecksum::strip()
{
    QFETCH(int, type);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expected);

    QByteArray bytes = line;
    Checksum::strip(type, bytes);
    QCOMPARE(bytes, expected);

    QString text = QString::fromLatin1(line);
    Checksum::strip(type, text);
    QCOMPARE(text, QString::fromLatin1(expected));
}

QTEST_GUILESS_MAIN(TestChecksum)
#include "tst_checksum.moc"
