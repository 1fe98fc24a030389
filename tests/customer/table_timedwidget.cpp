// The Timed page: the repeated command and the text-file sender.
#include "forms/formtable.h"

#include <QRect>
#include <QSize>

using namespace FormTable;

// Two groups share layoutWidgetCWarning4. The timer group holds label_510, the interval spin box,
// the command edit and the Stop and Start buttons. The text-file group holds label_511, the line
// delay, the path edit, the Path and Start buttons and a text edit. The vertical line_67 separates
// the two groups.
static Page timedWidgetPage()
{
    // Both spin boxes accept 100 to 100000 and start at 100, and only the timer spin box also
    // states a single step of 1. Both Start buttons begin enabled, and the one named
    // timed_sendButton is captioned Start.
    return {"timedWidget",
            {
        {"layoutWidgetCWarning4", "QWidget", "timedWidget"},
        {"horizontalLayout_253", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"horizontalLayout_252", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"verticalLayout_126", "QVBoxLayout", "layoutWidgetCWarning4"},
        {"label_510", "QLabel", "layoutWidgetCWarning4"},
        {"horizontalLayout_241", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"timed_TimerLabel", "QLabel", "layoutWidgetCWarning4"},
        {"timed_TimerSpinbox", "QSpinBox", "layoutWidgetCWarning4"},
        {"verticalLayout_124", "QVBoxLayout", "layoutWidgetCWarning4"},
        {"timed_timerCommandLabel", "QLabel", "layoutWidgetCWarning4"},
        {"timed_timerCommandEdit", "QLineEdit", "layoutWidgetCWarning4"},
        {"horizontalLayout_242", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"timed_stopButton", "QPushButton", "layoutWidgetCWarning4"},
        {"timed_startButton", "QPushButton", "layoutWidgetCWarning4"},
        {"line_67", "QFrame", "layoutWidgetCWarning4"},
        {"verticalLayout_150", "QVBoxLayout", "layoutWidgetCWarning4"},
        {"label_511", "QLabel", "layoutWidgetCWarning4"},
        {"horizontalLayout_251", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"timed_lineDelayLabel", "QLabel", "layoutWidgetCWarning4"},
        {"timed_lineDelaySpinbox", "QSpinBox", "layoutWidgetCWarning4"},
        {"verticalLayout_149", "QVBoxLayout", "layoutWidgetCWarning4"},
        {"timed_filePathLabel", "QLabel", "layoutWidgetCWarning4"},
        {"timed_filePathEdit", "QLineEdit", "layoutWidgetCWarning4"},
        {"horizontalLayout_243", "QHBoxLayout", "layoutWidgetCWarning4"},
        {"timed_pathButton", "QPushButton", "layoutWidgetCWarning4"},
        {"timed_sendButton", "QPushButton", "layoutWidgetCWarning4"},
        {"timed_textEdit", "QTextEdit", "layoutWidgetCWarning4"},
            },
            {
        {"label_510", "text", "Timer:"},
        {"timed_TimerLabel", "text", "Timer (ms):"},
        {"timed_timerCommandLabel", "text", "Command:"},
        {"timed_stopButton", "text", "Stop"},
        {"timed_startButton", "text", "Start"},
        {"label_511", "text", "Text file:"},
        {"timed_lineDelayLabel", "text", "Line delay (ms):"},
        {"timed_filePathLabel", "text", "Text file path:"},
        {"timed_pathButton", "text", "Path"},
        {"timed_sendButton", "text", "Start"},
        {"timed_timerCommandEdit", "text", ""},
        {"timed_filePathEdit", "text", ""},
        {"timed_textEdit", "plainText", ""},
            },
            {

            },
            {},
            {},
            {
        {"layoutWidgetCWarning4", "geometry", QRect(10, 10, 631, 181)},
        {"horizontalLayout_253", "spacing", 17},
        {"horizontalLayout_252", "spacing", 17},
        {"timed_TimerSpinbox", "minimum", 100},
        {"timed_TimerSpinbox", "maximum", 100000},
        {"timed_TimerSpinbox", "value", 100},
        {"timed_TimerSpinbox", "singleStep", 1},
        {"timed_lineDelaySpinbox", "minimum", 100},
        {"timed_lineDelaySpinbox", "maximum", 100000},
        {"timed_lineDelaySpinbox", "value", 100},
        {"line_67", "frameShape", "VLine"},
        {"line_67", "frameShadow", "Sunken"},
        {"timed_textEdit", "acceptRichText", true},
        {"timed_textEdit", "readOnly", false},
        {"timed_startButton", "ownEnabled", true},
        {"timed_sendButton", "ownEnabled", true},
            },
            {},
            {},
            {}};
}

// Static registration, built before main like the other tables.
static const Registration registration(timedWidgetPage);
