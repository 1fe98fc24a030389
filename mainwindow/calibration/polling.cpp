// The calibration page's polling: activation, the register groups, the calibration-register
// and monitor-row queries, the free command, the device-activity check and the request
// timings. The poller state and its texts are CCalMan's; these slots read widgets and send.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/deviceactivity.h"
#include "link/lineprotocol.h"
#include "mainwindow/maintab.h"
#include "widgets/kiloscaledraw.h"
#include "widgets/wheelfocusfilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {


const char *const activeText = "<p align=\"center\"><span style=\" font-weight:600; "
                               "background-color:lime; \">Kommunikation<br>ist<br>aktiv</span></p>";
const char *const inactiveRedText = "<p align=\"center\"><span style=\" font-weight:600; "
                                    "background-color:red; \">Kommunikation<br>ist<br>NICHT "
                                    "aktiv</span></p>";
const char *const inactiveWhiteText = "<p align=\"center\"><span style=\" font-weight:600; "
                                      "background-color:white; \">Kommunikation<br>ist<br>NICHT "
                                      "aktiv</span></p>";

} // namespace

// Made once when the window is built; the window's wiring table leaves the page alone.
void Zol_Terminal_QT::connectCalManPage()
{
    WheelFocusFilter::guardControlsIn(ui.calmanTab);
    WheelFocusFilter::guardControlsIn(ui.fileCaliTab);
    WheelFocusFilter::guardControlsIn(ui.manufacturerCaliTab);
    ui.activCalmanCheckBox->hide();
    connect(ui.activCalmanCheckBox, &QCheckBox::toggled, this, &Zol_Terminal_QT::ActivateCalMan);
    connect(ui.calibrationTabWidget, &QTabWidget::currentChanged, this, [this] {
        if (ui.TabWidget->currentIndex() == mainTabIndex(MainTab::Calibration))
            StartCalManCommunication();
    });
    // The box stays ticked over a manual disconnect; the next connect restarts the polling.
    connect(this, &Zol_Terminal_QT::interfaceDisconnected, this, [this] {
        calMan.setPollingActive(false);
        if (fullForm)
            ui.calmanDevIsActivLabel->setText(QLatin1String(inactiveRedText));
    });
    connect(ui.getCalRegButton, &QPushButton::clicked, this, &Zol_Terminal_QT::GetCalRegister);
    connect(ui.addCal1Button, &QPushButton::clicked, this, &Zol_Terminal_QT::SendAddCalReg);
    connect(ui.ccalmanRequestTimingsComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &Zol_Terminal_QT::updateTimerIntervalls);
    connect(ui.ppmM0M1ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { EvaluatePpmMonitor(); });
    // "20,000" and "40,000" ran together on the narrow ppm bar; "20k" and "40k" read.
    auto *ppmScale = new KiloScaleDraw;
    ppmScale->setAlignment(qAsConst(*ui.ppmSliderQWT).scaleDraw()->alignment());
    ui.ppmSliderQWT->setScaleDraw(ppmScale);
    connect(ui.setCalRegEdit, &QLineEdit::textChanged, this, &Zol_Terminal_QT::NegPosValue);
    connectCalManTimers();
    connectSetValuePanels();
    const std::pair<QCheckBox *, void (Zol_Terminal_QT::*)(bool)> switches[] = {
        {ui.b0reg_CheckBox, &Zol_Terminal_QT::SetB0Registry},
        {ui.b1reg_CheckBox, &Zol_Terminal_QT::SetB1Registry},
        {ui.b2reg_CheckBox, &Zol_Terminal_QT::SetB2Registry},
        {ui.bxreg_CheckBox, &Zol_Terminal_QT::SetBXRegistry},
        {ui.bonreg_CheckBox, &Zol_Terminal_QT::SetBONRegistry},
        {ui.Fx_SetCheckBox, &Zol_Terminal_QT::SetFxRegistry},
    };
    // clicked, not toggled: only the user's click writes; an answer that ticks a box does not.
    for (const auto &row : switches)
        connect(row.first, &QCheckBox::clicked, this, row.second);
}

void Zol_Terminal_QT::connectCalManTimers()
{
    const std::pair<QTimer *, void (Zol_Terminal_QT::*)()> timers[] = {
        {&calMan.dRegTimer, &Zol_Terminal_QT::OnTimerDReg},
        {&calMan.mRegTimer, &Zol_Terminal_QT::OnTimerMReg},
        {&calMan.sRegTimer, &Zol_Terminal_QT::OnTimerSReg},
        {&calMan.cRegTimer, &Zol_Terminal_QT::OnTimerCReg},
        {&calMan.bRegTimer, &Zol_Terminal_QT::OnTimerBReg},
        {&calMan.checkDevActivTimer, &Zol_Terminal_QT::OnTimerCheckDevActiv},
        {&calMan.evalDevActivTimer, &Zol_Terminal_QT::OnTimerEvalDevActiv},
        {&calMan.addCalRegTimer, &Zol_Terminal_QT::OnTimerAddCalReg},
    };
    for (const auto &row : timers)
        connect(row.first, &QTimer::timeout, this, row.second);
}

// Polling runs only while the box is ticked; a calibration-list transfer cannot start then.
// A write error is reported by the send path alone, which also unticks the box.
// The list groups come back only when neither the polling nor a calibration transfer runs.
void Zol_Terminal_QT::ActivateCalMan(bool on)
{
    if (on && refuseDuringCalibrationTransfer()) {
        const QSignalBlocker blocker(ui.activCalmanCheckBox);
        ui.activCalmanCheckBox->setChecked(false);
        on = false;
    }
    calMan.setPollingActive(on);
    for (QGroupBox *group : {ui.M_REG_groupBox, ui.MI_REG_groupBox, ui.S_REG_groupBox,
                             ui.CS_REG_groupBox, ui.C_REG_groupBox, ui.B_REG_groupBox,
                             ui.D_REG_groupBox, ui.F_REG_groupBox, ui.CS_REG_SetGetGroupBox})
        group->setEnabled(on);
    const bool groups = !on && !calibrationTransferRunning();
    ui.ZEMOK_ReadGroupBox->setEnabled(groups);
    ui.ZEMOK_WriteGroupBox->setEnabled(groups);
}

void Zol_Terminal_QT::OnTimerDReg()
{
    if (driver.IsConnected())
        TransmitMsg(calMan.nextDQuery());
}

void Zol_Terminal_QT::OnTimerMReg()
{
    if (driver.IsConnected())
        TransmitMsg(calMan.nextMQuery());
}

void Zol_Terminal_QT::OnTimerSReg()
{
    if (driver.IsConnected())
        TransmitMsg(calMan.nextSQuery());
}

void Zol_Terminal_QT::OnTimerBReg()
{
    if (driver.IsConnected())
        TransmitMsg(calMan.nextBQuery());
}

void Zol_Terminal_QT::OnTimerCReg()
{
    if (!driver.IsConnected())
        return;
    TransmitMsg(calMan.nextCsTQuery());
    GetCalRegister();
}

void Zol_Terminal_QT::GetCalRegister()
{
    if (!driver.IsConnected())
        return;
    const std::pair<QRadioButton *, const char *> fixed[] = {
        {ui.cs0op_Button, ">cs0op?"}, {ui.cs0on_Button, ">cs0on?"}, {ui.cs0gp_Button, ">cs0gp?"},
        {ui.cs0gn_Button, ">cs0gn?"}, {ui.cs1op_Button, ">cs1op?"}, {ui.cs1on_Button, ">cs1on?"},
        {ui.cs1gp_Button, ">cs1gp?"}, {ui.cs1gn_Button, ">cs1gn?"}, {ui.cm0o_Button, ">cm0o?"},
        {ui.cm0gp_Button, ">cm0gp?"}, {ui.cm0gn_Button, ">cm0gn?"}, {ui.cm1o_Button, ">cm1o?"},
        {ui.cm1gp_Button, ">cm1gp?"}, {ui.cm1gn_Button, ">cm1gn?"},
    };
    for (const auto &choice : fixed) {
        if (choice.first->isChecked()) {
            TransmitMsg(calMan.withAddress(QLatin1String(choice.second)));
            return;
        }
    }
    for (QKRadioButton *custom : {ui.Custom1Button, ui.Custom2Button, ui.Custom3Button,
                                  ui.Custom4Button, ui.Custom5Button, ui.Custom6Button,
                                  ui.Custom7Button}) {
        if (!custom->isChecked())
            continue;
        const QString query = calMan.withAddress(QStringLiteral(">%1 ?").arg(custom->command));
        if (LineProtocol::isQuery(query))
            TransmitMsg(query);
        return;
    }
}

// Two idle ticks, then rows m0 to m3; a row that is off, or whose text would make more than
// a query, keeps its place in the cycle.
void Zol_Terminal_QT::OnTimerAddCalReg()
{
    if (!driver.IsConnected())
        return;
    const QCheckBox *boxes[] = {ui.m0checkBox, ui.m1checkBox, ui.m2checkBox, ui.m3checkBox};
    const QLineEdit *commands[] = {ui.m0_Edit, ui.m1_Edit, ui.m2_Edit, ui.m3_Edit};
    int &index = calMan.addCalRegIndex;
    QString text;
    if (index >= 2 && index <= 5) {
        if (boxes[index - 2]->isChecked())
            text = calMan.withAddress2(commands[index - 2]->text() + QLatin1Char('?'));
        if (!LineProtocol::isQuery(text))
            text.clear();
    } else if (index != 1) {
        index = 0;
    }
    ++index;
    TransmitMsg(text);
}

void Zol_Terminal_QT::SendAddCalReg()
{
    if (!driver.IsConnected())
        return;
    ui.addResCal1Edit->clear();
    TransmitMsg(CCalMan::prefixAddress(ui.calmanAddrSpinBox->value(), calMan.addressMode,
                                       ui.addCmdCal1Edit->text()));
}

// The activity query reads the page's own address widgets, not the poller's copy.
void Zol_Terminal_QT::OnTimerCheckDevActiv()
{
    if (!driver.IsConnected()) {
        ui.calmanDevIsActivLabel->setText(QLatin1String(inactiveRedText));
        return;
    }
    TransmitMsg(CCalMan::prefixAddress(ui.calmanAddrSpinBox->value(),
                                       ui.calmanAddrModeCheckBox->isChecked(),
                                       QStringLiteral(">CFN?")));
    ++calMan.devActivCount;
}

// Without a link the red text stands: nothing can answer, so "active" would mislead.
void Zol_Terminal_QT::OnTimerEvalDevActiv()
{
    if (!driver.IsConnected()) {
        ui.calmanDevIsActivLabel->setText(QLatin1String(inactiveRedText));
        return;
    }
    const bool white = ui.calmanDevIsActivLabel->text() == QLatin1String(inactiveWhiteText);
    showCalManActivity(DeviceActivity::next(
        calMan.devActivCount, white ? DeviceActivity::InactiveWhite : DeviceActivity::Active));
}

void Zol_Terminal_QT::showCalManActivity(int display)
{
    const char *text = display == DeviceActivity::Active        ? activeText
                       : display == DeviceActivity::InactiveRed ? inactiveRedText
                                                                : inactiveWhiteText;
    ui.calmanDevIsActivLabel->setText(QLatin1String(text));
}

void Zol_Terminal_QT::updateTimerIntervalls()
{
    calMan.setRequestTimings(ui.ccalmanRequestTimingsComboBox->currentText());
}
