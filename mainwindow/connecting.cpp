// Connecting and disconnecting the link. Stand-in bodies until the connect path is built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::Connect() {}

void Zol_Terminal_QT::Disconnect() {}

void Zol_Terminal_QT::SetConnectInfo(bool) {}

void Zol_Terminal_QT::setErrorStatus() {}

bool Zol_Terminal_QT::ConnectToRS232()
{
    return false;
}

bool Zol_Terminal_QT::ConnectToUSB()
{
    return false;
}

bool Zol_Terminal_QT::ConnectToLAN()
{
    return false;
}

bool Zol_Terminal_QT::ConnectToProfibus()
{
    return false;
}

bool Zol_Terminal_QT::ConnectToIEEE488()
{
    return false;
}
