// Interface discovery and the connection widgets. Stand-in bodies until the connection page
// is built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::InitConnectionTab()
{
    connectionBarActive = false;
}

void Zol_Terminal_QT::initShortcuts() {}

void Zol_Terminal_QT::RefreshInterfaces() {}

void Zol_Terminal_QT::InitDialog() {}

void Zol_Terminal_QT::InitUSB() {}

void Zol_Terminal_QT::InitLAN() {}

void Zol_Terminal_QT::InitRS232() {}

void Zol_Terminal_QT::InitProfibus() {}

void Zol_Terminal_QT::InitGPIB() {}

void Zol_Terminal_QT::setConnectWidgetInterface(const QString &) {}

void Zol_Terminal_QT::setConnectWidgetInterface() {}

void Zol_Terminal_QT::setCurrentInterfaceText() {}
