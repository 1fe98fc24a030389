// What the answer routing hands to the calibration and Conf pages. Stand-in bodies until
// those pages are built; their code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

int Zol_Terminal_QT::calibrationSubPage() const
{
    return fullForm ? ui.calibrationTabWidget->currentIndex() : -1;
}
