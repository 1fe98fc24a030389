/*
 * Checks a calibration register panel that steps a value with plus and minus buttons and shows it
 * in a line edit. Each click adds its step to the stored double and shows the result in up to six
 * significant digits. The text is blue for zero or more and red below zero. The click emits the
 * value truncated toward zero as an int. setValue only shows a value, and typing in the edit
 * changes nothing that is stored.
 */
#include "widgets/zolcalibrateregister.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// These are compared as exact strings, spacing included, so the widget's style sheet text must
// match character for character.
const QString kBlue = "QLineEdit#setCalRegEdit  { color: blue }";
const QString kRed = "QLineEdit#setCalRegEdit  { color: red }";
} // namespace

class TestZolCalibrateRegister : public QObject
{
    Q_OBJECT
private slots:
    void step_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QString>("style");

        // Half values show that the emitted whole number is truncated toward zero.
        QTest::newRow("+10000") << 0.5 << "plus10000_Button" << "+10000" << "10000.5" << 10000
                                << kBlue;
        QTest::newRow("+1000") << 0.5 << "plus1000_Button" << "+1000" << "1000.5" << 1000 << kBlue;
        QTest::newRow("+100") << 0.5 << "plus100_Button" << "+100" << "100.5" << 100 << kBlue;
        QTest::newRow("+10") << 0.5 << "plus10_Button" << "+10" << "10.5" << 10 << kBlue;
        QTest::newRow("+1") << 0.5 << "plus1_Button" << "+1" << "1.5" << 1 << kBlue;
        // From 0.5, minus 10000 gives -9999.5, which truncates toward zero to -9999; rounding down
        // would give -10000 instead.
        QTest::newRow("-10000") << 0.5 << "minus10000_Button" << "-10000" << "-9999.5" << -9999
                                << kRed;
        QTest::newRow("-1000") << 0.5 << "minus1000_Button" << "-1000" << "-999.5" << -999 << kRed;
        QTest::newRow("-100") << 0.5 << "minus100_Button" << "-100" << "-99.5" << -99 << kRed;
        QTest::newRow("-10") << 0.5 << "minus10_Button" << "-10" << "-9.5" << -9 << kRed;
        // -0.5 truncates to the int 0 yet stays red, because the colour follows the double and not
        // the emitted int.
        QTest::newRow("-1") << 0.5 << "minus1_Button" << "-1" << "-0.5" << 0 << kRed;
        QTest::newRow("-3.5 +1 truncates toward zero")
            << -3.5 << "plus1_Button" << "+1" << "-2.5" << -2 << kRed;
        QTest::newRow("-1 +1 reaches zero in blue") << -1.0 << "plus1_Button" << "+1" << "0" << 0
                                                    << kBlue;
        // 1234560 plus 10000 is 1244560. It shows as 1.24456e+06 in six significant digits, while
        // the signal carries the full 1244560.
        QTest::newRow("seven digits show exponential")
            << 1234560.0 << "plus10000_Button" << "+10000" << "1.24456e+06" << 1244560 << kBlue;
    }
    void step()
    {
        QFETCH(double, start);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        ZolCalibrateRegister reg;
        // The spy is attached before setValue, so the single emission checked below can only come
        // from the click.
        QSignalSpy spy(&reg, &ZolCalibrateRegister::setCalibrationRegisterValue);
        reg.setValue(start);
        auto *b = reg.findChild<QPushButton *>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // Every step button repeats while held down.
        QVERIFY(b->autoRepeat());
        QCOMPARE(b->maximumWidth(), 55);
        b->click();

        auto *edit = reg.findChild<QLineEdit *>("setCalRegEdit");
        QTEST(edit->text(), "text");
        QTEST(edit->styleSheet(), "style");
        QCOMPARE(spy.count(), 1);
        QTEST(spy.at(0).at(0).toInt(), "emitted");
    }

    void setValueShowsWithoutEmitting_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::newRow("zero") << 0.0 << "0" << kBlue;
        QTest::newRow("negative") << -3.5 << "-3.5" << kRed;
        QTest::newRow("large") << 1234567.0 << "1.23457e+06" << kBlue;
    }
    void setValueShowsWithoutEmitting()
    {
        QFETCH(double, value);
        ZolCalibrateRegister reg;
        auto *edit = reg.findChild<QLineEdit *>("setCalRegEdit");
        // A fresh register shows 0 and has the placeholder "value only".
        QCOMPARE(edit->text(), QString("0"));
        QCOMPARE(edit->placeholderText(), QString("value only"));
        QSignalSpy spy(&reg, &ZolCalibrateRegister::setCalibrationRegisterValue);
        reg.setValue(value);
        QTEST(edit->text(), "text");
        QTEST(edit->styleSheet(), "style");
        QCOMPARE(spy.count(), 0);
    }

    // A value no int can hold must not go out as some arbitrary number.
    void valueBeyondIntIsNotSent()
    {
        ZolCalibrateRegister reg;
        QSignalSpy spy(&reg, &ZolCalibrateRegister::setCalibrationRegisterValue);
        // 3e9 plus 1 is 3000000001, which is above the largest int, 2147483647. The click still
        // shows the sum as 3e+09 but emits nothing.
        reg.setValue(3e9);
        reg.findChild<QPushButton *>("plus1_Button")->click();
        QCOMPARE(reg.findChild<QLineEdit *>("setCalRegEdit")->text(), QString("3e+09"));
        QCOMPARE(spy.count(), 0);
    }

    void typingChangesNothing()
    {
        ZolCalibrateRegister reg;
        QSignalSpy spy(&reg, &ZolCalibrateRegister::setCalibrationRegisterValue);
        auto *edit = reg.findChild<QLineEdit *>("setCalRegEdit");
        // Typing 500 and pressing Return emits nothing. The later +1 then emits 1, which shows the
        // stored value stayed 0 and never became 500.
        QTest::keyClicks(edit, "500");
        QTest::keyClick(edit, Qt::Key_Return);
        reg.findChild<QPushButton *>("plus1_Button")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
    }
};

QTEST_MAIN(TestZolCalibrateRegister)
#include "tst_zolcalibrateregister.moc"
