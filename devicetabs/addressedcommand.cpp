/*
 * Builds addressed command texts; query is set with the value "?", so both share one layout.
 */
#include "devicetabs/addressedcommand.h"

namespace AddressedCommand {

QString set(int address, const QString &registerName, const QString &value)
{
    // Example: set(3, "S0", "12") yields "#3 >S0 12".
    return QStringLiteral("#%1 >%2 %3").arg(address).arg(registerName, value);
}

QString plain(int address, const QString &text)
{
    return QStringLiteral("#%1 >%2").arg(address).arg(text);
}

QString query(int address, const QString &registerName)
{
    return set(address, registerName, QStringLiteral("?"));
}

} // namespace AddressedCommand
