// What the link and the answer routing hand to the PROFIBUS tester, the RUV tab and the hex
// frame tester. Stand-in bodies until those pages are built; their code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::ProcessProfibusInput(unsigned char *) {}

void Zol_Terminal_QT::loadProfibusSetValues() {}

void Zol_Terminal_QT::updateProfibusInputText() {}

void Zol_Terminal_QT::htParseReceivedData(const QString &) {}

bool Zol_Terminal_QT::hexTesterRequestsActive() const
{
    return false;
}
