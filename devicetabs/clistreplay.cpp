#include "devicetabs/clistreplay.h"

#include <QRegularExpression>

namespace {

const QStringList refusedRegisters = {"BOOT", "RES", "RESF", "RESI", "HISD", "LOGIN", "PLOIN"};

} // namespace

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
    return match.hasMatch() && !refusedRegisters.contains(match.captured(2).toUpper());
}

ClistReplay::Step ClistReplay::step()
{
    if (next < lines.size() && lines.at(next).contains(QStringLiteral(">CFV")))
        ++next;
    if (next >= lines.size())
        return {Kind::End, {}, next, {}};
    const QString line = lines.at(next);
    const int number = next + 1;
    if (line.contains(QStringLiteral(">*")))
        return {Kind::End, {}, number, {}};
    ++next;
    if (line.isEmpty())
        return {Kind::Empty, {}, number, {}};
    if (!isRegisterCommand(line))
        return {Kind::Skipped, {}, number, registerWord(line)};
    return {Kind::Send, line, number, {}};
}
