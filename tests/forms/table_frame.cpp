// The window frame: actions, menus, tool bar, connection bar, splitters, views, command line,
// output pane and the main tab widget.
#include "formtable.h"

#include <QSize>

using namespace FormTable;

// Describes the main window as plain data tables. The object tree covers the window, menus, tool
// bar, the connection bar with its five stacked interface pages, the splitters, the views and the
// nine tab pages. Further tables hold the texts, combo entries, tab titles, icons, property
// states, menu and tool bar contents, and focus pairs for those objects. Each static builder
// returns one table keyed by object names, and framePage bundles all of them into one Page named
// "frame". The actionRows table feeds both the text and the icon tables, so an action is changed
// in one place. Nothing here calls framePage directly; it is handed to a static Registration
// object built at start-up.
static const char *const Window = "Zol_Terminal_QTClass";
// Object name of the connection bar frame. It parents the bar's layout, buttons, interface box and
// stacked widget, and keys several rows in the state table.
static const char *const Bar = "ConnectBarFrame";
// Object name of the stacked widget whose five page rows follow it: ConnectBarRS232Page,
// ConnectBarUsbPage, ConnectBarLanPage, ConnectBarKirnetPage and ConnectBarIE488Page, in that
// order.
static const char *const Stack = "ConnectBarConnectStackedWidget";

// Builds the object tree as (name, class, parent) rows. Every row's parent is named in an earlier
// row, and only the window has a null parent, so reading top down meets each parent before its
// children. Layouts are listed as children of a widget, beside the buttons and boxes of that
// widget, not as their parents.
static std::vector<Object> frameObjects()
{
    // Rows refer to one another only by these name strings, so renaming an object here means
    // renaming it in every other table of this file as well.
    std::vector<Object> rows = {
        {Window, "QMainWindow", nullptr},
        {"centralWidget", "QWidget", Window},
        {"menuBar", "QMenuBar", Window},
        {"menu_File", "QMenu", "menuBar"},
        {"menuView", "QMenu", "menuBar"},
        {"menuHelp", "QMenu", "menuBar"},
        {"menuConnect", "QMenu", "menuBar"},
        {"mainToolBar", "QToolBar", Window},
        {"statusBar", "QStatusBar", Window},
        {Bar, "QFrame", "centralWidget"},
        {"ConnectBarButtonsLayout", "QHBoxLayout", Bar},
        {"ConnectBarConnectButton", "QPushButton", Bar},
        {"ConnectBarDisconnectButton", "QPushButton", Bar},
        {"ConnectBarRefreshButton", "QPushButton", Bar},
        {"ConnectBarInterfacesComboBox", "QComboBox", Bar},
        {Stack, "QStackedWidget", Bar},
        {"ConnectBarRS232Page", "QWidget", Stack},
        {"ConnectBarComPortlabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComPortComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ConnectBarComBaudLabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComBaudrateComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ComDataBitsLabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComDataBitsComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ConnectBarParityLabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComParityComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ConnectBarStopBitsLabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComStopBitsComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ConnectBarFlowCtrlLabel", "QLabel", "ConnectBarRS232Page"},
        {"ConnectBarComFlowCtrlComboBox", "QComboBox", "ConnectBarRS232Page"},
        {"ConnectBarUsbPage", "QWidget", Stack},
        {"ConnectBarUsbBaudrateLabel", "QLabel", "ConnectBarUsbPage"},
        {"ConnectBarUsbBaudtareComboBox", "QComboBox", "ConnectBarUsbPage"},
        {"ConnectBarusbPortLabelU", "QLabel", "ConnectBarUsbPage"},
        {"ConnectBarUsbPortComboBox", "QComboBox", "ConnectBarUsbPage"},
        {"ConnectBarLanPage", "QWidget", Stack},
        {"ConnectBarHostIPlabel", "QLabel", "ConnectBarLanPage"},
        {"ConnectBarHostIPEdit", "QLineEdit", "ConnectBarLanPage"},
        {"ConnectBarPortHostLabel", "QLabel", "ConnectBarLanPage"},
        {"ConnectBarHostPortEdit", "QLineEdit", "ConnectBarLanPage"},
        {"line_110", "QFrame", "ConnectBarLanPage"},
        {"ConnectBarLocalIPlabel", "QLabel", "ConnectBarLanPage"},
        {"ConnectBarLocalIPComboBox", "QComboBox", "ConnectBarLanPage"},
        {"ConnectBarPortLocalLabel", "QLabel", "ConnectBarLanPage"},
        {"ConnectBarLocalPortEdit", "QLineEdit", "ConnectBarLanPage"},
        {"ConnectBarKirnetPage", "QWidget", Stack},
        {"ConnectBarPBBoardNrLabel", "QLabel", "ConnectBarKirnetPage"},
        {"ConnectBarPBBoardNmbSpinBox", "QSpinBox", "ConnectBarKirnetPage"},
        {"ConnectBarPBLabel_2", "QFrame", "ConnectBarKirnetPage"},
        {"ConnectBarPBMasterLabel", "QLabel", "ConnectBarKirnetPage"},
        {"ConnectBarPBMasterAddrSpinBox", "QSpinBox", "ConnectBarKirnetPage"},
        {"ConnectBarPBLabel_3", "QFrame", "ConnectBarKirnetPage"},
        {"ConnectBarPBSlaveLabel", "QLabel", "ConnectBarKirnetPage"},
        {"ConnectBarPBSlaveAddrSpinBox", "QSpinBox", "ConnectBarKirnetPage"},
        {"ConnectBarPBLabel_4", "QFrame", "ConnectBarKirnetPage"},
        {"ConnectBarPBMasterBaudrateLabel", "QLabel", "ConnectBarKirnetPage"},
        {"ConnectBarPBMasterBaudrateComboBox", "QComboBox", "ConnectBarKirnetPage"},
        {"ConnectBarPBLabel", "QFrame", "ConnectBarKirnetPage"},
        {"ConnectBarPBEnabLogCheckBox", "QCheckBox", "ConnectBarKirnetPage"},
        {"ConnectBarIE488Page", "QWidget", Stack},
        {"ConnectBarGpibPadLabel", "QLabel", "ConnectBarIE488Page"},
        {"ConnectBarGpibPadComboBox", "QComboBox", "ConnectBarIE488Page"},
        {"label_99", "QLabel", "ConnectBarIE488Page"},
        {"ConnectBarSADSpinBox", "QSpinBox", "ConnectBarIE488Page"},
        {"label_98", "QLabel", "ConnectBarIE488Page"},
        {"ConnectBarPADSpinBox", "QSpinBox", "ConnectBarIE488Page"},
        {"ConnectBarEnabSAD_Button", "QRadioButton", "ConnectBarIE488Page"},
        {"ConnectBarNoSAD_Button", "QRadioButton", "ConnectBarIE488Page"},
        {"ConnectBarAllSAD_Button", "QRadioButton", "ConnectBarIE488Page"},
        {"ConnectBarInterfacesServiceLoginButton", "QPushButton", Bar},
        {"ConnectBarInterfacesCaliLoginButton", "QPushButton", Bar},
        {"dbgSplitter", "QSplitter", "centralWidget"},
        {"verticalLayoutWidget", "QWidget", "dbgSplitter"},
        {"tabSplitter", "QSplitter", "verticalLayoutWidget"},
        {"TabWidget", "QTabWidget", "tabSplitter"},
        {"layoutWidget20", "QWidget", "tabSplitter"},
        {"sendReceiveWindowLayout", "QHBoxLayout", "layoutWidget20"},
        {"transmitScrollbar", "QScrollBar", "layoutWidget20"},
        {"listViewTransmit", "QTableView", "layoutWidget20"},
        {"transmitReceiveScrollbar", "QScrollBar", "layoutWidget20"},
        {"listViewReceive", "QTableView", "layoutWidget20"},
        {"receiveScrollbar", "QScrollBar", "layoutWidget20"},
        {"transmitLayout", "QHBoxLayout", "verticalLayoutWidget"},
        {"transmitComboBox", "QComboBox", "verticalLayoutWidget"},
        {"sendButton", "QPushButton", "verticalLayoutWidget"},
        {"dbgEdit", "QTextEdit", "dbgSplitter"},
    };
    // The nine tab pages are appended after the literal, so they follow their parent TabWidget.
    // Their order, connectionTab through optionTab, is the same as the indexes 0 to 8 given in
    // frameTabs.
    for (const char *page : {"connectionTab", "terminalTab", "calibrationTab", "tabProfibustester", "plotTab",
                             "ostravelTab", "MorvelTab", "RuvTab", "optionTab"})
        rows.push_back({page, "QWidget", "TabWidget"});
    return rows;
}

// Action, icon resource (null: none), text, tool tip (null: none set), in the order of the form.
struct ActionRow {
    // Object name of the action. It keys the text and tool tip rows in frameTexts and the icon row
    // in frameIcons, and it is the name used in frameActionLists.
    const char *name;
    // Resource path, copied into frameIcons as it stands, so a null here still yields an icon row,
    // as it does for actionReveiceData_Window.
    const char *icon;
    // Always emitted as a text row; an ampersand marks the mnemonic letter, as in "&Open".
    const char *text;
    // A null value skips the tool tip row. Six actions have none, actionMenuLog and
    // actionExportCSV among them.
    const char *toolTip;
};

// The table order is the order of the appended text and icon rows. With 33 actions, 6 of them
// without a tool tip, frameTexts appends 33 text rows and 27 tool tip rows, 60 in all, and
// frameIcons appends 33 rows after the window icon.
static const ActionRow actionRows[] = {
    {"action_Open", ":/images/images/icon_open.png", "&Open", "Öffnen"},
    {"action_Exit", ":/images/images/icon_close.png", "&Exit", "Beendet das Programm"},
    {"actionHelp", ":/images/images/icon_help.png", "Help", "mache Hilfedatei auf"},
    {"actionAbout", ":/images/images/qo/qo_logo_short.png", "About", "mache das About-Fenster auf"},
    {"actionConnect", ":/images/images/icon_disconnect.png", "Connect", "Verbinde neu, trenne eine bestehende Verbindung "},
    {"actionNew", ":/images/images/icon_new.png", "New", "Neu"},
    {"actionSave", ":/images/images/icon_save.png", "Save", "Speichern"},
    {"actionPrint", ":/images/images/icon_print.png", "Print", "Drucken"},
    {"actionTimer", ":/images/images/icon_timer.png", "periodical sending", "periodical sending"},
    {"actionSettings", ":/images/images/icon_settings.png", "Program settings", "show program settings"},
    {"actionSendFile", ":/images/images/icon_file.png", "Send text file", "Send text file"},
    {"actionLogging", ":/images/images/icon_logging.png", "Logging", "Activate logging of received data"},
    {"actionMenuProgrammeinstelllungen", ":/images/images/icon_settings.png", "Program settings", "Program settings"},
    {"actionMenuPeriodSenden", ":/images/images/icon_timer.png", "Periodical sending", "Periodical sending"},
    {"actionMenuTextSenden", ":/images/images/icon_file.png", "Send text file", "Send text file"},
    {"actionMenuLog", ":/images/images/icon_logging.png", "Logging", nullptr},
    {"actionMenuStressTest", ":/images/images/icon_stress.png", "Stress test", "Stress test"},
    {"actionTerminal", ":/images/images/icon_terminal.png", "Terminal", "Terminal"},
    {"actionCalman", ":/images/images/icon_manufacture.png", "Calman", "Calman"},
    {"actionCalmanFile", ":/images/images/icon_savecal.png", "Calibration file", "Calibration file"},
    {"actionCalmanCAL", ":/images/images/icon_cal.png", "Calibration with Calman", "Calibration with Calman"},
    {"actionDeleteListItems", ":/images/images/icon_delete.png", "Delete all items", "Delete all items"},
    {"actionConfButtons", ":/images/images/icon_kbutton.png", "Configurable buttons", "Configurable buttons"},
    {"actionCalmanMenue", ":/images/images/icon_cal.png", "Calman", nullptr},
    {"actionTerminalMenue", ":/images/images/icon_terminal.png", "Terminal", nullptr},
    {"actionProfibus", ":/images/images/icon_profibus.png", "Profibus Tester", "show Profibus tab"},
    {"actionHex", ":/images/images/icon_hex.png", "actionHex", "Hex Data Dialog"},
    {"actionCalmanMonitor", ":/images/images/icon_addcalman.png", "Monitor Dialog", "additional Dialog for monitor register values"},
    {"actionProfibus_Tester", ":/images/images/icon_profibus.png", "Profibus Tester", nullptr},
    {"actionOstravel", ":/images/images/icon_ostravel.png", "Ostravel", "show Ostravel Tab"},
    {"actionReveiceData_Window", nullptr, "ReveiceData Window", nullptr},
    {"actionExportCSV", ":/images/images/csv_icon.png", "export CSV", nullptr},
    {"actionPlot", ":/images/images/icon_messkarte.png", "Plot", "show plot tab"},
};

// Builds (object, property, value) rows for strings. The fixed widget strings come first, then the
// text and optional tool tip of each action, so every action row sits after all the widget rows.
static std::vector<Text> frameTexts()
{
    // Some entries repeat state held elsewhere. The USB baud box text "115200" is also entry 5 of
    // its item list, the index that frameStates selects, so changing one without the other makes
    // them disagree. The actionHex shortcut is written here because ActionRow has no shortcut
    // field.
    std::vector<Text> rows = {
        {Window, "windowTitle", "Zol Terminal QT GUI"},
        {"actionHex", "shortcut", "Ctrl+H"},
        {"menu_File", "title", "&File"},
        {"menuView", "title", "View"},
        {"menuHelp", "title", "Help"},
        {"menuConnect", "title", "Verbinden"},
        {"sendButton", "text", "&Send"},
        {"ConnectBarConnectButton", "text", "Connect"},
        {"ConnectBarConnectButton", "toolTip", "Stellt eine Verbindung her"},
        {"ConnectBarDisconnectButton", "text", "Disconnect"},
        {"ConnectBarDisconnectButton", "toolTip", "Trennt eine bestehende Verbindung"},
        {"ConnectBarRefreshButton", "text", "Refresh"},
        {"ConnectBarRefreshButton", "toolTip",
         "Aktualisiert Schnittstellen und sucht nach neu hinzugefügten/entfernten Geräten"},
        {"ConnectBarInterfacesServiceLoginButton", "text", "SERVICE"},
        {"ConnectBarInterfacesCaliLoginButton", "text", "CALI"},
        {"ConnectBarComPortlabel", "text", "Port:"},
        {"ConnectBarComBaudLabel", "text", "Baud Rate:"},
        {"ComDataBitsLabel", "text", "Data bits:"},
        {"ConnectBarParityLabel", "text", "Parity:"},
        {"ConnectBarStopBitsLabel", "text", "Stop bits:"},
        {"ConnectBarFlowCtrlLabel", "text", "Flow control:"},
        {"ConnectBarUsbBaudrateLabel", "text", "Baud Rate"},
        {"ConnectBarUsbBaudtareComboBox", "currentText", "115200"},
        {"ConnectBarusbPortLabelU", "text", "Port:"},
        {"ConnectBarHostIPlabel", "text", "Device IP:"},
        {"ConnectBarPortHostLabel", "text", "Device Port:"},
        {"ConnectBarLocalIPlabel", "text", "Local IP:"},
        {"ConnectBarPortLocalLabel", "text", "Local Port:"},
        {"ConnectBarLocalPortEdit", "text", "0"},
        {"ConnectBarLocalPortEdit", "placeholderText", "0"},
        {"ConnectBarPBBoardNrLabel", "text", "Board number:"},
        {"ConnectBarPBMasterLabel", "text", "Master:"},
        {"ConnectBarPBSlaveLabel", "text", "Slave:"},
        {"ConnectBarPBSlaveAddrSpinBox", "toolTip",
         "<html><head/><body><p>Nach einer Änderung an der Konfiguration muss der Netzschalter des Netzgerätes "
         "für mind. 5 Sekunden ausgeschaltet und erst dann wieder eingeschaltet werden. </p></body></html>"},
        {"ConnectBarPBMasterBaudrateLabel", "text", "Master baud rate:"},
        {"ConnectBarPBMasterBaudrateComboBox", "toolTip",
         "<html><head/><body><p>default 1.5 MBaud</p><p>Master baud rate is the intern baud rate of USB to "
         "profibus converter, not of ZEMOK!</p></body></html>"},
        {"ConnectBarPBEnabLogCheckBox", "text", "Debug File Output"},
        {"label_99", "text", "Secondary address:"},
        {"label_98", "text", "Primary address:"},
        {"ConnectBarEnabSAD_Button", "text", "ENAB_SAD"},
        {"ConnectBarNoSAD_Button", "text", "NO_SAD"},
        {"ConnectBarAllSAD_Button", "text", "ALL_SAD"},
        {"ConnectBarGpibPadLabel", "text", "GPIB device found:"},
    };
    // Each action contributes a text row and, only when its tool tip pointer is non-null, a tool
    // tip row.
    for (const ActionRow &a : actionRows) {
        // QString::fromUtf8 decodes the literal bytes as UTF-8, which matters for the non-ASCII
        // characters in tool tips such as "Öffnen".
        rows.push_back({a.name, "text", QString::fromUtf8(a.text)});
        if (a.toolTip)
            rows.push_back({a.name, "toolTip", QString::fromUtf8(a.toolTip)});
    }
    return rows;
}

// Builds (combo box, entries) rows. Entry order matters because frameStates selects entries by
// position. ConnectBarComBaudrateComboBox index 10, counting "2400" as 0, lands on "230400". Data
// bits index 3 is "8", and the Profibus master index 6 is "1500000", the 1.5 MBaud named in that
// box's tool tip. Inserting an entry ahead of a selected one shifts what that index picks.
static std::vector<Items> frameItems()
{
    // The interface box has five entries, the same count as the pages under the stacked widget.
    // The last five rows record boxes with an empty entry list.
    return {
        {"ConnectBarInterfacesComboBox", {"USB", "RS232", "Ethernet", "Profibus", "IEEE 488"}},
        {"ConnectBarComBaudrateComboBox",
         {"2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600", "115200", "128000", "230400", "256000",
          "460800", "625000", "921600"}},
        {"ConnectBarComDataBitsComboBox", {"5", "6", "7", "8"}},
        {"ConnectBarComParityComboBox", {"NONE", "ODD", "EVEN", "MARC", "SPACE"}},
        {"ConnectBarComStopBitsComboBox", {"1", "1.5", "2"}},
        {"ConnectBarComFlowCtrlComboBox", {"NONE", "HARDWARE", "XON/XOFF"}},
        {"ConnectBarUsbBaudtareComboBox",
         {"9600", "14400", "19200", "38400", "57600", "115200", "230400", "460800", "625000", "921600"}},
        {"ConnectBarPBMasterBaudrateComboBox",
         {"9600", "19200", "93750", "187500", "500000", "750000", "1500000", "3000000", "6000000", "12000000",
          "45450"}},
        {"ConnectBarComPortComboBox", {}},
        {"ConnectBarUsbPortComboBox", {}},
        {"ConnectBarLocalIPComboBox", {}},
        {"ConnectBarGpibPadComboBox", {}},
        {"transmitComboBox", {}},
    };
}

// Builds (tab widget, page, index, title, icon) rows; the connection, Morvel and RUV tabs get a
// null icon path. The indexes 0 to 8 follow the page order appended in frameObjects, and
// frameStates gives TabWidget a count of 9 to match.
static std::vector<Tab> frameTabs()
{
    return {
        {"TabWidget", "connectionTab", 0, "Connection", nullptr},
        {"TabWidget", "terminalTab", 1, "Terminal", ":/images/images/icon_terminal.png"},
        {"TabWidget", "calibrationTab", 2, "Calman", ":/images/images/icon_cal.png"},
        {"TabWidget", "tabProfibustester", 3, "Profibus tester", ":/images/images/icon_profibus.png"},
        {"TabWidget", "plotTab", 4, "Plot", ":/images/images/icon_messkarte.png"},
        {"TabWidget", "ostravelTab", 5, "Ostravel", ":/images/images/icon_ostravel.png"},
        {"TabWidget", "MorvelTab", 6, "Morvel", nullptr},
        {"TabWidget", "RuvTab", 7, "RUV", nullptr},
        {"TabWidget", "optionTab", 8, "Program settings", ":/images/images/icon_settings.png"},
    };
}

// Builds (object, resource) rows. The window icon comes first, then one row per action in
// actionRows order, null paths included, giving 34 rows.
static std::vector<Icon> frameIcons()
{
    std::vector<Icon> rows = {{Window, ":/images/images/qo/qo_logo_short.png"}};
    // No filtering here, unlike the tool tip loop in frameTexts, so each action keeps exactly one
    // icon row.
    for (const ActionRow &a : actionRows)
        rows.push_back({a.name, a.icon});
    return rows;
}

// Builds (object, property, value) rows whose values mix strings, integers, booleans and QSize.
// Dotted names such as font.pointSize pair a property with one of its parts, and enum values are
// given by name, for example "Vertical" or "ScrollBarAlwaysOff".
static std::vector<State> frameStates()
{
    // Each currentIndex counts from 0 in the matching frameItems list or child order. The
    // interface box's 2 is "Ethernet", the USB baud box's 5 is "115200", the stacked widget's 0 is
    // its first page, ConnectBarRS232Page, and the tab widget's 0 is connectionTab. The counts 5
    // and 9 equal the pages listed under the stacked widget and the tab widget.
    return {
        {Window, "windowModality", "NonModal"},
        {Window, "font.family", "Courier"},
        {Window, "font.pointSize", 6},
        {Window, "documentMode", false},
        {"mainToolBar", "floatable", true},
        {"mainToolBar", "visible", true},
        // The connection bar: compact row, starting on the serial page with the third interface.
        {Bar, "frameShape", "NoFrame"},
        {Bar, "minimumWidth", 1500},
        {"ConnectBarConnectButton", "size", QSize(100, 30)},
        {"ConnectBarConnectButton", "font.bold", true},
        {"ConnectBarDisconnectButton", "minimumSize", QSize(100, 30)},
        {"ConnectBarDisconnectButton", "maximumSize", QSize(100, 30)},
        {"ConnectBarRefreshButton", "maximumSize", QSize(100, 30)},
        {"ConnectBarInterfacesComboBox", "currentIndex", 2},
        {"ConnectBarInterfacesComboBox", "font.bold", true},
        {"ConnectBarInterfacesComboBox", "frame", true},
        {"ConnectBarInterfacesComboBox", "minimumWidth", 120},
        {"ConnectBarInterfacesComboBox", "height", 28},
        {Stack, "currentIndex", 0},
        {Stack, "count", 5},
        {Stack, "width", 1024},
        {"ConnectBarComPortComboBox", "editable", false},
        {"ConnectBarComPortComboBox", "width", 100},
        {"ConnectBarComBaudrateComboBox", "editable", true},
        {"ConnectBarComBaudrateComboBox", "currentIndex", 10},
        {"ConnectBarComBaudrateComboBox", "maximumWidth", 100},
        {"ConnectBarComDataBitsComboBox", "currentIndex", 3},
        {"ConnectBarComParityComboBox", "currentIndex", 0},
        {"ConnectBarComFlowCtrlComboBox", "maximumWidth", 100},
        {"ConnectBarUsbBaudtareComboBox", "editable", true},
        {"ConnectBarUsbBaudtareComboBox", "currentIndex", 5},
        {"ConnectBarUsbPortComboBox", "editable", true},
        {"ConnectBarUsbPortComboBox", "minimumWidth", 200},
        {"ConnectBarHostIPEdit", "alignment", "AlignCenter"},
        {"ConnectBarHostIPEdit", "maximumWidth", 120},
        {"ConnectBarHostPortEdit", "maximumWidth", 50},
        {"ConnectBarPortHostLabel", "maximumWidth", 80},
        {"line_110", "frameShape", "VLine"},
        {"ConnectBarLocalIPComboBox", "editable", true},
        {"ConnectBarLocalIPComboBox", "minimumWidth", 120},
        {"ConnectBarLocalPortEdit", "minimumWidth", 50},
        {"ConnectBarPBBoardNmbSpinBox", "maximum", 9},
        {"ConnectBarPBMasterAddrSpinBox", "maximum", 125},
        {"ConnectBarPBSlaveAddrSpinBox", "maximum", 125},
        {"ConnectBarPBSlaveAddrSpinBox", "value", 1},
        {"ConnectBarPBLabel", "frameShape", "VLine"},
        {"ConnectBarPBMasterBaudrateComboBox", "currentIndex", 6},
        {"ConnectBarPBMasterBaudrateComboBox", "minimumWidth", 100},
        {"ConnectBarPBEnabLogCheckBox", "checked", false},
        {"ConnectBarGpibPadLabel", "maximumWidth", 110},
        {"ConnectBarSADSpinBox", "minimum", 96},
        {"ConnectBarSADSpinBox", "maximum", 126},
        {"ConnectBarSADSpinBox", "maximumWidth", 50},
        {"ConnectBarPADSpinBox", "minimum", 0},
        {"ConnectBarPADSpinBox", "maximum", 30},
        {"label_99", "minimumWidth", 100},
        // Splitters, views, command line and output pane.
        {"dbgSplitter", "orientation", "Vertical"},
        {"dbgSplitter", "font.family", "MS Shell Dlg 2"},
        {"dbgSplitter", "font.pointSize", 8},
        {"tabSplitter", "orientation", "Vertical"},
        {"TabWidget", "currentIndex", 0},
        {"TabWidget", "count", 9},
        {"transmitScrollbar", "orientation", "Vertical"},
        {"transmitReceiveScrollbar", "orientation", "Vertical"},
        {"receiveScrollbar", "orientation", "Vertical"},
        {"listViewTransmit", "minimumWidth", 100},
        {"listViewTransmit", "verticalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"listViewTransmit", "alternatingRowColors", true},
        {"listViewTransmit", "wordWrap", false},
        {"listViewTransmit", "frameShadow", "Sunken"},
        {"listViewTransmit", "selectionBehavior", "SelectRows"},
        {"listViewTransmit", "textElideMode", "ElideLeft"},
        {"listViewReceive", "minimumWidth", 100},
        {"listViewReceive", "verticalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"listViewReceive", "alternatingRowColors", true},
        {"listViewReceive", "wordWrap", false},
        {"listViewReceive", "selectionMode", "SingleSelection"},
        {"listViewReceive", "horizontalScrollMode", "ScrollPerItem"},
        {"transmitComboBox", "editable", true},
        {"transmitComboBox", "duplicatesEnabled", false},
        {"transmitComboBox", "maxVisibleItems", 15},
        {"sendButton", "autoRepeat", true},
        {"sendButton", "minimumWidth", 80},
        {"sendButton", "maximumWidth", 80},
        {"dbgEdit", "readOnly", false},
        {"dbgEdit", "textInteractionFlags", "TextEditorInteraction"},
        {"dbgEdit", "acceptDrops", false},
        {"dbgEdit", "verticalScrollBarPolicy", "ScrollBarAlwaysOn"},
        {"dbgEdit", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"dbgEdit", "contextMenuPolicy", "DefaultContextMenu"},
        // The designer connections come after the initial check states: the output pane stays
        // visible although the box that hides it starts checked.
        {"dbgEdit", "visible", true},
    };
}

// Builds (container, entries) rows in display order; the "|" entries are markers, not object
// names. The menuBar row gives File, View, Connect, Help, which differs from the object row order
// File, View, Help, Connect. actionConnect, actionCalmanMonitor, actionProfibus, actionHelp,
// actionAbout and action_Exit each appear both in a menu and in the tool bar.
static std::vector<ActionList> frameActionLists()
{
    return {
        {"menuBar", {"menu_File", "menuView", "menuConnect", "menuHelp"}},
        {"menu_File", {"actionNew", "action_Open", "actionSave", "actionPrint", "|", "action_Exit"}},
        {"menuView",
         {"actionMenuProgrammeinstelllungen", "|", "actionTerminalMenue", "actionCalmanMenue", "actionProfibus",
          "actionPlot", "actionOstravel", "|", "actionCalmanMonitor", "|", "actionReveiceData_Window"}},
        {"menuConnect", {"actionConnect"}},
        {"menuHelp", {"actionHelp", "actionAbout"}},
        {"mainToolBar",
         {"actionConnect", "actionSettings", "|", "actionTerminal", "actionHex", "actionCalmanMonitor", "actionTimer",
          "actionSendFile", "actionLogging", "actionMenuStressTest", "actionConfButtons", "|", "actionCalman",
          "actionCalmanFile", "actionCalmanCAL", "|", "actionProfibus", "|", "actionHelp", "actionAbout", "|",
          "action_Exit", "|"}},
    };
}

// Builds (first, second) widget pairs for keyboard focus. The pairs chain the connect, disconnect
// and refresh buttons, the interface box and the Ethernet page fields, ending at the tab widget.
static std::vector<TabStop> frameTabStops()
{
    return {
        {"ConnectBarConnectButton", "ConnectBarDisconnectButton"},
        {"ConnectBarDisconnectButton", "ConnectBarRefreshButton"},
        {"ConnectBarRefreshButton", "ConnectBarInterfacesComboBox"},
        {"ConnectBarInterfacesComboBox", "ConnectBarHostIPEdit"},
        {"ConnectBarHostIPEdit", "ConnectBarHostPortEdit"},
        {"ConnectBarHostPortEdit", "ConnectBarLocalIPComboBox"},
        {"ConnectBarLocalPortEdit", "TabWidget"},
    };
}

// Assembles the page from every builder. Each call builds fresh vectors, so no table exists until
// framePage runs.
static Page framePage()
{
    // The arguments bind by position, so the builders must stay in this order. The empty braces
    // fill the ninth member, for which this form supplies no rows.
    Page page{"frame", frameObjects(), frameTexts(), frameItems(), frameTabs(), frameIcons(), frameStates(),
              frameActionLists(), {}, frameTabStops()};
    return page;
}

// Constructed during static initialization, before main runs, with a pointer to framePage; nothing
// else in this file refers to it.
static const Registration registration(framePage);
