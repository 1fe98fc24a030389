/*
 * Normalises a typed IPv4 address into the blank-separated value the supply expects.
 */
#include "devicetabs/otvnetaddress.h"

#include <QRegularExpression>
#include <QStringList>

namespace OtvNetAddress {

std::optional<QString> commandValue(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    QString spaced = text.trimmed();
    spaced.replace(QLatin1Char('.'), QLatin1Char(' '));
    const QStringList parts = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Two blanks in a row are rejected even though SkipEmptyParts would hide them; "10..0.2"
    // becomes "10  0 2" and fails here.
    if (parts.size() != 4 || spaced.contains(QStringLiteral("  ")))
        return std::nullopt;
    for (const QString &part : parts) {
        // One to three digits, then at most 255; "256" and "1000" both fail.
        if (!number.match(part).hasMatch() || part.toInt() > 255)
            return std::nullopt;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace OtvNetAddress
