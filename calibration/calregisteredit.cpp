/*
 * Turns the editor's text and button input into register writes: a parsed or stepped integer
 * passes through the gain clamp before it is formatted as a command.
 */
#include "calibration/calregisteredit.h"

#include <QStringList>
#include <algorithm>
#include <limits>

bool CalRegisterEdit::parse(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    // On failure *value keeps its old content.
    if (ok)
        *value = number;
    return ok;
}

int CalRegisterEdit::stepped(int value, int step)
{
    // Summed in 64 bits, so INT_MAX + 1 gives 2147483648, which is then held at 2147483647 instead
    // of wrapping.
    const qint64 sum = qint64(value) + step;
    return int(
        std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool CalRegisterEdit::isClampedGain(const QString &registerName)
{
    static const QStringList gains = {QStringLiteral("cs0gp"), QStringLiteral("cs0gn"),
                                      QStringLiteral("cs1gp"), QStringLiteral("cs1gn")};
    return gains.contains(registerName, Qt::CaseInsensitive);
}

int CalRegisterEdit::writable(const QString &registerName, int value)
{
    if (!isClampedGain(registerName))
        return value;
    // 70000 for "CS0GP", in any case, becomes 65535.
    return std::clamp(value, -GainLimit, GainLimit);
}

QString CalRegisterEdit::command(const QString &registerName, int value)
{
    return QStringLiteral(">%1 %2").arg(registerName).arg(value);
}
