/*
 * Turns a monitor row's command into the prefix its answers begin with and tests received lines
 * against that prefix; query keeps the command as typed.
 */
#include "calibration/monitorrowmatch.h"

QString MonitorRowMatch::key(const QString &command)
{
    const QString upper = command.toUpper();
    const int arrow = upper.indexOf(QLatin1Char('>'));
    if (arrow < 0)
        return QStringLiteral(":");
    QString name = upper.mid(arrow + 1).remove(QLatin1Char('?')).trimmed();
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        name.truncate(blank);
    const int hash = upper.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash > arrow)
        return name + QLatin1Char(':');
    // Text between "#" and ">" that is no number gives address 0, so "#x >M0" has the key "#0
    // M0:".
    const int address = upper.mid(hash + 1, arrow - hash - 1).trimmed().toInt();
    return QStringLiteral("#%1 %2:").arg(address).arg(name);
}

QString MonitorRowMatch::shownLine(const QByteArray &line)
{
    QByteArray text = line;
    if (text.startsWith('>'))
        text.remove(0, 1);
    return QString::fromLatin1(text.constData()).trimmed();
}

bool MonitorRowMatch::matches(const QString &command, const QByteArray &line)
{
    return shownLine(line).startsWith(key(command));
}

QString MonitorRowMatch::query(const QString &command)
{
    return command + QStringLiteral(" ?");
}
