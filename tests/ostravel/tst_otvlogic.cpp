// The Ostravel tab's window-free parts: poll rounds, answer split, HOUT1 frame, ppm reading
// and the IPv4 values of the network commands.
#include "devicetabs/otvanswer.h"
#include "devicetabs/otvhout1frame.h"
#include "devicetabs/otvnetaddress.h"
#include "devicetabs/otvpollgroups.h"
#include "devicetabs/otvppmmonitor.h"
#include "link/lineprotocol.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

// Runs without a window (QTEST_GUILESS_MAIN); each slot with a _data partner is run once per row
// that partner adds, and the row is read back with QFETCH or QTEST.
class TestOtvLogic : public QObject
{
    Q_OBJECT
private slots:
    void pollRoundsBeginWithAnIdleTick_data();
    void pollRoundsBeginWithAnIdleTick();
    void pollStepOutsideTheRoundIsIdle();
    void configurationRoundAsksForCloginAtServiceLevelOnly();
    void answersSplit_data();
    void answersSplit();
    void answersThatAreNoFiniteNumber_data();
    void answersThatAreNoFiniteNumber();
    void hout1FrameDecodes();
    void hout1FrameShortIsIncomplete();
    void ppmReading_data();
    void ppmReading();
    void networkAddressValues_data();
    void networkAddressValues();
};

using OtvPollGroups::Group;

// Each row pairs a group with one full round of its queries in sending order and the timer
// interval in milliseconds that OtvPollGroups::intervalsMs holds at that group's index.
void TestOtvLogic::pollRoundsBeginWithAnIdleTick_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("round");
    QTest::addColumn<int>("interval");
    QTest::newRow("status")
        << int(OtvPollGroups::Status)
        << QStringList{">DVR ?",   ">DIR ?",   ">DFAN ?",   ">DMAINS ?", ">DNOT1 ?", ">DNOT2 ?",
                       ">DNOT3 ?", ">DPFC ?",  ">DS15 ?",   ">DHWR ?",   ">DSD3 ?",  ">CDLOC ?",
                       ">CDFIN ?", ">CILOCK ?", ">CPLRTY ?", ">ARC ?",   ">S0A ?",   ">S0B ?",
                       ">S0R ?",   ">S0L ?",   ">S1L ?"}
        << 200;
    // The one-argument queries() call in the round test must give the round without service level,
    // in which the slot after ">CTIME ?" repeats ">CDSV ?".
    QTest::newRow("common configuration")
        << int(OtvPollGroups::ComCali)
        << QStringList{">CFN ?",   ">CFNNUM ?", ">CFV ?",   ">CADR ?",  ">CCS ?",   ">IP ?",
                       ">MASK ?",  ">CMAC ?",   ">CLHN ?",  ">CPARS ?", ">CDACO ?", ">CTIME ?",
                       ">CDSV ?",  ">CDSV ?",   ">CDSC ?",  ">CIVS ?",  ">CIVSF ?", ">CICS ?",
                       ">CICSF ?"}
        << 150;
    QTest::newRow("set values") << int(OtvPollGroups::SetValues)
                                << QStringList{">S0 ?", ">S1 ?"} << 210;
    QTest::newRow("monitor") << int(OtvPollGroups::Monitor)
                             << QStringList{">M0 ?", ">M1 ?", ">S0 ?", ">S1 ?"} << 220;
    QTest::newRow("digital outputs")
        << int(OtvPollGroups::DigOutputs)
        << QStringList{">CALI ?", ">BON ?", ">TIME ?", ">LHN ?", ">MAC ?", ">CHAN ?", ">LOGIN ?"}
        << 230;
    // The two calibration groups tick fastest, at 95 and 96 ms, against 150 to 230 ms for the
    // others.
    QTest::newRow("calibration CS")
        << int(OtvPollGroups::CaliCS)
        << QStringList{">CS0T ?", ">CS0GP ?", ">CS0GN ?", ">CS0OP ?", ">CS0ON ?",
                       ">CS1T ?", ">CS1GP ?", ">CS1GN ?", ">CS1OP ?", ">CS1ON ?"}
        << 95;
    QTest::newRow("calibration CM")
        << int(OtvPollGroups::CaliCM)
        << QStringList{">CM0T ?", ">CM0GP ?", ">CM0GN ?", ">CM0O ?", ">CM0I ?",
                       ">CM1T ?", ">CM1GP ?", ">CM1GN ?", ">CM1O ?", ">CM1I ?"}
        << 96;
}

// Two rounds: idle, the queries in order, idle, the first query again.
void TestOtvLogic::pollRoundsBeginWithAnIdleTick()
{
    QFETCH(int, group);
    QFETCH(QStringList, round);
    QFETCH(int, interval);
    QCOMPARE(OtvPollGroups::intervalsMs[group], interval);
    const QStringList queries = OtvPollGroups::queries(Group(group));
    // Status has 21 queries, so the expected list holds 24 entries: the empty idle tick, the 21
    // queries, the idle tick again and ">DVR ?". This shows that the round wraps back to idle
    // after its last query.
    QStringList expected = QStringList{QString()} + round + QStringList{QString(), round.first()};
    // tick() takes the step by reference and advances it; step 0 gives the idle tick, which sends
    // an empty string.
    int step = 0;
    QStringList sent;
    for (int tick = 0; tick < expected.size(); ++tick)
        sent.append(OtvPollGroups::tick(step, queries));
    QCOMPARE(sent, expected);
}

void TestOtvLogic::pollStepOutsideTheRoundIsIdle()
{
    const QStringList queries = OtvPollGroups::queries(OtvPollGroups::Status);
    QCOMPARE(queries.size(), 21);
    QCOMPARE(queries.first(), QStringLiteral(">DVR ?"));
    QCOMPARE(queries.last(), QStringLiteral(">S1L ?"));
    // 22 lies past the 21 queries of this round, -3 lies below it and 1000 lies far beyond; each
    // acts like step 0, giving idle and then the first query.
    for (int start : {22, -3, 1000}) {
        int step = start;
        QCOMPARE(OtvPollGroups::tick(step, queries), QString());
        QCOMPARE(OtvPollGroups::tick(step, queries), QStringLiteral(">DVR ?"));
    }
}

void TestOtvLogic::configurationRoundAsksForCloginAtServiceLevelOnly()
{
    // The flag picks the service-level variant of the configuration round.
    const QStringList other = OtvPollGroups::queries(OtvPollGroups::ComCali, false);
    const QStringList service = OtvPollGroups::queries(OtvPollGroups::ComCali, true);
    QCOMPARE(other.size(), 19);
    // mid(11, 4) takes indexes 11 to 14: without service level index 12 is a second ">CDSV ?",
    // with it that slot holds ">CLOGIN ?", and the rest stays in place.
    QCOMPARE(other.mid(11, 4),
             (QStringList{">CTIME ?", ">CDSV ?", ">CDSV ?", ">CDSC ?"}));
    QCOMPARE(service.mid(11, 4),
             (QStringList{">CTIME ?", ">CLOGIN ?", ">CDSV ?", ">CDSC ?"}));
    QCOMPARE(other.first(), QStringLiteral(">CFN ?"));
    QCOMPARE(other.last(), QStringLiteral(">CICSF ?"));
}

// The rows show what the addressed reply pattern accepts: an optional "#" address of at most two
// digits ("#123" fails), an optional '>', a colon after the mnemonic, and a value that is not only
// blanks. The mnemonic keeps its case, CR LF is dropped, runs of blanks in the value shrink to one
// blank and the ends are trimmed. Text that is no number, such as "ABC DEF", gives number 0.
void TestOtvLogic::answersSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QByteArray>("mnemonic");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("number");
    QTest::newRow("address") << "#12 >S1:0.0015" << true << QByteArray("S1") << "0.0015" << 0.0015;
    QTest::newRow("plain") << "S1:0.0015" << true << QByteArray("S1") << "0.0015" << 0.0015;
    QTest::newRow("lower case") << "s1:0.0015" << true << QByteArray("s1") << "0.0015" << 0.0015;
    QTest::newRow("with terminator") << "CS0T:5000\r\n" << true << QByteArray("CS0T") << "5000"
                                     << 5000.0;
    QTest::newRow("blanks simplified") << ">CFN:  ABC   DEF " << true << QByteArray("CFN")
                                       << "ABC DEF" << 0.0;
    QTest::newRow("exponent") << "M1:1.5e-3" << true << QByteArray("M1") << "1.5e-3" << 0.0015;
    // An error reply has no colon, so the pattern does not match and parse returns no answer.
    QTest::newRow("error reply") << "E4" << false << QByteArray() << QString() << 0.0;
    QTest::newRow("only blanks") << "S0:   " << false << QByteArray() << QString() << 0.0;
    QTest::newRow("three-digit address") << "#123 S0:1" << false << QByteArray() << QString()
                                         << 0.0;
}

// "nan" and "inf" read as numbers, but none a widget can use: the answer says so and its
// number stays 0.
void TestOtvLogic::answersThatAreNoFiniteNumber_data()
{
    // "1e999" overflows double yet is not flagged notFinite; the test only requires its number to
    // be finite. "info" starts like "inf" but is read as text.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("notFinite");
    QTest::newRow("nan") << "CS0T:nan" << true;
    QTest::newRow("inf") << "CS1T:inf" << true;
    QTest::newRow("negative inf") << ">M0:-inf" << true;
    QTest::newRow("beyond double") << "M0:1e999" << false;
    QTest::newRow("largest double") << "M0:1e308" << false;
    QTest::newRow("text") << "CFN:info" << false;
}

void TestOtvLogic::answersThatAreNoFiniteNumber()
{
    QFETCH(QString, line);
    // Every row must match the pattern, so each of these lines yields an answer.
    const std::optional<OtvAnswer> answer
        = OtvAnswer::parse(line, QRegExp(LineProtocol::replyPatternAddressed()));
    QVERIFY(answer);
    QTEST(answer->notFinite, "notFinite");
    // Checked for every row: no NaN or infinity ever leaves parse in number.
    QVERIFY(std::isfinite(answer->number));
    if (answer->notFinite)
        QCOMPARE(answer->number, 0.0);
}

void TestOtvLogic::answersSplit()
{
    QFETCH(QString, line);
    QFETCH(bool, matches);
    const QRegExp pattern(LineProtocol::replyPatternAddressed());
    const std::optional<OtvAnswer> answer = OtvAnswer::parse(line, pattern);
    QCOMPARE(answer.has_value(), matches);
    if (!matches)
        return;
    // QTEST compares each field with the row's column of the same name; rows that do not match
    // have already returned.
    QTEST(answer->mnemonic, "mnemonic");
    QTEST(answer->value, "value");
    QTEST(answer->number, "number");
}

// Copies the float's bit pattern into an integer with memcpy, then writes it little-endian, so the
// frame bytes are the same on any host; for example, 1.0f has bits 0x3F800000 and gives bytes 00
// 00 80 3F.
static QByteArray floatBytes(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(4, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

void TestOtvLogic::hout1FrameDecodes()
{
    // Frame layout as built here: bytes 0 to 3 hold m0, bytes 4 to 7 hold m1, byte 8 holds the
    // status bits, byte 9 the regulation bits, bytes 10 to 14 hold filler, and byte 15 the error
    // code.
    QByteArray frame = floatBytes(1234.5f) + floatBytes(0.0125f);
    // 0x41 sets bits 0 and 6, and statusBits has true at indexes 0 and 6, so bit i of the byte
    // lands at index i, lowest bit first.
    frame += char(0x41);      // fan and 15 V
    // 0x13 sets bits 0, 1 and 4, which gives regulationBits {true, true, false, false, true}.
    frame += char(0x13);      // current regulation, voltage regulation, HV release loop
    frame += QByteArray(5, '\x0a');
    frame += char(200);       // error code
    QCOMPARE(frame.size(), 16);
    // The decoder accepts an address before HOUT1 and CR LF after the 16 bytes; copyText starts
    // ">HOUT1:", so the address is not kept.
    const OtvHout1Frame decoded = OtvHout1Frame::decode(QByteArray("#0 HOUT1:") + frame + "\r\n");
    QVERIFY(decoded.complete);
    QCOMPARE(decoded.m0, 1234.5f);
    QCOMPARE(decoded.m1, 0.0125f);
    QCOMPARE(decoded.statusBits, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    QCOMPARE(decoded.regulationBits, (std::array<bool, 5>{true, true, false, false, true}));
    QCOMPARE(decoded.errorCode, 200);
    QVERIFY(decoded.copyText.startsWith(QStringLiteral(">HOUT1:")));
    // The tail shows each byte from the status byte on as lower-case hex without a leading zero:
    // "41", "13", five "a", "c8" for 200, then "d" and "a" for CR LF.
    QVERIFY2(decoded.copyText.endsWith(QStringLiteral("4113aaaaac8da")), qPrintable(decoded.copyText));
}

void TestOtvLogic::hout1FrameShortIsIncomplete()
{
    // Three failing inputs: 13 payload bytes (three short of 16), the bare mnemonic with no colon,
    // and a different reply. None may be complete or leave copy text.
    for (const QByteArray &raw :
         {QByteArray("HOUT1:") + QByteArray(13, '\x01') + "\r\n", QByteArray("HOUT1"),
          QByteArray("S0:1\r\n")}) {
        const OtvHout1Frame decoded = OtvHout1Frame::decode(raw);
        QVERIFY(!decoded.complete);
        QVERIFY(decoded.copyText.isEmpty());
    }
}

// The rows fit (setValue − |monitor|) / fullScale × 10^6 cut toward zero: (1000 − 999.5) / 5000 ×
// 10^6 = 100, and (1000 − 990) / 5000 × 10^6 = 2000. The −0.5 difference gives −99, not −100, so
// the last unit depends on how the product rounds before the cut. The colour goes by magnitude:
// green up to 100, yellow at 1999, red from 2000.
void TestOtvLogic::ppmReading_data()
{
    QTest::addColumn<double>("setValue");
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<double>("monitor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ppm");
    QTest::addColumn<QString>("colour");
    QTest::newRow("100 inclusive") << 1000.0 << 5000.0 << 999.5 << int(OtvPpmReading::Value) << 100
                                   << "green";
    QTest::newRow("truncated toward zero") << 1000.0 << 5000.0 << 1000.5
                                           << int(OtvPpmReading::Value) << -99 << "green";
    QTest::newRow("2000 red") << 1000.0 << 5000.0 << 990.0 << int(OtvPpmReading::Value) << 2000
                              << "red";
    QTest::newRow("1999 yellow") << 1000.0 << 10000.0 << 980.01 << int(OtvPpmReading::Value) << 1999
                                 << "yellow";
    QTest::newRow("negative monitor counts by magnitude")
        << 1000.0 << 5000.0 << -999.5 << int(OtvPpmReading::Value) << 100 << "green";
    // A zero full scale gives NoScale, with ppm 0 and no colour instead of a division.
    QTest::newRow("no full scale") << 1000.0 << 0.0 << 5.0 << int(OtvPpmReading::NoScale) << 0
                                   << QString();
    // 1e300 / 1 × 10^6 cannot fit an int, so the reading is OutOfRange, with ppm 0 and colour red.
    QTest::newRow("out of range") << 1e300 << 1.0 << 0.0 << int(OtvPpmReading::OutOfRange) << 0
                                  << "red";
}

void TestOtvLogic::ppmReading()
{
    QFETCH(double, setValue);
    QFETCH(double, fullScale);
    QFETCH(double, monitor);
    const OtvPpmReading reading = OtvPpmReading::evaluate(setValue, fullScale, monitor);
    QTEST(int(reading.kind), "kind");
    QTEST(reading.ppm, "ppm");
    QTEST(reading.colour, "colour");
}

void TestOtvLogic::networkAddressValues_data()
{
    // commandValue returns the four groups joined by single blanks. It accepts dotted text with
    // blanks around it, or the blank-separated text of a masked field. It refuses a wrong group
    // count, a group above 255, an empty group, a sign, or a half-filled mask.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // empty: refused
    QTest::newRow("dotted, blanks around") << "  10.0.0.2  " << "10 0 0 2";
    QTest::newRow("mask") << "255.255.255.0" << "255 255 255 0";
    QTest::newRow("masked field") << "192 168 1 5" << "192 168 1 5";
    QTest::newRow("letters") << "abc" << QString();
    QTest::newRow("three groups") << "10.0.2" << QString();
    QTest::newRow("five groups") << "10.0.0.2.1" << QString();
    QTest::newRow("above 255") << "10.0.0.256" << QString();
    QTest::newRow("empty group") << "10..0.2" << QString();
    QTest::newRow("sign") << "+10.0.0.2" << QString();
    QTest::newRow("masked field half filled") << "192 168  " << QString();
}

void TestOtvLogic::networkAddressValues()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const std::optional<QString> result = OtvNetAddress::commandValue(text);
    // value_or maps a refusal to the empty string that the data column uses to mean "refused".
    QCOMPARE(result.value_or(QString()), value);
}

QTEST_GUILESS_MAIN(TestOtvLogic)
#include "tst_otvlogic.moc"
