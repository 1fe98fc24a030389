#pragma once
// H0 and H1 frames as the device's text protocol carries them: the 16 bytes of a PROFIBUS
// image as 32 hexadecimal digits, byte 0 first, high digit first, no separators.
#include <QByteArray>
#include <QString>

class HexTesterFrame
{
public:
    enum { ImageSize = 16, DigitCount = 32 };

    // Upper-case digits; a short image is padded with zero bytes.
    static QString digits(const QByteArray &image);
    // True for exactly 32 hexadecimal digits, the only H0 text the device takes.
    static bool isFrameText(const QString &text);
    // The image of the first 32 characters of an H1 text, a pair that is no hexadecimal
    // number read as 0; empty when the text is shorter than a whole frame.
    static QByteArray imageOf(const QString &text);
    // The command as sent: with "#address " in front while address mode is on.
    static QString addressed(const QString &command, bool addressMode, int address);
};
