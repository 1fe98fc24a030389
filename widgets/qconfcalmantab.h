#pragma once
// One register page of the Conf tab: the user binds device registers by name to an address
// mode, two sliders, two set-register rows, six status LEDs, ten calibration-register choices,
// four auto-update rows and two monitor rows. The page sends nothing itself: it builds the
// command texts that the Conf tab's timers and buttons send, and holds the fields that the
// Conf tab's answer parser fills and its register-set files save.
#include "ui_qconfcalmantab.h"

#include <QChar>
#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QKCheckBox;
class QKRadioButton;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QwtSlider;

class QConfCalmanTab : public QWidget
{
    Q_OBJECT

public:
    enum NotationFormats { Automatic = 0, Exponential = 1, Fixed = 2 };

    explicit QConfCalmanTab(QWidget *parent = nullptr);
    ~QConfCalmanTab() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The command with "#", the address in decimal and a blank in front while the page's
    // address mode is on; otherwise unchanged.
    virtual QString addressedCommand(const QString &command) const;
    // "#<address> " while the address mode is on, else empty.
    virtual QString addressPrefix() const;

    // Command builders; an empty result means the row has nothing to send.
    QString sliderSetCommand(int slider) const;
    QString setRegisterCommand(int row) const;
    QString autoRegisterQuery(int row) const;
    QString statusLedQuery(int led) const;
    QString monitorQuery(int row) const;

    // Shows the address spin box in addressBase (decimal for a base outside 2 to 36).
    void setDisplayIntegerBase();

    QChar notationFormat = QLatin1Char('G');
    int precision = 6;
    std::array<QKRadioButton *, 10> caliRegisterButtons{};
    std::array<QLineEdit *, 4> autoRegisterEdits{};
    std::array<QLineEdit *, 4> autoValueEdits{};
    std::array<QCheckBox *, 4> autoEnableBoxes{};
    std::array<QKCheckBox *, 6> statusLeds{};
    std::array<QLineEdit *, 2> monitorRegisterEdits{};
    std::array<QLineEdit *, 2> sliderRegisterEdits{};
    std::array<QLineEdit *, 2> monitorValueEdits{};
    std::array<QLineEdit *, 2> setRegisterNameEdits{};
    std::array<QLineEdit *, 2> setRegisterValueEdits{};
    std::array<QPushButton *, 2> setRegisterButtons{};
    QCheckBox *addressModeCheckBox = nullptr;
    QSpinBox *addressSpinBox = nullptr;
    int addressBase = 0;
    std::array<QLineEdit *, 2> sliderMinEdits{};
    std::array<QLineEdit *, 2> sliderMaxEdits{};
    std::array<QCheckBox *, 2> sliderUpdateBoxes{};
    std::array<QwtSlider *, 2> sliders{};
    Ui_QConfCalmanTab ui;

public slots:
    void RescaleSlider1ButtonClicked();
    void RescaleSlider2ButtonClicked();
    void ConfSliderSetValue(QwtSlider *slider, int iProzent);
    void ConfSlider1Set0Clicked();
    void ConfSlider1Set1Clicked();
    void ConfSlider1Set10Clicked();
    void ConfSlider1Set50Clicked();
    void ConfSlider1Set100Clicked();
    void ConfSlider2Set0Clicked();
    void ConfSlider2Set1Clicked();
    void ConfSlider2Set10Clicked();
    void ConfSlider2Set50Clicked();
    void ConfSlider2Set100Clicked();
    void ConfUpdate1CheckBoxToggled(bool on);
    void ConfUpdate2CheckBoxToggled(bool on);
    void ConfClearAllFieldsButtonClicked();
    void setNotation(NotationFormats format);
    void ConfSetNotationChanged(int index);
    void ConfSetPrecisionChanged(int value);

private:
    void fillWidgetLists();
    void connectPageSlots();
    void rescaleSlider(int index);
    // Moves a slider as a drag by the user would: the value, then sliderMoved.
    static void moveSliderTo(QwtSlider *slider, double value);
    void presetSlider(int index, double fraction);
    bool returnInValueEdit(QObject *watched, QEvent *event);
    bool sliderMouseEvent(QwtSlider *slider, QEvent *event);
};
