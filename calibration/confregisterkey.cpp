/*
 * Parses a typed command into an optional address and an upper-cased register name. From that pair
 * it rebuilds the query to send and the prefix its answer begins with, so a row's query and its
 * answer lookup come from the same fields.
 */
#include "calibration/confregisterkey.h"

ConfRegisterKey ConfRegisterKey::fromCommand(const QString &command)
{
    ConfRegisterKey key;
    const QString upper = command.toUpper();
    const int head = upper.indexOf(QLatin1Char('>'));
    if (head < 0)
        return key;
    const int hash = upper.indexOf(QLatin1Char('#'));
    // A "#" after ">" belongs to the value, not the address. Address text that is no number gives
    // 0, so "#x >S0" has address 0.
    if (hash >= 0 && hash < head)
        key.deviceAddress = upper.mid(hash + 1, head - hash - 1).trimmed().toInt();
    // ">S0? 10" gives "S0": question marks are removed first, then everything from the first blank
    // on is cut.
    QString name = upper.mid(head + 1).remove(QLatin1Char('?')).trimmed();
    const int blank = name.indexOf(QLatin1Char(' '));
    key.registerName = blank < 0 ? name : name.left(blank);
    return key;
}

ConfRegisterKey ConfRegisterKey::fromName(const QString &name, int address)
{
    ConfRegisterKey key;
    key.registerName = name.toUpper();
    key.deviceAddress = address;
    return key;
}

QString ConfRegisterKey::query() const
{
    if (!isValid())
        return QString();
    if (deviceAddress >= 0)
        return QStringLiteral("#%1 >%2 ?").arg(deviceAddress).arg(registerName);
    return QStringLiteral(">%1 ?").arg(registerName);
}

QString ConfRegisterKey::answerKey() const
{
    if (!isValid())
        return QString();
    if (deviceAddress >= 0)
        return QStringLiteral("#%1 %2:").arg(deviceAddress).arg(registerName);
    return registerName + QLatin1Char(':');
}

QString confCaliCommandHead(const QString &caliRegister)
{
    if (!caliRegister.contains(QLatin1Char('#')))
        return QLatin1Char('>') + caliRegister;
    QString head = caliRegister;
    const int blank = head.indexOf(QLatin1Char(' '));
    // "#5 CS0GP" becomes "#5 >CS0GP"; text with a "#" but no blank is returned unchanged.
    return blank < 0 ? head : head.insert(blank + 1, QLatin1Char('>'));
}
