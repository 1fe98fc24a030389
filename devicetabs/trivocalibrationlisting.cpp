/*
 * Builds the heading, the 27-dash separator and the fixed-width rows of the calibration register
 * listing.
 */
#include "devicetabs/trivocalibrationlisting.h"

#include <QCoreApplication>

QString TrivoCalibrationListing::heading()
{
    return QCoreApplication::translate("Zol_Terminal_QT", "Read Calibration Registers:");
}

QString TrivoCalibrationListing::dashLine()
{
    return QString(27, QLatin1Char('-'));
}

QString TrivoCalibrationListing::row(quint32 registerNumber, const QString &answer)
{
    // CAL, a blank, 5 characters, a blank and 17 characters make 27, matching the dash line, but
    // arg pads without cutting, so a longer number or answer widens the row.
    return QStringLiteral("CAL %1 %2")
        .arg(registerNumber, 5)
        .arg(answer.trimmed(), 17);
}
