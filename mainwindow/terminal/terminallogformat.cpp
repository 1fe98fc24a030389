/*
 * Log header bytes: the title in UTF-8, the date in Latin-1, and a CRLF-ended rule of 36 dashes.
 */
#include "mainwindow/terminal/terminallogformat.h"

QByteArray TerminalLogFormat::header(const QString &title, const QDateTime &startUtc)
{
    return title.toUtf8() + startUtc.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toLatin1()
           + "\r\n" + QByteArray(36, '-') + "\r\n";
}
