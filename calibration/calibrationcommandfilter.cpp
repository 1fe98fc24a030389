/*
 * Two regular expressions decide what a calibration file may send: isWritableCommand takes the
 * register name out of a command line, and isCalibrationRegister checks its form and its absence
 * from the case-insensitive exclusion list.
 */
#include "calibration/calibrationcommandfilter.h"

#include <QRegularExpression>
#include <QStringList>

bool CalibrationCommandFilter::isCalibrationRegister(const QString &name)
{
    static const QRegularExpression calibration(QStringLiteral("^[Cc][A-Za-z0-9]+$"));
    static const QStringList notWritable
        = {"CAL", "CALI", "CLIST", "CLOGIN", "CFV", "CRC", "CRC32", "CHECKSUM"};
    return calibration.match(name).hasMatch() && !notWritable.contains(name, Qt::CaseInsensitive);
}

bool CalibrationCommandFilter::isWritableCommand(const QString &line)
{
    // Example: "#5 >CS0GP 1.25" captures "CS0GP"; after the blanks the value needs at least one
    // non-blank character.
    static const QRegularExpression command(
        QStringLiteral("^(#[0-9]{1,3} ?)?>([A-Za-z0-9]+) +\\S.*$"));
    const QRegularExpressionMatch match = command.match(line);
    return match.hasMatch() && isCalibrationRegister(match.captured(2));
}
