// What the answer routing hands to the calibration and Conf pages. Stand-in bodies until
// those pages are built; their code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::evaluateCListAnswer(QString &, bool) {}

void Zol_Terminal_QT::ParseComCaliValues(const QString &, bool) {}

bool Zol_Terminal_QT::calManMonitorShown() const
{
    return false;
}

void Zol_Terminal_QT::calManMonitorReceived(const QByteArray &) {}

int Zol_Terminal_QT::calibrationSubPage() const
{
    return fullForm ? ui.calibrationTabWidget->currentIndex() : -1;
}
