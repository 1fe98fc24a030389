// What the answer routing hands to the Ostravel tab. Stand-in bodies until the tab is built;
// its code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::parseOstravelReceivedData(const QString &, const QByteArray &) {}

void Zol_Terminal_QT::parseOtvReceivedCLISTData(const QString &, const QByteArray &) {}
