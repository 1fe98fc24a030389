// The hex frame tester sub-page of the calibration tab: H0 frame fields, H1 frame view,
// set-value sliders, status lamps, output bits and the request timer.
#include "formtable.h"

using namespace FormTable;

// Each entry gives an object name, its class name and the name of its parent, so htS1_01Button and
// htSetS1Value both sit under groupBox_57. Class names such as ZolSlider and QKLcdNumber are
// written exactly as the form names them.
static std::vector<Object> hexTesterObjects()
{
    return {
        {"zemokHexTab", "QWidget", "calibrationTabWidget"},
        {"htM0LcdNumber", "QKLcdNumber", "groupBox_61"},
        {"htAddrSpinBox", "QSpinBox", "groupBox_59"},
        {"htCS0TEdit", "QLineEdit", "groupBox_60"},
        {"htS0Slider", "ZolSlider", "groupBox_57"},
        {"htS1_01Button", "QPushButton", "groupBox_57"},
        {"htSetS1Value", "QLineEdit", "groupBox_57"},
        {"htIREGCheckBox", "QCheckBox", "groupBox_62"},
        {"htCASMCheckBox", "QCheckBox", "groupBox_62"},
        {"htB2ONButton", "QPushButton", "groupBox_62"},
        {"htGetBXCheckBox", "QCheckBox", "groupBox_62"},
        {"htH0RQIntervalSpinBox", "QSpinBox", "groupBox_63"},
        {"htH1RequestEnabCheckBox", "QCheckBox", "groupBox_63"},
        {"htH0InputEdit", "QLineEdit", "groupBox_54"},
        {"htSendButton", "QPushButton", "groupBox_54"},
        {"htRamp1TypValDblSpinBox", "QDoubleSpinBox", "groupBox_54"},
        {"htH1OutputEdit", "QLineEdit", "groupBox_55"},
        {"htH1SYNCSpinBox", "QSpinBox", "groupBox_55"},
        {"textBrowser", "QTextBrowser", "groupBox_64"},
    };
}

// Each entry is object, property, expected value. The values are literal, including the leading
// blank of " (0=pos 1=neg)", the double blank in "Ramp  value" and the embedded line breaks, so
// editing whitespace changes the expected text. An object used here need not be in the object
// list, as htAutoSendCheckBox shows.
static std::vector<Text> hexTesterTexts()
{
    return {
        {"htH1RequestEnabCheckBox", "text", "Start/stop request timer"},
        {"label_379", "text", "Interval: "},
        {"htAutoSendCheckBox", "text", "auto send"},
        {"htH0S0VorzeichenCheck", "text", " (0=pos 1=neg)"},
        {"label_380", "text", "Ramp  value 0 >S0R:\n(0 - CS0T)"},
        {"htH0S0RSpinBox", "toolTip",
         "Sollwert 0 Rampensteilheit, unsigned integer,\n0...65535 entspricht 0... "
         "1xTypenwert pro Sekunde, >S0R wird gesetzt\n"},
        {"htH1VMonPosCheck", "text", "V Mon pos"},
        {"htH1CMonPosCheckPB", "text", "C Mon pos"},
        {"htCS0TEdit", "text", "650"},
        {"htCS1TEdit", "text", "0.2"},
        {"htSetCSXTButton", "text", "set"},
        {"htS0_01Button", "text", "0.1%"},
        {"label_368", "text", "ENTER"},
        {"htGetBONCheckBox", "text", "Unit ON (>B0N)"},
        {"htGetCASMCheckBox", "text", "0: Timeout 5 sec\n1: Timeout 500ms (CASM)"},
        {"htCASMCheckBox", "text", "0: Timeout 5 sec\n1: Timeout 500ms\n(CASM)"},
        {"label_376", "text", "Status bits (write enable)"},
        {"htB0OFFButton", "text", "OFF"},
        {"htB0ONButton", "text", "ON"},
        {"label_378", "text", "Kurze Hilfe"},
    };
}

// Each value carries the property's type: integers for ranges and sizes, booleans for flags,
// doubles for the slider bound and the single step, and enum names as strings such as "Flat".
// htAutoSendCheckBox starts checked while htSendButton starts with ownEnabled false, which is the
// pairing the Disables connection below ties together.
static std::vector<State> hexTesterStates()
{
    return {
        {"htM0LcdNumber", "digitCount", 10},
        {"htM0LcdNumber", "segmentStyle", "Flat"},
        {"htAddrSpinBox", "maximum", 127},
        {"htAddrModeCheckBox", "checked", false},
        {"htS0Slider", "upperBound", 0.0},
        {"htH0RQIntervalSpinBox", "minimum", 100},
        {"htH0RQIntervalSpinBox", "maximum", 65535},
        {"htH0RQIntervalSpinBox", "value", 1000},
        {"htH1RequestEnabCheckBox", "checked", false},
        {"htAutoSendCheckBox", "checked", true},
        {"htSendButton", "ownEnabled", false},
        {"htH0SYNCSpinBox", "displayIntegerBase", 16},
        {"htH0SYNCSpinBox", "maximum", 255},
        {"htH0S0BSpinBox", "maximum", 4},
        {"htRamp0TypValDblSpinBox", "decimals", 8},
        {"htRamp1TypValDblSpinBox", "singleStep", 0.001},
        {"htH1M0Spin", "readOnly", true},
        {"htH1OutputEdit", "readOnly", true},
        {"lineEdit_7", "maximumWidth", 32},
        {"htBONCheckBox", "maximumHeight", 0},
        {"htGetBONCheckBox", "ownEnabled", false},
        {"htSELDCheckBox", "ownEnabled", false},
    };
}

static Page hexTesterPage()
{
    Page page;
    page.name = "zemokHexTab";
    page.objects = hexTesterObjects();
    page.texts = hexTesterTexts();
    // Tab entry: tab widget, page, index 4, title, and nullptr where no tab icon is given.
    page.tabs = {{"calibrationTabWidget", "zemokHexTab", 4, "HEX Tester", nullptr}};
    // The paths start with ":/", the Qt resource prefix, so the images are looked up in
    // compiled-in resources and not on disk.
    page.icons = {
        {"htBONOFFButton", ":/images/images/icon_OFF_rund.png"},
        {"htB2ONButton", ":/images/images/icon_ON_rund.png"},
    };
    page.states = hexTesterStates();
    // The entry is sender, receiver, effect: htAutoSendCheckBox acts on htSendButton with
    // Effect::Disables.
    page.connections = {{"htAutoSendCheckBox", "htSendButton", Effect::Disables}};
    return page;
}

// This is a file-scope static constructed during static initialization with the page builder, so
// hexTesterPage is handed over before main runs. Being static, the name registration stays private
// to this file, so every table file can reuse it.
static const Registration registration(hexTesterPage);
