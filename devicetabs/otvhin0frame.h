#pragma once
// The 16-byte digital input frame the terminal writes to an Ostravel supply: S0 and S1 as
// little-endian single-precision floats, a status byte (bit 0: BON), seven zero bytes.
#include <QByteArray>
#include <QString>

class OtvHin0Frame
{
public:
    // A field text as a float, "." as decimal point; empty or no number gives 0.
    static float fieldValue(const QString &text);
    static QByteArray frame(float s0, float s1, bool bon);
    // ">HIN0 " and the frame's 32 upper-case hexadecimal digits.
    static QString preview(const QByteArray &frame);
    // ">HIN0 " and the 16 frame bytes as they are (22 bytes).
    static QByteArray message(const QByteArray &frame);
};
