#include "widgets/zolsetvaluecontrol.h"

#include "link/usablenumber.h"
#include "ui_zolsetvaluecontrol.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QtMath>

namespace {
// The percentage constants are single-precision values widened to double: the set values the
// devices receive have always carried that rounding, so it is kept (0.1 % of 100 is sent as
// 0.1000000047, not 0.1).
constexpr double kTwentyPercent = double(0.2f);
constexpr double kTenPercent = double(0.1f);
constexpr double kOnePercent = double(0.01f);
constexpr double kTenthPercent = double(0.001f);

const char *const kInRangeStyle = "QLineEdit { background: rgb(255, 255, 255); }";
const char *const kOutOfRangeStyle = "QLineEdit { background: rgb(255, 0, 0); }";

// Rounded in single precision so that 10.00000015 % shows as 10 %, not 11 %.
int ceilPercent(double percent)
{
    return qCeil(double(float(percent)));
}
} // namespace

ZolSetValueControl::ZolSetValueControl(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZolSetValueControlWidget>())
{
    ui->setupUi(this);
    setSliderScale(minimum, maximum);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(ui->sliderPanelSetSlider, &QwtSlider::valueChanged, this,
            &ZolSetValueControl::onSliderValueChanged);
    connect(ui->sliderPanelSet_100Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on100PercentageButtonClicked);
    connect(ui->sliderPanelSet_50Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on50PercentageButtonClicked);
    connect(ui->sliderPanelSet_20Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on20PercentageButtonClicked);
    connect(ui->sliderPanelSet_10Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on10PercentageButtonClicked);
    connect(ui->sliderPanelSet_1Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on1PercentageButtonClicked);
    connect(ui->sliderPanelSet_01Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on01PercentageButtonClicked);
    connect(ui->sliderPanelSet_0Button, &QPushButton::clicked, this,
            &ZolSetValueControl::on0PercentageButtonClicked);
    // A percentage goes out on Return or an arrow step, never per typed digit; typing that
    // was not committed is dropped when the focus leaves (eventFilter). textChanged carries the
    // text with its "%" suffix, as the handler expects.
    ui->sliderPanelSetSpinBox->setKeyboardTracking(false);
    ui->sliderPanelSetSpinBox->installEventFilter(this);
    connect(ui->sliderPanelSetSpinBox, &QSpinBox::textChanged, this,
            &ZolSetValueControl::onSpinBoxValueChanged);
    connect(ui->sliderPanelSetLineEdit, &QLineEdit::returnPressed, this,
            &ZolSetValueControl::onInputTextChanged);
}

ZolSetValueControl::~ZolSetValueControl() = default;

// Leaving the spin box restores the committed percentage before the box would take the typed
// text itself, so losing the focus never sends a value.
bool ZolSetValueControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->sliderPanelSetSpinBox && event->type() == QEvent::FocusOut) {
        const QSignalBlocker blocker(ui->sliderPanelSetSpinBox);
        ui->sliderPanelSetSpinBox->setValue(ui->sliderPanelSetSpinBox->value());
    }
    return QWidget::eventFilter(watched, event);
}

void ZolSetValueControl::enablePercentageMode(bool enable)
{
    percentageMode = enable;
    if (qFuzzyCompare(minimum, maximum))
        return;
    if (percentageMode)
        setSliderScale(0.0, 100.0);
    else
        setSliderScale(minimum, maximum);
}

// A range the slider cannot carry (not finite, or beyond any supply) changes nothing.
void ZolSetValueControl::setRange(double newMinimum, double newMaximum)
{
    if (!UsableNumber::fitsScale(newMinimum) || !UsableNumber::fitsScale(newMaximum)
        || qFuzzyCompare(newMinimum, newMaximum))
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    if (percentageMode)
        setSliderScale(0.0, 100.0);
    else
        setSliderScale(minimum, maximum);
}

void ZolSetValueControl::setUnit(const QString &unit, double newFactor)
{
    if (newFactor != 0.0)
        factor = newFactor;
    ui->sliderPanelSetLineEditUnitLabel->setText(unit);
}

void ZolSetValueControl::setGroupTitle(const QString &title)
{
    ui->sliderPanelSetGroupBox->setTitle(title);
}

void ZolSetValueControl::setValue(double value)
{
    ui->sliderPanelSetLineEdit->setText(QString::number(value, 'g', 6));
    applyAbsoluteValue(value);
}

void ZolSetValueControl::on100PercentageButtonClicked()
{
    applyFraction(1.0);
}

void ZolSetValueControl::on50PercentageButtonClicked()
{
    applyFraction(0.5);
}

void ZolSetValueControl::on20PercentageButtonClicked()
{
    applyFraction(kTwentyPercent);
}

void ZolSetValueControl::on10PercentageButtonClicked()
{
    applyFraction(kTenPercent);
}

void ZolSetValueControl::on1PercentageButtonClicked()
{
    applyFraction(kOnePercent);
}

void ZolSetValueControl::on01PercentageButtonClicked()
{
    applyFraction(kTenthPercent);
}

void ZolSetValueControl::on0PercentageButtonClicked()
{
    applyFraction(0.0);
}

void ZolSetValueControl::onSliderValueChanged(double value)
{
    if (percentageMode)
        applyFraction(value * kOnePercent);
    else
        applyAbsoluteValue(value);
}

void ZolSetValueControl::onSpinBoxValueChanged(const QString &text)
{
    applyFraction(text.chopped(1).toDouble() * kOnePercent);
}

// Text that is no number reads as 0.
void ZolSetValueControl::onInputTextChanged()
{
    applyAbsoluteValue(ui->sliderPanelSetLineEdit->text().toDouble() * factor);
}

// The scale's signals are blocked so that rescaling never reports a value of its own.
void ZolSetValueControl::setSliderScale(double lower, double upper)
{
    const QSignalBlocker blocker(ui->sliderPanelSetSlider);
    ui->sliderPanelSetSlider->setScaleStepSize(qAbs(lower - upper) * 0.1);
    ui->sliderPanelSetSlider->setScale(lower, upper);
    ui->sliderPanelSetSlider->setTotalSteps(100);
    ui->sliderPanelSetSlider->setStepAlignment(true);
}

// A value outside the range only turns the line edit red and reports nothing. The test is
// written so that a value that is no number (NaN) also counts as outside and is never sent.
void ZolSetValueControl::applyAbsoluteValue(double value)
{
    if (!(value >= minimum && value <= maximum)) {
        ui->sliderPanelSetLineEdit->setStyleSheet(kOutOfRangeStyle);
        return;
    }
    ui->sliderPanelSetLineEdit->setStyleSheet(kInRangeStyle);
    const double percent = (value - minimum) / (maximum - minimum) * 100.0;
    showValue(value, percent, percentageMode ? ceilPercent(percent) : value);
}

// Buttons, spin box and slider give fractions within the range, so there is no range check.
void ZolSetValueControl::applyFraction(double fraction)
{
    const double value = (maximum - minimum) * fraction + minimum;
    const double percent = fraction * 100.0;
    showValue(value, percent, percentageMode ? percent : value);
}

// The controls' signals are blocked while they are updated so that they do not feed back.
void ZolSetValueControl::showValue(double absolute, double percent, double sliderValue)
{
    const QSignalBlocker sliderBlocker(ui->sliderPanelSetSlider);
    const QSignalBlocker spinBlocker(ui->sliderPanelSetSpinBox);
    const QSignalBlocker editBlocker(ui->sliderPanelSetLineEdit);
    ui->sliderPanelSetSlider->setValue(sliderValue);
    ui->sliderPanelSetSpinBox->setValue(ceilPercent(percent));
    ui->sliderPanelSetLineEdit->setText(QString::number(absolute / factor, 'f', 3));
    emit absoluteValueChanged(absolute);
    emit percentageValueChanged(percent);
}
