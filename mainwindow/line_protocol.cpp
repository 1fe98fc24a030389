// The window's side of the device line protocol: terminator and checksum choice, checksums
// of sent and received lines, error replies. The rules themselves live in link/.
#include "mainwindow/zol_terminal_qt.h"

#include "link/checksum.h"
#include "link/deviceerrortable.h"
#include "link/lineprotocol.h"

#include <QComboBox>

void Zol_Terminal_QT::SaveTerminator(int index)
{
    driver.SetTerminator(index);
    terminatorText = QString::fromLatin1(LineProtocol::terminatorText(index));
}

// Only a change in one of the checksum boxes counts, not a call from code.
void Zol_Terminal_QT::CheckSumChanged(int index)
{
    if (!qobject_cast<QComboBox *>(sender()))
        return;
    checksumEnabled = index != 0;
    checksumType = index;
}

void Zol_Terminal_QT::SaveCheckSum(int index, bool enabled)
{
    checksumType = index;
    checksumEnabled = enabled;
}

void Zol_Terminal_QT::AddCheckSum(int type, QByteArray &command)
{
    Checksum::add(type, command);
}

void Zol_Terminal_QT::AddCheckSum(int type, QString &command)
{
    Checksum::add(type, command);
}

bool Zol_Terminal_QT::VerifyCheckSum(int type, const QByteArray &line) const
{
    return Checksum::verify(type, line, terminatorText.toLatin1());
}

void Zol_Terminal_QT::searchForSeparatorSymbol()
{
    const QByteArray found = LineProtocol::detectTerminator(receiveBuffer);
    if (found.isEmpty())
        return;
    terminatorText = QString::fromLatin1(found);
    terminatorDetected = true;
}

bool Zol_Terminal_QT::isErrorReply(const QString &line) const
{
    return LineProtocol::isErrorReply(line);
}

bool Zol_Terminal_QT::matchErrorString(const QString &line) const
{
    return DeviceErrorTable::matchErrorString(line);
}

void Zol_Terminal_QT::printErrorMessage(const QString &text)
{
    ui.dbgEdit->append(QStringLiteral("<font color='red'>%1</font>").arg(text));
}
