/*
 * Splits one matched answer line into its register, its value text and the value as a number.
 */
#include "devicetabs/otvanswer.h"

#include "link/usablenumber.h"

std::optional<OtvAnswer> OtvAnswer::parse(const QString &line, const QRegExp &pattern)
{
    // A working copy is made because exactMatch and cap keep match state, and pattern is const.
    QRegExp matcher = pattern;
    if (!matcher.exactMatch(line))
        return std::nullopt;
    OtvAnswer answer;
    answer.mnemonic = matcher.cap(2).toLatin1();
    answer.value = matcher.cap(3).simplified();
    answer.notFinite = UsableNumber::isNotFiniteText(answer.value);
    // A value that is not a number, or not finite, ends up as 0.
    answer.number = UsableNumber::fromText(answer.value).value_or(0);
    return answer;
}
