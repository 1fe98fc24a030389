// The Ostravel tab's set-up and its seven poll groups, which run while the start box is
// ticked, the link is open and the page is shown.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvpollgroups.h"
#include "mainwindow/maintab.h"
#include "mainwindow/viewlinelimits.h"
#include "widgets/wheelfocusfilter.h"

#include <QDoubleValidator>
#include <QRegExpValidator>

namespace {

// The slider colours: a dark slate blue and its shades.
QPalette otvSliderPalette()
{
    // Every palette role is derived from this base colour by darkening or lightening it.
    const QColor base = QColor(QStringLiteral("darkslateblue")).darker(150);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base.darker(150));
    palette.setColor(QPalette::Mid, base.darker(110));
    palette.setColor(QPalette::Light, base.lighter(170));
    palette.setColor(QPalette::Dark, base.darker(170));
    palette.setColor(QPalette::Text, QColor(QStringLiteral("darkslateblue")));
    palette.setColor(QPalette::WindowText, base.darker(200));
    return palette;
}

} // namespace

void Zol_Terminal_QT::InitOtvTab()
{
    WheelFocusFilter::guardControlsIn(ui.ostravelTab);
    // Numbers as the commands write them: a point, never a decimal comma.
    otvDoubleValidator = new QDoubleValidator(this);
    // The C locale makes the validator accept "0.5" and reject "0,5" whatever the system locale.
    otvDoubleValidator->setLocale(QLocale::c());
    for (QLineEdit *edit : {ui.OtvCS0TEdit, ui.OtvCS1TEdit, ui.OtvHIN0S0Edit, ui.OtvHIN0S1Edit,
                            ui.otvS0SetEdit, ui.otvS1SetEdit, ui.OtvVoltageLimitLineEdit,
                            ui.OtvCurrentLimitLineEdit, ui.OtvRampSettingsValueLineEdit})
        edit->setValidator(otvDoubleValidator);
    // The raw pointer comes from get(), so it stays valid only while replyRegExpAddressed holds
    // its object.
    otvAnswerPattern = replyRegExpAddressed.get();
    for (int group = 0; group < OtvPollGroups::GroupCount; ++group) {
        // Each poll group gets its own interval and starts its round at step 0.
        otvTimers[group].setInterval(OtvPollGroups::intervalsMs[group]);
        otvSteps[group] = 0;
    }
    for (ZolSlider *slider : {ui.OtvS0Slider, ui.OtvS1Slider}) {
        slider->setPalette(otvSliderPalette());
        slider->setBorderWidth(1);
    }
    otvMacValidator = new QRegExpValidator(
        QRegExp(QStringLiteral("([0-9A-Fa-f]{2}[:.\\-]){5}([0-9A-Fa-f]{2})")), this);
    ui.OtvMACEdit->setValidator(otvMacValidator);
    otvNetIpRequested = true;
    ui.OtvSetGetCaliValCheckBox->setChecked(true);
    // The handler is called directly because setChecked emits toggled only on a change of state.
    OtvSetGetCaliValToggled(true);
    const QString green = QStringLiteral("QLCDNumber {background: rgba(  0, 255, 0, 1); }");
    for (QKLcdNumber *lcd : {ui.OtvM0LcdNumber, ui.OtvM1LcdNumber}) {
        lcd->setStyleSheet(green);
        lcd->decimals = 5; // the stored format's default digits
    }
    ui.OtvTabWidget->setCurrentIndex(0);
    ui.OtvCaliTabWidget->setCurrentIndex(0);
    // The views keep at most the given number of lines and drop the oldest first.
    ui.OtvAutRXTextEdit->document()->setMaximumBlockCount(ViewLineLimits::AutRecords);
    ui.OtvHistoryTextEdit->document()->setMaximumBlockCount(ViewLineLimits::HistoryLines);
    otvCaliRegisterFills = 0;
    otvBootSerialState = 0;
    otvCListCaptureActive = false;
    ui.OtvRampSettingsRampBehaviorValueComboBox->addItems(
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    toggleLineEditOrLabel(ui.OtvRampSettingsRampGradientLabelValue,
                          ui.OtvRampSettingsValueLineEdit, ui.OtvRampSettingsRampGradientButton,
                          QStringLiteral("Gradient"), QStringLiteral("S0R"), false);
    // The read-back of the address shows what the set field can send.
    ui.OtvCADRSpin->setRange(ui.OtvCADRSetSpin->minimum(), ui.OtvCADRSetSpin->maximum());
    ui.OtvCheckSumComboBox->addItems(
        {QStringLiteral("NONE"), QStringLiteral("2-BYTE"), QStringLiteral("XOR")});
    // No set value goes out before the supply's nominal values have ranged the sliders.
    setOtvSetValueControlsEnabled(0, false);
    setOtvSetValueControlsEnabled(1, false);
    // The connect calls come after the widget set-up, so setCurrentIndex, addItems and setChecked
    // above trigger none of this tab's slots.
    buildOtvAnswerRows();
    connectOtvPolling();
    connectOtvSetValues();
    connectOtvConfiguration();
    connectOtvCalibration();
    connectOtvFirmware();
    connectOtvLoginHistory();
    connectOtvAutRecording();
    connectOtvDigitalIo();
    connectOtvCaliFiles();
}

void Zol_Terminal_QT::connectOtvPolling()
{
    connectChecked(ui.TabWidget, SIGNAL(currentChanged(int)), this,
                   SLOT(checkForChangeToOstravelTab(int)));
    connectChecked(ui.OtvStartComCheckBox, SIGNAL(toggled(bool)), this,
                   SLOT(OtvStartComCheckBoxToggled(bool)));
    connectChecked(this, SIGNAL(interfaceDisconnected()), this,
                   SLOT(OtvOnInterfaceConnectionStateChange()));
    connectChecked(this, SIGNAL(interfaceConnected()), this,
                   SLOT(OtvOnInterfaceConnectionStateChange()));
    // The order must follow the group numbers: slot i is the tick of group i, as the OnTimer
    // functions at the end of this file map them.
    const char *ticks[] = {SLOT(OnTimerOtvStatus()),    SLOT(OnTimerOtvSoll()),
                           SLOT(OnTimerOtvMonitor()),   SLOT(OnTimerOtvDigOutput()),
                           SLOT(OnTimerOtvCaliCS()),    SLOT(OnTimerOtvCaliCM()),
                           SLOT(OnTimerOtvComCali())};
    for (int group = 0; group < OtvPollGroups::GroupCount; ++group)
        connectChecked(&otvTimers[group], SIGNAL(timeout()), this, ticks[group]);
    connectChecked(ui.OtvCheckSumComboBox, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(CheckSumChanged(int)));
}

bool Zol_Terminal_QT::otvPageCurrent() const
{
    return ui.TabWidget->currentIndex() == mainTabIndex(MainTab::Ostravel);
}

// The four status-side groups start their round afresh; the calibration and configuration
// groups go on where they stopped.
void Zol_Terminal_QT::stopOtvPolling()
{
    for (int group : {OtvPollGroups::Status, OtvPollGroups::SetValues, OtvPollGroups::Monitor,
                      OtvPollGroups::DigOutputs})
        otvSteps[group] = 0;
    for (QTimer &timer : otvTimers)
        timer.stop();
    // The icon box mirrors whether the timers run.
    ui.OtvStartComIconCheckBox->setChecked(false);
}

void Zol_Terminal_QT::OtvStartComCheckBoxToggled(bool on)
{
    // Every start begins by stopping all timers. So a box that is off, or a closed link, leaves
    // nothing running, and a restart begins each group's interval afresh.
    stopOtvPolling();
    if (!on || !driver.IsConnected())
        return;
    for (QTimer &timer : otvTimers)
        timer.start();
    ui.OtvStartComIconCheckBox->setChecked(true);
}

void Zol_Terminal_QT::checkForChangeToOstravelTab(int index)
{
    // Leaving the Ostravel main tab stops polling. Coming back resumes it only if the start box is
    // ticked.
    if (index == mainTabIndex(MainTab::Ostravel))
        OtvStartComCheckBoxToggled(ui.OtvStartComCheckBox->isChecked());
    else
        stopOtvPolling();
}

void Zol_Terminal_QT::OtvOnInterfaceConnectionStateChange()
{
    // Both connect and disconnect run this. Polling may resume only with the link open and the
    // Ostravel tab shown; the start box then decides.
    if (driver.IsConnected() && otvPageCurrent())
        OtvStartComCheckBoxToggled(ui.OtvStartComCheckBox->isChecked());
    else
        stopOtvPolling();
}

void Zol_Terminal_QT::otvPollTick(int group)
{
    // "SERVICE" in the access field selects the query list for the service login.
    const bool service = ui.OtvActAccessEdit->text().contains(QLatin1String("SERVICE"));
    // The group's step counter goes to OtvPollGroups::tick with that list. An empty query sends
    // nothing on this tick.
    const QString query = OtvPollGroups::tick(
        otvSteps[group], OtvPollGroups::queries(OtvPollGroups::Group(group), service));
    if (!query.isEmpty())
        TransmitMsg(query);
}

void Zol_Terminal_QT::OnTimerOtvStatus() { otvPollTick(OtvPollGroups::Status); }
void Zol_Terminal_QT::OnTimerOtvSoll() { otvPollTick(OtvPollGroups::SetValues); }
void Zol_Terminal_QT::OnTimerOtvMonitor() { otvPollTick(OtvPollGroups::Monitor); }
void Zol_Terminal_QT::OnTimerOtvDigOutput() { otvPollTick(OtvPollGroups::DigOutputs); }
void Zol_Terminal_QT::OnTimerOtvCaliCS() { otvPollTick(OtvPollGroups::CaliCS); }
void Zol_Terminal_QT::OnTimerOtvCaliCM() { otvPollTick(OtvPollGroups::CaliCM); }
void Zol_Terminal_QT::OnTimerOtvComCali() { otvPollTick(OtvPollGroups::ComCali); }
