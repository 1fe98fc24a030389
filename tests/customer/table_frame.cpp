// The customer window's frame: actions, menus, splitters, the nine pages, logo, lists, command
// line, message pane, status bar and the settings page.
#include "forms/formtable.h"

#include <QRect>
#include <QSize>

using namespace FormTable;

// Each entry is name, class and parent name. A null parent marks objects that hang directly on the
// window: the actions, menu bar, status bar and central widget.
static std::vector<Object> frameObjects()
{
    // The settings page's widgets are listed here too. Their parent, layoutWidget20, names
    // settingsWidget as its own parent, and settingsWidget is not in this list but is the page
    // added as tab 7 in frameTabs().
    return {
        {"actionHelp", "QAction", nullptr},
        {"actionAbout", "QAction", nullptr},
        {"actionExit", "QAction", nullptr},
        {"menuBar", "QMenuBar", nullptr},
        {"menu_File", "QMenu", "menuBar"},
        {"menuHelp", "QMenu", "menuBar"},
        {"statusBar", "QStatusBar", nullptr},
        {"centralWidget", "QWidget", nullptr},
        {"verticalLayout_4", "QVBoxLayout", "centralWidget"},
        {"dbgSplitter", "QSplitter", "centralWidget"},
        {"layoutWidget", "QWidget", "dbgSplitter"},
        {"verticalLayout_3", "QVBoxLayout", "layoutWidget"},
        {"tabSplitter", "QSplitter", "layoutWidget"},
        {"mainViewWidget", "QWidget", "tabSplitter"},
        {"tabLayout", "QHBoxLayout", "mainViewWidget"},
        {"tabWidget", "QTabWidget", "mainViewWidget"},
        {"zolLogo", "QPushButton", "mainViewWidget"},
        {"sendReceiveFrame", "QFrame", "tabSplitter"},
        {"verticalLayout", "QVBoxLayout", "sendReceiveFrame"},
        {"splitter", "QSplitter", "sendReceiveFrame"},
        {"listViewTransmit", "QTableView", "splitter"},
        {"listViewReceive", "QTableView", "splitter"},
        {"transmitSendLayout", "QHBoxLayout", "layoutWidget"},
        {"transmitComboBox", "QComboBox", "layoutWidget"},
        {"sendButton", "QPushButton", "layoutWidget"},
        {"dbgEditFrame", "QFrame", "dbgSplitter"},
        {"verticalLayout_2", "QVBoxLayout", "dbgEditFrame"},
        {"dbgEdit", "QTextEdit", "dbgEditFrame"},
        {"layoutWidget20", "QWidget", "settingsWidget"},
        {"verticalLayout_105", "QVBoxLayout", "layoutWidget20"},
        {"verticalLayout_199", "QVBoxLayout", "layoutWidget20"},
        {"advancedSettingscheckBox", "QCheckBox", "layoutWidget20"},
        {"settingsDbgCheckBox", "QCheckBox", "layoutWidget20"},
        {"settings_checksumModeCHKBox", "QCheckBox", "layoutWidget20"},
        {"settings_BinaryModeCheckBox", "QCheckBox", "layoutWidget20"},
        {"line_43", "QFrame", "layoutWidget20"},
        {"horizontalLayout_258", "QHBoxLayout", "layoutWidget20"},
        {"settings_resetConnectionSettingsLabel", "QLabel", "layoutWidget20"},
        {"settings_resetConnectionSettingsButton", "QPushButton", "layoutWidget20"},
    };
}

// Entries are tab widget, page name, index, title and a null last field. The nine indexes run from
// 0 to 8 without gaps, in the order the pages are listed.
static std::vector<Tab> frameTabs()
{
    return {
        {"tabWidget", "connectWidget", 0, "Connection", nullptr},
        {"tabWidget", "controlWidget", 1, "Control", nullptr},
        {"tabWidget", "timedWidget", 2, "Timed", nullptr},
        {"tabWidget", "loggingWidget", 3, "Log", nullptr},
        {"tabWidget", "profibusWidget", 4, "Profibus", nullptr},
        {"tabWidget", "binWidget", 5, "Bin", nullptr},
        {"tabWidget", "updateWidget", 6, "Update", nullptr},
        {"tabWidget", "settingsWidget", 7, "Settings", nullptr},
        {"tabWidget", "contactWidget", 8, "Contact", nullptr},
    };
}

// Texts are object, property and value. The window title row names the form's top-level object,
// which does not appear in frameObjects().
static std::vector<Text> frameTexts()
{
    // In &File the ampersand marks F as the menu's keyboard mnemonic. The logo button's text is
    // empty because the button shows only the icon given in framePage().
    return {
        {"Zol_Kundenterminal_QTClass", "windowTitle", "Zol Terminal"},
        {"actionHelp", "text", "Help"},
        {"actionHelp", "toolTip", "Open help"},
        {"actionAbout", "text", "About"},
        {"actionAbout", "toolTip", "Show about dialog"},
        {"actionExit", "text", "Exit"},
        {"actionExit", "toolTip", "Exit Zol Terminal"},
        {"menu_File", "title", "&File"},
        {"menuHelp", "title", "Help"},
        {"sendButton", "text", "Send"},
        {"zolLogo", "text", ""},
        {"zolLogo", "toolTip", "<html><head/><body><p>Visit https://www.example.com/</p></body></html>"},
        {"advancedSettingscheckBox", "text", "Advanced connection settings"},
        {"settingsDbgCheckBox", "text", "Hide debug output"},
        {"settings_checksumModeCHKBox", "text", "Checksum mode (2-BYTE)"},
        {"settings_checksumModeCHKBox", "toolTip", ""},
        {"settings_BinaryModeCheckBox", "text", "Binary Mode"},
        {"settings_resetConnectionSettingsLabel", "text", "Reset connection settings:"},
        {"settings_resetConnectionSettingsButton", "text", "Reset"},
        {"transmitComboBox", "currentText", ""},
        {"dbgEdit", "plainText", ""},
    };
}

// States carry typed values: enums as their name in text, sizes as QSize, switches as bool and
// counts as int.
static std::vector<State> frameStates()
{
    // Equal minimum and maximum fix a size: the tab widget's height at 400, the logo at 200 by 250
    // to match its icon size, and the send button's width at 80. The transmit list selects whole
    // rows, while the receive list allows only single items, and both keep their vertical scroll
    // bar always shown.
    return {
        {"Zol_Kundenterminal_QTClass", "windowModality", "NonModal"},
        {"statusBar", "sizeGripEnabled", false},
        {"verticalLayout_4", "spacing", 6},
        {"dbgSplitter", "orientation", "Vertical"},
        {"dbgSplitter", "styleSheet", "QSplitter::handle {\n    height: 2px;\n    background-color: darkgray\n}\n"},
        {"tabSplitter", "orientation", "Vertical"},
        {"splitter", "orientation", "Horizontal"},
        {"mainViewWidget", "styleSheet", ".QWidget {background-color: white;}"},
        {"tabLayout", "spacing", 0},
        {"tabWidget", "minimumSize", QSize(0, 400)},
        {"tabWidget", "maximumSize", QSize(16777215, 400)},
        {"tabWidget", "usesScrollButtons", false},
        {"tabWidget", "currentIndex", 0},
        {"tabWidget", "styleSheet", "QTabWidget::pane {border-bottom: 0px;}\n.QWidget {background-color: white;}"},
        {"zolLogo", "minimumSize", QSize(200, 250)},
        {"zolLogo", "maximumSize", QSize(200, 250)},
        {"zolLogo", "iconSize", QSize(200, 250)},
        {"zolLogo", "flat", true},
        {"zolLogo", "toolTipDuration", 1},
        {"sendReceiveFrame", "frameShape", "NoFrame"},
        {"sendReceiveFrame", "minimumSize", QSize(0, 50)},
        {"listViewTransmit", "styleSheet", "margin-right: 2px"},
        {"listViewReceive", "styleSheet", "margin-left: 2px"},
        {"listViewTransmit", "verticalScrollBarPolicy", "ScrollBarAlwaysOn"},
        {"listViewReceive", "verticalScrollBarPolicy", "ScrollBarAlwaysOn"},
        {"listViewTransmit", "sizeAdjustPolicy", "AdjustIgnored"},
        {"listViewTransmit", "alternatingRowColors", true},
        {"listViewReceive", "alternatingRowColors", true},
        {"listViewTransmit", "selectionBehavior", "SelectRows"},
        {"listViewReceive", "selectionBehavior", "SelectItems"},
        {"listViewReceive", "selectionMode", "SingleSelection"},
        {"listViewReceive", "autoScroll", true},
        {"listViewTransmit", "wordWrap", false},
        {"listViewReceive", "wordWrap", false},
        {"listViewTransmit", "textElideMode", "ElideRight"},
        {"listViewReceive", "horizontalScrollMode", "ScrollPerItem"},
        {"transmitComboBox", "editable", true},
        {"transmitComboBox", "maxVisibleItems", 15},
        {"transmitComboBox", "duplicatesEnabled", false},
        {"sendButton", "minimumSize", QSize(80, 0)},
        {"sendButton", "maximumSize", QSize(80, 16777215)},
        {"sendButton", "autoRepeat", true},
        {"dbgEditFrame", "frameShape", "StyledPanel"},
        {"dbgEditFrame", "frameShadow", "Raised"},
        {"dbgEditFrame", "minimumSize", QSize(0, 60)},
        {"dbgEdit", "acceptDrops", false},
        {"dbgEdit", "readOnly", false},
        {"dbgEdit", "verticalScrollBarPolicy", "ScrollBarAlwaysOn"},
        {"dbgEdit", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"dbgEdit", "textInteractionFlags", "TextEditorInteraction"},
        {"layoutWidget20", "geometry", QRect(16, 10, 226, 181)},
        {"advancedSettingscheckBox", "checked", false},
        {"settingsDbgCheckBox", "checked", false},
        {"settings_checksumModeCHKBox", "checked", false},
        {"settings_BinaryModeCheckBox", "checked", false},
        {"line_43", "frameShadow", "Sunken"},
        {"settings_resetConnectionSettingsButton", "maximumSize", QSize(40, 18)},
    };
}

// Assembles the frame from the helper lists. The slots that the other page tables leave empty are
// filled here with tabs, icons and menus.
static Page framePage()
{
    // Icons map an object to a resource path, and actionHelp and actionExit get a null path. The
    // menu slot lists each container's entries in order: the menu bar holds File and Help, File
    // holds Exit, and Help holds Help then About.
    return {"frame",
            frameObjects(),
            frameTexts(),
            {},
            frameTabs(),
            {{"Zol_Kundenterminal_QTClass", ":/images/images/qo/qo_logo_short.png"},
             {"actionAbout", ":/images/images/qo/qo_logo_short.png"},
             {"zolLogo", ":/images/images/qo/qo_logo_long.png"},
             {"actionHelp", nullptr},
             {"actionExit", nullptr}},
            frameStates(),
            {{"menuBar", {"menu_File", "menuHelp"}},
             {"menu_File", {"actionExit"}},
             {"menuHelp", {"actionHelp", "actionAbout"}}},
            {},
            {}};
}

// As in the other tables, a static registration with internal linkage, constructed before main
// runs.
static const Registration registration(framePage);
