/*
 * Finds the first "HOUT1:" in a raw answer and decodes the 16 bytes after it into two
 * little-endian floats, two bit arrays, an error byte and a hex copy text.
 */
#include "devicetabs/otvhout1frame.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr int FrameBytes = 16;

float littleEndianFloat(const char *bytes)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

OtvHout1Frame OtvHout1Frame::decode(const QByteArray &raw)
{
    static const QByteArray marker("HOUT1:");
    OtvHout1Frame frame;
    const int at = raw.indexOf(marker);
    // With no marker, bytes stays empty and the frame comes back incomplete.
    const QByteArray bytes = at < 0 ? QByteArray() : raw.mid(at + marker.size());
    // Fewer than 16 bytes leaves every field at its default, with complete false.
    if (bytes.size() < FrameBytes)
        return frame;
    frame.complete = true;
    frame.copyText = QStringLiteral(">HOUT1:");
    for (char byte : bytes)
        frame.copyText += QString::number(quint8(byte), 16);
    frame.m0 = littleEndianFloat(bytes.constData());
    frame.m1 = littleEndianFloat(bytes.constData() + 4);
    const quint8 status = quint8(bytes.at(8));
    for (std::size_t bit = 0; bit < frame.statusBits.size(); ++bit)
        frame.statusBits[bit] = status & (1u << bit);
    const quint8 regulation = quint8(bytes.at(9));
    for (std::size_t bit = 0; bit < frame.regulationBits.size(); ++bit)
        frame.regulationBits[bit] = regulation & (1u << bit);
    // Bytes 10 to 14 are not read.
    frame.errorCode = quint8(bytes.at(15));
    return frame;
}
