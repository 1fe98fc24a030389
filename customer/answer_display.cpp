// The control page's receiving side: every received line is read as an answer, the reply of
// a supply without ramps, an acknowledgement or an error reply, and answers move into the
// type values, displays and lamps.
#include "customer/zol_kundenterminal_qt.h"

#include "customer/controlcommands.h"
#include "customer/deviceresponseparser.h"
#include "link/usablenumber.h"

void Zol_Kundenterminal_QT::readControlAnswer(const QString &line)
{
    const DeviceResponseParser::Response response = DeviceResponseParser::parse(line, addressMode);
    switch (response.kind) {
    case DeviceResponseParser::Kind::Answer:
        decodeRegisterValue(response.address, response.registerName, response.valueText,
                            response.value);
        break;
    case DeviceResponseParser::Kind::RampsUnsupported:
        // Disables both ramp groups and shows the labels that explain why.
        form.controlVRampGroupBox->setEnabled(false);
        form.controlIRampGroupBox->setEnabled(false);
        form.controlVRampSupportLabel->show();
        form.controlIRampSupportLabel->show();
        break;
    // An acknowledgement carries no value, so nothing changes.
    case DeviceResponseParser::Kind::Acknowledged:
        break;
    case DeviceResponseParser::Kind::Error:
        // The raw line, not the parsed response, is handed on, and the parser turns it into the
        // message.
        processErrorCode(line);
        break;
    case DeviceResponseParser::Kind::NotFinite:
        // A value that is not finite is reported in the debug view instead of reaching any
        // display.
        form.dbgEdit->append(response.message);
        break;
    }
}

void Zol_Kundenterminal_QT::processErrorCode(const QString &line)
{
    const QString message = DeviceResponseParser::errorMessage(line, addressMode);
    // Lines that the parser gives no message for are dropped.
    if (!message.isEmpty())
        form.dbgEdit->append(message);
}

// The type values are the base of every preset and percentage; they also open the column.
void Zol_Kundenterminal_QT::takeNominalValue(int channel, double value)
{
    // A value outside the scale is reported in red and changes nothing: the text field, stored
    // nominal, slider and group keep their state.
    if (!UsableNumber::fitsScale(value)) {
        form.dbgEdit->append(QStringLiteral("<font color='red'>%1</font>")
                                 .arg(tr("Error: Nominal value out of range: %1").arg(value)));
        return;
    }
    const bool voltage = channel == ControlCommands::Voltage;
    (voltage ? form.controlVTypeValueEdit : form.controlITypeValueEdit)
        ->setText(ControlCommands::valueText(value));
    (voltage ? nominalVoltage : nominalCurrent) = value;
    setupSliderScale(voltage ? form.controlVSlider : form.controlISlider, 0, value);
    (voltage ? form.controlVGroupBox : form.controlIGroupBox)->setEnabled(true);
}

void Zol_Kundenterminal_QT::decodeRegisterValue(int address, const QString &registerName,
                                                const QString & /*valueText*/, double value)
{
    // Answers that the parser's accepts check rejects are dropped before any register is compared.
    if (!DeviceResponseParser::accepts(address, addressMode, deviceAddress))
        return;
    // Names are compared case-sensitively, so "cs0t" would match nothing.
    if (registerName == QLatin1String("CS0T"))
        return takeNominalValue(ControlCommands::Voltage, value);
    if (registerName == QLatin1String("CS1T"))
        return takeNominalValue(ControlCommands::Current, value);

    const std::pair<const char *, QLCDNumber *> displays[] = {
        {"S0", form.controlVSetLcdNumber},       {"S1", form.controlISetLcdNumber},
        {"S0A", form.controlVRampSetLcdNumber},  {"S1A", form.controlIRampSetLcdNumber},
        {"M0", form.controlVMonitorLcdNumber},   {"M1", form.controlIMonitorLcdNumber}};
    // Each display register reaches its LCD through showValue, so deferral applies to all six.
    for (const auto &[name, display] : displays) {
        if (registerName == QLatin1String(name))
            return showValue(display, value);
    }

    if (registerName == QLatin1String("DX")) {
        // X-Stat is on for any positive value; zero and negative values show "X-Stat (+)".
        const bool on = value > 0;
        form.controlStatusXStatCheckBox->setChecked(on);
        form.controlStatusXStatCheckBox->setText(on ? tr("X-Stat (-)") : tr("X-Stat (+)"));
        return;
    }
    // The remote lamp is lit for every value but 1 (local).
    if (registerName == QLatin1String("DLOC"))
        return form.controlStatusOstravelRemoteCheckBox->setChecked(value != 1);

    const std::pair<const char *, QCheckBox *> lamps[] = {
        {"DVR", form.controlStatusVRegCheckBox},
        {"DIR", form.controlStatusIRegCheckBox},
        {"DON", form.controlStatusOnStatusCheckBox},
        {"DSD", form.controlStatusSelDCheckBox},
        {"DSA", form.controlStatusSelACheckBox},
        {"DCAL", form.controlStatusCajCheckBox},
        {"DMAINS", form.controlStatusOstravelMainsCheckBox},
        {"DHWR", form.controlStatusOstravelOutputOnCheckBox}};
    for (const auto &[name, lamp] : lamps) {
        // Lamps light for any positive value, so 0 and negative values turn them off; a register
        // that matches no entry in any table leaves everything unchanged.
        if (registerName == QLatin1String(name))
            return lamp->setChecked(value > 0);
    }
}

void Zol_Kundenterminal_QT::showValue(QLCDNumber *display, double value)
{
    // While deferred, values are stored by display instead of shown, and showDeferredValues draws
    // them later.
    if (displaysDeferred)
        deferredValues.insert(display, value);
    else
        display->display(value);
}

void Zol_Kundenterminal_QT::showDeferredValues()
{
    // Every stored value is drawn, then the store is emptied so the next deferral starts fresh.
    for (auto it = deferredValues.cbegin(); it != deferredValues.cend(); ++it)
        it.key()->display(it.value());
    deferredValues.clear();
}
