// The calibration tab's tab widget and its sub-pages "Manufacturer" and "Calibration file".
#include "formtable.h"

#include <QRect>

using namespace FormTable;

// Wraps each string in its own paragraph of a minimal HTML body, the form the stored rich text
// has: richText({"a", "b"}) gives "<html><head/><body><p>a</p><p>b</p></body></html>". The
// function is static, so the identical helper in the connection table does not clash at link time.
static QString richText(const QStringList &paragraphs)
{
    // An empty list joins to an empty string, so the result still holds one empty paragraph,
    // "<p></p>".
    return "<html><head/><body><p>" + paragraphs.join("</p><p>") + "</p></body></html>";
}

// Lists the Manufacturer sub-page's objects as entries of object name, class name and parent name.
// The seven group boxes hang off the tab page named in box, and every other widget hangs off one
// of those boxes. The fixed entries come first, then the loops append the repetitive fields block
// by block, and each block of same-class siblings shares one parent string.
static void addManufacturerObjects(Page &page)
{
    // The tab page's name serves only as the parent of the group boxes below.
    const char *box = "manufacturerCaliTab";
    // Appends rather than assigns, so whatever the page already holds stays in front;
    // calibrationTabPage calls this adder first.
    page.objects.insert(page.objects.end(), {
        {"calibrationTabWidget", "QTabWidget", "calibrationTab"},
        {"groupBox_4", "QGroupBox", box},
        {"addressCFNCheckBox", "QCheckBox", "groupBox_4"},
        {"adressSpinBox", "QSpinBox", "groupBox_4"},
        {"label_8", "QLabel", "groupBox_4"},
        {"label_9", "QLabel", "groupBox_4"},
        {"line", "QFrame", "groupBox_4"},
        {"setManufacturerNbButton", "QPushButton", "groupBox_4"},
        {"getManufacturerNbButton", "QPushButton", "groupBox_4"},
        {"CFNMonEdit", "QLineEdit", "groupBox_4"},
        {"CFNNUMMonEdit", "QLineEdit", "groupBox_4"},
        {"line_2", "QFrame", "groupBox_4"},
        {"readCommonCalValuesGroupBox", "QGroupBox", box},
        {"CFVEdit", "QLineEdit", "readCommonCalValuesGroupBox"},
        {"groupBox_20", "QGroupBox", box},
        {"groupBox_21", "QGroupBox", box},
        {"groupBox_22", "QGroupBox", box},
        {"groupBox_23", "QGroupBox", box},
        {"groupBox_24", "QGroupBox", box},
        {"CS0B_CaliCombo", "QComboBox", "groupBox_21"},
        {"CS1B_CaliCombo", "QComboBox", "groupBox_21"},
        {"CS0H_CaliCheck", "QCheckBox", "groupBox_21"},
        {"CS1H_CaliCheck", "QCheckBox", "groupBox_21"},
        {"CM0I_CaliCombo", "QComboBox", "groupBox_22"},
        {"CM1I_CaliCombo", "QComboBox", "groupBox_22"},
    });
    // Six line edits of groupBox_4, appended after the fixed entries of that box.
    for (const char *field : {"zolEdit", "tqxEdit", "wanrEdit", "posEdit", "deviceNbEdit", "addTextEdit"})
        page.objects.push_back({field, "QLineEdit", "groupBox_4"});
    // The eight register combos of the common-calibration group; their expected item lists are in
    // calibrationItems.
    for (const char *combo : {"CADRComboBox", "CKTComboBox", "CBAUDComboBox", "CASMComboBox",
                              "CONBRComboBox", "CKNComboBox", "CCSComboBox", "CPARComboBox"})
        page.objects.push_back({combo, "QComboBox", "readCommonCalValuesGroupBox"});
    // Read and write buttons for the device and for a *.ccv file; their texts and tool tips are in
    // addManufacturerTexts.
    for (const char *button : {"readComCalValZEMOKButton", "writeComCalValZEMOKButton",
                               "readComCalValFileButton", "writeComCalValFileButton"})
        page.objects.push_back({button, "QPushButton", "groupBox_20"});
    // Twelve set-value edits, six fields for CS0 and then the same six for CS1.
    for (const char *field : {"CS0T_CaliEdit", "CS0GP_CaliEdit", "CS0GN_CaliEdit", "CS0OP_CaliEdit",
                              "CS0ON_CaliEdit", "CS0R_CaliEdit", "CS1T_CaliEdit", "CS1GP_CaliEdit",
                              "CS1GN_CaliEdit", "CS1OP_CaliEdit", "CS1ON_CaliEdit", "CS1R_CaliEdit"})
        page.objects.push_back({field, "QLineEdit", "groupBox_21"});
    // Eight monitor edits, four for CM0 and then four for CM1.
    for (const char *field : {"CM0T_CaliEdit", "CM0GP_CaliEdit", "CM0GN_CaliEdit", "CM0O_CaliEdit",
                              "CM1T_CaliEdit", "CM1GP_CaliEdit", "CM1GN_CaliEdit", "CM1O_CaliEdit"})
        page.objects.push_back({field, "QLineEdit", "groupBox_22"});
    for (const char *check : {"CB0P_CaliCheck", "CB1P_CaliCheck", "CB2P_CaliCheck", "CBXP_CaliCheck",
                              "CBONP_CaliCheck"})
        page.objects.push_back({check, "QCheckBox", "groupBox_23"});
    // These five spin boxes pair by position with the five checks above (CB0P with CB0T, up to
    // CBONP with CBONT); CBONT's maximum of 255 is set in calibrationStates.
    for (const char *time : {"CB0T_CaliSpinBox", "CB1T_CaliSpinBox", "CB2T_CaliSpinBox",
                             "CBXT_CaliSpinBox", "CBONT_CaliSpinBox"})
        page.objects.push_back({time, "QSpinBox", "groupBox_23"});
    // Five input-polarity checks, the only widgets listed under groupBox_24.
    for (const char *input : {"CDVRP_CaliCheck", "CDIRP_CaliCheck", "CD3RP_CaliCheck",
                              "CDXP_CaliCheck", "CDONP_CaliCheck"})
        page.objects.push_back({input, "QCheckBox", "groupBox_24"});
}

// The Calibration file sub-page. Its two group boxes, two labels and the cancel button sit
// directly on fileCaliTab. The read box holds the address range, file path, save options, read
// view and delay controls. The write box holds the file reader, print button, progress bar and
// file view.
static void addFileObjects(Page &page)
{
    page.objects.insert(page.objects.end(), {
        {"ZEMOK_ReadGroupBox", "QGroupBox", "fileCaliTab"},
        {"ZEMOK_WriteGroupBox", "QGroupBox", "fileCaliTab"},
        {"label_83", "QLabel", "fileCaliTab"},
        {"label_84", "QLabel", "fileCaliTab"},
        {"cancelReadCaliValuesZEMOButton", "QPushButton", "fileCaliTab"},
        {"addressModeCaliCheckBox", "QCheckBox", "ZEMOK_ReadGroupBox"},
        {"minAddressCaliSpinBox", "QSpinBox", "ZEMOK_ReadGroupBox"},
        {"maxAddressCaliSpinBox", "QSpinBox", "ZEMOK_ReadGroupBox"},
        {"line_3", "QFrame", "ZEMOK_ReadGroupBox"},
        {"caliFilePathEdit", "QLineEdit", "ZEMOK_ReadGroupBox"},
        {"saveCaliValuesToFileButton", "QPushButton", "ZEMOK_ReadGroupBox"},
        {"saveCaliDataWithoutAddrCheckBox", "QCheckBox", "ZEMOK_ReadGroupBox"},
        {"saveCaliFileWithDateCheckBox", "QCheckBox", "ZEMOK_ReadGroupBox"},
        {"line_5", "QFrame", "ZEMOK_ReadGroupBox"},
        {"ZEMOKValuesReadEdit", "QTextEdit", "ZEMOK_ReadGroupBox"},
        {"delayCaliSlider", "QSlider", "ZEMOK_ReadGroupBox"},
        {"delayCaliSpinBox", "QSpinBox", "ZEMOK_ReadGroupBox"},
        {"readCaliValuesZEMOButton", "QPushButton", "ZEMOK_ReadGroupBox"},
        {"LineCntOutLabel", "QLabel", "ZEMOK_ReadGroupBox"},
        {"readCaliFileButton", "QPushButton", "ZEMOK_WriteGroupBox"},
        {"writeCaliValuesZEMOButton", "QPushButton", "ZEMOK_WriteGroupBox"},
        {"pushButton", "QPushButton", "ZEMOK_WriteGroupBox"},
        {"writeCaliValuesZEMOProgressBar", "QProgressBar", "ZEMOK_WriteGroupBox"},
        {"label_25", "QLabel", "ZEMOK_WriteGroupBox"},
        {"CaliFileReadEdit", "QPlainTextEdit", "ZEMOK_WriteGroupBox"},
    });
}

// The ccv tool tips underline the letters that make up the file extension.
static QString ccvTip(const QString &head)
{
    // A template with one %1 placeholder; each arg call returns a new string, so u stays reusable
    // for all three letters.
    const QString u = "<span style=\" font-weight:600; text-decoration: underline;\">%1</span>";
    // For head "Read calibration values from", this builds one paragraph: "Read calibration values
    // from a *.ccv file.  *.ccv = " followed by an underlined "c", "ommon ", an underlined "c",
    // "alibration ", an underlined "v" and "alue". The two spaces after the full stop are part of
    // the expected text.
    return richText({head + " a *.ccv file.  *.ccv = " + u.arg("c") + "ommon " + u.arg("c")
                     + "alibration " + u.arg("v") + "alue"});
}

// Expected property values for the Manufacturer page, as entries of object name, property name and
// value; one object may have several entries, as readComCalValZEMOKButton has both text and
// toolTip. The numbered options in the combo tool tips line up with the item lists in
// calibrationItems: four terminators for CKTComboBox's items "0" to "3", eight baud rates for
// CBAUDComboBox's eight items, four modes for CASMComboBox and two checksum types for CCSComboBox.
static void addManufacturerTexts(Page &page)
{
    page.texts.insert(page.texts.end(), {
        {"addressCFNCheckBox", "text", "Addressing mode"},
        {"label_8", "text", "Address:"},
        {"label_9", "text", richText({"It will  communicate only with the selected address, no loop!"})},
        {"label_10", "text", "ZOL"},
        {"zolEdit", "text", "ZOL"},
        {"label_11", "text", "TQX ....."},
        {"label_12", "text", "MA-Nb"},
        {"label_13", "text", "POS"},
        {"label_14", "text", "Device-Nb"},
        {"label_15", "text", "Additional text"},
        {"setManufacturerNbButton", "text", "Set Manufacture\n number"},
        {"label_16", "text", "CFN-Mon"},
        {"label_17", "text", "CFNNUM-Mon"},
        {"getManufacturerNbButton", "text", "Get Manufacture\n number"},
        {"label_101", "text", "Common calibration registers"},
        {"label_109", "text", ">CFV"},
        {"label_100", "text", ">CADR"},
        {"CKTComboBox", "toolTip",
         richText({"default terminator:", "0 (CR + LF) ", "1 (LF + CR)", "2 ( LF)", "3 (CR)"})},
        {"CBAUDComboBox", "toolTip",
         richText({"baud rate:", "0: 4800 Bd", "1: 9600 Bd", "2: 19200 Bd", "3: 38400 Bd", "4: 115 kBd",
                   "5: 230 kBd (default)", "6: 500 kBd", "7: 625 kBd"})},
        {"CASMComboBox", "toolTip",
         richText({"auto-send master mode", "0: without any remote ZEMOK",
                   "1: this ZEMOK controls remote ZEMOK", "2: this ZEMOK is controlled by remote ZEMOK",
                   "3: ZEMOK expects a new &gt;H0 command every 5s / 500ms"})},
        {"CKNComboBox", "toolTip", richText({"default M-value for readback preselection"})},
        {"CCSComboBox", "toolTip",
         richText({"Type of communication checksum for command and answer strings", "0: no checksum",
                   "1: 2 Byte Hex checksum"})},
        {"readComCalValZEMOKButton", "text", "read (ZEMOK)"},
        {"readComCalValZEMOKButton", "toolTip", richText({"Read calibration values from ZEMOK"})},
        {"writeComCalValZEMOKButton", "text", "write (ZEMOK)"},
        {"writeComCalValZEMOKButton", "toolTip", richText({"Write calibration values into ZEMOK"})},
        {"readComCalValFileButton", "text", "read (*.ccv file)"},
        {"readComCalValFileButton", "toolTip", ccvTip("Read calibration values from")},
        {"writeComCalValFileButton", "text", "write (*.ccv file)"},
        {"writeComCalValFileButton", "toolTip", ccvTip("Write calibration values into")},
        {"label_135", "text", "Anaog cali set values"},
        {"label_136", "text", ">CS0T"},
        {"CS0T_CaliEdit", "toolTip", richText({"nominal value (type value)"})},
        {"label_150", "text", ">CS1B"},
        {"CS1B_CaliCombo", "toolTip", richText({"default set value behave"})},
        {"CS0H_CaliCheck", "text", "1 = checked"},
        {"CS1H_CaliCheck", "toolTip", richText({"default high resolution mode"})},
        {"CS1ON_CaliEdit", "toolTip", richText({"offset negative (in bits)"})},
        {"label_152", "text", "Anaog cali monitor values"},
        {"label_164", "text", ">CM1O"},
        {"CM0GP_CaliEdit", "toolTip", richText({"V-Monitor gain positive"})},
        {"CM1I_CaliCombo", "toolTip", richText({"I-Monitor default integration time"})},
        {"label_157", "text", "Cali values digital outputs"},
        {"label_172", "text", ">CBONP"},
        {"CBXT_CaliSpinBox", "toolTip", richText({"output X-CMD pulse time in 10ms (0=no pulse)"})},
        {"CB0P_CaliCheck", "toolTip", richText({"output X0 polarity (0=pos., 1=inverted)"})},
        {"CB0P_CaliCheck", "text", "1 = checked"},
        {"label_174", "text", "Cali values digital inputs"},
        {"label_184", "text", ">CDONP"},
        {"CDXP_CaliCheck", "toolTip", richText({"Input X-STAT polarity (0=pos., 1=inverted)"})},
    });
    // Every group box on this page is expected to have an empty title; the heading texts are
    // checked on labels such as label_101 and label_135 instead.
    for (const char *box : {"groupBox_4", "readCommonCalValuesGroupBox", "groupBox_20", "groupBox_21",
                            "groupBox_22", "groupBox_23", "groupBox_24"})
        page.texts.push_back({box, "title", ""});
}

// Expected property values for the Calibration file sub-page. label_22 and label_21 name the ends
// of the delay range, 100 ms and 10000 ms, which agree with the slider and spin box limits in
// calibrationStates. The path edit is checked by its placeholder text, and it starts read-only.
static void addFileTexts(Page &page)
{
    page.texts.insert(page.texts.end(), {
        {"label_84", "text", "Write data to ZEMO:"},
        {"label_83", "text", "Read data from ZEMO:"},
        {"cancelReadCaliValuesZEMOButton", "text", "cancel"},
        {"ZEMOK_WriteGroupBox", "title", ""},
        {"ZEMOK_ReadGroupBox", "title", ""},
        {"readCaliFileButton", "text", "Read cali file"},
        {"writeCaliValuesZEMOButton", "text", "Write to ZEMOK"},
        {"pushButton", "text", "Print cali file"},
        {"label_25", "text",
         richText({"<span style=\" color:#9c9c9c;\">only unaddr. ZEMOKs,<br/>line delay 100 ms</span>"})},
        {"caliFilePathEdit", "placeholderText", "path calibration file"},
        {"saveCaliValuesToFileButton", "text", "save into file"},
        {"saveCaliDataWithoutAddrCheckBox", "text", "save calibration data into file WITHOUT address"},
        {"saveCaliFileWithDateCheckBox", "text", "save date to file path"},
        {"addressModeCaliCheckBox", "text", "read address"},
        {"label_18", "text", "min. address"},
        {"label_19", "text", "max. address"},
        {"label_23", "text", "Line delay for calibration commandos:"},
        {"label_22", "text", "100 ms"},
        {"label_21", "text", "10000 ms"},
        {"label_20", "text", "ms"},
        {"readCaliValuesZEMOButton", "text", "read from ZEMOK"},
        {"LineCntOutLabel", "text", "Number of lines: "},
    });
}

// Expected item texts per combo box, in display order; an empty list means the combo is expected
// to come from the form with no items. CS0B and CS1B expect five items, "0" to "4".
static std::vector<Items> calibrationItems()
{
    // One list serves three entries: the baud combo and both integration-time combos.
    const QStringList eight{"0", "1", "2", "3", "4", "5", "6", "7"};
    return {
        {"CADRComboBox", {}},
        {"CKTComboBox", {"0", "1", "2", "3"}},
        {"CBAUDComboBox", eight},
        {"CASMComboBox", {"0", "1", "2", "3"}},
        {"CONBRComboBox", {"0", "1"}},
        {"CKNComboBox", {}},
        {"CCSComboBox", {"0", "1"}},
        {"CPARComboBox", {"0", "1"}},
        {"CS0B_CaliCombo", {"0", "1", "2", "3", "4"}},
        {"CS1B_CaliCombo", {"0", "1", "2", "3", "4"}},
        {"CM0I_CaliCombo", eight},
        {"CM1I_CaliCombo", eight},
    };
}

// Expected property values at start-up. The states fix the starting point the connections act on.
// Each Enables receiver (adressSpinBox, label_8, label_9, label_18, label_19 and both
// address-range spin boxes) starts with ownEnabled false, while its checkbox starts unchecked. The
// delay slider and spin box share minimum 100, maximum 10000 and value 100, so any value mirrored
// from one lies within the other's range. Geometry rects read x, y, width and height: groupBox_20
// sits at (800, 10) and is 200 wide.
static std::vector<State> calibrationStates()
{
    return {
        {"calibrationTabWidget", "currentIndex", 0},
        {"calibrationTabWidget", "tabShape", "Rounded"},
        {"calibrationTabWidget", "elideMode", "ElideNone"},
        {"addressCFNCheckBox", "checked", false},
        {"adressSpinBox", "ownEnabled", false},
        {"adressSpinBox", "minimum", 0},
        {"adressSpinBox", "maximum", 127},
        {"label_8", "ownEnabled", false},
        {"label_9", "ownEnabled", false},
        {"label_9", "wordWrap", true},
        {"CFVEdit", "ownEnabled", false},
        {"CFVEdit", "readOnly", true},
        {"CFNMonEdit", "ownEnabled", false},
        {"CFNMonEdit", "readOnly", true},
        {"CFNNUMMonEdit", "ownEnabled", false},
        {"CFNNUMMonEdit", "readOnly", true},
        {"addTextEdit", "maxLength", 99999},
        {"groupBox_4", "geometry", QRect(10, 10, 781, 141)},
        {"readCommonCalValuesGroupBox", "geometry", QRect(10, 160, 181, 341)},
        {"groupBox_20", "geometry", QRect(800, 10, 200, 141)},
        {"groupBox_24", "geometry", QRect(840, 160, 161, 341)},
        {"CBONT_CaliSpinBox", "maximum", 255},
        {"CS0H_CaliCheck", "checked", false},
        {"addressModeCaliCheckBox", "checked", false},
        {"minAddressCaliSpinBox", "ownEnabled", false},
        {"minAddressCaliSpinBox", "maximum", 127},
        {"maxAddressCaliSpinBox", "ownEnabled", false},
        {"maxAddressCaliSpinBox", "maximum", 127},
        {"label_18", "ownEnabled", false},
        {"label_19", "ownEnabled", false},
        {"caliFilePathEdit", "readOnly", true},
        {"ZEMOKValuesReadEdit", "readOnly", true},
        {"delayCaliSlider", "minimum", 100},
        {"delayCaliSlider", "maximum", 10000},
        {"delayCaliSlider", "value", 100},
        {"delayCaliSlider", "tickInterval", 500},
        {"delayCaliSlider", "tickPosition", "TicksBelow"},
        {"delayCaliSpinBox", "minimum", 100},
        {"delayCaliSpinBox", "maximum", 10000},
        {"delayCaliSpinBox", "value", 100},
        {"pushButton", "ownEnabled", false},
        {"writeCaliValuesZEMOProgressBar", "value", 24},
        {"writeCaliValuesZEMOProgressBar", "textVisible", false},
        {"CaliFileReadEdit", "lineWrapMode", "NoWrap"},
        {"saveCaliDataWithoutAddrCheckBox", "checked", false},
    };
}

// Builds the calibrationTab table. It sets the name first, then adds the objects and texts of both
// sub-pages, then the items, tabs, icons, states and connections. The tab widget has six pages
// with indexes 0 to 5, and only the first three carry an icon resource path. confCaliTab's own
// widgets come from the separate page table of that name.
static Page calibrationTabPage()
{
    Page page;
    // The page name is also the parent given to calibrationTabWidget in addManufacturerObjects.
    page.name = "calibrationTab";
    addManufacturerObjects(page);
    addFileObjects(page);
    addManufacturerTexts(page);
    addFileTexts(page);
    // Items and states are whole vectors from their builders, so they are assigned; objects and
    // texts grow through the adders above.
    page.items = calibrationItems();
    page.tabs = {
        {"calibrationTabWidget", "manufacturerCaliTab", 0, "Manufacturer", ":/images/images/icon_manufacture.png"},
        {"calibrationTabWidget", "fileCaliTab", 1, "Calibration file", ":/images/images/icon_savecal.png"},
        {"calibrationTabWidget", "calmanTab", 2, "Calibration", ":/images/images/icon_cal.png"},
        {"calibrationTabWidget", "confCaliTab", 3, "ConfCalMan", nullptr},
        {"calibrationTabWidget", "zemokHexTab", 4, "HEX Tester", nullptr},
        {"calibrationTabWidget", "trivoTab", 5, "TRIVO", nullptr},
    };
    // Expected button icons, given as resource paths.
    page.icons = {
        {"setManufacturerNbButton", ":/images/images/icon_write_devicename.png"},
        {"getManufacturerNbButton", ":/images/images/icon_read_devicename.png"},
    };
    page.states = calibrationStates();
    // Each entry names a sender, a receiver and the expected effect. Checking addressCFNCheckBox
    // should enable the address spin box and its two labels, and addressModeCaliCheckBox should
    // enable the min and max boxes and their labels. The slider and spin box are listed in both
    // directions, so a change on either side should appear on the other.
    page.connections = {
        {"addressCFNCheckBox", "adressSpinBox", Effect::Enables},
        {"addressCFNCheckBox", "label_8", Effect::Enables},
        {"addressCFNCheckBox", "label_9", Effect::Enables},
        {"addressModeCaliCheckBox", "label_18", Effect::Enables},
        {"addressModeCaliCheckBox", "minAddressCaliSpinBox", Effect::Enables},
        {"addressModeCaliCheckBox", "label_19", Effect::Enables},
        {"addressModeCaliCheckBox", "maxAddressCaliSpinBox", Effect::Enables},
        {"delayCaliSlider", "delayCaliSpinBox", Effect::MirrorsValue},
        {"delayCaliSpinBox", "delayCaliSlider", Effect::MirrorsValue},
    };
    return page;
}

// A namespace-scope static, so it is constructed before main runs and is handed the builder
// function, not a built page; internal linkage lets every table file use the same name.
static const Registration registration(calibrationTabPage);
