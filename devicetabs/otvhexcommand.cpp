/*
 * Checks typed hexadecimal data and appends its bytes to a trimmed command after one blank.
 */
#include "devicetabs/otvhexcommand.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
}

} // namespace

bool OtvHexCommand::build(const QString &command, const QString &hexData, QByteArray *bytes)
{
    // Both checks finish before bytes is written, so on false the caller's buffer keeps its old
    // content. Empty data passes and gives the command plus a trailing blank.
    if (hexData.size() % 2 != 0)
        return false;
    for (QChar c : hexData) {
        if (!isHexDigit(c))
            return false;
    }
    *bytes = command.trimmed().toUtf8() + ' ' + QByteArray::fromHex(hexData.toLatin1());
    return true;
}
