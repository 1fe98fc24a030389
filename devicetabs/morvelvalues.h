#pragma once
// Small checks of values the Morvel tab sends: network addresses and calibration steps.
#include <QString>

namespace MorvelValues {

// Four decimal numbers 0..255 separated by dots, nothing else.
bool isNetworkAddress(const QString &text);
// The calibration field's integer plus step; false (result untouched) when the text is no
// decimal 32-bit integer or the sum leaves that range.
bool stepCalibrationValue(const QString &text, int step, QString *result);

} // namespace MorvelValues
