// The Bin page: a file chosen and sent unchanged.
#include "forms/formtable.h"

#include <QRect>
#include <QSize>

using namespace FormTable;

// Object entries are name, class and parent. Every widget hangs under layoutWidgetCWarning5, which
// in turn sits in the binWidget page.
static Page binWidgetPage()
{
    // The text rows give the label and both buttons their captions and give the path edit an empty
    // start text. The single state row places the layout widget at 10,10, sized 371 by 121.
    return {"binWidget",
            {
        {"layoutWidgetCWarning5", "QWidget", "binWidget"},
        {"verticalLayout_192", "QVBoxLayout", "layoutWidgetCWarning5"},
        {"bin_filePathLabel", "QLabel", "layoutWidgetCWarning5"},
        {"bin_filePathEdit", "QLineEdit", "layoutWidgetCWarning5"},
        {"horizontalLayout_257", "QHBoxLayout", "layoutWidgetCWarning5"},
        {"bin_SearchButton", "QPushButton", "layoutWidgetCWarning5"},
        {"bin_StartButton", "QPushButton", "layoutWidgetCWarning5"},
            },
            {
        {"bin_filePathLabel", "text", "File path:"},
        {"bin_SearchButton", "text", "Search"},
        {"bin_StartButton", "text", "Send"},
        {"bin_filePathEdit", "text", ""},
            },
            {

            },
            {},
            {},
            {
        {"layoutWidgetCWarning5", "geometry", QRect(10, 10, 371, 121)},
            },
            {},
            {},
            {}};
}

// A file-scope static, so each table file can use the same name without a clash; it is built
// during static initialisation, before main.
static const Registration registration(binWidgetPage);
