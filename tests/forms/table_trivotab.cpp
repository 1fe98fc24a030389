// The TRIVO sub-page of the calibration tab: the two six-digit displays, the busy bar, the
// front-panel view, the calibration warning and the reset button.
#include "formtable.h"

#include <QSize>

using namespace FormTable;

// Each fixed-size widget has equal minimum and maximum sizes: both displays 297 by 40, the
// graphics view 600 by 333 and the text box 300 by 333, the same height as the view. The progress
// bar's minimum and maximum are both 0, which makes a QProgressBar show a busy indicator instead
// of a percentage.
static std::vector<State> trivoStates()
{
    return {
        {"trivoScrollArea", "widgetResizable", true},
        {"trivoLeftLcdNumber", "digitCount", 6},
        {"trivoLeftLcdNumber", "smallDecimalPoint", true},
        {"trivoLeftLcdNumber", "segmentStyle", "Flat"},
        {"trivoLeftLcdNumber", "minimumSize", QSize(297, 40)},
        {"trivoLeftLcdNumber", "maximumSize", QSize(297, 40)},
        {"trivoRightLcdNumber", "digitCount", 6},
        {"trivoRightLcdNumber", "smallDecimalPoint", true},
        {"trivoRightLcdNumber", "segmentStyle", "Flat"},
        {"trivoRightLcdNumber", "minimumSize", QSize(297, 40)},
        {"trivoRightLcdNumber", "maximumSize", QSize(297, 40)},
        {"trivoProgressBar", "minimum", 0},
        {"trivoProgressBar", "maximum", 0},
        {"trivoProgressBar", "textVisible", false},
        {"trivoProgressBar", "minimumWidth", 300},
        {"trivoProgressBar", "maximumWidth", 300},
        {"trivoGraphicsView", "minimumSize", QSize(600, 333)},
        {"trivoGraphicsView", "maximumSize", QSize(600, 333)},
        {"trivoPlainTextEdit", "minimumSize", QSize(300, 333)},
        {"trivoPlainTextEdit", "maximumSize", QSize(300, 333)},
        {"trivoPlainTextEdit", "frameShape", "Box"},
        {"trivoPlainTextEdit", "font.family", "Courier"},
        {"trivoFrame", "frameShape", "StyledPanel"},
    };
}

static Page trivoTabPage()
{
    Page page;
    page.name = "trivoTab";
    // Only trivoTab's contents are listed; calibrationTabWidget and trivoTab are given so that
    // each listed parent name is itself an entry.
    page.objects = {
        {"calibrationTabWidget", "QTabWidget", "calibrationTab"},
        {"trivoTab", "QWidget", "calibrationTabWidget"},
        {"trivoScrollArea", "QScrollArea", "trivoTab"},
        {"scrollAreaWidgetContents_3", "QWidget", "trivoScrollArea"},
        {"trivoLeftLcdNumber", "QKLcdNumber", "scrollAreaWidgetContents_3"},
        {"trivoRightLcdNumber", "QKLcdNumber", "scrollAreaWidgetContents_3"},
        {"trivoProgressBar", "QProgressBar", "scrollAreaWidgetContents_3"},
        {"trivoGraphicsView", "QGraphicsView", "scrollAreaWidgetContents_3"},
        {"trivoPlainTextEdit", "QPlainTextEdit", "scrollAreaWidgetContents_3"},
        {"trivoFrame", "QFrame", "scrollAreaWidgetContents_3"},
        {"trivoResetButton", "QPushButton", "trivoFrame"},
    };
    // The warning is decoded explicitly as UTF-8 because it holds a non-ASCII letter.
    page.texts = {
        {"trivoPlainTextEdit", "plainText",
         QString::fromUtf8("Achtung:\nZur Kalibrierung muss sich die RQNK im CAL-Modus befinden!\n"
                           "Dazu TRIVO oder Pfostenkabel mit Verbindung anschließen!\n"
                           "(Pin 3 des Programmiersteckers muss auf Masse)")},
        {"trivoResetButton", "text", "Reset"},
    };
    // Index 4 (zemokHexTab) and index 5 (trivoTab) of calibrationTabWidget, neither with an icon.
    page.tabs = {
        {"calibrationTabWidget", "zemokHexTab", 4, "HEX Tester", nullptr},
        {"calibrationTabWidget", "trivoTab", 5, "TRIVO", nullptr},
    };
    page.states = trivoStates();
    return page;
}

// Same pattern as the terminal page: a file-scope object with internal linkage that hands
// trivoTabPage to Registration.
static const Registration registration(trivoTabPage);
