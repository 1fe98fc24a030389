/*
 * Text helpers for the calibration page. They derive, from a command or a register entry, the key
 * that the register's answer line starts with. They also cut the value after such a key, read it
 * as a number, and format slider values for display and for sending.
 */
#include "calibration/calmananswer.h"

#include <cmath>

#include <QLocale>

namespace CalManAnswer {

QString valueAfter(const QString &line, const QString &key)
{
    const int at = line.indexOf(key);
    return at < 0 ? QString() : line.mid(at + key.size());
}

int integerReading(const QString &text)
{
    bool ok = false;
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? value : 0;
}

double numberReading(const QString &text, bool *ok)
{
    bool parsed = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &parsed);
    parsed = parsed && std::isfinite(value); // "nan" and "inf" are no reading
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}

QString setValueKey(const QString &registerEntry)
{
    // The ":" is appended before the search and cannot be hit by it: "#5 >s0" gives "#5 >S0:" and
    // then "S0:".
    QString key = registerEntry.toUpper() + QLatin1Char(':');
    const int arrow = key.indexOf(QLatin1Char('>'));
    return arrow < 0 ? key : key.mid(arrow + 1);
}

QString freeCommandKey(const QString &command)
{
    QString key = command.toUpper().trimmed();
    const int arrow = key.indexOf(QLatin1Char('>'));
    if (arrow >= 0)
        key = key.mid(arrow + 1);
    key = key.trimmed();
    // Cutting at the first blank before cutting at "?" handles both ">M0 ?" and ">M0?", and each
    // gives "M0".
    key = key.section(QLatin1Char(' '), 0, 0);
    key = key.section(QLatin1Char('?'), 0, 0);
    return key.trimmed() + QLatin1Char(':');
}

QString monitorRowKey(const QString &command, bool addressMode, int address)
{
    const int arrow = command.indexOf(QLatin1Char('>'));
    if (arrow < 0)
        return command;
    const QString key = command.mid(arrow + 1).toUpper() + QLatin1Char(':');
    // In address mode the prefix comes without ">": address 5 and ">m0" give "#5 M0:".
    return addressMode ? QStringLiteral("#%1 %2").arg(address).arg(key) : key;
}

QString integrationTimeText(int value)
{
    return value >= 0 && value <= 7 ? QString::number(value) : QStringLiteral("err");
}

QString shownSetValue(double value)
{
    // 123456.7 is shown as "1.2346e+05".
    return QString::number(value, 'g', 5);
}

QString setValueCommand(const QString &registerEntry, double value)
{
    // 1.2345678 for ">s0" is sent as ">s0 1.23457".
    return QStringLiteral(">%1 %2").arg(registerEntry, QString::number(value, 'g', 6));
}

} // namespace CalManAnswer
