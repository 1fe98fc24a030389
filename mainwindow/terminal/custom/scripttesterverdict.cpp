/*
 * Picks the verdict by searching the whole output for fixed markers in order of precedence: error,
 * then success, then failure; when none is found the run only counts as finished, with no colour.
 */
#include "mainwindow/terminal/custom/scripttesterverdict.h"

ScriptTesterVerdict ScriptTesterVerdict::fromOutput(const QString &output)
{
    const QString red = QStringLiteral("QLabel {color : red; }");
    // An error anywhere wins over the script's own result line.
    if (output.contains(QLatin1String("Error:")))
        return {QStringLiteral("Test: ERROR"), red};
    if (output.contains(QLatin1String("overall_result: SUCCESS")))
        return {QStringLiteral("Test: SUCCESS"), QStringLiteral("QLabel {color : green; }")};
    if (output.contains(QLatin1String("overall_result: FAILED")))
        return {QStringLiteral("Test: FAILED"), red};
    return {QStringLiteral("Test: finished"), QString()};
}
