// The Log page: log file, start, stop, open and the elapsed time.
#include "forms/formtable.h"

#include <QRect>
#include <QSize>

using namespace FormTable;

// All widgets hang under layoutWidget21 in the loggingWidget page. The path edit and the
// elapsed-time edit both start empty, and the Start caption belongs to the button named
// log_SearchButton.
static Page loggingWidgetPage()
{
    // At first only Start is enabled, while Stop and Open file begin disabled through ownEnabled.
    // Equal minimum and maximum widths fix the elapsed-time edit at 72 pixels, and line_68 is a
    // horizontal sunken rule.
    return {"loggingWidget",
            {
        {"layoutWidget21", "QWidget", "loggingWidget"},
        {"verticalLayout_184", "QVBoxLayout", "layoutWidget21"},
        {"horizontalLayout_256", "QHBoxLayout", "layoutWidget21"},
        {"log_filePathlabel", "QLabel", "layoutWidget21"},
        {"log_filePathEdit", "QLineEdit", "layoutWidget21"},
        {"horizontalLayout_255", "QHBoxLayout", "layoutWidget21"},
        {"log_SearchButton", "QPushButton", "layoutWidget21"},
        {"log_StopButton", "QPushButton", "layoutWidget21"},
        {"log_OpenFileButton", "QPushButton", "layoutWidget21"},
        {"line_68", "QFrame", "layoutWidget21"},
        {"horizontalLayout_254", "QHBoxLayout", "layoutWidget21"},
        {"log_elapsed_label", "QLabel", "layoutWidget21"},
        {"log_elapsed", "QLineEdit", "layoutWidget21"},
            },
            {
        {"log_filePathlabel", "text", "File path:"},
        {"log_SearchButton", "text", "Start"},
        {"log_StopButton", "text", "Stop"},
        {"log_OpenFileButton", "text", "Open file"},
        {"log_elapsed_label", "text", "Elapsed time:    "},
        {"log_filePathEdit", "text", ""},
        {"log_elapsed", "text", ""},
            },
            {

            },
            {},
            {},
            {
        {"layoutWidget21", "geometry", QRect(10, 10, 391, 211)},
        {"log_SearchButton", "ownEnabled", true},
        {"log_StopButton", "ownEnabled", false},
        {"log_OpenFileButton", "ownEnabled", false},
        {"log_elapsed", "minimumWidth", 72},
        {"log_elapsed", "maximumWidth", 72},
        {"line_68", "frameShape", "HLine"},
        {"line_68", "frameShadow", "Sunken"},
            },
            {},
            {},
            {}};
}

// Registered at static initialisation like the other page tables.
static const Registration registration(loggingWidgetPage);
