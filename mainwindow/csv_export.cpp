// Context menus and CSV export of the lists. Stand-in bodies until they are built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::showContextMenuForWidgetTX(const QPoint &) {}

void Zol_Terminal_QT::showContextMenuForWidgetRX(const QPoint &) {}
