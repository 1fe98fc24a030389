#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class ZolSetValueControlWidget;
}

// One device set value: percentage buttons, percent spin box, slider and value line edit kept
// in agreement. It only reports new values; its owner builds and sends the set command.
class ZolSetValueControl : public QWidget
{
    Q_OBJECT
public:
    explicit ZolSetValueControl(QWidget *parent = nullptr);
    ~ZolSetValueControl() override;

    // Percentage mode scales the slider 0..100 % of the range, otherwise minimum..maximum.
    void enablePercentageMode(bool enable);
    // Ends that are equal up to rounding are ignored.
    void setRange(double minimum, double maximum);
    // The line edit shows absolute values divided by factor; a factor of 0 is not taken.
    void setUnit(const QString &unit, double factor);
    void setGroupTitle(const QString &title);
    void setValue(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void absoluteValueChanged(double value);
    void percentageValueChanged(double percent);

private slots:
    void on100PercentageButtonClicked();
    void on50PercentageButtonClicked();
    void on20PercentageButtonClicked();
    void on10PercentageButtonClicked();
    void on1PercentageButtonClicked();
    void on01PercentageButtonClicked();
    void on0PercentageButtonClicked();
    void onSliderValueChanged(double value);
    void onSpinBoxValueChanged(const QString &text);
    void onInputTextChanged();

private:
    void setSliderScale(double lower, double upper);
    void applyAbsoluteValue(double value);
    void applyFraction(double fraction);
    void showValue(double absolute, double percent, double sliderValue);

    std::unique_ptr<Ui::ZolSetValueControlWidget> ui;
    bool percentageMode = true;
    double factor = 1.0;
    double minimum = 0.0;
    double maximum = 100.0;
};
