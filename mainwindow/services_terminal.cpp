// What the answer routing hands to the stress test. Stand-in body until it is built; its
// code replaces this file.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::stressTestEvaluateReply(const QString &) {}
