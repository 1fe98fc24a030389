/*
 * Checks the version-string helpers without a GUI. The validator accepts exactly four groups of
 * one or two digits with any separator, pads single digits to two and writes the padded form to
 * its out string only on success. versionStringToInt reads the digits as one integer, and
 * compareVersionStrings answers true only when both strings are valid and the first is older.
 */
#include "mainwindow/versionstrings.h"
#include "mainwindow/zolversionstringvalidator.h"

#include <QtTest>

class TestVersionStrings : public QObject
{
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("after");
        QTest::newRow("two-digit groups") << "01.02.03.04" << true << "01.02.03.04";
        QTest::newRow("one-digit groups filled") << "1.2.3.4" << true << "01.02.03.04";
        QTest::newRow("mixed") << "1.0.20.17" << true << "01.00.20.17";
        QTest::newRow("any separator") << "01-02-03-04" << true << "01-02-03-04";
        QTest::newRow("three groups") << "1.2.3" << false << "1.2.3";
        QTest::newRow("three digits in a group") << "1.0.100.1" << false << "1.0.100.1";
        QTest::newRow("empty") << "" << false << "";
    }
    void validate()
    {
        QFETCH(QString, input);
        QFETCH(bool, acceptable);
        QFETCH(QString, after);
        ZolVersionStringValidator validator;
        // The sentinel shows that a refused string leaves the out parameter untouched.
        QString fixed = QStringLiteral("untouched");
        QCOMPARE(validator.hasAcceptableInput(input, &fixed), acceptable);
        QCOMPARE(fixed, acceptable ? after : QStringLiteral("untouched"));
    }

    void toInt()
    {
        // The digits "01002017" read as one number give 1002017, and a string with no digits gives
        // 0.
        QCOMPARE(versionStringToInt("01.00.20.17"), 1002017);
        QCOMPARE(versionStringToInt("no digits"), 0);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("older");
        QTest::newRow("older") << "1.0.20.17" << "1.0.20.18" << true;
        QTest::newRow("newer") << "1.0.20.18" << "1.0.20.17" << false;
        QTest::newRow("equal") << "1.0.20.17" << "01.00.20.17" << false;
        QTest::newRow("two-digit group after filling") << "1.0.9.9" << "1.0.10.0" << true;
        // An invalid or empty string on either side gives false, so false means "not older" as
        // well as "not comparable".
        QTest::newRow("invalid first") << "1.2.3" << "9.9.9.9" << false;
        QTest::newRow("invalid second") << "0.0.0.1" << "1.0.100.1" << false;
        QTest::newRow("empty first") << "" << "1.0.20.17" << false;
        QTest::newRow("empty second") << "1.0.20.17" << "" << false;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, older);
        ZolVersionStringValidator validator;
        QCOMPARE(compareVersionStrings(validator, a, b), older);
    }
};

QTEST_GUILESS_MAIN(TestVersionStrings)
#include "tst_versionstrings.moc"
