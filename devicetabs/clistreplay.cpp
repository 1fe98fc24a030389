/*
 * A replay is loaded once and then stepped; next indexes the line the following step takes, and
 * restart rewinds it.
 */
#include "devicetabs/clistreplay.h"

#include "calibration/calibrationcommandfilter.h"

#include <QRegularExpression>

void ClistReplay::load(const QStringList &value)
{
    lines = value;
    next = 0;
}

QString ClistReplay::registerWord(const QString &line)
{
    static const QRegularExpression word(QStringLiteral(">([A-Za-z0-9]+)"));
    return word.match(line).captured(1);
}

bool ClistReplay::isRegisterCommand(const QString &line)
{
    static const QRegularExpression command(
        QStringLiteral("^(#[0-9]{1,2} )?>([A-Za-z0-9]+) \\S.*$"));
    const QRegularExpressionMatch match = command.match(line);
    return match.hasMatch() && CalibrationCommandFilter::isCalibrationRegister(match.captured(2));
}

ClistReplay::Step ClistReplay::step()
{
    // At most one ">CFV" line is passed over per step, before the end checks.
    if (next < lines.size() && lines.at(next).contains(QStringLiteral(">CFV")))
        ++next;
    if (next >= lines.size())
        return {Kind::End, {}, next, {}};
    const QString line = lines.at(next);
    const int number = next + 1;
    // The end mark is not consumed, so every later step returns End with the same line number.
    if (line.contains(QStringLiteral(">*")))
        return {Kind::End, {}, number, {}};
    ++next;
    if (line.isEmpty())
        return {Kind::Empty, {}, number, {}};
    // A register line without a value, such as ">S0", fails the pattern and is Skipped with "S0".
    if (!isRegisterCommand(line))
        return {Kind::Skipped, {}, number, registerWord(line)};
    return {Kind::Send, line, number, {}};
}
