// The terminal page: its eight sub-pages for periodic and text-file sending, logging, the
// stress test, configurable buttons and blocks, binary sending and the script tester.
#include "formtable.h"

#include <QRect>

using namespace FormTable;

// Names of the twenty configurable buttons; addObjects and addTexts both loop over this one array,
// so every button added as an object also gets a text entry and the two lists cannot drift apart
// in count or spelling.
static const char *const kButtons[] = {
    "K1Button",  "K2Button",  "K3Button",  "K4Button",  "K5Button",  "K6Button",  "K7Button",
    "K8Button",  "K9Button",  "K10Button", "K11Button", "K12Button", "K13Button", "K14Button",
    "K15Button", "K16Button", "K17Button", "K18Button", "K19Button", "K20Button",
};

// Each entry gives an object name, its class and the name of the object it sits in, grouped by
// sub-page; each group's outer box or layout widget sits in a tab page that terminalTabPage names
// in its tab list (periodTab, fileTab and so on).
static void addObjects(Page &page)
{
    // This is an assignment, so it replaces whatever page.objects held; it has to come before the
    // two push_back loops below or it would discard the block and button entries.
    page.objects = {
        {"terminalTabWidget", "QTabWidget", "terminalTab"},
        // periodic sending
        {"groupBox_2", "QGroupBox", "periodTab"},
        {"label_5", "QLabel", "groupBox_2"},
        {"label", "QLabel", "groupBox_2"},
        {"periodEdit", "QLineEdit", "groupBox_2"},
        {"startPeriodButton", "QPushButton", "groupBox_2"},
        {"PerSendMaxCntCheckBox", "QCheckBox", "groupBox_2"},
        {"PerSendMaxCntSpinBox", "QSpinBox", "groupBox_2"},
        {"label_3", "QLabel", "groupBox_2"},
        {"CmdPeriodEdit", "QLineEdit", "groupBox_2"},
        {"line_18", "QFrame", "groupBox_2"},
        {"label_264", "QLabel", "groupBox_2"},
        {"TerminalPerSendStartTimeEdit", "QLineEdit", "groupBox_2"},
        {"label_265", "QLabel", "groupBox_2"},
        {"TerminalPerSendStopTimeEdit", "QLineEdit", "groupBox_2"},
        {"label_266", "QLabel", "groupBox_2"},
        {"TerminalPerSendDifTimeEdit", "QLineEdit", "groupBox_2"},
        // text file
        {"groupBox", "QGroupBox", "fileTab"},
        {"label_6", "QLabel", "groupBox"},
        {"label_2", "QLabel", "groupBox"},
        {"lineDelayEdit", "QLineEdit", "groupBox"},
        {"sendTxtFileButton", "QPushButton", "groupBox"},
        {"sendStopTxtFileButton", "QPushButton", "groupBox"},
        {"filePathEdit", "QTextEdit", "groupBox"},
        {"searchFileButton", "QPushButton", "groupBox"},
        {"line_8", "QFrame", "groupBox"},
        {"FileToSendEdit", "QTextEdit", "groupBox"},
        // logging
        {"groupBox_3", "QGroupBox", "logTab"},
        {"label_89", "QLabel", "groupBox_3"},
        {"logActivCheckBox", "QCheckBox", "groupBox_3"},
        {"setPathLogButton", "QPushButton", "groupBox_3"},
        {"openLogFileButton", "QPushButton", "groupBox_3"},
        {"logTimeStampCheckBox", "QCheckBox", "groupBox_3"},
        {"sendReceivedDataCheckBox", "QCheckBox", "groupBox_3"},
        {"PathLogEdit", "QLineEdit", "groupBox_3"},
        // stress test
        {"groupBox_10", "QGroupBox", "stressTab"},
        {"label_90", "QLabel", "groupBox_10"},
        {"stressSplitter", "QSplitter", "groupBox_10"},
        {"groupBox_5", "QGroupBox", "stressSplitter"},
        {"label_91", "QLabel", "groupBox_5"},
        {"stressCmdTextEdit", "QPlainTextEdit", "groupBox_5"},
        {"groupBox_8", "QGroupBox", "stressSplitter"},
        {"label_92", "QLabel", "groupBox_8"},
        {"stressSollTextEdit", "QTextEdit", "groupBox_8"},
        {"label_87", "QLabel", "groupBox_10"},
        {"stressIntervalEdit", "QLineEdit", "groupBox_10"},
        {"label_88", "QLabel", "groupBox_10"},
        {"stressErrorEdit", "QLineEdit", "groupBox_10"},
        {"label_559", "QLabel", "groupBox_10"},
        {"stressErrorTimeoutEdit", "QLineEdit", "groupBox_10"},
        {"label_560", "QLabel", "groupBox_10"},
        {"stressErrorTimeoutCountEdit", "QLineEdit", "groupBox_10"},
        {"startStressButton", "QPushButton", "groupBox_10"},
        {"line_19", "QFrame", "groupBox_10"},
        {"stressCancelCheckBox", "QCheckBox", "groupBox_10"},
        {"stressCancelSpinBox", "QSpinBox", "groupBox_10"},
        // configurable buttons and custom command-button windows
        {"groupBox_12", "QGroupBox", "confButtonsTab"},
        {"label_93", "QLabel", "groupBox_12"},
        {"groupBox_73", "QGroupBox", "confButtonsTab"},
        {"layoutWidget17", "QWidget", "groupBox_73"},
        {"label_550", "QLabel", "layoutWidget17"},
        {"label_544", "QLabel", "layoutWidget17"},
        {"ccw_numButtonsspinBox", "QSpinBox", "layoutWidget17"},
        {"ccw_CreateButton", "QPushButton", "layoutWidget17"},
        {"line_70", "QFrame", "layoutWidget17"},
        {"ccw_openButton", "QPushButton", "layoutWidget17"},
        // configurable blocks
        {"groupBox_33", "QGroupBox", "confBlocksTab"},
        {"label_232", "QLabel", "groupBox_33"},
        {"toolButton", "QToolButton", "groupBox_33"},
        {"line_6", "QFrame", "groupBox_33"},
        {"splitter_3", "QSplitter", "groupBox_33"},
        {"label_233", "QLabel", "groupBox_33"},
        {"BlockNbSpinBox", "QSpinBox", "groupBox_33"},
        {"blockDelaylabel", "QLabel", "groupBox_33"},
        {"BlockDelaySpinBox", "QSpinBox", "groupBox_33"},
        {"startBlockButton", "QPushButton", "groupBox_33"},
        {"line_17", "QFrame", "groupBox_33"},
        {"addrBlockCheckBox", "QCheckBox", "groupBox_33"},
        {"label_240", "QLabel", "groupBox_33"},
        {"addrBlockSpinBox", "QSpinBox", "groupBox_33"},
        {"infiniteLoopCheckBox", "QCheckBox", "groupBox_33"},
        // binary sending
        {"groupBox_78", "QGroupBox", "tab_6"},
        {"groupBox_77", "QGroupBox", "groupBox_78"},
        {"layoutWidget62", "QWidget", "groupBox_77"},
        {"binary_filePathButton", "QPushButton", "layoutWidget62"},
        {"binary_sendFileButton", "QPushButton", "layoutWidget62"},
        {"binary_sendFilePath", "QLineEdit", "layoutWidget62"},
        {"label_562", "QLabel", "layoutWidget62"},
        {"binary_sendDelayEdit", "QLineEdit", "layoutWidget62"},
        {"label_561", "QLabel", "layoutWidget62"},
        {"binary_sendBlockSizeEdit", "QLineEdit", "layoutWidget62"},
        {"label_563", "QLabel", "layoutWidget62"},
        {"binary_sendFileCRCEdit", "QLineEdit", "layoutWidget62"},
        {"groupBox_76", "QGroupBox", "groupBox_78"},
        {"layoutWidget71", "QWidget", "groupBox_76"},
        {"binary_logFilePathButton", "QPushButton", "layoutWidget71"},
        {"binary_logFilePathEdit", "QLineEdit", "layoutWidget71"},
        {"binary_logFileOpenButton", "QPushButton", "layoutWidget71"},
        {"label_564", "QLabel", "layoutWidget71"},
        {"binary_logFileCRCEdit", "QLineEdit", "layoutWidget71"},
        {"binary_sendFileKDiff", "QPushButton", "layoutWidget71"},
        // script tester
        {"layoutWidget61", "QWidget", "py_cmd_tester"},
        {"py_cmd_test_start_button", "QPushButton", "layoutWidget61"},
        {"cmd_tester_files_comboBox", "QComboBox", "layoutWidget61"},
        {"py_cmd_test_refresh_files_button", "QPushButton", "layoutWidget61"},
        {"py_cmd_test_open_xls_input_button", "QPushButton", "layoutWidget61"},
        {"py_cmd_test_open_xls_button", "QPushButton", "layoutWidget61"},
        {"py_cmd_test_open_pdf_button", "QPushButton", "layoutWidget61"},
        {"py_cmd_test_clear_button", "QPushButton", "layoutWidget61"},
        {"line_107", "QFrame", "layoutWidget61"},
        {"py_cmd_test_result_label", "QLabel", "layoutWidget61"},
        {"line_109", "QFrame", "layoutWidget61"},
        {"py_cmd_test_running_progressbar", "QProgressBar", "layoutWidget61"},
        {"py_cmd_test_text_output", "QPlainTextEdit", "layoutWidget61"},
    };
    // One configurable block as four object names: its pane widget, caption label, title line edit
    // and text edit. The label names are not numbered in step (label_235, label_244, label_249,
    // label_278, label_236), so they are spelled out rather than built from the block number.
    struct Block {
        const char *pane, *label, *title, *text;
    };
    // Five rows, matching the 1 to 5 range that addStates gives BlockNbSpinBox and the "Block 1:"
    // to "Block 5:" captions that addTexts gives these labels in the same order.
    static const Block blocks[] = {
        {"layoutWidget1", "label_235", "Block1TitleLineEdit", "Block1TextEdit"},
        {"layoutWidget2", "label_244", "Block2TitleLineEdit", "Block2TextEdit"},
        {"layoutWidget3", "label_249", "Block3TitleLineEdit", "Block3TextEdit"},
        {"layoutWidget4", "label_278", "Block4TitleLineEdit", "Block4TextEdit"},
        {"layoutWidget5", "label_236", "Block5TitleLineEdit", "Block5TextEdit"},
    };
    // Each block adds four entries, twenty in all: the pane goes into splitter_3, which addStates
    // sets horizontal, and the caption, title and text go into that pane.
    for (const Block &b : blocks) {
        page.objects.push_back({b.pane, "QWidget", "splitter_3"});
        page.objects.push_back({b.label, "QLabel", b.pane});
        page.objects.push_back({b.title, "QLineEdit", b.pane});
        page.objects.push_back({b.text, "QPlainTextEdit", b.pane});
    }
    // The twenty buttons are appended last and all placed in groupBox_12, the group box of the
    // configurable-buttons sub-page.
    for (const char *button : kButtons)
        page.objects.push_back({button, "QKPushButton", "groupBox_12"});
}

// Fills page.texts with object, property and value triples in the same sub-page order as
// addObjects. One object may appear under several properties: periodEdit has both inputMask and
// placeholderText, and toolButton has an empty text next to its tool tip.
static void addTexts(Page &page)
{
    // Several group boxes are expected to have an empty title, and stressCmdTextEdit's plain text
    // is three command lines joined by \n, so the expected value must keep those line breaks
    // exactly.
    page.texts = {
        {"groupBox_2", "title", ""},
        {"label_5", "text", "Periodical sending of commands with defined period"},
        {"label", "text", "Period (ms):"},
        {"periodEdit", "inputMask", ""},
        {"periodEdit", "placeholderText", "100"},
        {"startPeriodButton", "text", "Start"},
        {"PerSendMaxCntCheckBox", "text", "Number of cycles (1 - 9999):"},
        {"label_3", "text", "Command:"},
        {"CmdPeriodEdit", "placeholderText", "?"},
        {"label_264", "text", "Start time (ms):"},
        {"label_265", "text", "Stop time (ms):"},
        {"label_266", "text", "Difference (ms):"},

        {"groupBox", "title", ""},
        {"label_6", "text",
         "Send a group of commands saved as text file, text file context field is editable!"},
        {"label_2", "text", "Line delay (ms):"},
        {"lineDelayEdit", "placeholderText", "100"},
        {"sendTxtFileButton", "text", "Send"},
        {"sendStopTxtFileButton", "text", "Stop"},
        {"filePathEdit", "placeholderText", "file path "},
        {"searchFileButton", "text", "Search"},
        {"FileToSendEdit", "placeholderText", "text file content"},

        {"groupBox_3", "title", ""},
        {"label_89", "text", "Received messages will be written into a text formated file."},
        {"logActivCheckBox", "text", "save data into a *.log file"},
        {"setPathLogButton", "text", "Path..."},
        {"openLogFileButton", "text", "Open..."},
        {"logTimeStampCheckBox", "text", "save data with time stamp"},
        {"sendReceivedDataCheckBox", "text", "Send received data"},

        {"groupBox_10", "title", ""},
        {"groupBox_5", "title", ""},
        {"groupBox_8", "title", ""},
        {"label_90", "text",
         "Commands will be send with defined line delay, received messages will be compared "
         "with planed data."},
        {"stressCmdTextEdit", "plainText", "?\n>s0 ?\n>b0 ?"},
        {"label_91", "text", "Commands to send:"},
        {"label_92", "text", "Planed received data:"},
        {"label_87", "text", "Interval (ms) as line delay: "},
        {"label_88", "text", "Error counter:"},
        {"stressErrorEdit", "text", "0"},
        {"label_559", "text", "Response Timeout:"},
        {"stressErrorTimeoutEdit", "text", "0"},
        {"label_560", "text", "Timeout Error:"},
        {"stressErrorTimeoutCountEdit", "text", "0"},
        {"startStressButton", "text", "Start"},
        {"stressCancelCheckBox", "text", "Stop if error"},
        {"stressCancelSpinBox", "toolTip", "max. error number"},

        {"groupBox_12", "title", ""},
        {"label_93", "text",
         "Configurable buttons hold predefined commands (right mouse click opened def. menue)"},
        {"groupBox_73", "title", ""},
        {"label_550", "text", "Custom Button Widget:"},
        {"label_544", "text", "List with # Buttons:"},
        {"ccw_CreateButton", "text", "Create"},
        {"ccw_openButton", "text", "Open"},

        {"groupBox_33", "title", ""},
        {"label_232", "text", "Configurable blocks"},
        {"toolButton", "text", ""},
        {"toolButton", "toolTip",
         "Option \"no line delay\" doesn't work with IEEE488\ninterface. It's not possible to "
         "send data blocks\nvia IEEE488 communication.  "},
        {"label_233", "text", "Block number:"},
        {"BlockNbSpinBox", "prefix", ""},
        {"blockDelaylabel", "text", "Line delay (ms):"},
        {"startBlockButton", "text", "Start"},
        {"addrBlockCheckBox", "text", "enable address"},
        {"label_240", "text", "Address:"},
        {"infiniteLoopCheckBox", "text", "infinite loop"},
        {"label_235", "text", "Block 1:"},
        {"label_244", "text", "Block 2:"},
        {"label_249", "text", "Block 3:"},
        {"label_278", "text", "Block 4:"},
        {"label_236", "text", "Block 5:"},
        {"Block1TitleLineEdit", "placeholderText", "Block Title"},
        {"Block2TitleLineEdit", "placeholderText", "Block Title"},
        {"Block3TitleLineEdit", "placeholderText", "Block Title"},
        {"Block4TitleLineEdit", "placeholderText", "Block Title"},
        {"Block5TitleLineEdit", "placeholderText", "Block Title"},

        {"groupBox_78", "title", ""},
        {"groupBox_77", "title", "Send Binary"},
        {"binary_filePathButton", "text", "File"},
        {"binary_sendFileButton", "text", "Send"},
        {"label_562", "text", "Delay (ms):"},
        {"binary_sendDelayEdit", "text", "100"},
        {"label_561", "text", "Blocksize (byte):"},
        {"binary_sendBlockSizeEdit", "text", "256"},
        {"label_563", "text", "CRC32:"},
        {"groupBox_76", "title", "Logging"},
        {"binary_logFilePathButton", "text", "File"},
        {"binary_logFileOpenButton", "text", "Open"},
        {"label_564", "text", "CRC32:"},
        {"binary_sendFileKDiff", "text", "KDiff"},

        {"py_cmd_test_start_button", "text", "Start"},
        {"py_cmd_test_refresh_files_button", "text", "Refresh Files"},
        {"py_cmd_test_open_xls_input_button", "text", "Open Test File"},
        {"py_cmd_test_open_xls_button", "text", "Open Output .xls"},
        {"py_cmd_test_open_pdf_button", "text", "Open Output .pdf"},
        {"py_cmd_test_clear_button", "text", "Clear Script Output"},
        {"py_cmd_test_result_label", "text", "Test result: unknown"},
    };
    // Each configurable button is expected to start with empty text; reusing kButtons keeps these
    // entries lined up with the button objects added in addObjects.
    for (const char *button : kButtons)
        page.texts.push_back({button, "text", ""});
}

// Values mix types: integers, booleans, a QRect geometry, and enum values given by name as
// strings, such as "North", "HLine" or "NoWrap". Several ranges match captions set in addTexts:
// PerSendMaxCntSpinBox runs 1 to 9999 with value 10, as "Number of cycles (1 - 9999):" says, and
// BlockNbSpinBox runs 1 to 5 for the five blocks.
static void addStates(Page &page)
{
    // Start states agree with the links in terminalTabPage: PerSendMaxCntCheckBox is checked and
    // its spin box enabled, while addrBlockCheckBox is unchecked and label_240 and
    // addrBlockSpinBox are both disabled, so a change to one side of a pair needs the other.
    // groupBox_12 spans x 10 to 610 (10 + 600) and groupBox_73 starts at x 620, leaving a 10-pixel
    // gap; line_8 has equal minimum and maximum width 20, which fixes it at 20.
    page.states = {
        {"terminalTabWidget", "currentIndex", 0},
        {"terminalTabWidget", "tabPosition", "North"},
        {"PerSendMaxCntCheckBox", "checked", true},
        {"PerSendMaxCntSpinBox", "ownEnabled", true},
        {"PerSendMaxCntSpinBox", "minimum", 1},
        {"PerSendMaxCntSpinBox", "maximum", 9999},
        {"PerSendMaxCntSpinBox", "value", 10},
        {"TerminalPerSendStartTimeEdit", "readOnly", true},
        {"TerminalPerSendStopTimeEdit", "readOnly", true},
        {"TerminalPerSendDifTimeEdit", "readOnly", true},
        {"periodEdit", "text", ""},
        {"CmdPeriodEdit", "text", ""},
        {"label_5", "wordWrap", true},
        {"line_18", "frameShape", "HLine"},

        {"filePathEdit", "readOnly", true},
        {"FileToSendEdit", "readOnly", false},
        {"FileToSendEdit", "acceptRichText", false},
        {"FileToSendEdit", "frameShape", "StyledPanel"},
        {"line_8", "frameShape", "VLine"},
        {"line_8", "minimumWidth", 20},
        {"line_8", "maximumWidth", 20},

        {"logActivCheckBox", "checked", false},
        {"logTimeStampCheckBox", "checked", false},
        {"sendReceivedDataCheckBox", "checked", false},
        {"PathLogEdit", "readOnly", true},

        {"stressSplitter", "orientation", "Horizontal"},
        {"stressCmdTextEdit", "lineWrapMode", "NoWrap"},
        {"stressSollTextEdit", "lineWrapMode", "NoWrap"},
        {"stressIntervalEdit", "minimumWidth", 130},
        {"label_90", "maximumWidth", 100},
        {"label_88", "maximumWidth", 70},
        {"stressCancelCheckBox", "checked", false},
        {"stressCancelSpinBox", "minimum", 1},
        {"stressCancelSpinBox", "maximum", 100},
        {"stressCancelSpinBox", "value", 1},

        {"groupBox_12", "geometry", QRect(10, 9, 600, 126)},
        {"groupBox_12", "maximumWidth", 600},
        {"groupBox_73", "geometry", QRect(620, 10, 261, 101)},
        {"ccw_numButtonsspinBox", "minimum", 1},
        {"ccw_numButtonsspinBox", "maximum", 60},

        {"toolButton", "ownEnabled", false},
        {"splitter_3", "orientation", "Horizontal"},
        {"Block1TitleLineEdit", "frame", false},
        {"Block5TitleLineEdit", "frame", false},
        {"BlockNbSpinBox", "minimum", 1},
        {"BlockNbSpinBox", "maximum", 5},
        {"BlockNbSpinBox", "value", 1},
        {"BlockDelaySpinBox", "minimum", 0},
        {"BlockDelaySpinBox", "maximum", 600000},
        {"BlockDelaySpinBox", "value", 50},
        {"addrBlockCheckBox", "checked", false},
        {"label_240", "ownEnabled", false},
        {"addrBlockSpinBox", "ownEnabled", false},
        {"addrBlockSpinBox", "minimum", 0},
        {"addrBlockSpinBox", "maximum", 127},
        {"infiniteLoopCheckBox", "checked", false},

        {"binary_sendFilePath", "text", ""},
        {"binary_logFileCRCEdit", "text", ""},

        {"cmd_tester_files_comboBox", "count", 0},
        {"cmd_tester_files_comboBox", "minimumWidth", 150},
        {"py_cmd_test_running_progressbar", "minimum", 0},
        {"py_cmd_test_running_progressbar", "maximum", 100},
        {"py_cmd_test_running_progressbar", "value", 0},
        {"py_cmd_test_running_progressbar", "textVisible", false},
        {"py_cmd_test_text_output", "font.family", "Courier"},
        {"py_cmd_test_text_output", "font.pointSize", 8},
    };
}

// Assembles the terminal page: the name, then objects, texts and states from the three helpers,
// then the tab list, the icon of toolButton and the enabling links. Each helper fills only its own
// member, so swapping their calls would give the same page.
static Page terminalTabPage()
{
    Page page;
    // The page name matches the parent given to terminalTabWidget, the first entry in addObjects.
    page.name = "terminalTab";
    addObjects(page);
    addTexts(page);
    addStates(page);
    // The eight sub-pages in index order 0 to 7; their names are the parents used for the outer
    // boxes and layout widgets in addObjects, and index 0 is the currentIndex that addStates
    // expects. tab_6 and py_cmd_tester pass nullptr in place of an icon path.
    page.tabs = {
        {"terminalTabWidget", "periodTab", 0, "Periodical sending", ":/images/images/icon_timer.png"},
        {"terminalTabWidget", "fileTab", 1, "Send text file", ":/images/images/icon_file.png"},
        {"terminalTabWidget", "logTab", 2, "Logging", ":/images/images/icon_logging.png"},
        {"terminalTabWidget", "stressTab", 3, "Stress test", ":/images/images/icon_stress.png"},
        {"terminalTabWidget", "confButtonsTab", 4, "Config. buttons", ":/images/images/icon_kbutton.png"},
        {"terminalTabWidget", "confBlocksTab", 5, "Config. blocks", ":/images/images/icon_kblock.png"},
        {"terminalTabWidget", "tab_6", 6, "Binary", nullptr},
        {"terminalTabWidget", "py_cmd_tester", 7, "py_cmd_tester", nullptr},
    };
    // toolButton shows an icon in place of text; addTexts gives it an empty text and the interface
    // tool tip.
    page.icons = {
        {"toolButton", ":/images/images/icon_info_blue.png"},
    };
    // Three links of kind Effect::Enables, each from a check box to an object it controls;
    // addrBlockCheckBox appears twice, once for the Address label and once for its spin box.
    page.connections = {
        {"PerSendMaxCntCheckBox", "PerSendMaxCntSpinBox", Effect::Enables},
        {"addrBlockCheckBox", "label_240", Effect::Enables},
        {"addrBlockCheckBox", "addrBlockSpinBox", Effect::Enables},
    };
    return page;
}

// Built during static initialisation, handing terminalTabPage to Registration; static gives it
// internal linkage, so the same name in table_trivotab.cpp does not clash.
static const Registration registration(terminalTabPage);
