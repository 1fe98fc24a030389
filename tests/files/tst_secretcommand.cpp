// Lines that carry a login token or confirmation word, in every spelling a user types or a
// device answers, and their masked form.
#include "mainwindow/secretcommand.h"

#include <QtTest>

// Tests SecretCommand on single lines and on multi-line text. A default-built object knows its own
// secret registers, and one built with a list also recognises the registers named there.
class TestSecretCommand : public QObject
{
    Q_OBJECT
private slots:
    void recognised_data();
    void recognised();
    void namedRegisters();
    void secretLinesLeaveAText();
};

void TestSecretCommand::recognised_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("masked"); // the line itself when it carries no secret
    QTest::newRow("login") << ">LOGIN x1" << ">LOGIN ***";
    QTest::newRow("address with letters") << "#1f >LOGIN x1" << "#1f >LOGIN ***";
    QTest::newRow("address without blank") << "#12>login x1" << "#12>login ***";
    QTest::newRow("equals sign") << ">LOGIN=x1" << ">LOGIN=***";
    QTest::newRow("comma") << ">LOGIN,x1" << ">LOGIN,***";
    QTest::newRow("tab and blanks") << "  >LOGIN \t x1 y" << "  >LOGIN \t ***";
    QTest::newRow("no greater-than sign") << "LOGIN x1" << "LOGIN ***";
    QTest::newRow("answer") << "LOGIN:x1" << "LOGIN:***";
    QTest::newRow("addressed answer") << "#3>CLOGIN:x1" << "#3>CLOGIN:***";
    QTest::newRow("open class") << "#0 >PLOIN x1" << "#0 >PLOIN ***";
    QTest::newRow("boot word") << ">BOOT WORD" << ">BOOT ***";
    QTest::newRow("initial reset word") << ">Resi WORD" << ">Resi ***";
    QTest::newRow("factory reset word") << ">resf;WORD" << ">resf;***";
    // A query asks for a value and sends none, so the line stays as it is. So do a register with
    // no value and one with only a separator after it.
    QTest::newRow("query") << ">LOGIN?" << ">LOGIN?";
    QTest::newRow("query after blank") << "#1 >LOGIN ?" << "#1 >LOGIN ?";
    QTest::newRow("no value") << ">RESF" << ">RESF";
    QTest::newRow("only a separator") << ">BOOT = " << ">BOOT = ";
    // Only the whole register name counts: a longer name, or one that merely ends in the name,
    // carries no secret.
    QTest::newRow("longer register name") << ">LOGINS 1" << ">LOGINS 1";
    QTest::newRow("register ending in the name") << ">XLOGIN 1" << ">XLOGIN 1";
    QTest::newRow("set value") << ">S0 1" << ">S0 1";
}

void TestSecretCommand::recognised()
{
    QFETCH(QString, line);
    QFETCH(QString, masked);
    const SecretCommand secrets;
    // A row whose masked text equals its line must not be recognised, so one column serves both
    // checks.
    QCOMPARE(secrets.carriesSecret(line), masked != line);
    QCOMPARE(secrets.masked(line), masked);
}

void TestSecretCommand::namedRegisters()
{
    // Matching ignores case, as the lower-case line shows. "WGRD" without the plus is another
    // register. The empty entry in the list does not make that line secret.
    const SecretCommand secrets({QStringLiteral("WGRD+"), QString()});
    QVERIFY(secrets.carriesSecret(QStringLiteral("#2 >wgrd+ 1")));
    QVERIFY(!secrets.carriesSecret(QStringLiteral("#2 >WGRD 1")));
    QVERIFY(!SecretCommand().carriesSecret(QStringLiteral("#2 >WGRD+ 1")));
}

void TestSecretCommand::secretLinesLeaveAText()
{
    const SecretCommand secrets;
    // Lines that carry a secret are dropped whole, and so is the empty line between them. The line
    // that stays keeps its newline.
    QCOMPARE(secrets.withoutSecretLines(QStringLiteral(">S0 1\n>LOGIN x\n\n>BOOT W")),
             QStringLiteral(">S0 1\n"));
}

QTEST_GUILESS_MAIN(TestSecretCommand)
#include "tst_secretcommand.moc"
