// The receive path: the link's notifications, reading, cutting lines and the lists.
#include "mainwindow/zol_terminal_qt.h"

bool Zol_Terminal_QT::handleWindowMessage(unsigned, quintptr, qintptr)
{
    return false;
}

void Zol_Terminal_QT::showReceivedData(char *) {}

void Zol_Terminal_QT::setTransmitReceiveScrollbarRange(int, int) {}

void Zol_Terminal_QT::openReceiveWindow() {}
