// State of the terminal page's features that the constructor sets up once.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::setUpTerminalPage()
{
    currentBlockEdit = ui.Block1TextEdit;
    binaryTimer.setTimerType(Qt::PreciseTimer);
}
