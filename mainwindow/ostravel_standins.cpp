// Stand-ins for the Ostravel tab's firmware update, login and history, AUT recordings,
// digital I/O frames and calibration files: the page's set-up calls the connect steps, the
// answer display hands AUT answers on. Each feature replaces its stand-ins here when it is
// built.
#include "mainwindow/zol_terminal_qt.h"

void Zol_Terminal_QT::connectOtvFirmware() {}
void Zol_Terminal_QT::connectOtvLoginHistory() {}
void Zol_Terminal_QT::connectOtvAutRecording() {}
void Zol_Terminal_QT::connectOtvDigitalIo() {}
void Zol_Terminal_QT::connectOtvCaliFiles() {}

void Zol_Terminal_QT::OtvParseAUT1(const QString &) {}
void Zol_Terminal_QT::OtvParseAUT2(const QString &) {}
