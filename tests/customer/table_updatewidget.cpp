// The Update page: warnings, confirmation, progress and start of the firmware update.
#include "forms/formtable.h"

#include <QRect>
#include <QSize>

using namespace FormTable;

// Builds the table for the Update page. The first list gives each object's name, class name and
// parent name. Every parent appears before its children. All widgets and layouts hang directly
// below verticalLayoutWidget, whose own parent is the page object updateWidget. The second list
// sets texts, and the sixth sets other properties with their values.
static Page updateWidgetPage()
{
    // The property list sets the starting state. The start button begins disabled and the
    // confirmation box begins unchecked. The test button is a toggle that starts off. The progress
    // bar runs from 0 to 100 and starts at 0. label_249 is held at exactly 50 by 50 pixels and
    // scales its contents. The layout widget sits at 10,10 with size 547 by 248, so it reaches x
    // 557 and y 258.
    return {"updateWidget",
            {
        {"verticalLayoutWidget", "QWidget", "updateWidget"},
        {"update_OtvTabLayout", "QVBoxLayout", "verticalLayoutWidget"},
        {"update_OTvDeviceDislaimer", "QLabel", "verticalLayoutWidget"},
        {"line_82", "QFrame", "verticalLayoutWidget"},
        {"horizontalLayout_330", "QHBoxLayout", "verticalLayoutWidget"},
        {"update_selectFileLabel", "QLabel", "verticalLayoutWidget"},
        {"update_selectedFileTextLabel", "QLabel", "verticalLayoutWidget"},
        {"line_83", "QFrame", "verticalLayoutWidget"},
        {"horizontalLayout_173", "QHBoxLayout", "verticalLayoutWidget"},
        {"label_249", "QLabel", "verticalLayoutWidget"},
        {"update_OtvBootConfirmCheckBox", "QCheckBox", "verticalLayoutWidget"},
        {"horizontalLayout_331", "QHBoxLayout", "verticalLayoutWidget"},
        {"update_OtvBootProgressBar", "QProgressBar", "verticalLayoutWidget"},
        {"update_OtvBootStartButton", "QPushButton", "verticalLayoutWidget"},
        {"update_OtvBootTestButton", "QPushButton", "verticalLayoutWidget"},
            },
            {
        {"update_OTvDeviceDislaimer", "text", "Firmware-Update only for O-stravel!"},
        {"update_selectedFileTextLabel", "text", ""},
        {"label_249", "text", ""},
        {"update_OtvBootConfirmCheckBox", "text", "Do not turn off the device!\nDo not disconnect the USB/RS232 connection or powersupply of the device!\nSet Ostravel powersupply in mode: 'REMOTE'.\nOutput will immediately turned off!"},
        {"update_OtvBootStartButton", "text", "Start"},
        {"update_OtvBootTestButton", "text", "Test"},
            },
            {

            },
            {},
            {},
            {
        {"verticalLayoutWidget", "geometry", QRect(10, 10, 547, 248)},
        {"update_OTvDeviceDislaimer", "font.pointSize", 8},
        {"update_OTvDeviceDislaimer", "font.bold", true},
        {"update_OTvDeviceDislaimer", "textFormat", "AutoText"},
        {"update_OTvDeviceDislaimer", "scaledContents", false},
        {"label_249", "minimumSize", QSize(50, 50)},
        {"label_249", "maximumSize", QSize(50, 50)},
        {"label_249", "scaledContents", true},
        {"update_OtvBootProgressBar", "value", 0},
        {"update_OtvBootProgressBar", "minimum", 0},
        {"update_OtvBootProgressBar", "maximum", 100},
        {"update_OtvBootProgressBar", "styleSheet", ""},
        {"update_OtvBootStartButton", "ownEnabled", false},
        {"update_OtvBootConfirmCheckBox", "checked", false},
        {"update_OtvBootTestButton", "checkable", true},
        {"update_OtvBootTestButton", "checked", false},
            },
            {},
            {},
            {}};
}

// A static object, so it is constructed during static initialization before main runs, and it
// receives the page function rather than a built table.
static const Registration registration(updateWidgetPage);
