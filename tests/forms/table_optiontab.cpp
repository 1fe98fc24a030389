// The program settings page: view options, connection options and the device choices
// (device kind, line terminator, checksum) with their help text.
#include "formtable.h"

#include <QRect>

using namespace FormTable;

// The object entries follow the nesting groupBox_14, tabWidget, then the three pages tab, tab_2
// and tab_3. The connect options sit one level deeper, under layoutWidget711.
static std::vector<Object> optionObjects()
{
    return {
        {"groupBox_14", "QGroupBox", "optionTab"},
        {"tabWidget", "QTabWidget", "groupBox_14"},
        {"tab", "QWidget", "tabWidget"},
        {"dbgCheckBox", "QCheckBox", "tab"},
        {"showMenueBarCheckBox", "QCheckBox", "tab"},
        {"loadCustomCommandOnStartupcheckBox", "QCheckBox", "tab"},
        {"loadSendReceiveTimestampsSettingCheckBox", "QCheckBox", "tab"},
        {"connectionBarEnabled", "QCheckBox", "tab"},
        {"highDpiScalingCheckBox", "QCheckBox", "tab"},
        {"openTerminalDataFolderPushButton", "QPushButton", "tab"},
        {"label_277", "QLabel", "tab"},
        {"fontComboBox", "QFontComboBox", "tab"},
        {"tab_2", "QWidget", "tabWidget"},
        {"layoutWidget711", "QWidget", "tab_2"},
        {"autoConnectCheckBox", "QCheckBox", "layoutWidget711"},
        {"deviceCustomNotesCheckbox", "QCheckBox", "layoutWidget711"},
        {"deviceCustomNotesEditButton", "QPushButton", "layoutWidget711"},
        {"tab_3", "QWidget", "tabWidget"},
        {"label_95", "QLabel", "tab_3"},
        {"line_9", "QFrame", "tab_3"},
        {"label_272", "QLabel", "tab_3"},
        {"deviceComboBox", "QComboBox", "tab_3"},
        {"label_7", "QLabel", "tab_3"},
        {"terminatorComboBox", "QComboBox", "tab_3"},
        {"label_295", "QLabel", "tab_3"},
        {"checkSumComboBox", "QComboBox", "tab_3"},
        {"line_55", "QFrame", "tab_3"},
        {"line_41", "QFrame", "tab_3"},
        {"psInfoDeviceTextEdit", "QTextEdit", "tab_3"},
    };
}

// The device help as plain text: the stray "l" after the bold part and the trailing blanks
// of the third and fifth paragraphs are part of it.
static QString deviceHelp()
{
    // Five paragraphs are joined by single newlines, giving four line breaks and none at the end.
    // Adjacent literals merge into one paragraph, and QString reads the umlauts as UTF-8 when the
    // list is built.
    return QStringList{
        "Info:",
        "Geräteauswahl \"Zol Standard\" oder \"Ostravel\" ist für die Auswahl des Kirnetbefehlssatzes interessant, "
        "da Kirnet VI ( Ostravel) nicht alle Befehle aus dem Kirnet V Befehlssatz unterstützt und somit z.B. im "
        "CalMan zu Fehlermeldungen kommt, dass einige Kommandos nicht bekannt sind.",
        "Wird \"Zol Standard\" Gerät ausgewählt verstellt sich das Terminatorzeichen automatisch auf LF, wird "
        "\"OstraVEL\" Gerät ausgewählt auf CRLF (das Terminatorzeichen kann aber nachträglich geändert werden). ",
        "Terminator ist sehr wichtig: default Einstellung ist LF, Ostravel grundsätzlich CRLF, ansonsten ist "
        "wichtig wie der ZEMOK Register >KT(>CKT) eingestellt ist. Bei einem falsch eingestellten Terminatorzeichen "
        "wird das Terminal nicht funktionieren, da beim Parsen von Geräteantworten nach diesem Zeichen als "
        "Antwortende gesucht wird.",
        "Checksumme ist entweder keine, 2-Byte (ZEMOK) oder XOR möglich. Default Einstellung ist keine. Bei "
        "aktivierter Checksumme werden zu versendeten Daten automatisch um Checksumme vervollständigt. Empfangene "
        "Daten werden nach der Richtigkeit der Checksumme geprüft. Achtung: ZEMOK im Kalibriermodus versendet keine "
        "Checksumme! Die Einstellung Gerät - Terminal muss zusammenstimmen: falls im Gerät die Checksumme aktiviert "
        "ist muss im Terminal die Checksumme auch aktiviert sein und umgekehrt.   ",
    }.join('\n');
}

// The checksum tooltip is stored as a full HTML document, while the device help is set through the
// plainText property. groupBox_14 expects an empty title.
static std::vector<Text> optionTexts()
{
    return {
        {"groupBox_14", "title", ""},
        {"dbgCheckBox", "text", "hide debug output"},
        {"showMenueBarCheckBox", "text", "hide menu bar"},
        {"highDpiScalingCheckBox", "text", "HighDpiScaling"},
        {"highDpiScalingCheckBox", "toolTip", "Restart needed + Override  DPI setting of Application"},
        {"loadCustomCommandOnStartupcheckBox", "text", "load custom widget on startup"},
        {"loadSendReceiveTimestampsSettingCheckBox", "text", "hide send / receive timestamps"},
        {"label_277", "text", "Font:"},
        {"connectionBarEnabled", "text", "Connection Bar"},
        {"openTerminalDataFolderPushButton", "text", "Open Folder TerminalData"},
        {"autoConnectCheckBox", "text", "reconnect on program restart"},
        {"deviceCustomNotesCheckbox", "text", "use device custom notes"},
        {"deviceCustomNotesEditButton", "text", "Edit"},
        {"label_7", "text", "Terminator:"},
        {"label_295", "text", "Checksum:"},
        {"checkSumComboBox", "toolTip",
         "<html><head/><body><p>NONE: keine Checksumme</p><p>2BYTE: Checksumme wie in ZEMOK (2 Byte lang)</p>"
         "<p>XOR: XOR Checksumme, nur 1 Byte lang </p></body></html>"},
        {"label_272", "text", "Device:"},
        {"label_95", "text", "Program settings"},
        {"psInfoDeviceTextEdit", "plainText", deviceHelp()},
    };
}

// The device texts are stored in the settings and restored by exact text; the terminator
// index is the terminator mode; the checksum modes come from the window.
static std::vector<Items> optionItems()
{
    // With this order, index 0 is "CR+LF", 2 is "LF" and 3 is "CR", so inserting or reordering
    // entries shifts every later mode. The checksum list stays empty here.
    return {
        {"deviceComboBox", {"Auto", "Zol Standard", "Ostravel"}},
        {"terminatorComboBox", {"CR+LF", "LF+CR", "LF", "CR"}},
        {"checkSumComboBox", {}},
    };
}

// dbgCheckBox and showMenueBarCheckBox start checked, and the Hides connections below tie them to
// dbgEdit and mainToolBar. Equal minimum and maximum widths fix the folder button at 200. The
// QRect gives x 13, y 12, width 209 and height 78.
static std::vector<State> optionStates()
{
    return {
        {"tabWidget", "currentIndex", 0},
        {"dbgCheckBox", "checked", true},
        {"showMenueBarCheckBox", "checked", true},
        {"loadCustomCommandOnStartupcheckBox", "checked", true},
        {"loadSendReceiveTimestampsSettingCheckBox", "checked", true},
        {"connectionBarEnabled", "checked", false},
        {"highDpiScalingCheckBox", "checked", true},
        {"openTerminalDataFolderPushButton", "minimumWidth", 200},
        {"openTerminalDataFolderPushButton", "maximumWidth", 200},
        {"fontComboBox", "fontFilters", "AllFonts"},
        {"layoutWidget711", "geometry", QRect(13, 12, 209, 78)},
        {"autoConnectCheckBox", "checked", false},
        {"deviceCustomNotesCheckbox", "checked", false},
        {"deviceCustomNotesEditButton", "maximumWidth", 30},
        {"deviceCustomNotesEditButton", "maximumHeight", 20},
        {"line_9", "frameShape", "HLine"},
        {"line_9", "maximumHeight", 1},
        {"line_55", "frameShape", "HLine"},
        {"line_41", "frameShape", "VLine"},
        {"deviceComboBox", "minimumWidth", 120},
    };
}

// The fields are assigned independently from the helper lists, so their order does not matter
// here, unlike the Morvel page, which appends entries afterwards.
static Page optionTabPage()
{
    Page page;
    page.name = "optionTab";
    page.objects = optionObjects();
    page.texts = optionTexts();
    page.items = optionItems();
    // The indices follow the object list, View 0, Connect 1, Device 2, and none of these tabs has
    // an icon.
    page.tabs = {
        {"tabWidget", "tab", 0, "View", nullptr},
        {"tabWidget", "tab_2", 1, "Connect", nullptr},
        {"tabWidget", "tab_3", 2, "Device", nullptr},
    };
    page.states = optionStates();
    // The receivers dbgEdit and mainToolBar are not among this page's objects; they are named only
    // here.
    page.connections = {
        {"dbgCheckBox", "dbgEdit", Effect::Hides},
        {"showMenueBarCheckBox", "mainToolBar", Effect::Hides},
    };
    // Each pair names a widget and the one that follows it in tab order. This gives two chains:
    // dbgCheckBox, showMenueBarCheckBox, loadCustomCommandOnStartupcheckBox, and deviceComboBox,
    // terminatorComboBox, checkSumComboBox.
    page.tabStops = {
        {"dbgCheckBox", "showMenueBarCheckBox"},
        {"showMenueBarCheckBox", "loadCustomCommandOnStartupcheckBox"},
        {"deviceComboBox", "terminatorComboBox"},
        {"terminatorComboBox", "checkSumComboBox"},
    };
    return page;
}

// This is the same file-local static registration as in the other table files, constructed at
// static initialization.
static const Registration registration(optionTabPage);
