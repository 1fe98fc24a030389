/*
 * Checks the LineProtocol helpers for the device's text protocol. They cover the
 * regular-expression strings for commands, replies and error codes, the terminator text for each
 * mode, terminator detection in a received buffer, and the isErrorReply and isQuery classifiers.
 * Patterns are checked both as raw strings and through the compiled expressions, so a pattern edit
 * shows up in patternTexts and in the behaviour cases. The data functions fix edge cases such as
 * address length, blank handling and trailing terminators.
 */
#include "link/lineprotocol.h"

#include <QtTest>

class TestLineProtocol : public QObject
{
    Q_OBJECT
private slots:
    void patternTexts();
    void terminators_data();
    void terminators();
    void terminatorNames();
    void detectTerminator_data();
    void detectTerminator();
    void commandSyntax_data();
    void commandSyntax();
    void replyGroups_data();
    void replyGroups();
    void isErrorReply_data();
    void isErrorReply();
    void queries_data();
    void queries();
};

void TestLineProtocol::patternTexts()
{
    // The pattern texts are compared verbatim, so any edit must update these strings and be
    // checked against the cases below.
    QCOMPARE(LineProtocol::replyPatternAddressed(),
             QString("^\\s?(#[0-9]{1,2})?\\s?>?([A-Za-z0-9]+):(.*\\S+.*)$"));
    // Unlike the addressed form, this one has no address group and requires the '>' prompt.
    QCOMPARE(LineProtocol::replyPattern(), QString("^\\s?>([A-Za-z0-9]+):(.*\\S+.*)$"));
    QCOMPARE(LineProtocol::commandPattern(),
             QString("(#[0-9]{1,2})?[ ]?>([A-Za-z0-9]+)(.*\\S+.*)"));
    // An error code is E followed by one or two digits, then anything.
    QCOMPARE(LineProtocol::errorReplyPattern(), QString("E[0-9]{1,2}.*"));
}

void TestLineProtocol::terminators_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("text");
    // Modes 0 to 3 follow the order of terminatorNames; other modes, such as 4 and -1, fall back
    // to CR LF.
    QTest::newRow("0") << 0 << QByteArray("\r\n");
    QTest::newRow("1") << 1 << QByteArray("\n\r");
    QTest::newRow("2") << 2 << QByteArray("\n");
    QTest::newRow("3") << 3 << QByteArray("\r");
    QTest::newRow("4") << 4 << QByteArray("\r\n");
    QTest::newRow("-1") << -1 << QByteArray("\r\n");
}

void TestLineProtocol::terminators()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, text);
    QCOMPARE(LineProtocol::terminatorText(mode), text);
}

void TestLineProtocol::terminatorNames()
{
    QCOMPARE(LineProtocol::terminatorNames(), QStringList({"CR+LF", "LF+CR", "LF", "CR"}));
}

void TestLineProtocol::detectTerminator_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QByteArray>("detected");
    QTest::newRow("CR LF") << QByteArray("S0:1\r\n") << QByteArray("\r\n");
    QTest::newRow("LF CR without CR LF") << QByteArray("S0:1\n\rS1:2") << QByteArray("\n\r");
    // A CR LF anywhere in the buffer beats an earlier LF CR; LF CR is chosen only when no CR LF
    // exists.
    QTest::newRow("CR LF anywhere wins") << QByteArray("S0:1\n\rS1:2\r\n") << QByteArray("\r\n");
    // In '\n\r\n' both pairs overlap, and CR LF still wins.
    QTest::newRow("LF CR LF") << QByteArray("\n\r\n") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("S0:1\nS1") << QByteArray("\n");
    // With no pair, a lone LF is preferred over a lone CR even when the CR comes first.
    QTest::newRow("LF before CR") << QByteArray("a\rb\n") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("S0:1\r") << QByteArray("\r");
    // When no terminator is found the result is an empty array.
    QTest::newRow("none") << QByteArray("S0:1") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestLineProtocol::detectTerminator()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QByteArray, detected);
    QCOMPARE(LineProtocol::detectTerminator(buffer), detected);
}

void TestLineProtocol::commandSyntax_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("valid");
    // The name needs at least one character and the rest at least one non-blank, so '>S' fails
    // while '>S0' passes as name 'S' with rest '0'.
    QTest::newRow("one register character only") << ">S" << false;
    QTest::newRow("no prompt") << "S0 1" << false;
    // This fails even though '>S0 1' inside it fits, so the expression from commandRegExp must
    // cover the whole text.
    QTest::newRow("three address digits") << "#123 >S0 1" << false;
    QTest::newRow("register and one more") << ">S0" << true;
    QTest::newRow("set") << ">S0 1" << true;
    QTest::newRow("addressed set") << "#5 >S0 1" << true;
    QTest::newRow("query") << ">DON?" << true;
    // Any non-blank text after the name is accepted, so extra words are not rejected here.
    QTest::newRow("trailing text") << ">S0 1 junk" << true;
    // One optional blank is allowed before the prompt or address.
    QTest::newRow("leading blank") << " >S0 1" << true;
}

void TestLineProtocol::commandSyntax()
{
    QFETCH(QString, command);
    QFETCH(bool, valid);
    QCOMPARE(LineProtocol::commandRegExp().match(command).hasMatch(), valid);
}

void TestLineProtocol::replyGroups_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "S0:12.500" << true << "" << "S0" << "12.500";
    QTest::newRow("prompt") << ">S0:12.5" << true << "" << "S0" << "12.5";
    QTest::newRow("addressed") << "#3 >DON:1" << true << "#3" << "DON" << "1";
    // Address and prompt may run together without a blank.
    QTest::newRow("addressed no blank") << "#05>S1:2" << true << "#05" << "S1" << "2";
    // The value group keeps the trailing CR LF.
    QTest::newRow("terminator kept in value") << "M1:0.004\r\n" << true << "" << "M1"
                                              << "0.004\r\n";
    // Only one or two address digits fit, and a name cannot start at '#', so there is no match.
    QTest::newRow("three address digits") << "#123 >S0:1" << false << "" << "" << "";
    QTest::newRow("no value") << "S0:" << false << "" << "" << "";
    // The value needs a non-blank character, and CR and LF count as blanks.
    QTest::newRow("blank value") << "S0: \r\n" << false << "" << "" << "";
    QTest::newRow("no colon") << "E0" << false << "" << "" << "";
}

void TestLineProtocol::replyGroups()
{
    QFETCH(QString, line);
    QFETCH(bool, matches);
    const QRegularExpressionMatch match = LineProtocol::replyRegExpAddressed().match(line);
    QCOMPARE(match.hasMatch(), matches);
    // Rows without a match leave the capture columns unchecked.
    if (!matches)
        return;
    QTEST(match.captured(1), "address");
    QTEST(match.captured(2), "name");
    QTEST(match.captured(3), "value");
}

void TestLineProtocol::isErrorReply_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("error");
    // A line is an error only if it is a reply whose value holds an E code or one of the device
    // error texts.
    QTest::newRow("code") << "S0:E5" << true;
    QTest::newRow("addressed code") << "#12 >S0:E12" << true;
    QTest::newRow("value") << "S0:5" << false;
    QTest::newRow("error text") << "S0:Read only" << true;
    QTest::newRow("error text lower case") << "S0:read only" << true;
    QTest::newRow("error text with prompt") << ">S0:Read Only" << true;
    QTest::newRow("error text run together") << "S0:READONLY" << false;
    // 'NOT USED 3' inside the value is enough.
    QTest::newRow("error text as prefix") << "S0:NOT USED 30" << true;
    QTest::newRow("code with terminator") << "S0:E5\r\n" << true;
    // Blanks before the code are skipped, and text after the digits is allowed.
    QTest::newRow("code behind blanks") << "S0:  E7 x" << true;
    QTest::newRow("E without digit") << "S0:EX" << false;
    // The digit must follow E directly, and E must be upper case.
    QTest::newRow("E then blank then digit") << "S0:E 5" << false;
    QTest::newRow("lower-case e") << "S0:e5" << false;
    // The code must start the value; an E later in it does not count.
    QTest::newRow("value starting with digit") << "S0:5E3" << false;
    QTest::newRow("three address digits") << "#123 >S0:E5" << false;
    // A bare code or text without 'name:' is not a reply, so it is never an error.
    QTest::newRow("bare code") << "E5" << false;
    QTest::newRow("bare error text") << "UNKNOWN COMMAND" << false;
    // Any register name works, even a single letter.
    QTest::newRow("error text in answer") << "X:unknown command" << true;
    QTest::newRow("empty") << "" << false;
}

void TestLineProtocol::isErrorReply()
{
    QFETCH(QString, line);
    QFETCH(bool, error);
    QCOMPARE(LineProtocol::isErrorReply(line), error);
}

void TestLineProtocol::queries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("query");
    // A query is one register name followed by '?', with an optional address and blanks; the name
    // must carry no value.
    QTest::newRow("plain") << ">S0 ?" << true;
    QTest::newRow("no blank") << ">DON?" << true;
    QTest::newRow("addressed") << "#3 >CS0GP ?" << true;
    // Address digits may be hex here, while commandPattern allows only 0-9.
    QTest::newRow("address in base 16") << "#1f >M0?" << true;
    QTest::newRow("blanks around the name") << ">  DON  ?" << true;
    QTest::newRow("set command") << ">S0 30000" << false;
    // A value before the '?' makes it a set command, not a query.
    QTest::newRow("set command asked") << ">S0 30000 ?" << false;
    // Only one register per text: a second command after ';' or on a new line disqualifies it.
    QTest::newRow("two registers") << ">BON 1;>S0 ?" << false;
    QTest::newRow("no register") << "> ?" << false;
    QTest::newRow("no >") << "S0 ?" << false;
    QTest::newRow("second line") << ">S0 ?\n>BON 1" << false;
}

void TestLineProtocol::queries()
{
    QFETCH(QString, text);
    QTEST(LineProtocol::isQuery(text), "query");
}

QTEST_GUILESS_MAIN(TestLineProtocol)
#include "tst_lineprotocol.moc"
