/*
 * Decodes AUT1 records field by field and builds the >AUT stream command. Every 8-digit field is
 * first byte-reversed by `reordered`. The first two fields then become unsigned integers and the
 * rest become IEEE floats shown in exponential form.
 */
#include "devicetabs/otvautrecord.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const int fieldCount = 10;
const int fieldWidth = 8;

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
}

// NaN and infinities are spelled out before formatting; finite values print with six decimals,
// e.g. 1.0 gives "1.000000E+00".
QString exponential(float value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return QString::asprintf("%.6E", double(value));
}

} // namespace

QString OtvAutRecord::reordered(const QString &field)
{
    // mid past the end of the text yields empty pieces, so a field shorter than 8 characters comes
    // back shorter too.
    return field.mid(6, 2) + field.mid(4, 2) + field.mid(2, 2) + field.mid(0, 2);
}

QString OtvAutRecord::unsignedField(const QString &field)
{
    const QString digits = reordered(field);
    const bool allHex
        = digits.size() == fieldWidth && std::all_of(digits.begin(), digits.end(), isHexDigit);
    return QString::number(allHex ? digits.toUInt(nullptr, 16) : 0u);
}

QString OtvAutRecord::floatField(const QString &field)
{
    const QString digits = reordered(field);
    int usable = 0;
    // Only the leading run of hex digits is used, and with none the bits are 0. "0000803F"
    // reorders to "3F800000", which holds the bits of 1.0.
    while (usable < digits.size() && isHexDigit(digits.at(usable)))
        ++usable;
    const quint32 bits = usable ? digits.left(usable).toUInt(nullptr, 16) : 0u;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return exponential(value);
}

QString OtvAutRecord::decodeAut1(const QString &value)
{
    // A value shorter than 80 characters is returned unchanged; any characters past 80 are
    // ignored.
    if (value.size() < fieldCount * fieldWidth)
        return value;
    QStringList fields;
    for (int i = 0; i < fieldCount; ++i) {
        const QString field = value.mid(i * fieldWidth, fieldWidth);
        fields << (i < 2 ? unsignedField(field) : floatField(field));
    }
    return fields.join(QLatin1Char(' '));
}

QString OtvAutRecord::command(int kind, int intervalMs)
{
    return QStringLiteral(">AUT%1 %2").arg(kind).arg(intervalMs);
}
