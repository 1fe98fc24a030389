// The Ostravel tools without a window: HIN0 frames, hex sends, AUT records, the calibration
// list capture and replay, and the confirmation words.
#include "devicetabs/clistcapture.h"
#include "devicetabs/clistreplay.h"
#include "devicetabs/otvautrecord.h"
#include "devicetabs/otvconfirmationwords.h"
#include "devicetabs/otvhexcommand.h"
#include "devicetabs/otvhin0frame.h"

#include <QSettings>
#include <QTest>

// Each check drives one helper on its own, with no window or device: the frame and command
// builders are fed strings, and the capture and replay objects are stepped call by call.
class TestOtvTools : public QObject
{
    Q_OBJECT

private slots:
    void hin0_data();
    void hin0();
    void hexCommand_data();
    void hexCommand();
    void aut1_data();
    void aut1();
    void autCommands();
    void captureEndsAtEndMark();
    void captureLimits();
    void replay_data();
    void replay();
    void registerCommands_data();
    void registerCommands();
    void confirmationWords();
};

// The columns are the S0 and S1 entry texts, the BON flag, and the expected hex preview of the
// 16-byte frame.
void TestOtvTools::hin0_data()
{
    QTest::addColumn<QString>("s0");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<bool>("bon");
    QTest::addColumn<QString>("preview");
    // When both entries are empty, all 32 hex digits are zero, so an empty field counts as 0.
    QTest::newRow("empty") << ""
                           << "" << false << ">HIN0 00000000000000000000000000000000";
    // Worked example: "1" gives the bytes 00 00 80 3F and "0.5" gives 00 00 00 3F, each in the
    // order they are sent. BON then adds a 01 byte, and the last seven bytes stay 00.
    QTest::newRow("1, 0.5, BON") << "1"
                                 << "0.5" << true << ">HIN0 0000803F0000003F0100000000000000";
    // Here the 0.01 field begins with byte 0A, so a line-feed byte sits inside the frame. The
    // message() check in hin0 covers it.
    QTest::newRow("line feed byte") << "250"
                                    << "0.01" << false << ">HIN0 00007A430AD7233C0000000000000000";
    // Text that is not yet a number, such as a lone "-" or "abc", counts as 0, the same as an
    // empty field.
    QTest::newRow("unfinished entry") << "-"
                                      << "abc" << false << ">HIN0 00000000000000000000000000000000";
}

// The chain runs in this order: fieldValue parses each text, frame packs 16 bytes, preview shows
// them as hex, and message prefixes them with ">HIN0 ".
void TestOtvTools::hin0()
{
    QFETCH(QString, s0);
    QFETCH(QString, s1);
    QFETCH(bool, bon);
    QFETCH(QString, preview);
    const QByteArray frame
        = OtvHin0Frame::frame(OtvHin0Frame::fieldValue(s0), OtvHin0Frame::fieldValue(s1), bon);
    QCOMPARE(frame.size(), 16);
    QCOMPARE(OtvHin0Frame::preview(frame), preview);
    const QByteArray message = OtvHin0Frame::message(frame);
    // 22 is the six characters of ">HIN0 " plus the 16 raw bytes, so message() adds no line
    // ending.
    QCOMPARE(message.size(), 22);
    QVERIFY(message.startsWith(">HIN0 "));
    QCOMPARE(message.mid(6), frame); // control bytes such as 0x0A unchanged
}

// build() takes a command and hex data and either fills the output with the command, one blank and
// the data bytes, or refuses.
void TestOtvTools::hexCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("bytes");
    // The blanks around the command are dropped and a single blank separates it from the data.
    // "1A2b" gives the bytes 1A and 2B, so hex digits are read in either case.
    QTest::newRow("pairs") << " >X "
                           << "1A2b" << true << QByteArray(">X \x1A\x2B");
    // With no command and no data, the result is still the single separating blank.
    QTest::newRow("empty") << ""
                           << "" << true << QByteArray(" ");
    // A 00 byte is kept. The expected array is built with length 4 so it is not cut off at the
    // zero byte.
    QTest::newRow("zero byte") << ">X"
                               << "00" << true << QByteArray(">X \0", 4);
    // A trailing single digit refuses the whole data, and so do the non-hex and inner-blank rows
    // below.
    QTest::newRow("odd last digit refused") << ">X"
                                            << "1A2" << false << QByteArray();
    QTest::newRow("non-hex pair refused") << ">X"
                                          << "zz" << false << QByteArray();
    QTest::newRow("blank inside refused") << ">X"
                                          << "1A 2" << false << QByteArray();
}

void TestOtvTools::hexCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, data);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, bytes);
    // built starts out holding a marker, so the check below shows that a refused build leaves the
    // output untouched.
    QByteArray built("untouched");
    QCOMPARE(OtvHexCommand::build(command, data, &built), accepted);
    QCOMPARE(built, accepted ? bytes : QByteArray("untouched"));
}

// Each value is hex text in 8-digit fields. The expected line holds two integer fields then eight
// float fields, separated by single blanks, with floats printed with six decimals and an exponent.
void TestOtvTools::aut1_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    // zeros is six 8-digit fields, which pad the four fields written out in each row to ten
    // fields, 80 characters in all.
    const QString zeros = QString("00000000").repeated(6);
    const QString zeroLine = QString("0.000000E+00 ").repeated(6).trimmed();
    // Each field's bytes are reversed before reading, so "01000000" is 1 and "00000080" is
    // 2147483648, which shows the integers are read as unsigned. "0000803F" and "000000C0" are the
    // floats 1.0 and -2.0.
    QTest::newRow("integers and floats") << "01000000"
                                            "00000080"
                                            "0000803F"
                                            "000000C0"
                                                + zeros
                                         << "1 2147483648 1.000000E+00 -2.000000E+00 " + zeroLine;
    // Lower-case hex decodes the same way, and the eight extra digits past 80 characters leave the
    // line unchanged.
    QTest::newRow("lower case, 88 characters")
        << "01000000"
           "00000080"
           "0000803f"
           "000000c0"
               + zeros + "FFFFFFFF"
        << "1 2147483648 1.000000E+00 -2.000000E+00 " + zeroLine;
    // A value shorter than 80 characters comes back exactly as given.
    const QString short79 = QString("0").repeated(79);
    QTest::newRow("79 characters as they came") << short79 << short79;
    // A non-hex integer field decodes as 0, and the fields after it still decode normally.
    QTest::newRow("non-hex integer field is 0")
        << "0100zz00"
           "00000000"
               + QString("00000000").repeated(8)
        << "0 0 0.000000E+00 " + QString("0.000000E+00 ").repeated(7).trimmed();
    // Special values print as nan, inf and -inf, and 00409A44 prints as 1.234000E+03.
    // zeros.left(32) adds four fields, so this row is also 80 characters.
    QTest::newRow("nan and infinities")
        << "00000000"
           "00000000"
           "0000C07F"
           "0000807F"
           "000080FF"
           "00409A44"
               + zeros.left(32)
        << "0 0 nan inf -inf 1.234000E+03 " + QString("0.000000E+00 ").repeated(4).trimmed();
}

void TestOtvTools::aut1()
{
    QFETCH(QString, value);
    QFETCH(QString, line);
    QCOMPARE(OtvAutRecord::decodeAut1(value), line);
}

// command() joins ">AUT", the number, a blank and the value. reordered() reverses the order of the
// four byte pairs of an 8-digit field.
void TestOtvTools::autCommands()
{
    QCOMPARE(OtvAutRecord::command(2, 250), QString(">AUT2 250"));
    QCOMPARE(OtvAutRecord::command(1, 0), QString(">AUT1 0"));
    QCOMPARE(OtvAutRecord::reordered("0A0B0C0D"), QString("0D0C0B0A"));
}

void TestOtvTools::captureEndsAtEndMark()
{
    ClistCapture capture;
    // Before start() is called, every line is Ignored.
    QCOMPARE(capture.takeLine("CS0T:1"), ClistCapture::Step::Ignored); // not started
    capture.start();
    QCOMPARE(capture.takeLine("old line"), ClistCapture::Step::Appended);
    // A line containing ">CLIST:" throws away everything kept so far and starts over, and the
    // header line itself is not kept, as text() shows below.
    QCOMPARE(capture.takeLine(" >CLIST:\"Name\"  Content\r\n"), ClistCapture::Step::Restarted);
    // Blanks and CR LF are trimmed from a line before it is kept.
    QCOMPARE(capture.takeLine("  >CS0T 5000 \r\n"), ClistCapture::Step::Appended);
    QCOMPARE(capture.takeLine(">CS0GP 12345"), ClistCapture::Step::Appended);
    // The ">*" end mark stops the capture and is kept as the last line.
    QCOMPARE(capture.takeLine(">*"), ClistCapture::Step::Ended);
    QVERIFY(!capture.isRunning());
    // The kept lines are joined with single line feeds.
    QCOMPARE(capture.text(), QString(">CS0T 5000\n>CS0GP 12345\n>*"));
    QCOMPARE(capture.takeLine("late"), ClistCapture::Step::Ignored);
}

void TestOtvTools::captureLimits()
{
    // From what the test checks, 500 is the silence limit in ms and 3 is the line limit.
    ClistCapture capture({500, 3});
    capture.start();
    QCOMPARE(capture.tick(300), ClistCapture::Step::Ignored);
    capture.takeLine("a"); // an answer restarts the silence
    // An answer sets the silence count back to 0, so this 300 plus the next 200 make exactly 500,
    // which ends the capture as Silent.
    QCOMPARE(capture.tick(300), ClistCapture::Step::Ignored);
    QCOMPARE(capture.tick(200), ClistCapture::Step::Silent);
    QVERIFY(!capture.isRunning());

    // Calling start() after a stop begins a fresh run.
    capture.start();
    capture.takeLine("a");
    capture.takeLine("b");
    capture.takeLine("c");
    // Three lines fill the limit of 3, so the fourth ends the capture as TooLong.
    QCOMPARE(capture.takeLine("d"), ClistCapture::Step::TooLong);
    QVERIFY(!capture.isRunning());
}

void TestOtvTools::replay_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("steps"); // per tick: the sent line, "-" skipped, "" empty
    // The first ">CFV" line takes no step of its own, because the second step goes straight to
    // ">CS0GP 12345". The end mark ends the replay without being sent.
    QTest::newRow("version skipped, end mark unsent")
        << QStringList{">CFN 123", ">CFV 0.55", ">CS0GP 12345", ">*"}
        << QStringList{">CFN 123", ">CS0GP 12345", "END"};
    // Without an end mark, the replay ends after the last line, and an empty line gives an Empty
    // step.
    QTest::newRow("no end mark") << QStringList{">CS0T 1", "", ">CS1T 2"}
                                 << QStringList{">CS0T 1", "", ">CS1T 2", "END"};
    // Each line that is not an accepted register command gives a Skipped step. The addressed "#3
    // >CS0GP 7" is sent exactly as written.
    QTest::newRow("other commands skipped")
        << QStringList{">BOOT x", ">RESI y", "#3 >CS0GP 7", "text", ">X?"}
        << QStringList{"-", "-", "#3 >CS0GP 7", "-", "-", "END"};
    // The second version line is an ordinary line, and the read-only version is no
    // register a file may write.
    QTest::newRow("version twice")
        << QStringList{">CFV 1", ">CFV 2", ">CA 1"} << QStringList{"-", ">CA 1", "END"};
    // A line with ">*" anywhere in it ends the replay at that point, so ">CB 2" is never sent.
    QTest::newRow("end mark anywhere")
        << QStringList{">CA 1", "x >* y", ">CB 2"} << QStringList{">CA 1", "END"};
}

void TestOtvTools::replay()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, steps);
    ClistReplay replay;
    replay.load(lines);
    // step() is called once for each expected entry, so nothing after END is checked. For sent
    // lines only the text is compared.
    for (const QString &expected : steps) {
        const ClistReplay::Step step = replay.step();
        if (expected == "END")
            QCOMPARE(step.kind, ClistReplay::Kind::End);
        else if (expected == "-")
            QCOMPARE(step.kind, ClistReplay::Kind::Skipped);
        else if (expected.isEmpty())
            QCOMPARE(step.kind, ClistReplay::Kind::Empty);
        else
            QCOMPARE(step.line, expected);
    }
}

void TestOtvTools::registerCommands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << ">CS0GP 12345" << true;
    QTest::newRow("addressed") << "#12 >cs0t 5" << true;
    // BOOT, RESF in either case, LOGIN, BON, S0, CALI and CLIST are all refused, even when their
    // form is otherwise valid.
    QTest::newRow("boot") << ">BOOT ABC" << false;
    QTest::newRow("lower-case reset") << ">resf ABC" << false;
    QTest::newRow("login") << ">LOGIN X" << false;
    // A command with no value is refused, but "?" counts as a value, as the query row shows.
    QTest::newRow("no value") << ">CS0T" << false;
    QTest::newRow("query") << ">CS0T ?" << true;
    // A two-digit address is accepted and a three-digit one is refused.
    QTest::newRow("three-digit address") << "#123 >CS0T 1" << false;
    QTest::newRow("no >") << "CS0T 1" << false;
    QTest::newRow("unit on") << ">BON 1" << false;
    QTest::newRow("set value") << "#1 >S0 30000" << false;
    QTest::newRow("calibration mode") << ">CALI 1" << false;
    QTest::newRow("list") << ">CLIST 1" << false;
}

void TestOtvTools::registerCommands()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QCOMPARE(ClistReplay::isRegisterCommand(line), accepted);
}

void TestOtvTools::confirmationWords()
{
    QSettings settings;
    // The test starts, and ends below, with the Ostravel settings removed, so a stored word from
    // another run cannot change what command() returns.
    settings.remove("Ostravel");
    using W = OtvConfirmationWords;
    // With no words stored, every kind gives an empty command, and its refusal text names the
    // settings key that must be filled.
    for (W::Kind kind : {W::Boot, W::ResetInitial, W::ResetFactory}) {
        QVERIFY(W::command(kind).isEmpty());
        QVERIFY(W::refusal(kind).contains(W::key(kind)));
    }
    settings.setValue(W::key(W::Boot), "ABCDEFGHIJKLMNOP");
    settings.setValue(W::key(W::ResetInitial), "ABCDEFGHIJKLMNOPQ"); // one letter short
    settings.setValue(W::key(W::ResetFactory), "ABCDEFGHIJKLMNOPQRS");
    QCOMPARE(W::command(W::Boot), QString(">BOOT ABCDEFGHIJKLMNOP"));
    // The too-short ResetInitial word gives an empty command rather than a ">RESI" line.
    QVERIFY(W::command(W::ResetInitial).isEmpty());
    QCOMPARE(W::command(W::ResetFactory), QString(">RESF ABCDEFGHIJKLMNOPQRS"));
    // Once a word is stored, the Boot refusal text must still not show it.
    QVERIFY(!W::refusal(W::Boot).contains("ABCDEFGHIJKLMNOP"));
    settings.remove("Ostravel");
}

// The helpers need no widgets, so a guiless QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestOtvTools)
#include "tst_otvtools.moc"
