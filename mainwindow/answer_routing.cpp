// Answer routing: every received line to the parsers of the current tab and the features.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::ParseReceivedData(const QString &, bool) {}

void Zol_Terminal_QT::onSendServiceCommand() {}

void Zol_Terminal_QT::onSendCaliCommand() {}
