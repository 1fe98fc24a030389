/*
 * Checks version strings against a strict pattern of four two-digit groups and, failing that,
 * zero-fills the one-digit groups the loose pattern found. validate must run the loose match
 * before fixup so that fixup has groups to work on. hasAcceptableInput validates a copy, so the
 * caller's text stays unchanged.
 */
#include "mainwindow/zolversionstringvalidator.h"

ZolVersionStringValidator::ZolVersionStringValidator(QObject *parent)
    : QValidator(parent),
      strictPattern(QStringLiteral("([0-9]{2}).([0-9]{2}).([0-9]{2}).([0-9]{2})")),
      loosePattern(QStringLiteral("([0-9]{1,2}).([0-9]{1,2}).([0-9]{1,2}).([0-9]{1,2})"))
{
}

QValidator::State ZolVersionStringValidator::validate(QString &input, int &) const
{
    if (strictPattern.exactMatch(input))
        return Acceptable;
    loosePattern.exactMatch(input);
    fixup(input);
    // Input that still fails the strict pattern after zero-filling is rejected outright, not
    // reported as intermediate.
    return strictPattern.exactMatch(input) ? Acceptable : Invalid;
}

// Works on the groups the loose pattern recorded in its most recent match.
void ZolVersionStringValidator::fixup(QString &input) const
{
    int inserted = 0;
    for (int group = 1; group <= 4; ++group) {
        if (loosePattern.cap(group).size() != 1)
            continue;
        input.insert(loosePattern.pos(group) + inserted, QLatin1Char('0'));
        ++inserted;
    }
}

bool ZolVersionStringValidator::hasAcceptableInput(const QString &text, QString *fixed) const
{
    QString copy = text;
    int pos = 0;
    if (validate(copy, pos) != Acceptable)
        return false;
    if (fixed)
        *fixed = copy;
    return true;
}
