#pragma once
// Numbers from a device answer or a file are checked here before they set a scale, a range, a
// slider, a display or an index. A number that fails changes nothing: "nan" and "inf" read as
// numbers, and a scale ending there makes a slider's tick arithmetic run away. Header only, so
// the QtCore-only libraries use it without linking the link layer.
#include <QString>

#include <climits>
#include <cmath>
#include <optional>

class UsableNumber
{
public:
    // Far above the full scale of any supply (in V, mA or counts), far below where a slider
    // loses its steps.
    static constexpr double LargestScale = 1e9;

    // A scale end or set value a slider can carry.
    static bool fitsScale(double value)
    {
        return std::isfinite(value) && std::fabs(value) <= LargestScale;
    }
    // Converting to int is defined.
    static bool fitsInt(double value)
    {
        return std::isfinite(value) && value >= double(INT_MIN) && value <= double(INT_MAX);
    }
    // The text as a finite number; nothing for other text, "nan" and "inf" included.
    static std::optional<double> fromText(const QString &text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    // The text reads as a number, but not as a finite one ("nan", "inf").
    static bool isNotFiniteText(const QString &text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && !std::isfinite(value);
    }
};
