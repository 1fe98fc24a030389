/*
 * Converts between 16-byte images and their 32-digit text, and puts the address in front of sent
 * commands.
 */
#include "devicetabs/hextesterframe.h"

#include <cctype>

QString HexTesterFrame::digits(const QByteArray &image)
{
    // Longer images are cut to 16 bytes and shorter ones padded, so the text always has 32 digits.
    QByteArray bytes = image.left(ImageSize);
    bytes.append(QByteArray(ImageSize - bytes.size(), '\0'));
    return QString::fromLatin1(bytes.toHex().toUpper());
}

bool HexTesterFrame::isFrameText(const QString &text)
{
    if (text.size() != DigitCount)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // The 0x7F check keeps non-ASCII characters away from std::isxdigit.
        if (u > 0x7F || !std::isxdigit(u))
            return false;
    }
    return true;
}

QByteArray HexTesterFrame::imageOf(const QString &text)
{
    if (text.size() < DigitCount)
        return {};
    QByteArray image(ImageSize, '\0');
    for (int i = 0; i < ImageSize; ++i) {
        bool ok = false;
        const uint byte = text.mid(2 * i, 2).toUInt(&ok, 16);
        // Example: the pair "0G" fails toUInt and gives byte 0; characters after the 32nd are
        // ignored.
        image[i] = ok ? char(byte) : '\0';
    }
    return image;
}

QString HexTesterFrame::addressed(const QString &command, bool addressMode, int address)
{
    return addressMode ? QStringLiteral("#%1 %2").arg(address).arg(command) : command;
}
