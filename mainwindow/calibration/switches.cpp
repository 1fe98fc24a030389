// The calibration page's switch boxes: each click writes the box's new state, once. The
// boxes are driven by clicks, so an answer that changes a box is never written back.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::sendSwitchCommand(const QString &command, bool reportMissingLink)
{
    if (driver.IsConnected())
        TransmitMsg(command);
    else if (reportMissingLink)
        printErrorMessage(tr("No active connection found."));
}

void Zol_Terminal_QT::SetB0Registry(bool on) { sendSwitchCommand(calMan.b0Command(on), false); }
void Zol_Terminal_QT::SetB1Registry(bool on) { sendSwitchCommand(calMan.b1Command(on), false); }
void Zol_Terminal_QT::SetB2Registry(bool on) { sendSwitchCommand(calMan.b2Command(on), false); }
void Zol_Terminal_QT::SetBXRegistry(bool on) { sendSwitchCommand(calMan.bxCommand(on), true); }
void Zol_Terminal_QT::SetBONRegistry(bool on) { sendSwitchCommand(calMan.bonCommand(on), true); }

// Without a link the send path reports it itself.
void Zol_Terminal_QT::SetFxRegistry(bool on)
{
    TransmitMsg(calMan.fCommand(on));
}
