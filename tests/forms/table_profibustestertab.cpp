// The PROFIBUS tester page: the frame strip, the PB Terminal and Profibus Tester sub-pages
// with the beam-supply panel, and the designer connections that keep the two in step.
#include "formtable.h"

#include <QSize>

using namespace FormTable;

// The first entries are the frame strip, with H0_InputEdit_global and H1_OutputEdit_global under
// groupBox1, and the sub-tab widget with its two pages. The rest are widgets of both sub-pages,
// each under its group box.
static std::vector<Object> profibusObjects()
{
    return {
        {"tabProfibustester", "QWidget", "TabWidget"},
        {"H0_InputEdit_global", "QLineEdit", "groupBox1"},
        {"H1_OutputEdit_global", "QLineEdit", "groupBox1"},
        {"PBTabWidget", "QTabWidget", "tabProfibustester"},
        {"profibusTerminalTab", "QWidget", "PBTabWidget"},
        {"profibusTesterTab", "QWidget", "PBTabWidget"},
        {"H0_InputEdit", "QLineEdit", "groupBox_18"},
        {"H0_S0Spin", "QSpinBox", "groupBox_18"},
        {"H0_S0VorzeichenCheck", "QCheckBox", "groupBox_18"},
        {"H0_S1BSpinBox", "QSpinBox", "groupBox_18"},
        {"H0_SYNCSpinBox", "QSpinBox", "groupBox_18"},
        {"PBSendButton", "QPushButton", "groupBox_18"},
        {"H1_OutputEdit", "QLineEdit", "groupBox_19"},
        {"H1_M1Spin", "QSpinBox", "groupBox_19"},
        {"H1_IREGCheckBox", "QCheckBox", "groupBox_19"},
        {"proPtr_enabledCheckbox", "QCheckBox", "groupBox_72"},
        {"proPtr_UmonBeam", "QLineEdit", "groupBox_72"},
        {"proPtr_syncByte", "QLineEdit", "groupBox_72"},
        {"H1_M0Dial", "QwtDial", "groupBox_25"},
        {"H1_M1Dial", "QwtDial", "groupBox_25"},
        {"URamp4Button", "QPushButton", "groupBox_26"},
        {"PBRampISpinBox", "QSpinBox", "groupBox_26"},
        {"XSwitchPBCheckBox", "QCheckBox", "groupBox2"},
        {"H0_B2CheckBox_2", "QCheckBox", "groupBox2"},
        {"H1_ERRSpinBox_2", "QSpinBox", "groupBox_27"},
        {"H0_CS0TEdit", "QLineEdit", "groupBox3"},
        {"H0_S0Slider", "ZolSlider", "groupBox_17"},
        {"H0_S1_m100_Button", "QPushButton", "groupBox_17"},
        {"adrSlavePBSpinBox", "QSpinBox", "groupBox_32"},
        {"adrPBCheckBox", "QCheckBox", "groupBox_32"},
        {"connectPBButton", "QPushButton", "groupBox_32"},
    };
}

// Only label_540 is built with fromUtf8, because of its umlaut. The padding blanks in the two
// unipolar texts and the trailing blank in the IRamp4Button tooltip are part of the expected
// values. H1_VMonPosCheck expects "V Mon neg", as written.
static std::vector<Text> profibusTexts()
{
    return {
        {"lineEdit_2", "text", ">H0"},
        {"lineEdit_5", "text", ">H1"},
        {"label_121", "text", "S1 >S1B:"},
        {"label_120", "text", "Behave of S0 >S0B:"},
        {"H0_S0VorzeichenCheck", "text", " (0=pos 1=neg)"},
        {"H0_S1VorzeichenCheck", "text", "(0=pos 1=neg)"},
        {"H0_BONCheckBox", "text", "Unit ON (>B0N)"},
        {"H0_CASM3CheckBox", "text", "0: >CASM 3 timeout 5 sec\n1: >CASM 3 timeout 500ms"},
        {"H0_CASM3CheckBox_2", "text", "PROFIBUS TIMEOUT 5 sec"},
        {"H0_BXCheckBox_2", "text", "Polarity POSITIV (X-CMD, >BX)"},
        {"H1_XSTATCheckBox_2", "text",
         "polarity of HVPS with polarity reversal (X-STAT)\n(0 = positiv, 1 = negativ)"},
        {"H1_VMonPosCheckPB", "text", "V Mon pos"},
        {"H1_VMonPosCheck", "text", "V Mon neg"},
        {"proPtr_enabledCheckbox", "text", "DYL"},
        {"proPtr_dIsHeizTSoll", "text", "60000"},
        {"label_540", "text", QString::fromUtf8("Überschlagszähler")},
        {"URamp0Button", "text", "0 = off"},
        {"URamp0Button", "toolTip", "Behave of setvalue 0, value is copied to >S0B"},
        {"IRamp4Button", "toolTip", "Behave of setvalue 1, value is copied to >S1B "},
        {"label_176", "text", "Pulse rate of\nrise in V/sec:"},
        {"H0_S0unipolarCheckBox", "text", "             unipolar"},
        {"H0_S1unipolarCheckBox", "text", "unipolar             "},
        {"H0_S0_m01_Button", "text", "-0.1%"},
        {"H0_CS1TEdit", "text", "0.0"},
        {"label_133", "text", "Address slave (1..126):"},
        {"addrSlaveHexDecPBPushButton", "text", "hex"},
        {"adrPBCheckBox", "text", "Address OK?"},
        {"label_269", "text", "Disconnect before you change address!"},
        {"label_229", "text", ""},
        {"label_180", "text", "Fabriknummer:"},
    };
}

// The geometry rectangles are x, y, width, height; groupBox_72, for example, sits at 670,10 with
// size 611 × 451. Equal minimum and maximum heights fix groupBox1 at 46. adrSlavePBSpinBox goes up
// to 126, starts at 1 and shows hexadecimal with plus/minus buttons; its minimum is not set here.
// The dial's bound and origin are doubles, 10000.0 and 140.0, unlike the integer spin box limits.
static std::vector<State> profibusStates()
{
    return {
        {"groupBox1", "minimumHeight", 46},
        {"groupBox1", "maximumHeight", 46},
        {"PBTabWidget", "currentIndex", 0},
        {"PBTabWidget", "maximumHeight", 600},
        {"groupBox_18", "geometry", QRect(9, 9, 647, 211)},
        {"groupBox_72", "geometry", QRect(670, 10, 611, 451)},
        {"groupBox_32", "geometry", QRect(709, 345, 302, 175)},
        {"H0_InputEdit", "readOnly", true},
        {"lineEdit_4", "maximumWidth", 32},
        {"H0_S0Spin", "maximum", 65535},
        {"H0_S0BSpinBox", "maximum", 4},
        {"H0_SYNCSpinBox", "maximum", 255},
        {"H0_SYNCSpinBox", "displayIntegerBase", 16},
        {"H1_M0Spin", "readOnly", true},
        {"H1_SYNCSpinBox_2", "displayIntegerBase", 16},
        {"H1_ERRSpinBox", "maximum", 99},
        {"H1_SELDCheckBox", "ownEnabled", false},
        {"H1_VREGCheckBox_2", "ownEnabled", true},
        {"H1_CMonPosCheckPB", "layoutDirection", "RightToLeft"},
        {"H1_M0Dial", "upperBound", 10000.0},
        {"H1_M0Dial", "readOnly", true},
        {"H1_M0Dial", "origin", 140.0},
        {"H0_S0Slider", "upperBound", 0.0},
        {"H0_S0Slider", "handleSize", QSize(28, 8)},
        {"PB_Faktor1Edit", "ownEnabled", false},
        {"PBRampUSpinBox", "maximum", 65535},
        {"adrSlave16PBSpinBox", "maximum", 7},
        {"adrSlave16PBSpinBox", "value", 0},
        {"adrSlave1PBSpinBox", "maximum", 15},
        {"adrSlave1PBSpinBox", "value", 1},
        {"adrSlavePBSpinBox", "maximum", 126},
        {"adrSlavePBSpinBox", "value", 1},
        {"adrSlavePBSpinBox", "displayIntegerBase", 16},
        {"adrSlavePBSpinBox", "buttonSymbols", "PlusMinus"},
        {"addrSlaveHexDecPBPushButton", "checkable", true},
        {"addrSlaveHexDecPBPushButton", "checked", false},
        {"adrPBCheckBox", "ownEnabled", false},
    };
}

// Assembles the page from the three helper lists plus the inline tabs, icons and connections.
static Page profibusTesterPage()
{
    Page page;
    page.name = "tabProfibustester";
    page.objects = profibusObjects();
    page.texts = profibusTexts();
    // This page is index 3 of TabWidget, beside the Plot page at 4 and the Morvel page at 6. Its
    // two sub-pages are indices 0 and 1 of PBTabWidget, which starts on index 0, the terminal.
    page.tabs = {
        {"TabWidget", "tabProfibustester", 3, "Profibus tester", ":/images/images/icon_profibus.png"},
        {"PBTabWidget", "profibusTerminalTab", 0, "PB Terminal", nullptr},
        {"PBTabWidget", "profibusTesterTab", 1, "Profibus Tester", nullptr},
    };
    // The two buttons take disconnect icons from two different image files.
    page.icons = {
        {"connectPBButton", ":/images/images/icon_disconnect.png"},
        {"disconnectPBButton", ":/images/images/icon_disconnect16.png"},
    };
    page.states = profibusStates();
    // The check boxes and the SYNC spin boxes are linked in both directions, with one entry per
    // direction, so each side appears once as sender. The ramp spin boxes and the serial number
    // edit are linked one way only: PBRampUSpinBox to H0_S0RSpinBox, PBRampISpinBox to
    // H0_S1RSpinBox, and H1_SerNumberPBEdit to H1_SerNumberPBEdit_2.
    page.connections = {
        {"H0_CASM3CheckBox", "H0_CASM3CheckBox_2", Effect::MirrorsCheck},
        {"H0_CASM3CheckBox_2", "H0_CASM3CheckBox", Effect::MirrorsCheck},
        {"H0_BXCheckBox", "H0_BXCheckBox_2", Effect::MirrorsCheck},
        {"H0_BXCheckBox_2", "H0_BXCheckBox", Effect::MirrorsCheck},
        {"H0_BONCheckBox", "H0_BONCheckBox_2", Effect::MirrorsCheck},
        {"H0_BONCheckBox_2", "H0_BONCheckBox", Effect::MirrorsCheck},
        {"H0_SYNCSpinBox", "H0_SYNCSpinBox_2", Effect::MirrorsValue},
        {"H0_SYNCSpinBox_2", "H0_SYNCSpinBox", Effect::MirrorsValue},
        {"PBRampUSpinBox", "H0_S0RSpinBox", Effect::MirrorsValue},
        {"PBRampISpinBox", "H0_S1RSpinBox", Effect::MirrorsValue},
        {"H1_SerNumberPBEdit", "H1_SerNumberPBEdit_2", Effect::MirrorsText},
    };
    return page;
}

// This is the same file-local static registration, constructed at static initialization with
// profibusTesterPage.
static const Registration registration(profibusTesterPage);
