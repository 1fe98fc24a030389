/*
 * Version strings become numbers by joining all their digit runs; a comparison first passes each
 * string through the validator.
 */
#include "mainwindow/versionstrings.h"

#include "mainwindow/zolversionstringvalidator.h"

#include <QRegularExpression>

int versionStringToInt(const QString &version)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    QString all;
    auto it = digits.globalMatch(version);
    while (it.hasNext())
        all += it.next().captured(1);
    bool ok = false;
    const int number = all.toInt(&ok, 10);
    // "1.2.10" joins to "1210", giving 1210; no digits, or too many for an int, give 0.
    return ok ? number : 0;
}

bool compareVersionStrings(const ZolVersionStringValidator &validator, QString a, QString b)
{
    if (!validator.hasAcceptableInput(a, &a) || !validator.hasAcceptableInput(b, &b))
        return false;
    return versionStringToInt(b) > versionStringToInt(a);
}
