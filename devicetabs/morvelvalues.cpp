/*
 * Form checks for the Morvel tab's network address fields and integer arithmetic for its
 * calibration field.
 */
#include "devicetabs/morvelvalues.h"

#include <QRegularExpression>

#include <limits>

bool MorvelValues::isNetworkAddress(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        // Each group has at most three digits, so toInt cannot fail here; this rejects 256..999.
        // Leading zeros such as "010" pass.
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

bool MorvelValues::stepCalibrationValue(const QString &text, int step, QString *result)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return false;
    // The sum is done in 64 bits so that INT_MAX + 1 is computed exactly and rejected instead of
    // wrapping.
    const qint64 sum = qint64(value) + step;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        return false;
    *result = QString::number(sum, 10);
    return true;
}
