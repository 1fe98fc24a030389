// What the answer routing hands to the Ostravel calibration-list capture. Stand-in body until
// the capture is built; its code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::parseOtvReceivedCLISTData(const QString &, const QByteArray &) {}
