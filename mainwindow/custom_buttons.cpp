// Custom command-button windows and the receive window. Stand-in body until they are built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::initInternExternModifications() {}

void Zol_Terminal_QT::transmitMacroToInterface(const QString &) {}
