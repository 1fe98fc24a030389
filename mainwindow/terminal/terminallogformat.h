#pragma once
// The header of the terminal log, written when logging starts.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TerminalLogFormat
{
public:
    // Title line, the start time in UTC and a rule of dashes. title is the (translated)
    // first line, "Log file 'Zol Terminal with QT'  \n".
    static QByteArray header(const QString &title, const QDateTime &startUtc);
};
