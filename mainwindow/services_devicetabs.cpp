// What the link and the answer routing hand to the PROFIBUS tester, the RUV tab and the hex
// frame tester. Stand-in bodies until those pages are built; their code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::ruv_parseReceivedData(const QString &) {}
