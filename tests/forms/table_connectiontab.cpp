// The Connection page: the interface choice, one settings panel per interface in a stacked
// widget, and the connect, disconnect and refresh buttons.
#include "formtable.h"

#include <QRect>

using namespace FormTable;

// Names of the group box, the stacked widget and its five interface panels, reused as parent names
// in the object list so each panel's widgets follow its own entry.
static const char *const Group = "connectionTabGroupBox";
static const char *const Stack = "connectionTabStackedWidget";
static const char *const Rs232 = "connectionTabRS232Layout";
static const char *const Usb = "connectionTabUSBLayout";
static const char *const Lan = "connectionTabLanPage";
static const char *const Kirnet = "connectionTabKirnetLayout";
static const char *const Gpib = "connectionTabIE488PageLayout";

// Every object on the page sits under Group, either directly or through Stack and one panel. The
// stack's panels are listed in the order Rs232, Usb, Lan, Kirnet, Gpib, and each is followed by
// its labels and inputs. The connect, disconnect and refresh buttons come last, directly in the
// group box.
static std::vector<Object> connectionObjects()
{
    return {
        {Group, "QGroupBox", "connectionTab"},
        {"label_94", "QLabel", Group},
        {"connectionTabInterfacesGridLayout", "QGridLayout", Group},
        {"connectionTabRS232RadioButton", "QRadioButton", Group},
        {"connectionTabUSBRadioButton", "QRadioButton", Group},
        {"connectionTabLanRadioButton", "QRadioButton", Group},
        {"connectionTabKirnetRadioButton", "QRadioButton", Group},
        {"connectionTabIEEE488RadioButton", "QRadioButton", Group},
        {Stack, "QStackedWidget", Group},
        {Rs232, "QWidget", Stack},
        {"connectionTabComPortlabel", "QLabel", Rs232},
        {"connectionTabComPortComboBox", "QComboBox", Rs232},
        {"connectionTabComBaudLabel", "QLabel", Rs232},
        {"connectionTabComBaudrateComboBox", "QComboBox", Rs232},
        {"connectionTabComDataBitsLabel", "QLabel", Rs232},
        {"connectionTabComDataBitsComboBox", "QComboBox", Rs232},
        {"connectionTabParityLabel", "QLabel", Rs232},
        {"connectionTabComParityComboBox", "QComboBox", Rs232},
        {"connectionTabStopBitsLabel", "QLabel", Rs232},
        {"connectionTabComStopBitsComboBox", "QComboBox", Rs232},
        {"connectionTabFlowCtrlLabel", "QLabel", Rs232},
        {"connectionTabComFlowCtrlComboBox", "QComboBox", Rs232},
        {Usb, "QWidget", Stack},
        {"connectionTabUSBPortLabel", "QLabel", Usb},
        {"connectionTabUsbPortComboBox", "QComboBox", Usb},
        {"connectionTabUSBBaudrateLabel", "QLabel", Usb},
        {"connectionTabUSBBaudtareComboBox", "QComboBox", Usb},
        {Lan, "QWidget", Stack},
        {"connectionTabHostIPlabel", "QLabel", Lan},
        {"connectionTabHostIPEdit", "QLineEdit", Lan},
        {"connectionTabPortHostLabel", "QLabel", Lan},
        {"connectionTabHostPortEdit", "QLineEdit", Lan},
        {"connectionTabLocalIPlabel", "QLabel", Lan},
        {"connectionTabLocalIPComboBox", "QComboBox", Lan},
        {"connectionTabPortLocalLabel", "QLabel", Lan},
        {"connectionTabLocalPortEdit", "QLineEdit", Lan},
        {Kirnet, "QWidget", Stack},
        {"label_252", "QLabel", Kirnet},
        {"connectionTabPBBoardNmbSpinBox", "QSpinBox", Kirnet},
        {"label_255", "QLabel", Kirnet},
        {"label_256", "QLabel", Kirnet},
        {"connectionTabPBMasterAddrSpinBox", "QSpinBox", Kirnet},
        {"connectionTabPBSlaveAddrSpinBox", "QSpinBox", Kirnet},
        {"label_263", "QLabel", Kirnet},
        {"connectionTabPBMasterBaudrateComboBox", "QComboBox", Kirnet},
        {"connectionTabProfibusTextEdit", "QTextEdit", Kirnet},
        {"connectionTabPBEnabLogCheckBox", "QCheckBox", Kirnet},
        {Gpib, "QWidget", Stack},
        {"label_268", "QLabel", Gpib},
        {"connectionTabGpibPadComboBox", "QComboBox", Gpib},
        {"label_282", "QLabel", Gpib},
        {"connectionTabPADSpinBox", "QSpinBox", Gpib},
        {"label_287", "QLabel", Gpib},
        {"connectionTabSADSpinBox", "QSpinBox", Gpib},
        {"connectionTabAllSAD_Button", "QRadioButton", Gpib},
        {"connectionTabNoSAD_Button", "QRadioButton", Gpib},
        {"connectionTabEnabSAD_Button", "QRadioButton", Gpib},
        {"connectionTabConnectButton", "QPushButton", Group},
        {"connectionTabDisconnectButton", "QPushButton", Group},
        {"connectionTabRefreshButton", "QPushButton", Group},
    };
}

// Same helper as in the calibration table; static, so the two copies do not clash.
static QString richText(const QStringList &paragraphs)
{
    return "<html><head/><body><p>" + paragraphs.join("</p><p>") + "</p></body></html>";
}

// The PROFIBUS hint as the text edit gives it back as plain text: blank runs survive, the
// last paragraph is empty.
static QString profibusHint()
{
    // Joining with '\n' puts one newline between entries, so the empty final entry makes the text
    // end in a newline. The spaces at the end of several entries are part of the expected text
    // too.
    return QStringList{
        "Diese Schnittstelle funktioniert NUR mit dem Profibus-Tester!",
        "Zum Testen der Adressschalter muss das Programm nicht gestoppt werden. Es wird einfach die bestehende "
        "Verbindung getrennt und danach die Adresse am Gerät und im Programm geändert. ",
        "Zur Übernahme muss kurz die Versorgungsspannung unterbrochen werden, damit die neue Adresse erkannt wird. ",
        "Im Testprogramm muss es neu verbunden werden.",
        "Meldungen im Ausgabefenster beachten!",
        "Der Aufbau der Kommunikation erfolgt in zwei Schritten:  ",
        "a.       Vom PC zum Softing Umsetzer",
        "b.       Vom Softing Umsetzer zur ZEMOK ",
        "Ist eine fehlerhafte Verbindung zum Umsetzer vorhanden, so leuchtet am Umsetzer die CON LED nicht. Hier "
        "sollte die eingestellte Adresse auf der NQW überprüft werden u. korrigiert werden. ",
        "",
    }.join('\n');
}

// Expected property values for the page. Most tool tips are rich text, but the connect, disconnect
// and refresh tool tips are plain strings and are compared as given. The RS232 tip's second
// paragraph embeds an image by resource path. The three port and IP edits are expected to have an
// empty inputMask.
static std::vector<Text> connectionTexts()
{
    // Both tips are built once, before the list. masterBaudTip's first paragraph, "default 1.5
    // MBaud", matches item "1500000", which is index 6 and the currentIndex set in
    // connectionStates.
    const QString slaveTip = richText({"Nach einer Änderung an der Konfiguration muss der Netzschalter des "
                                       "Netzgerätes für mind. 5 Sekunden ausgeschaltet und erst dann wieder "
                                       "eingeschaltet werden. "});
    const QString masterBaudTip = richText({"default 1.5 MBaud", "Master baud rate is the intern baud rate of USB to "
                                                                 "profibus converter, not of ZEMOK!"});
    return {
        {Group, "title", ""},
        {"label_94", "text", "Connect or disconnect. Refresh interface information."},
        {"connectionTabRS232RadioButton", "text", "RS232"},
        {"connectionTabRS232RadioButton", "toolTip",
         richText({"Default baud rate 9600", "<br/><img src=\":/images/images/BaudrateZEMOK.png\"/>"})},
        {"connectionTabUSBRadioButton", "text", "USB"},
        {"connectionTabUSBRadioButton", "toolTip", richText({"Default baud rate 625K"})},
        {"connectionTabLanRadioButton", "text", "Ethernet"},
        {"connectionTabLanRadioButton", "toolTip", richText({"Default baud rate 230K"})},
        {"connectionTabKirnetRadioButton", "text", "Profibus"},
        {"connectionTabKirnetRadioButton", "toolTip", richText({"Default baud rate 38400"})},
        {"connectionTabIEEE488RadioButton", "text", "IEEE 488"},
        {"connectionTabIEEE488RadioButton", "toolTip", richText({"Default baud rate 625K"})},
        {"connectionTabConnectButton", "text", "Connect"},
        {"connectionTabConnectButton", "toolTip", "Stellt eine Verbindung her"},
        {"connectionTabDisconnectButton", "text", "Disconnect"},
        {"connectionTabDisconnectButton", "toolTip", "Trennt eine bestehende Verbindung"},
        {"connectionTabRefreshButton", "text", "Refresh"},
        {"connectionTabRefreshButton", "toolTip",
         "Aktualisiert Schnittstellen und sucht nach neu hinzugefügten/entfernten Geräten"},
        {"connectionTabComPortlabel", "text", "COM port:"},
        {"connectionTabComBaudLabel", "text", "COM baud:"},
        {"connectionTabComDataBitsLabel", "text", "Data bits:"},
        {"connectionTabParityLabel", "text", "Parity:"},
        {"connectionTabStopBitsLabel", "text", "Stop bits:"},
        {"connectionTabFlowCtrlLabel", "text", "Flow control:"},
        {"connectionTabUSBPortLabel", "text", "USB port:"},
        {"connectionTabUSBBaudrateLabel", "text", "USB baud rate:"},
        {"connectionTabUSBBaudtareComboBox", "currentText", "115200"},
        {"connectionTabHostIPlabel", "text", "host IP:"},
        {"connectionTabPortHostLabel", "text", "Port (host):"},
        {"connectionTabLocalIPlabel", "text", "local IP:"},
        {"connectionTabPortLocalLabel", "text", "Port (local):"},
        {"connectionTabHostIPEdit", "inputMask", ""},
        {"connectionTabHostPortEdit", "inputMask", ""},
        {"connectionTabLocalPortEdit", "inputMask", ""},
        {"connectionTabProfibusTextEdit", "plainText", profibusHint()},
        {"connectionTabPBEnabLogCheckBox", "text", "enable debug output into ProfibusMFC file"},
        {"label_252", "text", "Board number:"},
        {"label_255", "text", "Master:"},
        {"label_256", "text", "Slave:"},
        {"connectionTabPBSlaveAddrSpinBox", "toolTip", slaveTip},
        {"label_263", "text", "Master baud rate:"},
        {"connectionTabPBMasterBaudrateComboBox", "toolTip", masterBaudTip},
        {"label_268", "text", "GPIB device found:"},
        {"label_282", "text", "Primary address:"},
        {"label_287", "text", "Secondary address:"},
        {"connectionTabAllSAD_Button", "text", "ALL_SAD"},
        {"connectionTabNoSAD_Button", "text", "NO_SAD"},
        {"connectionTabEnabSAD_Button", "text", "ENAB_SAD"},
    };
}

// The connect code parses the baud rates and data bits from the item texts and takes parity,
// stop bits, flow control and the PROFIBUS rate by index; the settings restore by exact text.
static std::vector<Items> connectionItems()
{
    // Each list is in the order the combo shows; an empty list means the combo is expected to
    // start with no items.
    return {
        {"connectionTabComBaudrateComboBox",
         {"2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600", "115200", "128000", "230400", "256000",
          "460800", "625000", "921600"}},
        {"connectionTabComDataBitsComboBox", {"5", "6", "7", "8"}},
        {"connectionTabComParityComboBox", {"NONE", "ODD", "EVEN", "MARC", "SPACE"}},
        {"connectionTabComStopBitsComboBox", {"1", "1.5", "2"}},
        {"connectionTabComFlowCtrlComboBox", {"NONE", "HARDWARE", "XON/XOFF"}},
        {"connectionTabUSBBaudtareComboBox",
         {"9600", "14400", "19200", "38400", "57600", "115200", "230400", "460800", "625000", "921600"}},
        {"connectionTabPBMasterBaudrateComboBox",
         {"9600", "19200", "93750", "187500", "500000", "750000", "1500000", "3000000", "6000000", "12000000",
          "45450"}},
        {"connectionTabComPortComboBox", {}},
        {"connectionTabUsbPortComboBox", {}},
        {"connectionTabLocalIPComboBox", {}},
        {"connectionTabGpibPadComboBox", {}},
    };
}

static std::vector<State> connectionStates()
{
    // currentIndex values pick from the lists in connectionItems. Com baud index 10 is "230400",
    // counting from "2400" at 0. Data bits 3 is "8" and parity 0 is "NONE". USB baud 5 is
    // "115200", matching the currentText in connectionTexts. The PROFIBUS master rate 6 is
    // "1500000". The address ranges are board 0 to 9 and master and slave up to 125. PAD runs 0 to
    // 30 and SAD 96 to 126, both spanning 31 values.
    return {
        {Group, "geometry", QRect(11, 11, 806, 333)},
        {"label_94", "alignment", "AlignCenter"},
        {"label_94", "wordWrap", true},
        {"label_94", "minimumWidth", 100},
        {"label_94", "maximumWidth", 100},
        // The page opens on the LAN panel, the only checked interface.
        {"connectionTabRS232RadioButton", "checked", false},
        {"connectionTabUSBRadioButton", "checked", false},
        {"connectionTabLanRadioButton", "checked", true},
        {"connectionTabKirnetRadioButton", "checked", false},
        {"connectionTabIEEE488RadioButton", "checked", false},
        {"connectionTabRS232RadioButton", "autoExclusive", true},
        {Stack, "currentIndex", 2},
        {Stack, "frameShape", "StyledPanel"},
        {Stack, "frameShadow", "Plain"},
        {Stack, "lineWidth", 1},
        {"connectionTabComPortComboBox", "editable", false},
        {"connectionTabComPortComboBox", "minimumWidth", 70},
        {"connectionTabComBaudrateComboBox", "editable", true},
        {"connectionTabComBaudrateComboBox", "minimumWidth", 70},
        {"connectionTabComBaudrateComboBox", "currentIndex", 10},
        {"connectionTabComDataBitsComboBox", "currentIndex", 3},
        {"connectionTabComParityComboBox", "currentIndex", 0},
        {"connectionTabUsbPortComboBox", "editable", true},
        {"connectionTabUsbPortComboBox", "minimumWidth", 200},
        {"connectionTabUSBBaudtareComboBox", "editable", true},
        {"connectionTabUSBBaudtareComboBox", "currentIndex", 5},
        {"connectionTabPortHostLabel", "maximumWidth", 80},
        {"connectionTabHostPortEdit", "maximumWidth", 80},
        {"connectionTabLocalIPComboBox", "editable", true},
        {"connectionTabPortLocalLabel", "maximumWidth", 80},
        {"connectionTabLocalPortEdit", "maximumWidth", 80},
        {"connectionTabPBBoardNmbSpinBox", "minimum", 0},
        {"connectionTabPBBoardNmbSpinBox", "maximum", 9},
        {"connectionTabPBMasterAddrSpinBox", "maximum", 125},
        {"connectionTabPBSlaveAddrSpinBox", "maximum", 125},
        {"connectionTabPBSlaveAddrSpinBox", "value", 1},
        {"connectionTabPBMasterBaudrateComboBox", "currentIndex", 6},
        {"connectionTabProfibusTextEdit", "readOnly", true},
        {"connectionTabPBEnabLogCheckBox", "checked", false},
        {"label_268", "minimumWidth", 110},
        {"label_268", "maximumWidth", 110},
        // Fixed widths: the address labels 100, the address boxes 50.
        {"label_282", "minimumWidth", 100},
        {"label_282", "maximumWidth", 100},
        {"label_287", "minimumWidth", 100},
        {"label_287", "maximumWidth", 100},
        {"connectionTabPADSpinBox", "minimum", 0},
        {"connectionTabPADSpinBox", "maximum", 30},
        {"connectionTabPADSpinBox", "minimumWidth", 50},
        {"connectionTabPADSpinBox", "maximumWidth", 50},
        {"connectionTabSADSpinBox", "minimum", 96},
        {"connectionTabSADSpinBox", "maximum", 126},
        {"connectionTabSADSpinBox", "minimumWidth", 50},
        {"connectionTabSADSpinBox", "maximumWidth", 50},
    };
}

// Each builder returns a whole vector, so the page is filled by plain assignment rather than
// appending.
static Page connectionTabPage()
{
    Page page;
    page.name = "connectionTab";
    page.objects = connectionObjects();
    page.texts = connectionTexts();
    page.items = connectionItems();
    page.states = connectionStates();
    return page;
}

// Constructed before main and given the builder function; internal linkage keeps the shared name
// registration from clashing between table files.
static const Registration registration(connectionTabPage);
