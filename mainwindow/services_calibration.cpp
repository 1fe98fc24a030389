// What the answer routing hands to the calibration and Conf pages. Stand-in bodies until
// those pages are built; their code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::confParseReceivedData(const QString &) {}

bool Zol_Terminal_QT::confPollingActive() const
{
    return false;
}

int Zol_Terminal_QT::calibrationSubPage() const
{
    return fullForm ? ui.calibrationTabWidget->currentIndex() : -1;
}
