// What the answer routing hands to the plot tab. Stand-in body until the tab is built; its
// code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::parsePlotTabReceivedData(int, const QString &, double) {}
