/*
 * Parses an answer line into a register and one typed value; the register picks which of
 * fullScale, frame or on gets filled.
 */
#include "devicetabs/hextesteranswer.h"

#include <QRegularExpression>

namespace {

HexTesterAnswer::Register registerOf(const QString &name)
{
    static const struct
    {
        const char *name;
        HexTesterAnswer::Register reg;
    } names[] = {
        {"CS0T", HexTesterAnswer::CS0T}, {"CS1T", HexTesterAnswer::CS1T},
        {"H1", HexTesterAnswer::H1},     {"BON", HexTesterAnswer::BON},
        {"CASM", HexTesterAnswer::CASM}, {"BX", HexTesterAnswer::BX},
        {"B0", HexTesterAnswer::B0},     {"B1", HexTesterAnswer::B1},
        {"B2", HexTesterAnswer::B2},
    };
    // Exact, case-sensitive comparison; a name not in the table gives None.
    for (const auto &row : names) {
        if (name == QLatin1String(row.name))
            return row.reg;
    }
    return HexTesterAnswer::None;
}

} // namespace

HexTesterAnswer HexTesterAnswer::parse(const QString &line)
{
    // The name runs up to the first colon, so "#2 >CBX:1" yields CBX, which is None.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:#[0-9]{1,2}\\s?)?>?([A-Za-z0-9]+):(.*)$"));
    HexTesterAnswer answer;
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    if (!match.hasMatch())
        return answer;
    answer.reg = registerOf(match.captured(1));
    const QString value = match.captured(2);
    switch (answer.reg) {
    case None:
        break;
    case CS0T:
    case CS1T:
        // Only the first 13 characters count; text that is no number gives 0.
        answer.fullScale = value.left(13).trimmed().toDouble();
        break;
    case H1:
        answer.frame = value.left(32);
        break;
    default:
        // Example: "BON:1" sets on, while "BON:0" or "BON:12" leave it false.
        answer.on = value.left(2).trimmed().toInt() == 1;
        break;
    }
    return answer;
}
