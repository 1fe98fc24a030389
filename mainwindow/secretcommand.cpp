#include "mainwindow/secretcommand.h"

namespace {

const char *const secretRegisters[] = {"LOGIN", "CLOGIN", "PLOIN", "BOOT", "RESI", "RESF"};

// Lead: blanks, an address prefix of any form, ">", blanks and the register name, which must
// end there. Then any separators and the value; a value that is empty or a query ("?")
// carries no secret.
QString patternText(const QStringList &extraRegisters)
{
    QStringList names;
    for (const char *name : secretRegisters)
        names << QLatin1String(name);
    for (const QString &name : extraRegisters) {
        if (!name.trimmed().isEmpty())
            names << QRegularExpression::escape(name.trimmed());
    }
    return QStringLiteral(
               R"(^(\s*(?:#\S*?\s*)?>?\s*(?:%1)(?![A-Za-z0-9_])[\s=,:;]*)([^\s?=,:;].*)$)")
        .arg(names.join(QLatin1Char('|')));
}

} // namespace

SecretCommand::SecretCommand(const QStringList &extraRegisters)
    : pattern(patternText(extraRegisters), QRegularExpression::CaseInsensitiveOption)
{}

bool SecretCommand::carriesSecret(const QString &line) const
{
    return pattern.match(line).hasMatch();
}

QString SecretCommand::masked(const QString &line) const
{
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return line;
    return match.captured(1) + QStringLiteral("***");
}

QString SecretCommand::withoutSecretLines(const QString &text) const
{
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!carriesSecret(line))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}
