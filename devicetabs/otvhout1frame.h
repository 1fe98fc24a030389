#pragma once
// The binary answer to ">HOUT1 ?": 16 raw bytes after "HOUT1:" (the line's terminator counts
// toward them) holding both monitor values, two status bytes and an error code.
#include <QByteArray>
#include <QString>

#include <array>

struct OtvHout1Frame
{
    bool complete = false; // false: fewer than 16 bytes followed the marker
    QString copyText;      // ">HOUT1:" and every frame byte in lower-case hex, no leading zeros
    float m0 = 0;          // volts
    float m1 = 0;          // amperes
    // Byte 8: fan, current sense, temperature 1..3, PFC, 15 V (bits 0..6).
    std::array<bool, 7> statusBits{};
    // Byte 9: current regulation, voltage regulation, PWM shut-down, 3.3 V display supply,
    // HV release loop (bits 0..4).
    std::array<bool, 5> regulationBits{};
    int errorCode = 0; // byte 15

    // Decodes the frame that follows the first "HOUT1:" in raw.
    static OtvHout1Frame decode(const QByteArray &raw);
};
