// The settings file. Stand-in bodies until it is built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::WriteSettings() {}

void Zol_Terminal_QT::ReadSettings() {}
