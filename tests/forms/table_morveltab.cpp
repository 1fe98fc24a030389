// The Morvel page: info bar, status, settings and error-log rows, the four channel panels and
// the analog-output calibration, with their texts and initial states.
#include "formtable.h"

#include <QSize>

using namespace FormTable;

namespace {

// These are five panel prefixes. addStepPads builds one pad per prefix, so adding a prefix adds
// one group box and ten buttons.
const char *const panels[]
    = {"MorvelSetAndMonitorCathode", "MorvelSetAndMonitorHeater", "MorvelSetAndMonitorWehnelt",
       "MorvelSetAndMonitorEmission", "MorvelAnalogOutput"};
// The step sizes are kept as text because they go into both the button names and the labels. They
// run from largest to smallest, which is the order the buttons are appended in.
const char *const steps[] = {"10000", "1000", "100", "10", "1"};

// Names built at run time live as long as the test.
const char *keep(const QString &name)
{
    // This function-local static is created on the first call and kept until program exit. Each
    // call appends a fresh copy even when the same name was kept before, so addStepPads stores its
    // pad name twelve times per panel.
    static QList<QByteArray> names;
    names.append(name.toLatin1());
    // The returned pointer refers to the byte array's heap buffer. That buffer stays in place when
    // later appends grow the list, and it is never released because nothing is ever removed.
    return names.last().constData();
}

// Appends one group box per panel and, inside it, a subtract and an add button for each step: 5 ×
// 5 × 2 = 50 buttons. The cathode panel, for example, gets
// MorvelSetAndMonitorCathodeCalibrateButtonPadGroupBox holding
// MorvelSetAndMonitorCathodeCalibrateSub10000Button labelled "- 10000" and
// MorvelSetAndMonitorCathodeCalibrateAdd10000Button labelled "+ 10000".
void addStepPads(Page &page)
{
    for (const char *panel : panels) {
        const QString pad = QStringLiteral("%1CalibrateButtonPadGroupBox").arg(panel);
        // The pad is listed with no parent name and an empty title, so only its class and its
        // children are described.
        page.objects.push_back({keep(pad), "QGroupBox", nullptr});
        page.texts.push_back({keep(pad), "title", QString()});
        for (const char *step : steps) {
            // false comes first, so within each step the Sub button precedes the Add button in the
            // appended lists.
            for (const bool add : {false, true}) {
                const char *name = keep(
                    QStringLiteral("%1Calibrate%2%3Button").arg(panel, add ? "Add" : "Sub", step));
                // The parent is passed through keep again, which stores another copy of the same
                // pad name.
                page.objects.push_back({name, "QPushButton", keep(pad)});
                page.texts.push_back(
                    {name, "text", QStringLiteral("%1 %2").arg(add ? "+" : "-", step)});
                // Every pad button gets the same two states: no keyboard focus and a 60 × 20
                // minimum size.
                page.states.push_back({name, "focusPolicy", "NoFocus"});
                page.states.push_back({name, "minimumSize", QSize(60, 20)});
            }
        }
    }
}

// Appends, for each of the four set-value channels, seven preset buttons and one percentage spin
// box, 4 × 8 = 32 objects. Button names join the channel and the preset key, so the heater channel
// gives MorvelSetAndMonitorHeaterI_01Button with text "0.1%". Its tooltip and the spin box tooltip
// both take the channel's command text, here "#1 >S1 x".
void addPresets(Page &page)
{
    const std::pair<const char *, const char *> channels[]
        = {{"MorvelSetAndMonitorCathodeV", "#0 >S0 x"},
           {"MorvelSetAndMonitorHeaterI", "#1 >S1 x"},
           {"MorvelSetAndMonitorWehneltV", "#1 >S0 x"},
           {"MorvelSetAndMonitorEmissionI", "#1 >S2 x"}};
    // The first member is the name key, which has no dot, so "01" stands for the 0.1% preset and
    // "0" for 0%.
    const std::pair<const char *, const char *> presets[]
        = {{"100", "100%"}, {"50", "50%"},  {"20", "20%"}, {"10", "10%"},
           {"1", "1%"},     {"01", "0.1%"}, {"0", "0%"}};
    for (const auto &channel : channels) {
        for (const auto &preset : presets) {
            const char *name = keep(QStringLiteral("%1_%2Button").arg(channel.first, preset.first));
            page.objects.push_back({name, "QPushButton", nullptr});
            page.texts.push_back({name, "text", preset.second});
            page.texts.push_back({name, "toolTip", channel.second});
        }
        const char *spin = keep(QStringLiteral("%1_SpinBox").arg(channel.first));
        page.objects.push_back({spin, "QSpinBox", nullptr});
        page.texts.push_back({spin, "suffix", "%"});
        page.texts.push_back({spin, "toolTip", channel.second});
        // Every preset spin box covers 0 to 100, matching the presets from 0% to 100%.
        page.states.push_back({spin, "maximum", 100});
        page.states.push_back({spin, "minimum", 0});
    }
}

// Only these objects are listed by hand; morvelTabPage appends the pad and preset widgets
// afterwards. Several parents, such as MorvelInfoBarCommunicationFrame, are named here without an
// entry of their own.
std::vector<Object> morvelObjects()
{
    return {
        {"MorvelTab", "QWidget", "TabWidget"},
        {"MorvelInfoBar", "QFrame", "MorvelTab"},
        {"MorvelInfoBarCommunicationLabel", "QLabel", "MorvelInfoBarCommunicationFrame"},
        {"MorvelStatusDevice0AccessLevelLabel", "QLabel", "MorvelStatusDevice0AccessLevelFrame"},
        {"MorvelInfoBarTestmodeLabel", "QLabel", "MorvelInfoBarTestmodeFrame"},
        {"MorvelInfoBarCalibrationLabel", "QLabel", "MorvelInfoBarCalibrationFrame"},
        {"MorvelScrollArea", "QScrollArea", "MorvelTab"},
        {"MorvelScrollAreaQWidget", "QWidget", "MorvelScrollArea"},
        {"MorvelStatusDevice0ArcLabelValue", "QLabel", "MorvelStatusDevice0ArcGroupBox"},
        {"MorvelStatusDevice0StatusVakuumCheckBox", "QCheckBox",
         "MorvelStatusDevice0StatusGroupBox"},
        {"MorvelStatusDevice0SupplyVoltage15VLCD", "QLCDNumber",
         "MorvelStatusDevice0VoltageGroupBox"},
        {"MorvelStatusDevice1OPVWehneltLCD", "QLCDNumber", "MorvelStatusDevice1TempGroupBox"},
        {"MorvelStatusOpHours3LabelValue", "QLabel", "MorvelStatusOpHoursGroupBox"},
        {"MorvelStatusSettingsTimerIntervalSlider", "QSlider", "MorvelStatusSettingsGroupBox"},
        {"MorvelStatusDeviceCalibrationButton", "QPushButton", "MorvelStatusDeviceModesGroupBox"},
        {"MorvelNetworkSettingsMacLabelValue", "QLabel", "MorvelNetworkSettingsGroupBox"},
        {"MorvelNetworkSettingsGatewayLineEdit", "QLineEdit", "MorvelNetworkSettingsGroupBox"},
        {"MorvelStatusFactoryDefaultuCAdressSpinBox", "QSpinBox", "MorvelStatusResetGroupBox"},
        {"MorvelStatusFirmwareFlashtoolButton", "QPushButton", "MorvelStatusFirmwareGroupBox"},
        {"MorvelErrorLogOutputTextEdit3", "QTextEdit", "MorvelErrorLogOutputTab3"},
        {"MorvelSetAndMonitorCathodeSliderV", "ZolSlider",
         "MorvelSetAndMonitorCathodeControlSliderPanelVMon"},
        {"MorvelSetAndMonitorCathodeRampBehaviorValueComboBox", "QComboBox",
         "MorvelSetAndMonitorCathodeRampGroupBox"},
        {"MorvelSetAndMonitorCathodeCalibrateSetVGainValueLineEdit", "QLineEdit",
         "MorvelSetAndMonitorCathodeCalibrateSetGroupBox"},
        {"MorvelSetAndMonitorHeaterISlider", "ZolSlider",
         "MorvelSetAndMonitorHeaterControlSliderPanelIMon"},
        {"MorvelSetAndMonitorHeaterCalibrateMonIGainValueLineEdit", "QLineEdit",
         "MorvelSetAndMonitorHeaterCalibrateMonGroupBox"},
        {"MorvelSetAndMonitorWehneltSliderV", "ZolSlider",
         "MorvelSetAndMonitorWehneltControlSliderPanel"},
        {"MorvelSetAndMonitorWehneltCalibrateMonSetVOffsetValueLineEdit", "QLineEdit",
         "MorvelSetAndMonitorWehneltCalibrateMonGroupBox"},
        {"MorvelSetAndMonitorEmissionISlider", "ZolSlider",
         "MorvelSetAndMonitorEmissionControlSliderPanelIMon"},
        {"MorvelSetAndMonitorEmissionSetIActualValueLabel", "QLabel",
         "MorvelSetAndMonitorEmissionStatusSetLayout"},
        {"MorvelAnalogOutputGroupBox", "QGroupBox", "MorvelScrollAreaQWidget"},
        {"MorvelAnalogOutputHeaterIsetGainLineEdit", "QLineEdit", "MorvelAnalogOutputGroupBox"},
        {"MorvelAnalogOutputEmissionIsetLCD", "QLCDNumber", "MorvelAnalogOutputGroupBox"},
    };
}

std::vector<Text> morvelTexts()
{
    // fromUtf8 turns the literal into a single micro-sign character, which is prefixed to two of
    // the texts below; every other text is plain ASCII.
    const QString micro = QString::fromUtf8("\u00b5");
    // The texts keep their exact spelling and spacing, such as the double blank in "#1 >DON1  ?"
    // and the trailing blank of "OPV Wehnelt regulator ". The "-" and "" entries are expected
    // values too.
    return {
        {"MorvelInfoBarCommunicationLabel", "text", "Auto-communication: "},
        {"MorvelStatusDevice0AccessLevelLabel", "text", "-"},
        {"MorvelInfoBarTestmodeLabel", "text", "Testmode"},
        {"MorvelInfoBarCalibrationLabel", "text", "CALI"},
        {"MorvelStatusDevice0ArcGroupBox", "title", "Arc Detection"},
        {"MorvelStatusDevice0ArcLabelValue", "text", "-"},
        {"MorvelStatusDevice0ArcLabelValue", "toolTip", "#0 > ARCALL ?"},
        {"MorvelStatusDevice0ArcResetButton", "toolTip", "#0 >ARC 0"},
        {"MorvelStatusDevice0StatusVakuumLabel", "text", "Vakuum OK"},
        {"MorvelStatusDevice0SupplyVoltage15VLabel", "toolTip", "#0 >M2"},
        {"MorvelStatusDevice0SupplyVoltage15VLCD", "toolTip", "#0 >M2 ?"},
        {"MorvelStatusDevice1OPVWehneltLabel", "text", "OPV Wehnelt regulator "},
        {"MorvelStatusOpHours2Label", "text", "#2"},
        {"MorvelStatusOpHours2LabelValue", "toolTip", "#2 >TIME ?"},
        {"MorvelStatusSettingsStartComCheckBox", "text", "start auto-communication"},
        {"MorvelStatusSettingsTimerIntervalLabelValue", "text", ""},
        {"label_568", "text", "ms"},
        {"MorvelStatusDevice0ServiceLogButton", "text", "Service Login"},
        {"MorvelStatusDeviceCalibrationButton", "toolTip", "#1 >CALI 0/1"},
        {"MorvelStatusSettingsShowInfobarCheckBox", "text", "Hide infobar"},
        {"MorvelStatusSettingsEnableRangeCheck", "toolTip",
         "Check incomming values and print a warning if they are not in range"},
        {"MorvelNetworkSettingsIPButton", "toolTip", "#0 >IP "},
        {"MorvelNetworkSettingsDefaultNetmaskButton", "toolTip", "#0 >CMASK "},
        {"MorvelNetworkSettingsMacLabelValue", "text", "00:00:00:00:00"},
        {"MorvelStatusResetuCButton", "toolTip", "#0 >RES"},
        {"MorvelStatusDevice0SwtichResetHWButton", "text", "Reset Hardware"},
        {"MorvelStatusFirmwareFlashtoolButton", "toolTip", "Open a Flashtool window"},
        {"MorvelErrorLayoutReadErrorLogButton", "text", "Read #x"},
        {"MorvelErrorLayoutDeleteErrorLogButton", "text", "Delete Devicelog #x"},
        {"MorvelSetAndMonitorCathodeGroupBox", "title", "Cathode (#0)"},
        {"MilliAmpereUnitLabel", "text", micro + "A"},
        {"MorvelSetAndMonitorCathodeStatusMicroFlashoverLabel", "text", micro + " flashover"},
        {"MorvelSetAndMonitorCathodeStatusSetVSetLabel", "toolTip", "#0 S0 ?"},
        {"MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton", "text", "KMI OFF"},
        {"MorvelSetAndMonitorCathodeControlONButton", "toolTip", "Cathode ON / OFF (#0 >BON 1/0)"},
        {"MorvelSetAndMonitorCathodeControlToggleCalButton", "text", "calibrate"},
        {"MorvelSetAndMonitorHeaterStatusONSTATCheckBox", "toolTip", "#1 >DON1  ?"},
        {"MorvelSetAndMonitorHeaterRampGradientButton_2", "toolTip", "#1 >S1R ?"},
        {"MorvelSetAndMonitorHeaterCalibrateMonGroupBox", "title", "Monitor (#2)"},
        {"MorvelSetAndMonitorWehneltStatusISetLabel", "text", "Set V Monitor"},
        {"MorvelSetAndMonitorWehneltRampDeltaLabel", "toolTip", "#1 >S0S x"},
        {"MorvelSetAndMonitorEmissionOtherReleaseLabel", "text", "Hot Box\nRelease"},
        {"MorvelSetAndMonitorEmissionRampGradientButton", "toolTip", "#1 >S2R x"},
        {"MorvelAnalogOutputGroupBox", "title", "Calibrate analog output (#3)"},
        {"AmpereUnitLabel_5", "text", "A  "},
        {"AmpereUnitLabel_6", "text", "A"},
        {"MorvelAnalogOutputHeaterVactualOffsetLabel", "text", "Offset"},
        {"MorvelAnalogOutputHeaterVactualOffsetLineEdit", "toolTip", "#3 >CS2OP x"},
        {"MorvelAnalogOutputEmissionIsetGainLineEdit", "toolTip", "#3 >CS7GP x"},
    };
}

// The timer slider runs from 100 to 1000, starts at 250, has a tick every 100 and an inverted
// appearance. maxLength 32767 on the Wehnelt monitor edit is the QLineEdit default, while the
// matching set edit is limited to 50.
std::vector<State> morvelStates()
{
    return {
        {"MorvelStatusSettingsStartComCheckBox", "checked", true},
        {"MorvelStatusSettingsEnableRangeCheck", "checked", false},
        {"MorvelStatusSettingsTimerIntervalSlider", "minimum", 100},
        {"MorvelStatusSettingsTimerIntervalSlider", "maximum", 1000},
        {"MorvelStatusSettingsTimerIntervalSlider", "value", 250},
        {"MorvelStatusSettingsTimerIntervalSlider", "invertedAppearance", true},
        {"MorvelStatusSettingsTimerIntervalSlider", "tickInterval", 100},
        {"MorvelStatusDeviceCalibrationButton", "ownEnabled", false},
        {"MorvelStatusDeviceCalibrationButton", "checkable", true},
        {"MorvelStatusDevice0TestModeButton", "ownEnabled", true},
        {"MorvelStatusResetuCAdressSpinBox", "maximum", 3},
        {"MorvelErrorLogOutputTabWidget", "currentIndex", 0},
        {"MorvelInfoBarCommunicationLabel", "ownEnabled", false},
        {"MorvelAnalogOutputGroupBox", "ownEnabled", false},
        {"MorvelSetAndMonitorCathodeControlToggleCalButton", "ownEnabled", false},
        {"MorvelSetAndMonitorCathodeStatusONSTATCheckBox", "ownEnabled", false},
        {"MorvelSetAndMonitorWehneltCalibrateSetVOffsetValueLineEdit", "maxLength", 50},
        {"MorvelSetAndMonitorWehneltCalibrateMonVOffsetValueLineEdit", "maxLength", 32767},
        {"MorvelSetAndMonitorCathodeRampBehaviorValueComboBox", "maxVisibleItems", 4},
        {"MorvelSetAndMonitorWehneltRampBehaviorValueComboBox", "maxVisibleItems", 5},
        {"MorvelSetAndMonitorCathodeRampBehaviorValueComboBox", "currentIndex", -1},
        {"MorvelSetAndMonitorCathodeSliderV", "tracking", false},
        {"MorvelSetAndMonitorEmissionISlider", "tracking", false},
        {"MorvelScrollArea", "widgetResizable", true},
        {"MorvelNetworkSettingsIPButton", "minimumSize", QSize(50, 20)},
    };
}

Page morvelTabPage()
{
    Page page;
    page.name = "MorvelTab";
    page.objects = morvelObjects();
    page.texts = morvelTexts();
    page.states = morvelStates();
    // The Morvel page is index 6 of TabWidget. Of the error-log tabs, only indices 0 and 3 are
    // described, with the titles "#0" and "#3".
    page.tabs = {
        {"TabWidget", "MorvelTab", 6, "Morvel", nullptr},
        {"MorvelErrorLogOutputTabWidget", "MorvelErrorLogOutputTab0", 0, "#0", nullptr},
        {"MorvelErrorLogOutputTabWidget", "MorvelErrorLogOutputTab3", 3, "#3", nullptr},
    };
    // The cathode ramp combo box gets an empty item list. That fits its currentIndex of -1 in the
    // states, because an empty combo box has no current item.
    page.items = {{"MorvelSetAndMonitorCathodeRampBehaviorValueComboBox", {}}};
    // Both helpers append with push_back, so they must run after the list assignments above; an
    // assignment placed after them would drop the generated entries.
    addStepPads(page);
    addPresets(page);
    return page;
}

} // namespace

// registration sits outside the anonymous namespace, but it is static, so it stays private to this
// file just as the builder functions do.
static const Registration registration(morvelTabPage);
