// The Morvel tab's window-free logic: the addressed command lines.
#include "devicetabs/addressedcommand.h"

#include <QtTest>

class TestMorvelLogic : public QObject
{
    Q_OBJECT

private slots:
    void addressedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("query") << AddressedCommand::query(2, "CM7O") << "#2 >CM7O ?";
        QTest::newRow("set value") << AddressedCommand::set(0, "S0", "12500") << "#0 >S0 12500";
        QTest::newRow("empty value keeps the blank") << AddressedCommand::set(1, "HISD", "")
                                                     << "#1 >HISD ";
        QTest::newRow("text with its argument") << AddressedCommand::plain(3, "LOGIN x")
                                                << "#3 >LOGIN x";
        QTest::newRow("percent signs stay text") << AddressedCommand::set(10, "%1", "%2")
                                                 << "#10 >%1 %2";
    }
    void addressedLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }
};

QTEST_APPLESS_MAIN(TestMorvelLogic)
#include "tst_morvellogic.moc"
