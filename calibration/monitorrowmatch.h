#pragma once
// Which answer line a row of the monitor dialog shows: the row's key is built from its
// command (">M0 ?" gives "M0:", "#3 >M1" gives "#3 M1:", a command without ">" gives ":"),
// and a line shows in the row when, with one leading ">" and the blanks around taken off,
// it begins with that key.
#include <QByteArray>
#include <QString>

class MonitorRowMatch
{
public:
    static QString key(const QString &command);
    // The line as the row shows it: a leading ">" and surrounding blanks removed.
    static QString shownLine(const QByteArray &line);
    // True when the shown line (Latin-1, up to its first NUL) begins with the command's key.
    static bool matches(const QString &command, const QByteArray &line);
    // The query a row sends: the command as typed, a blank and "?".
    static QString query(const QString &command);
};
