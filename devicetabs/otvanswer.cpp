#include "devicetabs/otvanswer.h"

std::optional<OtvAnswer> OtvAnswer::parse(const QString &line, const QRegExp &pattern)
{
    QRegExp matcher = pattern;
    if (!matcher.exactMatch(line))
        return std::nullopt;
    OtvAnswer answer;
    answer.mnemonic = matcher.cap(2).toLatin1();
    answer.value = matcher.cap(3).simplified();
    bool ok = false;
    const double number = answer.value.toDouble(&ok);
    answer.number = ok ? number : 0;
    return answer;
}
