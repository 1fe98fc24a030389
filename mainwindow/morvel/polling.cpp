// Morvel tab: the six poll timers, their start conditions and the interval rule.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelpollplan.h"
#include "mainwindow/maintab.h"

namespace {
// Stylesheets of the communication label in the info bar: green with black text while the poll
// timers run, gray with white text once they are stopped.
const QString onStyle = QStringLiteral("QLabel { background-color : green; color : black; }");
const QString offStyle = QStringLiteral("QLabel { background-color : gray; color : white; }");
// Start order and stop order of the poll timers.
const int startOrder[]
    = {MorvelPollPlan::Status, MorvelPollPlan::Soll,       MorvelPollPlan::Monitor,
       MorvelPollPlan::Cali,   MorvelPollPlan::StatusFast, MorvelPollPlan::AnalogOut};
// Names the same six timers as startOrder, but StatusFast is stopped before Cali while it is
// started after it.
const int stopOrder[]
    = {MorvelPollPlan::Status,     MorvelPollPlan::Soll, MorvelPollPlan::Monitor,
       MorvelPollPlan::StatusFast, MorvelPollPlan::Cali, MorvelPollPlan::AnalogOut};
} // namespace

bool Zol_Terminal_QT::morvelTabShown() const
{
    return ui.TabWidget->currentIndex() == mainTabIndex(MainTab::Morvel);
}

// A true start is only a request: the timers run only if the Morvel tab is shown, the
// start-communication box is checked, the driver is connected and the flash tool is not open. Any
// other case, start=true included, stops all six timers in stopOrder and shows OFF, so callers may
// pass their own guess and leave the decision to this method.
void Zol_Terminal_QT::initiateMorvelTimer(bool start)
{
    const bool run = start && morvelTabShown()
                     && ui.MorvelStatusSettingsStartComCheckBox->isChecked() && driver.IsConnected()
                     && !morvelFlashtoolVisible;
    if (run) {
        // The slider's interval is read only on the first start; after that the timers keep
        // whatever setMorvelTimerInterval last applied.
        if (!morvelTimerIntervalSet)
            setMorvelTimerInterval(ui.MorvelStatusSettingsTimerIntervalSlider->value());
        for (int timer : startOrder)
            morvelTimers[timer].start();
        ui.MorvelInfoBarCommunicationLabel->setText(QStringLiteral("Communication: ON"));
        ui.MorvelInfoBarCommunicationLabel->setStyleSheet(onStyle);
        return;
    }
    for (int timer : stopOrder)
        morvelTimers[timer].stop();
    ui.MorvelInfoBarCommunicationLabel->setText(QStringLiteral("Communication: OFF"));
    ui.MorvelInfoBarCommunicationLabel->setStyleSheet(offStyle);
}

// Every poll timer gets the base interval times its MorvelPollPlan factor, so a base of 250 ms and
// a factor of 4 give 1000 ms. A base below 100 (100 itself passes) is logged and replaced by
// morvelDefaultTimerInterval; the interval actually applied is returned.
int Zol_Terminal_QT::setMorvelTimerInterval(int interval)
{
    if (interval < 100) {
        ui.dbgEdit->append(
            tr("Value for timer init was not greater than 100, fallback to default: %1 ms")
                .arg(morvelDefaultTimerInterval));
        interval = morvelDefaultTimerInterval;
    }
    for (int timer : startOrder)
        morvelTimers[timer].setInterval(
            interval * MorvelPollPlan::intervalFactor(MorvelPollPlan::Timer(timer)));
    morvelTimerIntervalSet = true;
    return interval;
}

// Shows the interval that took effect: with 50 the default is applied and written to the slider
// and its label. The slider is blocked so that its valueChanged does not run
// setMorvelTimerInterval and the label's setNum a second time.
void Zol_Terminal_QT::setMorvelTimerIntervalUI(int interval)
{
    const int applied = setMorvelTimerInterval(interval);
    const QSignalBlocker blocker(ui.MorvelStatusSettingsTimerIntervalSlider);
    ui.MorvelStatusSettingsTimerIntervalSlider->setValue(applied);
    ui.MorvelStatusSettingsTimerIntervalLabelValue->setNum(applied);
}

// Any state but Unchecked, PartiallyChecked included, asks for a start.
void Zol_Terminal_QT::tabCheckBoxStateChanged(int state)
{
    initiateMorvelTimer(state != Qt::Unchecked);
}

void Zol_Terminal_QT::onInterfaceConnectionStateChange()
{
    initiateMorvelTimer(driver.IsConnected()
                        && ui.MorvelStatusSettingsStartComCheckBox->isChecked());
}

void Zol_Terminal_QT::checkForChangeToMorvelTab(int index)
{
    initiateMorvelTimer(index == mainTabIndex(MainTab::Morvel));
}

void Zol_Terminal_QT::OnTimerMorvelStatus()
{
    morvelPollTick(MorvelPollPlan::Status);
}
void Zol_Terminal_QT::OnTimerMorvelStatusFast()
{
    morvelPollTick(MorvelPollPlan::StatusFast);
}
void Zol_Terminal_QT::OnTimerMorvelSoll()
{
    morvelPollTick(MorvelPollPlan::Soll);
}
void Zol_Terminal_QT::OnTimerMorvelMonitor()
{
    morvelPollTick(MorvelPollPlan::Monitor);
}
void Zol_Terminal_QT::OnTimerMorvelCali()
{
    morvelPollTick(MorvelPollPlan::Cali);
}
void Zol_Terminal_QT::OnTimerMorvelAnalogOut()
{
    morvelPollTick(MorvelPollPlan::AnalogOut);
}

// Each tick takes this timer's next step from MorvelPollPlan::advance, bounded by its step count,
// and sends that step's queries as addressed queries; step 0 and skipped steps send nothing.
void Zol_Terminal_QT::morvelPollTick(int timer)
{
    const auto which = MorvelPollPlan::Timer(timer);
    const int step
        = MorvelPollPlan::advance(morvelPollSteps[timer], MorvelPollPlan::stepCount(which));
    if (step == 0 || morvelPollStepSkipped(timer, step))
        return;
    // The cathode voltage range selects the calibration offset handed to the plan's queries.
    const int caliIndex = vRangeToCaliOffset(morvelCathodeVRange);
    for (const MorvelQuery &query : MorvelPollPlan::queries(which, step, caliIndex))
        TransmitMsg(formatAddressedQuery(query.address, query.registerName));
}

// Calibration polls wait for a known range and for their group on screen; the analog-output
// calibration registers are read while that panel is in use (calibration mode).
bool Zol_Terminal_QT::morvelPollStepSkipped(int timer, int step) const
{
    const bool noRange = morvelCathodeVRange == RangeNoValue;
    // AnalogOut steps 1 to 3 are always sent; from step 4 on they wait for a known range and an
    // enabled analog-output group.
    if (timer == MorvelPollPlan::AnalogOut)
        return step >= 4 && (noRange || !ui.MorvelAnalogOutputGroupBox->isEnabled());
    if (timer != MorvelPollPlan::Cali)
        return false;
    // Cali step n reads groups[n - 1]: step 1 cathode, 2 heater, 3 Wehnelt, 4 emission, so a
    // hidden heater group skips step 2. morvelPollTick calls this only for steps other than 0, and
    // Cali steps must stay within 1 to 4.
    const QWidget *groups[] = {ui.MorvelSetAndMonitorCathodeCalibrateGroupBox,
                               ui.MorvelSetAndMonitorHeaterGroupBoxCalibrate,
                               ui.MorvelSetAndMonitorWehneltCalibrateGroupBox,
                               ui.MorvelSetAndMonitorEmissionCalibrateGroupBox};
    return noRange || groups[step - 1]->isHidden();
}
