/*
 * Reads a device's answer line. The constructor normalizes the text once, and position finds a key
 * only where it starts a name; after, holds and ledOn build on that lookup. truncatedValue reads
 * the number after the first colon and uses no key.
 */
#include "calibration/confanswerline.h"

#include <cmath>
#include <limits>

ConfAnswerLine::ConfAnswerLine(const QString &received)
    : line(received.trimmed())
{
    // Only one ">" is stripped, so ">>S0:1" keeps ">S0:1".
    if (line.startsWith(QLatin1Char('>')))
        line.remove(0, 1);
}

static bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

int ConfAnswerLine::position(const QString &key) const
{
    if (key.isEmpty())
        return -1;
    // Each hit is tried in turn. For "S0:" in "CS0:7 S0:3" the hit at 1 follows a letter and is
    // skipped, and the hit at 6 is returned.
    for (int at = line.indexOf(key); at >= 0; at = line.indexOf(key, at + 1)) {
        if (at == 0 || !isNameCharacter(line.at(at - 1)))
            return at;
    }
    return -1;
}

QString ConfAnswerLine::after(const QString &key) const
{
    const int at = position(key);
    return at < 0 ? QString() : line.mid(at + key.size());
}

bool ConfAnswerLine::ledOn(const QString &key) const
{
    // Text that does not convert, such as "1A", gives 0 and so reads as off; "01" reads as on.
    return after(key).left(2).toInt() == 1;
}

qint64 ConfAnswerLine::truncatedValue() const
{
    const int colon = line.indexOf(QLatin1Char(':'));
    const double value = std::trunc((colon < 0 ? line : line.mid(colon + 1)).toDouble());
    // Values beyond the int range are clamped, so "X:3e12" gives 2147483647; a NaN or infinite
    // value gives 0.
    const double limit = double(std::numeric_limits<int>::max());
    if (!std::isfinite(value))
        return 0;
    return qint64(qBound(-limit, value, limit));
}

// A letter the number formatting does not know (a hand-edited register set) shows 'G'.
QString confFormattedValue(double value, QChar notation, int precision)
{
    const char letter = notation.toLatin1();
    // A character with no Latin-1 form converts to 0 and so falls back to 'G'.
    const bool known = QByteArrayLiteral("eEfgG").contains(letter) && letter != 0;
    return QString::number(value, known ? letter : 'G', precision);
}
