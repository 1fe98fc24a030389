#pragma once
// The texts of the TRIVO tab's two six-digit displays.
#include <QString>

class TrivoDisplayText
{
public:
    // "CAL  7" below index 10, "CAL 11" from 10 on.
    static QString index(quint32 caliIndex);
    // A value padded with "0" to six characters; a "-" anywhere in it becomes the first
    // character: "12.34" -> "012.34", "-1.5" -> "-001.5".
    static QString value(const QString &text);
    // The shown text of one blink step: with blank set, the character cursorPos places
    // from the right end is a blank.
    static QString blink(const QString &stored, quint32 cursorPos, bool blank);
};
