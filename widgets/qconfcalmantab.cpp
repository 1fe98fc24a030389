/*
 * Builds the register page from its generated form, collects the form's widgets into indexed
 * arrays, and turns their contents into command texts. Each builder reads a name edit or a stored
 * command, returns empty when there is nothing to send, and otherwise puts the address prefix
 * before ">name value" or ">name ?". Sliders change through moveSliderTo, whether from a preset
 * button, Return in a value edit or a click beside the handle. The page filters events of the two
 * value edits and the two sliders; the update check boxes install or remove the filter on their
 * sliders.
 */
#include "widgets/qconfcalmantab.h"

#include "link/usablenumber.h"
#include "widgets/qkcheckbox.h"
#include "widgets/qkradiobutton.h"
#include "widgets/wheelfocusfilter.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <qwt_slider.h>

// setupUi must run first: the combo box, the spin box and fillWidgetLists all use the ui pointers
// it sets.
QConfCalmanTab::QConfCalmanTab(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // Item order matches NotationFormats (0 Automatic, 1 Exponential, 2 Fixed), because
    // ConfSetNotationChanged casts the index straight to the enum.
    ui.ConfCalmanNotationComboBox->addItems(
        {tr("Auto"), QStringLiteral("[-]9.9E[+|-]999"), QStringLiteral("[-]9.9")});
    connect(ui.ConfCalmanNotationComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &QConfCalmanTab::ConfSetNotationChanged);
    ui.ConfCalmanPrecisionSpinBox->setRange(0, 10);
    // Six agrees with the precision field's start value; setValue comes before connect, so the
    // slot is not called for it.
    ui.ConfCalmanPrecisionSpinBox->setValue(6);
    connect(ui.ConfCalmanPrecisionSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &QConfCalmanTab::ConfSetPrecisionChanged);
    fillWidgetLists();
    WheelFocusFilter::guardControlsIn(this);

    // One validator, parented to the page, serves all eight numeric edits.
    auto *numbers = new QDoubleValidator(this);
    for (QLineEdit *edit : {ui.ConfSlider1MinEdit, ui.ConfSlider2MinEdit, ui.ConfSlider1MaxEdit,
                            ui.ConfSlider2MaxEdit, ui.ConfSlider1ValueEdit, ui.ConfSlider2ValueEdit,
                            ui.ConfSetCS0TEdit, ui.ConfSetCS1TEdit})
        edit->setValidator(numbers);
    // Key events of the value edits and mouse events of the sliders reach eventFilter from here
    // on.
    for (QObject *watched : std::initializer_list<QObject *>{
             ui.ConfSlider1ValueEdit, ui.ConfSlider2ValueEdit, ui.ConfSlider1, ui.ConfSlider2})
        watched->installEventFilter(this);
    connectPageSlots();
}

QConfCalmanTab::~QConfCalmanTab() = default;

void QConfCalmanTab::fillWidgetLists()
{
    caliRegisterButtons
        = {ui.ConfRegCali1GetButton, ui.ConfRegCali2GetButton, ui.ConfRegCali3GetButton,
           ui.ConfRegCali4GetButton, ui.ConfRegCali5GetButton, ui.ConfRegCali6GetButton,
           ui.ConfRegCali7GetButton, ui.ConfRegCali8GetButton, ui.ConfRegCali9GetButton,
           ui.ConfRegCali10GetButton};
    autoRegisterEdits
        = {ui.ConfRegGet1Edit, ui.ConfRegGet2Edit, ui.ConfRegGet3Edit, ui.ConfRegGet4Edit};
    autoValueEdits
        = {ui.ConfRegSet1Edit, ui.ConfRegSet2Edit, ui.ConfRegSet3Edit, ui.ConfRegSet4Edit};
    autoEnableBoxes = {ui.ConfRegGet1CheckBox, ui.ConfRegGet2CheckBox, ui.ConfRegGet3CheckBox,
                       ui.ConfRegGet4CheckBox};
    statusLeds = {ui.ConfLED1CheckBox, ui.ConfLED2CheckBox, ui.ConfLED3CheckBox,
                  ui.ConfLED4CheckBox, ui.ConfLED5CheckBox, ui.ConfLED6CheckBox};
    monitorRegisterEdits = {ui.ConfMon1RegEdit, ui.ConfMon2RegEdit};
    sliderRegisterEdits = {ui.ConfRegSlider1Edit, ui.ConfRegSlider2Edit};
    monitorValueEdits = {ui.ConfMon1Edit, ui.ConfMon2Edit};
    setRegisterNameEdits = {ui.ConfEditRegSet0, ui.ConfEditRegSet1};
    setRegisterValueEdits = {ui.ConfSetCS0TEdit, ui.ConfSetCS1TEdit};
    setRegisterButtons = {ui.ConfCS0TSetButton, ui.ConfCS1TSetButton};
    addressModeCheckBox = ui.ConfAddrModeCheckBox;
    addressSpinBox = ui.ConfAddrSpinBox;
    // Zero is outside 2 to 36, so setDisplayIntegerBase shows the address in decimal until a base
    // is set.
    addressBase = 0;
    sliderMinEdits = {ui.ConfSlider1MinEdit, ui.ConfSlider2MinEdit};
    sliderMaxEdits = {ui.ConfSlider1MaxEdit, ui.ConfSlider2MaxEdit};
    sliderUpdateBoxes = {ui.ConfUpdate1CheckBox, ui.ConfUpdate2CheckBox};
    sliders = {ui.ConfSlider1, ui.ConfSlider2};
}

void QConfCalmanTab::connectPageSlots()
{
    connect(ui.ConfRescale1Button, &QPushButton::clicked, this,
            &QConfCalmanTab::RescaleSlider1ButtonClicked);
    connect(ui.ConfRescale2Button, &QPushButton::clicked, this,
            &QConfCalmanTab::RescaleSlider2ButtonClicked);
    // Each preset button maps to the slot for one slider and one percentage; those slots only pass
    // index and fraction to presetSlider.
    const std::pair<QPushButton *, void (QConfCalmanTab::*)()> presets[] = {
        {ui.ConfSet0Slider1Button, &QConfCalmanTab::ConfSlider1Set0Clicked},
        {ui.ConfSet1Slider1Button, &QConfCalmanTab::ConfSlider1Set1Clicked},
        {ui.ConfSet10Slider1Button, &QConfCalmanTab::ConfSlider1Set10Clicked},
        {ui.ConfSet50Slider1Button, &QConfCalmanTab::ConfSlider1Set50Clicked},
        {ui.ConfSet100Slider1Button, &QConfCalmanTab::ConfSlider1Set100Clicked},
        {ui.ConfSet0Slider2Button, &QConfCalmanTab::ConfSlider2Set0Clicked},
        {ui.ConfSet1Slider2Button, &QConfCalmanTab::ConfSlider2Set1Clicked},
        {ui.ConfSet10Slider2Button, &QConfCalmanTab::ConfSlider2Set10Clicked},
        {ui.ConfSet50Slider2Button, &QConfCalmanTab::ConfSlider2Set50Clicked},
        {ui.ConfSet100Slider2Button, &QConfCalmanTab::ConfSlider2Set100Clicked},
    };
    for (const auto &preset : presets)
        connect(preset.first, &QPushButton::clicked, this, preset.second);
    connect(ui.ConfUpdate1CheckBox, &QCheckBox::toggled, this,
            &QConfCalmanTab::ConfUpdate1CheckBoxToggled);
    connect(ui.ConfUpdate2CheckBox, &QCheckBox::toggled, this,
            &QConfCalmanTab::ConfUpdate2CheckBoxToggled);
    connect(ui.ConfClearAllFieldsButton, &QPushButton::clicked, this,
            &QConfCalmanTab::ConfClearAllFieldsButtonClicked);
}

// The address goes out in decimal whatever base the spin box shows: the device and the send
// check read the prefix as a decimal number.
QString QConfCalmanTab::addressedCommand(const QString &command) const
{
    return addressPrefix() + command;
}

QString QConfCalmanTab::addressPrefix() const
{
    if (!addressModeCheckBox->isChecked())
        return QString();
    // Example: mode on and value 12 give "#12 ", so ">V ?" goes out as "#12 >V ?".
    return QStringLiteral("#%0 ").arg(addressSpinBox->value());
}

static QString exponentForm(double value)
{
    // Six digits after the point in exponent form: 1.5 gives "1.500000E+00".
    return QString::number(value, 'E', 6);
}

QString QConfCalmanTab::sliderSetCommand(int slider) const
{
    const QString name = sliderRegisterEdits[slider]->text();
    if (name.isEmpty())
        return QString();
    // Example: name "V1" and slider value 2 give ">V1 2.000000E+00", with the address prefix in
    // front while the mode is on.
    return addressedCommand(
        QStringLiteral(">%0 %1").arg(name, exponentForm(sliders[slider]->value())));
}

QString QConfCalmanTab::setRegisterCommand(int row) const
{
    const QString name = setRegisterNameEdits[row]->text();
    if (name.isEmpty())
        return QString();
    // Text that does not parse gives 0, which goes out like a typed zero.
    const double value = setRegisterValueEdits[row]->text().toDouble();
    return addressedCommand(QStringLiteral(">%0 %1").arg(name, exponentForm(value)));
}

static QString query(const QString &name)
{
    return QStringLiteral(">%0 ?").arg(name);
}

QString QConfCalmanTab::autoRegisterQuery(int row) const
{
    const QString name = autoRegisterEdits[row]->text();
    // A row is queried only while its name is set and its check box is on.
    if (name.isEmpty() || !autoEnableBoxes[row]->isChecked())
        return QString();
    return addressedCommand(query(name));
}

QString QConfCalmanTab::statusLedQuery(int led) const
{
    // The LED's own command field names the register, not a text edit.
    const QString command = statusLeds[led]->command;
    return command.isEmpty() ? QString() : addressedCommand(query(command));
}

QString QConfCalmanTab::monitorQuery(int row) const
{
    const QString name = monitorRegisterEdits[row]->text();
    return name.isEmpty() ? QString() : addressedCommand(query(name));
}

void QConfCalmanTab::setDisplayIntegerBase()
{
    const bool valid = addressBase >= 2 && addressBase <= 36;
    addressSpinBox->setDisplayIntegerBase(valid ? addressBase : 10);
}

// Bounds a slider cannot carry (typed or from a register-set file) leave the scale as it is
// and turn their edits red.
void QConfCalmanTab::rescaleSlider(int index)
{
    // An empty or unparsable bound reads as 0.
    const double minimum = sliderMinEdits[index]->text().toDouble();
    const double maximum = sliderMaxEdits[index]->text().toDouble();
    // The red background stays on both edits until a later rescale finds both bounds usable.
    const bool usable = UsableNumber::fitsScale(minimum) && UsableNumber::fitsScale(maximum);
    for (QLineEdit *edit : {sliderMinEdits[index], sliderMaxEdits[index]})
        edit->setStyleSheet(usable ? QString()
                                   : QStringLiteral("QLineEdit { background: rgb(255, 0, 0); }"));
    if (!usable)
        return;
    sliders[index]->setScale(minimum, maximum);
    // Ten scale steps over the range: bounds 0 and 50 give a step of 5.
    sliders[index]->setScaleStepSize((maximum - minimum) * 0.1);
}

void QConfCalmanTab::RescaleSlider1ButtonClicked()
{
    rescaleSlider(0);
}

void QConfCalmanTab::RescaleSlider2ButtonClicked()
{
    rescaleSlider(1);
}

void QConfCalmanTab::moveSliderTo(QwtSlider *slider, double value)
{
    slider->setValue(value);
    // Handlers connected to sliderMoved thus see preset, typed and clicked values as well as
    // drags.
    emit slider->sliderMoved(value);
}

void QConfCalmanTab::ConfSliderSetValue(QwtSlider *slider, int iProzent)
{
    const double minimum = slider->lowerBound();
    const double maximum = slider->upperBound();
    // Example: bounds 0 and 200 with iProzent 25 give 0 + 200 * 25 * 0.01 = 50.
    moveSliderTo(slider, minimum + (maximum - minimum) * iProzent * 0.01);
}

// The end presets take the bounds themselves, so no rounding moves them off the scale.
void QConfCalmanTab::presetSlider(int index, double fraction)
{
    QwtSlider *slider = sliders[index];
    const double minimum = slider->lowerBound();
    const double maximum = slider->upperBound();
    // Example: bounds -10 and 10 with fraction 0.1 give -10 + 20 * 0.1 = -8.
    double value = minimum + (maximum - minimum) * fraction;
    if (fraction == 0.0)
        value = minimum;
    else if (fraction == 1.0)
        value = maximum;
    moveSliderTo(slider, value);
}

void QConfCalmanTab::ConfSlider1Set0Clicked()
{
    presetSlider(0, 0.0);
}
void QConfCalmanTab::ConfSlider1Set1Clicked()
{
    presetSlider(0, 0.01);
}
void QConfCalmanTab::ConfSlider1Set10Clicked()
{
    presetSlider(0, 0.1);
}
void QConfCalmanTab::ConfSlider1Set50Clicked()
{
    presetSlider(0, 0.5);
}
void QConfCalmanTab::ConfSlider1Set100Clicked()
{
    presetSlider(0, 1.0);
}
void QConfCalmanTab::ConfSlider2Set0Clicked()
{
    presetSlider(1, 0.0);
}
void QConfCalmanTab::ConfSlider2Set1Clicked()
{
    presetSlider(1, 0.01);
}
void QConfCalmanTab::ConfSlider2Set10Clicked()
{
    presetSlider(1, 0.1);
}
void QConfCalmanTab::ConfSlider2Set50Clicked()
{
    presetSlider(1, 0.5);
}
void QConfCalmanTab::ConfSlider2Set100Clicked()
{
    presetSlider(1, 1.0);
}

void QConfCalmanTab::ConfUpdate1CheckBoxToggled(bool on)
{
    // With the filter on, presses on the slider are swallowed and clicks beside the handle set the
    // value; without it the slider drags normally.
    if (on)
        ui.ConfSlider1->installEventFilter(this);
    else
        ui.ConfSlider1->removeEventFilter(this);
}

void QConfCalmanTab::ConfUpdate2CheckBoxToggled(bool on)
{
    if (on)
        ui.ConfSlider2->installEventFilter(this);
    else
        ui.ConfSlider2->removeEventFilter(this);
}

void QConfCalmanTab::ConfClearAllFieldsButtonClicked()
{
    // addressBase 0 makes the next setDisplayIntegerBase fall back to decimal.
    addressModeCheckBox->setChecked(false);
    addressSpinBox->setValue(0);
    addressBase = 0;
    for (QKRadioButton *radio : caliRegisterButtons) {
        radio->command.clear();
        radio->setText(QString());
    }
    for (int row = 0; row < 4; ++row) {
        autoRegisterEdits[row]->clear();
        autoValueEdits[row]->clear();
        autoEnableBoxes[row]->setChecked(false);
    }
    for (QKCheckBox *led : statusLeds) {
        led->setChecked(false);
        led->command.clear();
        led->setText(QString());
        // Checked green and unchecked gray, as the ledColor indices go; the style sheet is then
        // rebuilt from them.
        led->colorChecked = 1;
        led->colorUnchecked = 0;
        led->applyLedStyleSheet();
    }
    for (QLineEdit *edit : {ui.ConfMon1RegEdit, ui.ConfMon2RegEdit, ui.ConfMon1Edit,
                            ui.ConfMon2Edit, ui.ConfRegSlider1Edit, ui.ConfRegSlider2Edit})
        edit->clear();
    for (int index = 0; index < 2; ++index) {
        // rescaleSlider applies these bounds through the same check as the button, so the edits'
        // red marking follows its result.
        sliderMinEdits[index]->setText(QStringLiteral("0.0"));
        sliderMaxEdits[index]->setText(QStringLiteral("0.0"));
        sliderUpdateBoxes[index]->setChecked(false);
        rescaleSlider(index);
    }
    // setValue instead of moveSliderTo: the reset emits no sliderMoved here.
    for (QwtSlider *slider : sliders)
        slider->setValue(0.0);
}

void QConfCalmanTab::setNotation(NotationFormats format)
{
    // Automatic and any other index, such as -1 from an emptied combo box, give 'G'.
    switch (format) {
    case Exponential: notationFormat = QLatin1Char('E'); break;
    case Fixed: notationFormat = QLatin1Char('f'); break;
    default: notationFormat = QLatin1Char('G'); break;
    }
}

void QConfCalmanTab::ConfSetNotationChanged(int index)
{
    setNotation(NotationFormats(index));
}

void QConfCalmanTab::ConfSetPrecisionChanged(int value)
{
    precision = value;
}

bool QConfCalmanTab::eventFilter(QObject *watched, QEvent *event)
{
    // Value edits are checked first and a Return consumed there stops the event; any other event
    // of a slider goes to sliderMouseEvent, whose answer decides whether the slider sees it.
    if (returnInValueEdit(watched, event))
        return true;
    for (QwtSlider *slider : sliders) {
        if (watched == slider)
            return sliderMouseEvent(slider, event);
    }
    return QWidget::eventFilter(watched, event);
}

// Return in a value edit moves its slider there, as the user's own change of the value.
bool QConfCalmanTab::returnInValueEdit(QObject *watched, QEvent *event)
{
    // Anything but Return or Enter falls through to the slider check and then to QWidget.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const QLineEdit *edits[] = {ui.ConfSlider1ValueEdit, ui.ConfSlider2ValueEdit};
    for (int index = 0; index < 2; ++index) {
        if (watched == edits[index]) {
            // Text that is no finite number moves nothing.
            if (const auto value = UsableNumber::fromText(edits[index]->text()))
                moveSliderTo(sliders[index], *value);
            // Return is consumed even when the text moves nothing, so the edit never handles it
            // itself.
            return true;
        }
    }
    return false;
}

// While the filter is on, a slider cannot be dragged: a release or double click beside its
// handle sets the value of that height instead.
bool QConfCalmanTab::sliderMouseEvent(QwtSlider *slider, QEvent *event)
{
    switch (event->type()) {
    // Swallowing the press is what keeps the handle from being grabbed and dragged.
    case QEvent::MouseButtonPress: return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: break;
    // Other events, such as moves and paint, reach the slider unchanged.
    default: return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const int x = mouse->pos().x();
    const int handleWidth = slider->handleSize().width();
    const bool trailing = slider->scalePosition() == QwtSlider::TrailingScale;
    // A 5-pixel margin beyond the handle width: with a trailing scale, width 60 and handle width
    // 20, x from 35 on counts.
    const bool onHandleSide
        = trailing ? x >= slider->width() - handleWidth - 5 : x <= handleWidth + 5;
    // Clicks elsewhere are swallowed; a zero height would divide by zero below.
    if (!onHandleSide || slider->height() <= 0)
        return true;
    const int y = mouse->pos().y();
    // Example: height 200 and y 50 give 100 - 25 = 75 percent, and an upper bound of 10 then gives
    // 7.5.
    const int percent = 100 - (y * 100) / slider->height();
    moveSliderTo(slider, slider->upperBound() * percent / 100.0);
    return true;
}
