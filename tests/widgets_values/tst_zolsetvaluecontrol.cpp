/*
 * Checks a set-value panel that joins a line edit, a percentage spin box, a vertical slider and
 * percentage buttons over one range in raw units. The line edit shows raw values divided by the
 * unit factor, with three decimals. The spin box shows the percentage as an int, and the slider
 * holds either the percentage or the raw value depending on percentage mode. Each applied value
 * emits the raw value and its percentage once each. A value outside the range is shown as given on
 * a red background and emits nothing. Many expectations are single-precision fractions widened to
 * double, so they are compared with a tight relative tolerance.
 */
#include "widgets/zolsetvaluecontrol.h"
#include "widgets/zolslider.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <cmath>

namespace {
// These background style sheets are matched exactly: red marks a rejected value and white an
// accepted one.
const QString kRed = "QLineEdit { background: rgb(255, 0, 0); }";
const QString kWhite = "QLineEdit { background: rgb(255, 255, 255); }";

// One panel with its controls and both signals recorded.
struct Panel
{
    // Declared first because members are initialised in declaration order, and the members below
    // look up this control's children and signals.
    ZolSetValueControl control;
    QLineEdit *edit = control.findChild<QLineEdit *>("sliderPanelSetLineEdit");
    QSpinBox *spin = control.findChild<QSpinBox *>("sliderPanelSetSpinBox");
    ZolSlider *slider = control.findChild<ZolSlider *>("sliderPanelSetSlider");
    // The spies connect before the constructor body runs, so they would count any signal that
    // setRange, setUnit or enablePercentageMode emits; sliderScale checks that the absolute spy
    // sees none.
    QSignalSpy absolute{&control, &ZolSetValueControl::absoluteValueChanged};
    QSignalSpy percent{&control, &ZolSetValueControl::percentageValueChanged};

    Panel(double minimum, double maximum, double factor, bool percentageMode)
    {
        // The range is in raw units and the factor converts raw values to display units, so with
        // factor 1000 a raw 40000 shows as 40.000.
        control.setRange(minimum, maximum);
        control.setUnit("kV", factor);
        control.enablePercentageMode(percentageMode);
    }
    void clearSpies()
    {
        absolute.clear();
        percent.clear();
    }
    void type(const QString &text)
    {
        // The text is set directly and then Return is pressed; the typedValue cases expect this to
        // apply the text or reject it.
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

// Near-equality that still tells single from double precision (they differ at about 1e-9).
bool close(double a, double b)
{
    // For b near 0.1 the bound is 1e-12, far below the 4.7e-9 gap between 0.1 and the widened
    // single-precision 0.10000000474974513.
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}
} // namespace

// On failure it prints the actual value to 17 significant digits, which is enough to see which
// precision produced it.
#define COMPARE_CLOSE(actual, expected)                                                            \
    QVERIFY2(close((actual), (expected)), qPrintable(QString::number((actual), 'g', 17)))

class TestZolSetValueControl : public QObject
{
    Q_OBJECT
private slots:
    void percentageButtons_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("percentageMode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("absolute");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("spin");
        QTest::addColumn<double>("slider");

        // The raw value is the minimum plus the fraction of the span: 0 + 0.5 × 40000 = 20000,
        // shown as 20000 / 1000 = 20.000. In percentage mode the slider holds 50.
        QTest::newRow("50% of 40 kV") << 0.0 << 40000.0 << 1000.0 << true
                                      << "sliderPanelSet_50Button" << "50%" << "20.000" << 20000.0
                                      << 50.0 << 50 << 50.0;
        QTest::newRow("100%") << 0.0 << 40000.0 << 1000.0 << true << "sliderPanelSet_100Button"
                              << "100%" << "40.000" << 40000.0 << 100.0 << 100 << 100.0;
        // 0.1 % is the single-precision 0.001 widened to double.
        QTest::newRow("0.1% of 100") << 0.0 << 100.0 << 1.0 << true << "sliderPanelSet_01Button"
                                     << "0.1%" << "0.100" << 0.10000000474974513
                                     << 0.10000000474974513 << 1 << 0.10000000474974513;
        // 10.00000015 % shows as 10 % because the spin box rounds up in single precision.
        QTest::newRow("10% rounds in single precision")
            << 0.0 << 100.0 << 1.0 << true << "sliderPanelSet_10Button" << "10%" << "10.000"
            << 10.000000149011612 << 10.000000149011612 << 10 << 10.000000149011612;
        // The fraction here is the single-precision 0.2, which is 0.20000000298023224. 40000 times
        // that is 8000.00011920929 and the percentage is 20.000000298023224, which the spin box
        // shows as 20.
        QTest::newRow("20% of 40 kV") << 0.0 << 40000.0 << 1000.0 << true
                                      << "sliderPanelSet_20Button" << "20%" << "8.000"
                                      << 8000.000119209290 << 20.000000298023224 << 20
                                      << 20.000000298023224;
        // In absolute mode the slider holds the raw 399.999991…, which is 40000 times the
        // single-precision 0.01, while the spin box still shows 1.
        QTest::newRow("1% absolute mode") << 0.0 << 40000.0 << 1000.0 << false
                                          << "sliderPanelSet_1Button" << "1%" << "0.400"
                                          << 399.99999105930328 << 0.9999999776482582 << 1
                                          << 399.99999105930328;
        // 0% maps to the range minimum, -100, not to a raw zero, while the percentage and the
        // slider read 0.
        QTest::newRow("0% of a range below zero")
            << -100.0 << 100.0 << 1.0 << true << "sliderPanelSet_0Button" << "0%" << "-100.000"
            << -100.0 << 0.0 << 0 << 0.0;
    }
    void percentageButtons()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, factor);
        QFETCH(bool, percentageMode);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        // The panel's range, factor and mode are set before the button is found, so the click
        // works on that configuration.
        Panel panel(minimum, maximum, factor, percentageMode);
        auto *b = panel.control.findChild<QPushButton *>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        b->click();

        QTEST(panel.edit->text(), "text");
        // The spin box is an int and the slider a double, so the slider is compared with the
        // tolerance and the spin box exactly.
        QTEST(panel.spin->value(), "spin");
        QFETCH(double, slider);
        COMPARE_CLOSE(panel.slider->value(), slider);
        QCOMPARE(panel.absolute.count(), 1);
        QCOMPARE(panel.percent.count(), 1);
        QFETCH(double, absolute);
        QFETCH(double, percent);
        COMPARE_CLOSE(panel.absolute.at(0).at(0).toDouble(), absolute);
        COMPARE_CLOSE(panel.percent.at(0).at(0).toDouble(), percent);
    }

    void setValue_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("percentageMode");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("spin");
        QTest::addColumn<double>("slider");

        // 25000 of 40000 is 62.5%. The spin box shows 63, and in percentage mode the slider gets
        // the whole 63, not 62.5.
        QTest::newRow("in range, percentage mode")
            << 40000.0 << true << 25000.0 << "25.000" << kWhite << 1 << 63 << 63.0;
        QTest::newRow("in range, absolute mode")
            << 40000.0 << false << 25000.0 << "25.000" << kWhite << 1 << 63 << 25000.0;
        QTest::newRow("upper end") << 40000.0 << true << 40000.0 << "40.000" << kWhite << 1 << 100
                                   << 100.0;
        // Outside the range the text stays as given, not divided by the factor.
        QTest::newRow("above range") << 40000.0 << true << 40001.0 << "40001" << kRed << 0 << 0
                                     << 0.0;
        QTest::newRow("below range") << 40000.0 << true << -0.5 << "-0.5" << kRed << 0 << 0 << 0.0;
        // NaN and infinity are rejected like other out-of-range values and are shown by their
        // standard text.
        QTest::newRow("not a number") << 40000.0 << true << std::nan("") << "nan" << kRed << 0 << 0
                                      << 0.0;
        QTest::newRow("infinite") << 40000.0 << true << HUGE_VAL << "inf" << kRed << 0 << 0 << 0.0;
    }
    void setValue()
    {
        QFETCH(double, maximum);
        QFETCH(bool, percentageMode);
        QFETCH(double, value);
        QFETCH(int, emitted);
        // The minimum is 0, so the emitted percentage below is value / maximum × 100, which is
        // 62.5 for 25000.
        Panel panel(0.0, maximum, 1000.0, percentageMode);
        panel.control.setValue(value);

        QTEST(panel.edit->text(), "text");
        QTEST(panel.edit->styleSheet(), "style");
        QTEST(panel.spin->value(), "spin");
        QTEST(panel.slider->value(), "slider");
        QCOMPARE(panel.absolute.count(), emitted);
        QCOMPARE(panel.percent.count(), emitted);
        if (emitted) {
            QCOMPARE(panel.absolute.at(0).at(0).toDouble(), value);
            QCOMPARE(panel.percent.at(0).at(0).toDouble(), value / maximum * 100.0);
        }
    }

    // Applying an in-range value replaces the red background left by a rejected one with white.
    // The value is shown scaled: 20 with factor 1 as 20.000.
    void valueInRangeRestoresWhiteBackground()
    {
        Panel panel(0.0, 100.0, 1.0, true);
        panel.control.setValue(200.0);
        QCOMPARE(panel.edit->styleSheet(), kRed);
        panel.control.setValue(20.0);
        QCOMPARE(panel.edit->styleSheet(), kWhite);
        QCOMPARE(panel.edit->text(), QString("20.000"));
    }

    void typedValue_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<double>("absolute");
        QTest::addColumn<QString>("text");

        // Typed text is read in display units: 12.5 × 1000 = 12500 raw, and the edit is rewritten
        // as 12.500.
        QTest::newRow("kilovolts") << 0.0 << "12.5" << 1 << 12500.0 << "12.500";
        // Text with no number reads as 0. With minimum 0 that is in range and gets applied; with
        // minimum 1 it is rejected and the text is left as typed.
        QTest::newRow("no number reads as 0") << 0.0 << "abc" << 1 << 0.0 << "0.000";
        QTest::newRow("no number outside range") << 1.0 << "abc" << 0 << 0.0 << "abc";
        // 40.5 kV is 40500 raw, above the 40000 maximum, so nothing is emitted and the text stays
        // as typed.
        QTest::newRow("above range") << 0.0 << "40.5" << 0 << 0.0 << "40.5";
    }
    void typedValue()
    {
        QFETCH(double, minimum);
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        Panel panel(minimum, 40000.0, 1000.0, true);
        panel.type(typed);
        QCOMPARE(panel.absolute.count(), emitted);
        if (emitted)
            QTEST(panel.absolute.at(0).at(0).toDouble(), "absolute");
        QTEST(panel.edit->text(), "text");
    }

    void spinBoxAppliesSinglePrecisionPercent()
    {
        Panel panel(0.0, 40000.0, 1000.0, true);
        // Setting the spin box applies at once, as the count times the single-precision 0.01. 30 ×
        // 0.009999999776482582 × 40000 is about 11999.9997, shown as 12.000.
        panel.spin->setValue(30);
        QCOMPARE(panel.absolute.count(), 1);
        // 30 times the single-precision 0.01, of 40000
        COMPARE_CLOSE(panel.absolute.at(0).at(0).toDouble(), 40000.0 * (30 * double(0.01f)));
        QCOMPARE(panel.edit->text(), QString("12.000"));
        QCOMPARE(panel.spin->value(), 30);
    }

    // Typed digits wait for Return; leaving the box drops them; an arrow step applies at once.
    void spinBoxAppliesOnReturnOrStepOnly()
    {
        Panel panel(0.0, 40000.0, 1000.0, true);
        panel.spin->selectAll();
        QTest::keyClicks(panel.spin, "25");
        QCOMPARE(panel.absolute.count(), 0);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        // A FocusOut event sent straight to the box models leaving it. The unapplied 25 is
        // discarded and the box shows 0% again.
        QApplication::sendEvent(panel.spin, &focusOut);
        QCOMPARE(panel.absolute.count(), 0);
        QCOMPARE(panel.spin->value(), 0);
        QCOMPARE(panel.spin->text(), QString("0%"));
        panel.spin->selectAll();
        QTest::keyClicks(panel.spin, "25");
        QTest::keyClick(panel.spin, Qt::Key_Return);
        QCOMPARE(panel.absolute.count(), 1);
        COMPARE_CLOSE(panel.absolute.at(0).at(0).toDouble(), 40000.0 * (25 * double(0.01f)));
        // Up steps from 25 to 26 and applies immediately, giving the second emission.
        QTest::keyClick(panel.spin, Qt::Key_Up);
        QCOMPARE(panel.absolute.count(), 2);
        QCOMPARE(panel.spin->value(), 26);
    }

    void sliderInput_data()
    {
        QTest::addColumn<bool>("percentageMode");
        QTest::addColumn<double>("sliderValue");
        QTest::addColumn<double>("absolute");
        QTest::addColumn<int>("spin");
        QTest::addColumn<double>("sliderAfter");

        // The slider then holds the percentage unrounded, 40 times the single-precision 0.01.
        QTest::newRow("percentage mode") << true << 40.0 << 40000.0 * (40 * double(0.01f)) << 40
                                         << 40 * double(0.01f) * 100.0;
        // In absolute mode the slider value is raw. 3000 of 40000 is 7.5%, which the spin box
        // shows as 8, and the slider keeps 3000.
        QTest::newRow("absolute mode") << false << 3000.0 << 3000.0 << 8 << 3000.0;
    }
    void sliderInput()
    {
        QFETCH(bool, percentageMode);
        QFETCH(double, sliderValue);
        QFETCH(double, absolute);
        Panel panel(0.0, 40000.0, 1000.0, percentageMode);
        panel.slider->setValue(sliderValue); // as a released drag reports it
        QCOMPARE(panel.absolute.count(), 1);
        COMPARE_CLOSE(panel.absolute.at(0).at(0).toDouble(), absolute);
        QTEST(panel.spin->value(), "spin");
        QTEST(panel.slider->value(), "sliderAfter");
    }

    void sliderScale_data()
    {
        QTest::addColumn<bool>("percentageMode");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("percentage") << true << 0.0 << 100.0;
        QTest::newRow("absolute") << false << -50.0 << 450.0;
    }
    void sliderScale()
    {
        QFETCH(bool, percentageMode);
        Panel panel(-50.0, 450.0, 1.0, percentageMode);
        // Percentage mode scales the slider from 0 to 100 whatever the range. Absolute mode uses
        // the range itself, -50 to 450. In both modes the slider has 100 steps, aligned to step
        // positions.
        QTEST(panel.slider->lowerBound(), "lower");
        QTEST(panel.slider->upperBound(), "upper");
        QCOMPARE(panel.slider->totalSteps(), 100u);
        QVERIFY(panel.slider->stepAlignment());
        QCOMPARE(panel.absolute.count(), 0); // rescaling reports no value
    }

    void rangeWithEqualEndsIsIgnored_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("equal") << 5.0 << 5.0;
        QTest::newRow("equal up to rounding") << 1.0 << 1.0 + 1e-13;
    }
    void rangeWithEqualEndsIsIgnored()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        Panel panel(0.0, 40000.0, 1000.0, false);
        // Both pairs count as equal ends and are ignored, so the slider keeps its 40000 upper
        // bound and 50% still applies 20000.
        panel.control.setRange(minimum, maximum);
        QCOMPARE(panel.slider->upperBound(), 40000.0);
        panel.control.findChild<QPushButton *>("sliderPanelSet_50Button")->click();
        QCOMPARE(panel.absolute.at(0).at(0).toDouble(), 20000.0);
    }

    void unitWithFactorZeroKeepsFactor()
    {
        Panel panel(0.0, 40000.0, 1000.0, true);
        // The unit label changes but the factor 0 is not taken, so 20000 still shows divided by
        // 1000, as 20.000.
        panel.control.setUnit("V", 0.0);
        QCOMPARE(panel.control.findChild<QLabel *>("sliderPanelSetLineEditUnitLabel")->text(),
                 QString("V"));
        panel.control.findChild<QPushButton *>("sliderPanelSet_50Button")->click();
        QCOMPARE(panel.edit->text(), QString("20.000"));
    }

    void form()
    {
        ZolSetValueControl control;
        auto *slider = control.findChild<ZolSlider *>("sliderPanelSetSlider");
        QVERIFY(!slider->isTracking()); // a drag reports its value once, on release
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->handleSize(), QSize(28, 8));
        QVERIFY(slider->hasGroove());
        QVERIFY(!slider->hasTrough());
        QCOMPARE(slider->scaleMaxMajor(), 24);
        auto *spin = control.findChild<QSpinBox *>("sliderPanelSetSpinBox");
        // The spin box has a percent suffix and a maximum of 100, and is fixed at 55 by 20 pixels.
        QCOMPARE(spin->suffix(), QString("%"));
        QCOMPARE(spin->maximum(), 100);
        QCOMPARE(spin->minimumSize(), QSize(55, 20));
        QCOMPARE(spin->maximumSize(), QSize(55, 20));
        auto *box = control.findChild<QGroupBox *>("sliderPanelSetGroupBox");
        QCOMPARE(box->title(), QString("Set Value"));
        control.setGroupTitle("S0");
        QCOMPARE(box->title(), QString("S0"));
        // Fixed in both directions, so layouts give the panel exactly its size hint.
        QCOMPARE(control.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(control.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
};

QTEST_MAIN(TestZolSetValueControl)
#include "tst_zolsetvaluecontrol.moc"
