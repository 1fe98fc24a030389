// The hex frame tester's frame texts, answer parser and status round robin.
#include "devicetabs/hextesteranswer.h"
#include "devicetabs/hextesterframe.h"
#include "devicetabs/hextesterstatuspoll.h"

#include <QtTest>

// Tests of the hex tester's logic alone, with no device, link or window, which is why the main at
// the end is the GUI-less one.
class TestHexTesterLogic : public QObject
{
    Q_OBJECT

private slots:
    void frameDigits();
    void frameText_data();
    void frameText();
    void h1Image_data();
    void h1Image();
    void addressPrefix();
    void answers_data();
    void answers();
    void statusRoundRobin();
};

// digits() writes the bytes as upper-case hex in the order given and pads on the right with "0" up
// to 32 digits, so two bytes 0x34 0x12 give "3412" and 28 zeros.
void TestHexTesterLogic::frameDigits()
{
    QCOMPARE(HexTesterFrame::digits(QByteArray::fromHex("000000000000000000000000000000a5")),
             QString(30, '0') + "A5");
    QCOMPARE(HexTesterFrame::digits(QByteArray::fromHex("3412")),
             QStringLiteral("34120000000000000000000000000000"));
}

void TestHexTesterLogic::frameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // A frame text is accepted only at exactly 32 hex digits; upper and lower case are both
    // allowed, while blanks and other characters are refused.
    QTest::newRow("32 digits") << "0123456789ABCDEFabcdef0000000000" << true;
    QTest::newRow("31 digits") << "0123456789ABCDEF000000000000000" << false;
    QTest::newRow("33 digits") << "0123456789ABCDEF00000000000000000" << false;
    QTest::newRow("non-hex digit") << "0123456789ABCDEF000000000000000G" << false;
    QTest::newRow("blank inside") << "0123456789ABCDEF 000000000000000" << false;
    QTest::newRow("empty") << "" << false;
}

void TestHexTesterLogic::frameText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(HexTesterFrame::isFrameText(text), accepted);
}

void TestHexTesterLogic::h1Image_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("whole frame") << "10000000000000000000785634120000"
                                 << QByteArray::fromHex("10000000000000000000785634120000");
    QTest::newRow("lower case") << "ff" + QString(30, '0')
                                << QByteArray::fromHex("ff000000000000000000000000000000");
    // Each pair of digits becomes one byte, and a pair that is not hex gives 00 rather than
    // refusing the frame. A text of the wrong length, whether 20 or 15 characters, gives an empty
    // image.
    QTest::newRow("pair that is no number reads 0")
        << "ZZ11" + QString(28, '0') << QByteArray::fromHex("00110000000000000000000000000000");
    QTest::newRow("20 characters are no frame") << QString(20, '1') << QByteArray();
    QTest::newRow("15 characters") << QString(15, '1') << QByteArray();
}

void TestHexTesterLogic::h1Image()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, image);
    QCOMPARE(HexTesterFrame::imageOf(text), image);
}

void TestHexTesterLogic::addressPrefix()
{
    // With address mode on, "#<address> " goes before the command; with it off, the command goes
    // out unchanged.
    QCOMPARE(HexTesterFrame::addressed(">H1 ?", true, 3), QStringLiteral("#3 >H1 ?"));
    QCOMPARE(HexTesterFrame::addressed(">H1 ?", false, 3), QStringLiteral(">H1 ?"));
}

void TestHexTesterLogic::answers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("reg");
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("on");
    // The parser drops a leading "#n >" or ">" and any surrounding blanks before matching the
    // register name, so " #12 >B2:1 " still reads as B2.
    QTest::newRow("addressed full scale") << "#1 >CS0T:1000" << int(HexTesterAnswer::CS0T) << 1000.0
                                          << "" << false;
    QTest::newRow("full scale of current") << ">CS1T:0.2" << int(HexTesterAnswer::CS1T) << 0.2
                                           << "" << false;
    // A full scale that is not a number reads as 0.0 instead of making the line fail to parse.
    QTest::newRow("full scale no number") << "CS0T:abc" << int(HexTesterAnswer::CS0T) << 0.0
                                          << "" << false;
    // Only the first 32 characters after "H1:" are kept as the frame; here the trailing "BB" is
    // dropped.
    QTest::newRow("H1 frame, rest cut") << "H1:" + QString(32, 'A') + "BB"
                                        << int(HexTesterAnswer::H1) << 0.0 << QString(32, 'A')
                                        << false;
    QTest::newRow("BON 1") << "BON:1" << int(HexTesterAnswer::BON) << 0.0 << "" << true;
    QTest::newRow("BON 0") << "BON:0" << int(HexTesterAnswer::BON) << 0.0 << "" << false;
    // A switch reads as on only for "1"; "0" and any other value read as off.
    QTest::newRow("BON x") << "BON:x" << int(HexTesterAnswer::BON) << 0.0 << "" << false;
    QTest::newRow("addressed B2") << " #12 >B2:1 " << int(HexTesterAnswer::B2) << 0.0 << ""
                                  << true;
    // Names are matched whole, so CBX does not count as BX and CASM3 does not count as CASM; both
    // give None.
    QTest::newRow("CBX is not BX") << "CBX:1" << int(HexTesterAnswer::None) << 0.0 << ""
                                   << false;
    QTest::newRow("CASM is not its own prefix") << "CASM3:1" << int(HexTesterAnswer::None)
                                                << 0.0 << "" << false;
    QTest::newRow("no answer") << "E3" << int(HexTesterAnswer::None) << 0.0 << "" << false;
}

void TestHexTesterLogic::answers()
{
    QFETCH(QString, line);
    QFETCH(int, reg);
    QFETCH(double, fullScale);
    QFETCH(QString, frame);
    QFETCH(bool, on);
    const HexTesterAnswer answer = HexTesterAnswer::parse(line);
    QCOMPARE(int(answer.reg), reg);
    QCOMPARE(answer.fullScale, fullScale);
    QCOMPARE(answer.frame, frame);
    QCOMPARE(answer.on, on);
}

void TestHexTesterLogic::statusRoundRobin()
{
    // tick() moves position forward on each call and returns the request for that slot. The cycle
    // has nine slots, and the first one sends nothing, so eleven ticks show the wrap: the tenth
    // tick is empty again and the eleventh repeats ">CS0T ?".
    int position = 0;
    QStringList sent;
    for (int i = 0; i < 11; ++i)
        sent << HexTesterStatusPoll::tick(position);
    QCOMPARE(sent, QStringList({"", ">CS0T ?", ">CS1T ?", ">BON ?", ">CASM ?", ">BX ?", ">B0 ?",
                                ">B1 ?", ">B2 ?", "", ">CS0T ?"}));
}

QTEST_GUILESS_MAIN(TestHexTesterLogic)
#include "tst_hextesterlogic.moc"
