// The send path: commands from the command line, the widgets and the tabs to the link.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::TransmitMsg(const QByteArray &bytes)
{
    if (bytes.isEmpty() || !windowConstructed)
        return;
    driver.Write(bytes);
}

void Zol_Terminal_QT::TransmitMsg(const QString &text)
{
    if (text.isEmpty() || !windowConstructed)
        return;
    driver.Write(text);
}

void Zol_Terminal_QT::TransmitMsg(const QString &text, bool /*checkSyntax*/)
{
    TransmitMsg(text);
}

void Zol_Terminal_QT::transmitData(const QByteArray &) {}

void Zol_Terminal_QT::TransmitMsgProfibus()
{
    if (!windowConstructed)
        return;
}

void Zol_Terminal_QT::sendButtonClicked() {}

void Zol_Terminal_QT::InitTransmitFields() {}

void Zol_Terminal_QT::setTransmitScrollbarValue(int) {}

void Zol_Terminal_QT::setReceiveScrollbarValue(int) {}
