// The Conf tab's window-free rules: which query a row's command gives, how an answer is found
// and read, and which row each cycling poller polls next.
#include "calibration/confanswerline.h"
#include "calibration/confpollcycle.h"
#include "calibration/confregisterkey.h"

#include <QtTest>

// Checks the Conf tab's window-free helpers with Qt data-driven tests: each *_data slot fills a
// table, and its partner slot fetches one row, calls one helper and compares the result through
// QTEST. ConfRegisterKey turns a command into a query and an answer key, and ConfAnswerLine reads
// one answer line. The confNext* functions choose a poller's next row. Those functions keep their
// position only in an unsigned counter that the caller owns, so each poller test reuses one
// counter across all its ticks.
class TestConfRows : public QObject
{
    Q_OBJECT
private slots:
    void commandRegister_data();
    void commandRegister();
    void caliCommandHead_data();
    void caliCommandHead();
    void keyInLine_data();
    void keyInLine();
    void ledState_data();
    void ledState();
    void restOfLine();
    void caliValue_data();
    void caliValue();
    void monitorFormat_data();
    void monitorFormat();
    void rowsInTurn();
    void pageRowsFollowThePageOnShow();
    void monitorSlots_data();
    void monitorSlots();
};

// The register is upper-cased, a trailing '?' is split off so each query ends in ' ?', blanks are
// dropped, and an address keeps its digits. For example, '  # 12 >  cs1t  ?  ' gives '#12 >CS1T ?'
// and '#12 CS1T:'. A '#' without digits becomes '#0', and a command without '>' gives an empty
// query and an empty key.
void TestConfRows::commandRegister_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("key");
    QTest::newRow("lower case") << ">s0 12.5" << ">S0 ?" << "S0:";
    QTest::newRow("address") << "#3 >S0 12.5" << "#3 >S0 ?" << "#3 S0:";
    QTest::newRow("question mark") << ">DON?" << ">DON ?" << "DON:";
    QTest::newRow("address no number") << "#x >S0 1" << "#0 >S0 ?" << "#0 S0:";
    QTest::newRow("blanks around") << "  # 12 >  cs1t  ?  " << "#12 >CS1T ?" << "#12 CS1T:";
    QTest::newRow("three digits") << "#123 >S0 1" << "#123 >S0 ?" << "#123 S0:";
    QTest::newRow("no greater-than") << "S0 1" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestConfRows::commandRegister()
{
    QFETCH(QString, command);
    const ConfRegisterKey key = ConfRegisterKey::fromCommand(command);
    QTEST(key.query(), "query");
    QTEST(key.answerKey(), "key");
}

// The '>' goes in front of the register, after any address; an address on its own comes back
// unchanged.
void TestConfRows::caliCommandHead_data()
{
    QTest::addColumn<QString>("caliRegister");
    QTest::addColumn<QString>("head");
    QTest::newRow("plain") << "CS0GP" << ">CS0GP";
    QTest::newRow("addressed") << "#5 CS0GP" << "#5 >CS0GP";
    QTest::newRow("address only") << "#5" << "#5";
}

void TestConfRows::caliCommandHead()
{
    QFETCH(QString, caliRegister);
    QTEST(confCaliCommandHead(caliRegister), "head");
}

// A leading '>' and surrounding blanks are ignored. An addressed key needs that exact address at
// the start, so '#05', '#15' or a '>' after the address fail. A plain key is found in an addressed
// line too. The key must be a whole upper-case register, and an empty key never matches.
void TestConfRows::keyInLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::newRow("leading >") << ">S0:1.5" << "S0:" << true;
    QTest::newRow("plain") << "S0:1.5" << "S0:" << true;
    QTest::newRow("blanks around") << "  >S0:1.5 \r\n" << "S0:" << true;
    QTest::newRow("page address") << "#5 S0:100" << "#5 S0:" << true;
    QTest::newRow("no address for page 5") << "S0:100" << "#5 S0:" << false;
    QTest::newRow("leading zero") << "#05 S0:100" << "#5 S0:" << false;
    QTest::newRow("> after address") << "#5 >S0:100" << "#5 S0:" << false;
    QTest::newRow("other address") << "#15 S0:100" << "#5 S0:" << false;
    QTest::newRow("addressed line, plain key") << "#5 S0:100" << "S0:" << true;
    QTest::newRow("longer register before") << "CS0:7" << "S0:" << false;
    QTest::newRow("longer register after") << "CS0GP:1" << "CS0G:" << false;
    QTest::newRow("lower-case answer") << "s0:1.5" << "S0:" << false;
    // The first 'S0:' is the tail of 'CS0:', so the later one is the match.
    QTest::newRow("second occurrence counts") << "CS0:1 S0:2" << "S0:" << true;
    QTest::newRow("empty key") << "S0:1" << "" << false;
}

void TestConfRows::keyInLine()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QTEST(ConfAnswerLine(line).holds(key), "found");
}

// Only a lone '1' after the key means on: '1 V' is on, while '10' is off.
void TestConfRows::ledState_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "DON:1" << true;
    QTest::newRow("1 and more text") << "DON:1 V" << true;
    QTest::newRow("0") << "DON:0" << false;
    QTest::newRow("10") << "DON:10" << false;
    QTest::newRow("2") << "DON:2" << false;
    QTest::newRow("empty") << "DON:" << false;
}

void TestConfRows::ledState()
{
    QFETCH(QString, line);
    QTEST(ConfAnswerLine(line).ledOn(QStringLiteral("DON:")), "on");
}

void TestConfRows::restOfLine()
{
    const ConfAnswerLine line(QStringLiteral("#5 CS0:1 S0: 12.5 V"));
    // The 'S0:' inside 'CS0:1' is passed over. The text after the whole-register 'S0:' keeps its
    // leading blank, and a missing key gives a null string.
    QCOMPARE(line.after(QStringLiteral("S0:")), QStringLiteral(" 12.5 V"));
    QCOMPARE(line.after(QStringLiteral("M0:")), QString());
}

// The text after the first colon is cut towards zero, so -7.5 gives -7. '6:7' is no number and
// gives 0, a line without a colon is read whole, and 1e30 stops at the largest int.
void TestConfRows::caliValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("value");
    QTest::newRow("cut down") << "CS0OP:123.9" << qint64(123);
    QTest::newRow("negative towards zero") << "CS0OP:-7.5" << qint64(-7);
    QTest::newRow("integer") << "CS0OP:5" << qint64(5);
    QTest::newRow("after first colon") << "#5 CS0OP:6:7" << qint64(0);
    QTest::newRow("no number") << "CS0OP:abc" << qint64(0);
    QTest::newRow("no colon: whole line") << "12.7" << qint64(12);
    QTest::newRow("beyond int") << "CS0OP:1e30" << qint64(2147483647);
}

void TestConfRows::caliValue()
{
    QFETCH(QString, line);
    QTEST(ConfAnswerLine(line).truncatedValue(), "value");
}

void TestConfRows::monitorFormat_data()
{
    QTest::addColumn<QChar>("notation");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");
    QTest::newRow("E 3") << QChar('E') << 3 << "1.235E+03";
    QTest::newRow("f 1") << QChar('f') << 1 << "1234.6";
    QTest::newRow("G 6") << QChar('G') << 6 << "1234.56";
    // An unknown letter gives the same text as 'G' at this precision.
    QTest::newRow("unknown letter") << QChar('x') << 6 << "1234.56";
}

void TestConfRows::monitorFormat()
{
    QFETCH(QChar, notation);
    QFETCH(int, precision);
    QTEST(confFormattedValue(1234.56, notation, precision), "shown");
}

void TestConfRows::rowsInTurn()
{
    unsigned counter = 0;
    QList<int> rows;
    for (int tick = 0; tick < 17; ++tick)
        rows << confNextRow(counter, 15);
    // Seventeen ticks over 15 rows run from 0 to 14 and then wrap to 0 and 1.
    QCOMPARE(rows.mid(13), (QList<int>{13, 14, 0, 1}));
    counter = 99; // a counter left beyond the rows starts again at row 0
    QCOMPARE(confNextRow(counter, 10), 0);
}

void TestConfRows::pageRowsFollowThePageOnShow()
{
    unsigned counter = 0;
    QList<int> rows;
    for (int tick = 0; tick < 7; ++tick) {
        const ConfPageRow at = confNextPageRow(counter, 4, 6);
        QCOMPARE(at.page, 4);
        rows << at.row;
    }
    QCOMPARE(rows, (QList<int>{0, 1, 2, 3, 4, 5, 0}));
    // Seven ticks left the counter on row 1, yet a new page starts at row 0. The page returned is
    // the one passed in.
    const ConfPageRow switched = confNextPageRow(counter, 7, 6);
    QCOMPARE(switched.page, 7);
    QCOMPARE(switched.row, 0);
}

// Page n owns slots 2n and 2n+1, so page 4 polls 8 and 9. Every third tick gives -1, meaning
// nothing to poll, except on the left side's last page, which alternates between 18 and 19.
void TestConfRows::monitorSlots_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("slots");
    QTest::newRow("left first page") << 0 << false << QList<int>{0, 1, -1, 0, 1, -1};
    QTest::newRow("left page 4") << 4 << false << QList<int>{8, 9, -1, 8, 9, -1};
    QTest::newRow("left last page") << 9 << false << QList<int>{18, 19, 18, 19, 18, 19};
    QTest::newRow("right last page") << 9 << true << QList<int>{18, 19, -1, 18, 19, -1};
}

void TestConfRows::monitorSlots()
{
    QFETCH(int, tab);
    QFETCH(bool, right);
    unsigned counter = 0;
    QList<int> polled;
    for (int tick = 0; tick < 6; ++tick)
        polled << confNextMonitorSlot(counter, tab, right);
    QTEST(polled, "slots");
}

QTEST_GUILESS_MAIN(TestConfRows)
#include "tst_confrows.moc"
