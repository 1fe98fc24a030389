#include "calibration/calibrationcommandfilter.h"

#include <QRegularExpression>
#include <QStringList>

bool CalibrationCommandFilter::isWritableCommand(const QString &line)
{
    static const QRegularExpression command(
        QStringLiteral("^(#[0-9]{1,3} ?)?>([A-Za-z0-9]+) +\\S.*$"));
    static const QStringList refused
        = {"BOOT", "RES", "RESF", "RESI", "HISD", "LOGIN", "PLOIN", "CFV"};
    const QRegularExpressionMatch match = command.match(line);
    return match.hasMatch() && !refused.contains(match.captured(2), Qt::CaseInsensitive);
}
