// What the answer and receive paths hand to the Morvel tab. Stand-in bodies until the tab is
// built; its code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::delegateMorvelCommandToUI(int, const QString &, const QString &, double) {}

bool Zol_Terminal_QT::frmw_checkControllerResponse()
{
    return false;
}
