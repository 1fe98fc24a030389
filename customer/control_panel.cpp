// The control page's sending side: the status poll, its start and pause buttons, and the set
// values of the voltage and current columns from presets, slider, percentage, edits and ramp
// controls. Every command goes out through TransmitMsgAddressed.
#include "customer/zol_kundenterminal_qt.h"

#include "customer/controlcommands.h"
#include "customer/controlpollsequence.h"
#include "link/usablenumber.h"
#include "widgets/wheelfocusfilter.h"

#include <QDoubleValidator>
#include <QSignalBlocker>


// Until the supply has told its type values, the set controls have nothing to be a share of;
// the poll's answers open them (answer_display.cpp).
void Zol_Kundenterminal_QT::initControlPage()
{
    WheelFocusFilter::guardControlsIn(form.controlWidget);
    WheelFocusFilter::guardControlsIn(form.profibusWidget);
    // These displays only show values, so their context menu is switched off.
    for (QLCDNumber *display :
         {form.controlVRampSetLcdNumber, form.controlVMonitorLcdNumber, form.controlVSetLcdNumber,
          form.controlIRampSetLcdNumber, form.controlIMonitorLcdNumber, form.controlISetLcdNumber})
        display->setContextMenuPolicy(Qt::NoContextMenu);
    // The ramp support notes start hidden, and controlPageConnected hides them again on each new
    // link.
    form.controlVRampSupportLabel->hide();
    form.controlIRampSupportLabel->hide();
    // The loop runs over however many items the form gives the box, so every ramp mode gets the
    // same tooltip.
    for (int item = 0; item < form.controlVRampModeComboBox->count(); ++item)
        form.controlVRampModeComboBox->setItemData(
            item,
            tr("Refer to the manual of the device for information about ramp modes",
               "Tooltip item ComboBox voltage ramp"),
            Qt::ToolTipRole);
    for (int item = 0; item < form.controlIRampModeComboBox->count(); ++item)
        form.controlIRampModeComboBox->setItemData(
            item,
            tr("Refer to the manual of the device for information about ramp modes",
               "Tooltip item ComboBox current ramp"),
            Qt::ToolTipRole);
    // Set by name: the policy's enumerator is deprecated in the toolkit's headers.
    for (QComboBox *box : {form.controlVRampModeComboBox, form.controlIRampModeComboBox})
        box->setProperty("sizeAdjustPolicy", QStringLiteral("AdjustToMinimumContentsLength"));
    // One validator, owned by the window, is shared by all six edits; it checks number form only,
    // and the range check happens when a set value is entered.
    auto *numbers = new QDoubleValidator(this);
    for (QLineEdit *edit : {form.controlVTypeValueEdit, form.controlVRampRateEdit,
                            form.controlVChangeSetEdit, form.controlITypeValueEdit,
                            form.controlIRampRateEdit, form.controlIChangeSetEdit})
        edit->setValidator(numbers);
    // Starts in the disconnected state: poll stopped, Start enabled, Pause disabled and both set
    // columns closed.
    controlPageDisconnected();
    // The address box follows addressMode here as well as on each later toggle of the checkbox.
    form.controlDeviceCommunicationAddressSpinBox->setEnabled(addressMode);
}

// A new link may reach a supply with ramps again.
void Zol_Kundenterminal_QT::controlPageConnected()
{
    // Every connect reopens both ramp groups and hides their notes, whatever state the previous
    // link left them in.
    form.controlVRampGroupBox->setEnabled(true);
    form.controlIRampGroupBox->setEnabled(true);
    form.controlVRampSupportLabel->hide();
    form.controlIRampSupportLabel->hide();
}

void Zol_Kundenterminal_QT::controlPageDisconnected()
{
    // Stopping the poll also resets the Start and Pause buttons, so a lost link never leaves Pause
    // enabled.
    onStopDeviceCommunication();
    form.controlVGroupBox->setEnabled(false);
    form.controlIGroupBox->setEnabled(false);
}

// The status row of the chosen command set's lamps: the interface module's for "Classic",
// the product line's otherwise.
void Zol_Kundenterminal_QT::toggleClassicOstravelControl(bool classic)
{
    // The two rows are set to opposite states, so exactly one of them is visible at any time.
    form.controlStatusZemokHorizontalWidget->setVisible(classic);
    form.controlStatusOstravelHorizontalWidget->setVisible(!classic);
}

void Zol_Kundenterminal_QT::connectControlPage()
{
    // Each call adds every connection again, so this must run once, or each click and tick would
    // be handled twice.
    connect(form.controlDeviceCommunicationStartButton, &QToolButton::clicked, this,
            &Zol_Kundenterminal_QT::onStartDeviceCommunication);
    connect(form.controlDeviceCommunicationPauseButton, &QToolButton::clicked, this,
            &Zol_Kundenterminal_QT::onStopDeviceCommunication);
    // The interval is not set here; each timeout sends at most one poll query.
    connect(&commandTimer, &QTimer::timeout, this, &Zol_Kundenterminal_QT::onCommandTimerTimeout);
    // WriteSettings stores addressMode and deviceAddress, so these two handlers are what carry the
    // checkbox and spin box into config.ini.
    connect(form.controlDeviceCommunicationAddressModeCheckBox, &QCheckBox::toggled, this,
            [this](bool on) {
                addressMode = on;
                form.controlDeviceCommunicationAddressSpinBox->setEnabled(on);
            });
    // qOverload picks the int form of valueChanged.
    connect(form.controlDeviceCommunicationAddressSpinBox, qOverload<int>(&QSpinBox::valueChanged),
            this, [this](int address) { deviceAddress = address; });

    connectSendingEdit(form.controlVRampRateEdit,
                       &Zol_Kundenterminal_QT::onVoltageRampRateEditFinished);
    // currentIndexChanged also fires when code changes the index, so a programmatic change of the
    // box sends a ramp mode command too.
    connect(form.controlVRampModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Zol_Kundenterminal_QT::onVoltageRampBehaviorChanged);
    // Every value change sends a set value through sliderReleased; updateSetControls blocks this
    // signal while it moves the slider itself.
    connect(form.controlVSlider, &QwtSlider::valueChanged, this,
            &Zol_Kundenterminal_QT::onVoltageSliderChanged);
    connect(form.controlVSliderPercent0Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onVoltageSetButton0Clicked);
    connect(form.controlVSliderPercent10Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onVoltageSetButton10Clicked);
    connect(form.controlVSliderPercent20Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onVoltageSetButton20Clicked);
    connect(form.controlVSliderPercent50Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onVoltageSetButton50Clicked);
    connect(form.controlVSliderPercent100Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onVoltageSetButton100Clicked);
    connect(form.controlVSliderPercentSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &Zol_Kundenterminal_QT::onVoltageSpinBoxChanged);
    connectSendingEdit(form.controlVChangeSetEdit, &Zol_Kundenterminal_QT::setVoltageFromLineEdit);

    connectSendingEdit(form.controlIRampRateEdit,
                       &Zol_Kundenterminal_QT::onCurrentRampRateEditFinished);
    connect(form.controlIRampModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Zol_Kundenterminal_QT::onCurrentRampBehaviorChanged);
    connect(form.controlISlider, &QwtSlider::valueChanged, this,
            &Zol_Kundenterminal_QT::onCurrentSliderChanged);
    connect(form.controlISliderPercent0Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onCurrentSetButton0Clicked);
    connect(form.controlISliderPercent10Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onCurrentSetButton10Clicked);
    connect(form.controlISliderPercent20Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onCurrentSetButton20Clicked);
    connect(form.controlISliderPercent50Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onCurrentSetButton50Clicked);
    connect(form.controlISliderPercent100Button, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::onCurrentSetButton100Clicked);
    connect(form.controlISliderPercentSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &Zol_Kundenterminal_QT::onCurrentSpinBoxChanged);
    connectSendingEdit(form.controlIChangeSetEdit, &Zol_Kundenterminal_QT::setCurrentFromLineEdit);

    // Typing 50 must not set 5 % on the way: the percentage goes out on Enter or when the
    // box loses focus; each arrow step still sends at once.
    form.controlVSliderPercentSpinBox->setKeyboardTracking(false);
    form.controlISliderPercentSpinBox->setKeyboardTracking(false);
}

// Qt 5 finishes an edit on Return and again when the edit loses focus. Return always sends:
// it is the user's act. A focus loss sends only a text the edit has not sent or been given
// since, so a click elsewhere never repeats an earlier set value.
void Zol_Kundenterminal_QT::connectSendingEdit(QLineEdit *edit,
                                               void (Zol_Kundenterminal_QT::*send)())
{
    // Qt 5 emits returnPressed before the editingFinished of the same Return, so the check below
    // then sees the text that send has just recorded.
    connect(edit, &QLineEdit::returnPressed, this, send);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, send] {
        // An edit never recorded gives an empty string, so its first non-empty text is sent on
        // focus loss. Trace: Return with 12.5 sends it, and updateSetControls records the
        // formatted text; the editingFinished that follows finds the texts equal and sends
        // nothing. A refused value is not recorded, so the focus loss runs the check again and
        // leaves the edit red.
        if (edit->text() != settledEditText.value(edit))
            (this->*send)();
    });
}

void Zol_Kundenterminal_QT::onStartDeviceCommunication()
{
    // Without a link the poll does not start and both buttons keep their state.
    if (!driver.IsConnected()) {
        printErrorMessage(tr("Connect to device first!"));
        return;
    }
    form.controlDeviceCommunicationPauseButton->setEnabled(true);
    form.controlDeviceCommunicationStartButton->setEnabled(false);
    // The timer keeps its configured interval, so the first query goes out one tick after Start.
    commandTimer.start();
}

void Zol_Kundenterminal_QT::onStopDeviceCommunication()
{
    form.controlDeviceCommunicationPauseButton->setEnabled(false);
    form.controlDeviceCommunicationStartButton->setEnabled(true);
    commandTimer.stop();
}

// One query a tick, whatever came back: answers are matched by register name alone.
void Zol_Kundenterminal_QT::onCommandTimerTimeout()
{
    // The sequence is given the current step and the command set; an empty query means nothing
    // goes out on this tick.
    const QString query = ControlPollSequence::tick(commandStep, classicCommandSet);
    if (!query.isEmpty())
        TransmitMsgAddressed(query);
}

Zol_Kundenterminal_QT::SetColumn Zol_Kundenterminal_QT::setColumn(int channel) const
{
    // Any channel other than Voltage gives the current column.
    if (channel == ControlCommands::Voltage)
        return {form.controlVSlider, form.controlVSliderPercentSpinBox, form.controlVChangeSetEdit,
                nominalVoltage};
    return {form.controlISlider, form.controlISliderPercentSpinBox, form.controlIChangeSetEdit,
            nominalCurrent};
}

void Zol_Kundenterminal_QT::updateSetControls(int channel, double value, double percent)
{
    const SetColumn column = setColumn(channel);
    // Without the blockers, moving the slider would call sliderReleased and setting the spin box
    // would call percentChosen, each sending a command again and updating these same controls once
    // more.
    const QSignalBlocker sliderBlocker(column.slider);
    const QSignalBlocker spinBoxBlocker(column.percentSpinBox);
    const QSignalBlocker editBlocker(column.setEdit);
    column.slider->setValue(value);
    // The percentage is converted to the spin box's whole-number range.
    column.percentSpinBox->setValue(ControlCommands::spinBoxPercent(percent));
    column.setEdit->setText(ControlCommands::valueText(value));
    // The formatted text is recorded, so a later focus loss on this edit does not send the same
    // value again.
    settledEditText.insert(column.setEdit, column.setEdit->text());
    // The colour shows the range of the value the edit now holds, not of one refused before.
    checkValueInRange(column.nominal, value, column.setEdit);
}

void Zol_Kundenterminal_QT::updateVoltageControls(double value, double percent)
{
    updateSetControls(ControlCommands::Voltage, value, percent);
}

void Zol_Kundenterminal_QT::updateCurrentControls(double value, double percent)
{
    updateSetControls(ControlCommands::Current, value, percent);
}

void Zol_Kundenterminal_QT::sendSetValue(int channel, double value)
{
    TransmitMsgAddressed(
        ControlCommands::setValue(ControlCommands::Channel(channel), value));
}

void Zol_Kundenterminal_QT::presetClicked(int channel, int percent)
{
    // The percent shown is the preset itself, not one recomputed from the value.
    const double value = ControlCommands::presetValue(setColumn(channel).nominal, percent);
    // The controls are updated before the command goes out; sendSetValue reads nothing from them.
    updateSetControls(channel, value, percent);
    sendSetValue(channel, value);
}

void Zol_Kundenterminal_QT::sliderReleased(int channel, double value)
{
    const double nominal = setColumn(channel).nominal;
    updateSetControls(channel, value, ControlCommands::percentOf(nominal, value));
    sendSetValue(channel, value);
}

void Zol_Kundenterminal_QT::percentChosen(int channel, int percent)
{
    const double nominal = setColumn(channel).nominal;
    // Both expressions scale the percentage by the nominal value: 25 % of 60 gives 15 for the
    // controls and 15 for the command.
    updateSetControls(channel, percent * nominal / 100, percent);
    sendSetValue(channel, percent / 100.0 * nominal);
}

// Only a number within the nominal value's magnitude goes out; a larger one turns the edit
// red and is not sent.
void Zol_Kundenterminal_QT::setValueEntered(int channel)
{
    const SetColumn column = setColumn(channel);
    bool isNumber = false;
    const double value = column.setEdit->text().toDouble(&isNumber);
    // A text that is not a number returns without a colour change; an out-of-range one is turned
    // red by checkValueInRange, and nothing is recorded, so the next focus loss tries again.
    if (!isNumber || !checkValueInRange(column.nominal, value, column.setEdit))
        return;
    // Sent first, then updateSetControls puts the formatted value in the edit and records it as
    // sent.
    sendSetValue(channel, value);
    updateSetControls(channel, value, ControlCommands::percentOf(column.nominal, value));
}

void Zol_Kundenterminal_QT::rampRateEntered(int channel, const QLineEdit *edit)
{
    // Text that UsableNumber refuses sends nothing and leaves the recorded text unchanged.
    const std::optional<double> rate = UsableNumber::fromText(edit->text());
    if (!rate)
        return;
    TransmitMsgAddressed(ControlCommands::rampRate(ControlCommands::Channel(channel), *rate));
    // The raw text is recorded here, unlike the set edits, whose formatted value is recorded.
    settledEditText.insert(edit, edit->text());
}

// The ten preset handlers differ only in channel and percent; each goes through presetClicked.
void Zol_Kundenterminal_QT::onVoltageSetButton100Clicked()
{
    presetClicked(ControlCommands::Voltage, 100);
}

void Zol_Kundenterminal_QT::onVoltageSetButton50Clicked()
{
    presetClicked(ControlCommands::Voltage, 50);
}

void Zol_Kundenterminal_QT::onVoltageSetButton20Clicked()
{
    presetClicked(ControlCommands::Voltage, 20);
}

void Zol_Kundenterminal_QT::onVoltageSetButton10Clicked()
{
    presetClicked(ControlCommands::Voltage, 10);
}

void Zol_Kundenterminal_QT::onVoltageSetButton0Clicked()
{
    presetClicked(ControlCommands::Voltage, 0);
}

void Zol_Kundenterminal_QT::onCurrentSetButton100Clicked()
{
    presetClicked(ControlCommands::Current, 100);
}

void Zol_Kundenterminal_QT::onCurrentSetButton50Clicked()
{
    presetClicked(ControlCommands::Current, 50);
}

void Zol_Kundenterminal_QT::onCurrentSetButton20Clicked()
{
    presetClicked(ControlCommands::Current, 20);
}

void Zol_Kundenterminal_QT::onCurrentSetButton10Clicked()
{
    presetClicked(ControlCommands::Current, 10);
}

void Zol_Kundenterminal_QT::onCurrentSetButton0Clicked()
{
    presetClicked(ControlCommands::Current, 0);
}


// The slider handlers pass the slider's new value on, and the percentage is derived from it inside
// sliderReleased.
void Zol_Kundenterminal_QT::onVoltageSliderChanged(double value)
{
    sliderReleased(ControlCommands::Voltage, value);
}

void Zol_Kundenterminal_QT::onCurrentSliderChanged(double value)
{
    sliderReleased(ControlCommands::Current, value);
}

// With keyboard tracking off, these arrive only on Enter, on focus loss or on an arrow step.
void Zol_Kundenterminal_QT::onVoltageSpinBoxChanged(int percent)
{
    percentChosen(ControlCommands::Voltage, percent);
}

void Zol_Kundenterminal_QT::onCurrentSpinBoxChanged(int percent)
{
    percentChosen(ControlCommands::Current, percent);
}

// These wrappers exist because connectSendingEdit takes a member with no arguments.
void Zol_Kundenterminal_QT::setVoltageFromLineEdit()
{
    setValueEntered(ControlCommands::Voltage);
}

void Zol_Kundenterminal_QT::setCurrentFromLineEdit()
{
    setValueEntered(ControlCommands::Current);
}

// The ramp rate edit is passed on so that its text can be read and recorded.
void Zol_Kundenterminal_QT::onVoltageRampRateEditFinished()
{
    rampRateEntered(ControlCommands::Voltage, form.controlVRampRateEdit);
}

void Zol_Kundenterminal_QT::onCurrentRampRateEditFinished()
{
    rampRateEntered(ControlCommands::Current, form.controlIRampRateEdit);
}

// The items are "0" to "4", so the index is the ramp mode.
void Zol_Kundenterminal_QT::onVoltageRampBehaviorChanged(int index)
{
    // The index goes out unchanged as the mode number.
    TransmitMsgAddressed(ControlCommands::rampMode(ControlCommands::Voltage, index));
}

void Zol_Kundenterminal_QT::onCurrentRampBehaviorChanged(int index)
{
    TransmitMsgAddressed(ControlCommands::rampMode(ControlCommands::Current, index));
}

// Updates the controls without sending anything: 50 % of a nominal 60 gives 30.
void Zol_Kundenterminal_QT::voltageSliderPercentageChanged(double percent)
{
    updateVoltageControls(percent * nominalVoltage * 0.01, percent);
}

void Zol_Kundenterminal_QT::voltageSliderValueChanged(double value)
{
    // The percentage is derived from the value against nominalVoltage; as with the percentage
    // path, nothing is sent.
    updateVoltageControls(value, 100 / nominalVoltage * value);
}

void Zol_Kundenterminal_QT::currentSliderPercentageChanged(double percent)
{
    // Same as the voltage form, but scaled by nominalCurrent.
    updateCurrentControls(percent * nominalCurrent * 0.01, percent);
}

void Zol_Kundenterminal_QT::currentSliderValueChanged(double value)
{
    updateCurrentControls(value, 100 / nominalCurrent * value);
}

void Zol_Kundenterminal_QT::enableVSetControl(bool enabled)
{
    // Opens or closes the whole voltage column; controlPageDisconnected closes it directly as
    // well.
    form.controlVGroupBox->setEnabled(enabled);
}

void Zol_Kundenterminal_QT::enableISetControl(bool enabled)
{
    // Opens or closes the whole current column in the same way.
    form.controlIGroupBox->setEnabled(enabled);
}
