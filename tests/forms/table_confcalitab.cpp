// The calibration tab's sub-page "ConfCalMan": the calibration register editor, the timer and
// settings pages, the twenty register pages and the frame with bit registers, status LEDs and
// set registers.
#include "formtable.h"

using namespace FormTable;

// Object names built from a number live as long as the program: the table keeps them.
static const char *keep(const QString &name)
{
    // The function-local vector is only ever appended to, so the bytes behind each returned
    // pointer stay owned for the rest of the program, unlike the temporary QString the caller
    // built. Every call stores a new copy, even for a name already kept.
    static std::vector<QByteArray> names;
    // Latin-1 is enough because every name built here is plain ASCII.
    names.push_back(name.toLatin1());
    return names.back().constData();
}

// Lists the register editor box, the settings tab widget and the timer tab, together with their
// texts, states and the two tabs of ConfTabWidgetSettings.
static void addEditorAndSettings(Page &page)
{
    const char *steps[] = {"10000", "1000", "100", "10", "1"};
    page.objects.insert(page.objects.end(), {
        {"CS_REG_SetGetGroupBox_2", "QGroupBox", "confCaliTab"},
        {"ConfGetCalRegButton", "QPushButton", "CS_REG_SetGetGroupBox_2"},
        {"ConfGetCalRegEdit", "QLineEdit", "CS_REG_SetGetGroupBox_2"},
        {"CongSetCalRegEdit", "QLineEdit", "CS_REG_SetGetGroupBox_2"},
        {"ConfSetCalRegButton", "QPushButton", "CS_REG_SetGetGroupBox_2"},
        {"ConfTabWidgetSettings", "QTabWidget", "confCaliTab"},
        {"ConfStartComCheckBox", "QCheckBox", "tabSettings"},
        {"ConfIniFilesComboBox", "QComboBox", "tabSettings"},
        {"ConfSetTimerIntButton", "QPushButton", "tabTimer"},
    });
    // Five steps times two signs give ten auto-repeat step buttons. The two-argument arg fills %1
    // with sign and %2 with step: "Minus" and "100" build ConfMinus100_Button with text "-100",
    // and "Plus" and "10000" build ConfPlus10000_Button with text "+10000".
    for (const char *step : steps) {
        for (const char *sign : {"Plus", "Minus"}) {
            const char *name = keep(QStringLiteral("Conf%1%2_Button").arg(sign, step));
            page.objects.push_back({name, "QPushButton", "CS_REG_SetGetGroupBox_2"});
            // Only the first letter is tested: "P" means Plus and gives "+", anything else gives
            // "-".
            page.texts.push_back({name, "text", (sign[0] == 'P' ? "+" : "-") + QString(step)});
            page.states.push_back({name, "autoRepeat", true});
        }
    }
    page.texts.insert(page.texts.end(), {
        {"label_296", "text", "read reg"},
        {"ConfGetCalRegButton", "text", "get"},
        {"label_297", "text", "Orig. register context"},
        {"label_298", "text", "num. register context"},
        {"CongSetCalRegEdit", "text", "0"},
        {"CongSetCalRegEdit", "placeholderText", "value only"},
        {"label_299", "text", "write reg"},
        {"ConfSetCalRegButton", "text", "set"},
        {"label_316", "text", "Timer intervals"},
        {"ConfSetTimerIntButton", "text", "set"},
        {"ConfStartComCheckBox", "text", "start communication"},
        {"label_291", "text", "Settings:"},
        {"confLoadIniFileButton", "text", "load"},
        {"confLoadIniFileButton", "toolTip", "load *.ini file"},
        {"confSearchLoadIniFileButton", "text", "open file"},
        {"confSearchLoadIniFileButton", "toolTip", "load *.ini file"},
        {"confOpenIniFileButton", "text", "edit"},
        {"confOpenIniFileButton", "toolTip", "open with default text editor"},
        {"confSaveIniFileButton", "text", "save as..."},
        {"confSaveIniFileButton", "toolTip", "save as *.ini file"},
        {"confDeleteIniFileButton", "text", "delete"},
        {"confSearchIniFileButton", "text", "refresh"},
        {"confSearchIniFileButton", "toolTip", "search for *.ini files"},
    });
    // Each row holds a label name, that label's text and a spin box name. The loop turns each row
    // into one text entry, one spin box on tabTimer and two states, maximum 10000 and value 200.
    // The nine rows give nine spin boxes.
    const char *timers[][3] = {
        {"label_301", "Status LEDs:", "ConfTimerLEDSpinBox"},
        {"label_303", "Set register:", "ConfTimerSetRegSpinBox"},
        {"label_312", "Cali register:", "ConfTimerCaliRegSpinBox"},
        {"label_314", "Left tab status LEDs:", "ConfTimerTabRegLedsLSpinBox"},
        {"label_315", "Right tab status LEDs:", "ConfTimerTabRegLedsRSpinBox"},
        {"label_317", "Left tab auto reg:", "ConfTimerTabAutoRegsLSpinBox"},
        {"label_318", "Right tab auto reg:", "ConfTimerTabAutoRegsRSpinBox"},
        {"label_319", "Left tab mon values:", "ConfTimerTabMonValuesLSpinBox"},
        {"label_325", "Right tab mon values:", "ConfTimerTabMonValuesRSpinBox"},
    };
    for (const auto &timer : timers) {
        page.texts.push_back({timer[0], "text", timer[1]});
        page.objects.push_back({timer[2], "QSpinBox", "tabTimer"});
        page.states.push_back({timer[2], "maximum", 10000});
        page.states.push_back({timer[2], "value", 200});
    }
    // currentIndex 1 selects tabSettings, going by the tab list just below.
    page.states.insert(page.states.end(), {
        {"ConfGetCalRegEdit", "readOnly", true},
        {"ConfStartComCheckBox", "checked", false},
        {"ConfIniFilesComboBox", "count", 0},
        {"ConfIniFilesComboBox", "editable", false},
        {"ConfTabWidgetSettings", "currentIndex", 1},
    });
    page.tabs.insert(page.tabs.end(), {
        {"ConfTabWidgetSettings", "tabTimer", 0, "Timer", nullptr},
        {"ConfTabWidgetSettings", "tabSettings", 1, "Settings", nullptr},
    });
}

// Builds twenty register pages across two tab widgets. For k = 3, the left side gives tab
// ConfTab3L at index 2 holding ConfWidgetTab2. The right side gives ConfTab3R, also at index 2,
// holding ConfWidgetTab12. So the left widget holds pages 0 to 9 and the right one 10 to 19, and
// both title their tabs "Tab 1" to "Tab 10".
static void addRegisterPages(Page &page)
{
    page.objects.push_back({"ConfTabWidgetLeft", "QKTabWidget", "splitter_7"});
    page.objects.push_back({"ConfTabWidgetRight", "QKTabWidget", "splitter_7"});
    for (int k = 1; k <= 10; ++k) {
        for (const char *side : {"L", "R"}) {
            const bool left = side[0] == 'L';
            // Chained arg: the first call fills %1 with k, and the second fills the remaining %2
            // with side.
            const char *tab = keep(QStringLiteral("ConfTab%1%2").arg(k).arg(side));
            const char *widget = left ? "ConfTabWidgetLeft" : "ConfTabWidgetRight";
            const int number = left ? k - 1 : k + 9;
            page.objects.push_back(
                {keep(QStringLiteral("ConfWidgetTab%1").arg(number)), "QConfCalmanTab", tab});
            page.tabs.push_back({widget, tab, k - 1, QStringLiteral("Tab %1").arg(k), nullptr});
        }
    }
    page.states.push_back({"ConfTabWidgetLeft", "currentIndex", 0});
    page.states.push_back({"ConfTabWidgetRight", "currentIndex", 0});
}

static void addFrame(Page &page)
{
    // Label names for rows 1 to 10, taken with index n - 1; the numbers are not consecutive.
    const char *labels[] = {"label_300", "label_304", "label_305", "label_306", "label_307",
                            "label_308", "label_309", "label_310", "label_311", "label_313"};
    // Each row n adds a bit-register edit with OFF and ON buttons in groupBox_53. It also adds a
    // set edit, a set button and a read-only get edit in groupBox_58. For n = 4: label_306 reads
    // "Reg 4:", with ConfBitReg4Edit, ConfSetReg4Button and ConfGetReg4Edit.
    for (int n = 1; n <= 10; ++n) {
        const char *edit = keep(QStringLiteral("ConfBitReg%1Edit").arg(n));
        const char *off = keep(QStringLiteral("ConfBitReg%1OFFButton").arg(n));
        const char *on = keep(QStringLiteral("ConfBitReg%1ONButton").arg(n));
        const char *set = keep(QStringLiteral("ConfSetReg%1Edit").arg(n));
        const char *button = keep(QStringLiteral("ConfSetReg%1Button").arg(n));
        const char *get = keep(QStringLiteral("ConfGetReg%1Edit").arg(n));
        page.objects.insert(page.objects.end(), {
            {edit, "QLineEdit", "groupBox_53"},
            {off, "QPushButton", "groupBox_53"},
            {on, "QPushButton", "groupBox_53"},
            {set, "QLineEdit", "groupBox_58"},
            {button, "QPushButton", "groupBox_58"},
            {get, "QLineEdit", "groupBox_58"},
        });
        page.texts.insert(page.texts.end(), {
            {labels[n - 1], "text", QStringLiteral("Reg %1:").arg(n)},
            {edit, "placeholderText", "custom register"},
            {off, "text", "OFF"},
            {on, "text", "ON"},
            {set, "placeholderText", "custom register"},
            {button, "text", "set"},
        });
        page.states.push_back({get, "readOnly", true});
    }
    // Fifteen status LED check boxes, each expected with empty text and unchecked.
    for (int n = 1; n <= 15; ++n) {
        const char *led = keep(QStringLiteral("ConfLED%1CheckBox").arg(n));
        page.objects.push_back({led, "QKCheckBox", "groupBox_56"});
        page.texts.push_back({led, "text", QString()});
        page.states.push_back({led, "checked", false});
    }
    // The table also lists a ConfLED11CheckBox under confLedPane1, besides the one the loop put in
    // groupBox_56.
    page.objects.push_back({"ConfLED11CheckBox", "QKCheckBox", "confLedPane1"});
    // label_302's text is built with fromUtf8 because it holds a non-ASCII letter.
    page.texts.insert(page.texts.end(), {
        {"groupBox_53", "title", "Set register with BIT values ( OFF = 0, ON = 1)"},
        {"groupBox_56", "title", "Status LEDs"},
        {"groupBox_58", "title", "Set register"},
        {"label_302", "text",
         QString::fromUtf8("Daten werden wie sie sind versendet, es wird weder Adresse noch "
                           "'>' vervollständigt! Bitte mit eingeben!")},
    });
}

// Each adder appends to the same vectors of one Page: the editor and settings first, then the
// register pages, then the frame.
static Page confCaliTabPage()
{
    Page page;
    page.name = "confCaliTab";
    addEditorAndSettings(page);
    addRegisterPages(page);
    addFrame(page);
    return page;
}

// Constructed before main and given the builder function; internal linkage keeps this registration
// apart from the other files' objects of the same name.
static const Registration registration(confCaliTabPage);
