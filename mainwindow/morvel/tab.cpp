// Morvel tab: the set-up run once by the window's constructor.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelchannel.h"
#include "mainwindow/morvel/morvelspinboxguard.h"
#include "widgets/wheelfocusfilter.h"

#include <QSignalBlocker>

void Zol_Terminal_QT::morvel_initTab()
{
    WheelFocusFilter::guardControlsIn(ui.MorvelTab);
    morvelSetUpChannels();
    // The sliders start on their channels' scales, not on the form's 0..100.
    setSliderScaleAll(ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox->isChecked());
    morvelSetUpCalibration();
    morvelBuildAnswerRows();
    morvelSetUpFlashWindow();
}

// The ramp behaviours the supply knows are offered by their numbers; the spin boxes send on
// Return or an arrow step only.
void Zol_Terminal_QT::morvelSetUpChannels()
{
    QComboBox *behaviours[] = {ui.MorvelSetAndMonitorCathodeRampBehaviorValueComboBox,
                               ui.MorvelSetAndMonitorWehneltRampBehaviorValueComboBox,
                               ui.MorvelSetAndMonitorHeaterRampBehaviorValueComboBox_2,
                               ui.MorvelSetAndMonitorEmissionRampBehaviorValueComboBox};
    for (QComboBox *box : behaviours) {
        const QSignalBlocker blocker(box);
        box->addItems(
            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        box->setCurrentIndex(-1);
    }
    auto *spinBoxGuard = new MorvelSpinBoxGuard(this);
    for (int channel : {MorvelChannel::Cathode, MorvelChannel::Wehnelt, MorvelChannel::Heater,
                        MorvelChannel::Emission})
        spinBoxGuard->guard(morvelPanel(channel).spinBox);
}
