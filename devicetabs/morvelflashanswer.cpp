/*
 * Turns controller answers into flash events and supplies helpers for the flash: the device CRC,
 * step names and fixed-size image parts.
 */
#include "devicetabs/morvelflashanswer.h"

#include <QRegularExpression>
#include <QStringList>

MorvelFlashAnswer MorvelFlashAnswer::classify(const QByteArray &line, quint32 firmwareSize)
{
    static const QRegularExpression stepDone(QStringLiteral(">FLSHFW: FLSHFW (-?\\d+) OK\\b"));
    static const QRegularExpression sizeEcho(QStringLiteral(">FLSHSZ: FLSHSZ (\\d+)$"));
    const QString text = QString::fromLatin1(line).trimmed();
    MorvelFlashAnswer answer;
    // NOK is checked first, so any line ending in it is Refused even if it would also match a step
    // pattern.
    if (text.endsWith(QLatin1String("NOK"))) {
        answer.kind = Refused;
    } else if (const QRegularExpressionMatch m = stepDone.match(text); m.hasMatch()) {
        answer.kind = StepDone;
        answer.step = m.captured(1).toInt();
    } else if (const QRegularExpressionMatch m = sizeEcho.match(text); m.hasMatch()) {
        bool ok = false;
        // A size echo that differs from firmwareSize, or does not parse, leaves the kind Other.
        if (m.captured(1).toUInt(&ok) == firmwareSize && ok)
            answer.kind = SizeAccepted;
    } else if (text.contains(QLatin1String(">FWPART: FWPART"))) {
        answer.kind = PartReceived;
    }
    return answer;
}

QString MorvelFlashAnswer::deviceCrc(const QString &text)
{
    // The lookahead refuses a ninth hex digit, so a longer run of digits gives no CRC.
    static const QRegularExpression crc(QStringLiteral("CRC ([0-9A-Fa-f]{8})(?![0-9A-Fa-f])"));
    const QRegularExpressionMatch m = crc.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString MorvelFlashAnswer::stepText(int step)
{
    static const QStringList texts
        = {"0 Bootload mode ready",    "1 Flash unlock",      "2 Flash lock",
           "3 Erase firmware sectors", "4 Reset error flags", "5 Check magic",
           "6 Delete magic",           "7 Write magic",       "8 Check fwpart CRC",
           "9 Check firmware CRC",     "10 Restart"};
    // Example: step 11 or -1 gives "Unknown Command".
    return step >= 0 && step < texts.size() ? texts.at(step) : QStringLiteral("Unknown Command");
}

QByteArray MorvelFlashAnswer::takePart(QByteArray &source, int count)
{
    // Example: 200 bytes taken in parts of 128 give 128 bytes, then 72 bytes padded with 56 zeros,
    // leaving source empty.
    QByteArray part = source.left(count);
    source.remove(0, part.size());
    if (part.size() < count)
        part.append(QByteArray(count - part.size(), '\0'));
    return part;
}
