/*
 * Formats the TRIVO displays' texts: the index label, a zero-padded value, and a blink frame with
 * one character blanked.
 */
#include "devicetabs/trivodisplaytext.h"

QString TrivoDisplayText::index(quint32 caliIndex)
{
    // Two blanks keep one-digit indexes at the same six characters as two-digit ones; from 100 on,
    // the text grows.
    const QString gap = caliIndex < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
    return QStringLiteral("CAL") + gap + QString::number(caliIndex);
}

QString TrivoDisplayText::value(const QString &text)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char('-'));
    // rightJustified pads but does not truncate, so a value longer than six characters stays
    // longer.
    QString shown = digits.rightJustified(6, QLatin1Char('0'));
    if (text.contains(QLatin1Char('-')))
        shown[0] = QLatin1Char('-');
    return shown;
}

QString TrivoDisplayText::blink(const QString &stored, quint32 cursorPos, bool blank)
{
    QString shown = stored;
    if (blank && cursorPos < quint32(shown.size()))
        shown[shown.size() - 1 - int(cursorPos)] = QLatin1Char(' ');
    return shown;
}
