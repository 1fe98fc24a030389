/*
 * Packs and unpacks the 16-byte PROFIBUS images using little-endian 16-bit words. buildOutputImage
 * writes set values, sign bits and mode bits at fixed offsets of a zero-filled image. decodeInput
 * reads the input fields back through bounds-checked accessors, so a short image decodes with
 * zeros. imageText renders any image as hexadecimal. The scaling helpers convert between physical
 * values and counts relative to a nominal value.
 */
#include "link/profibusimagecodec.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Low byte first, so 0x1234 becomes the bytes 34 12; any bits above bit 15 are dropped.
void putWord(QByteArray &image, int offset, int value)
{
    image[offset] = char(value & 0xFF);
    image[offset + 1] = char((value >> 8) & 0xFF);
}

// Bytes past the end of a short image read as 0, so decodeInput and imageText accept any length.
quint8 byteAt(const QByteArray &image, int offset)
{
    return offset < image.size() ? quint8(image.at(offset)) : 0;
}

quint16 wordAt(const QByteArray &image, int offset)
{
    return quint16(byteAt(image, offset) | (byteAt(image, offset + 1) << 8));
}

} // namespace

QByteArray ProfibusImageCodec::buildOutputImage(const ProfibusSetValues &values)
{
    QByteArray image(ImageSize, '\0');
    putWord(image, 0, values.s0Value);
    putWord(image, 2, values.s1Value);
    // Byte 4 holds the signs in bits 0 and 1 and casm3 in bit 7; byte 6 and bytes 12 to 14 stay
    // zero.
    image[4] = char((values.s0Negative ? 0x01 : 0) | (values.s1Negative ? 0x02 : 0)
                    | (values.casm3 ? 0x80 : 0));
    // Each ramp mode keeps its low nibble, s0 in bits 0 to 3 and s1 in bits 4 to 7: for example,
    // modes 3 and 5 give 0x53.
    image[5] = char((values.s0bMode & 0x0F) | ((values.s1bMode & 0x0F) << 4));
    image[7] = char((values.bon ? 0x01 : 0) | (values.bx ? 0x02 : 0) | (values.b0 ? 0x04 : 0)
                    | (values.b1 ? 0x08 : 0) | (values.b2 ? 0x10 : 0));
    putWord(image, 8, values.s0rRate);
    putWord(image, 10, values.s1rRate);
    image[15] = char(values.syncByte & 0xFF);
    return image;
}

ProfibusInputValues ProfibusImageCodec::decodeInput(const QByteArray &image)
{
    ProfibusInputValues values;
    values.m0Count = wordAt(image, 0);
    values.m1Count = wordAt(image, 2);
    values.m0Negative = (byteAt(image, 4) & 0x01) != 0;
    values.m1Negative = (byteAt(image, 4) & 0x02) != 0;
    values.status = byteAt(image, 5);
    // The word at offset 10 is the low half and the word at offset 12 the high half, and the
    // result is read as signed: 0xFFFF in both gives -1.
    const quint32 serial = quint32(wordAt(image, 10)) | (quint32(wordAt(image, 12)) << 16);
    values.serialNumber = qint32(serial);
    values.errorNumber = byteAt(image, 14);
    values.syncByte = byteAt(image, 15);
    return values;
}

QString ProfibusImageCodec::imageText(const QByteArray &image)
{
    QString text;
    text.reserve(3 * ImageSize + 1);
    for (int i = 0; i < ImageSize; ++i) {
        text += QStringLiteral("%1 ").arg(byteAt(image, i), 2, 16, QLatin1Char('0')).toUpper();
        if (i == 7)
            text += QLatin1Char(' ');
    }
    return text;
}

int ProfibusImageCodec::scaledCount(double value, double nominal)
{
    // The negated comparison also catches a NaN nominal value, which then gives 0.
    if (!(std::fabs(nominal) > 0))
        return 0;
    // The magnitude of the nominal value is used, so the sign follows the value alone: value 5
    // with nominal 10 or -10 gives round(32767.5), which is 32768.
    const double count = std::round(FullScaleCount / std::fabs(nominal) * value);
    // Keep the conversion defined for texts such as "nan" or "1e300".
    if (std::isnan(count))
        return 0;
    // Clamping to the int range keeps the conversion defined for results too large for an int.
    return int(qBound(-2147483648.0, count, 2147483647.0));
}

double ProfibusImageCodec::monitorValue(quint16 count, double nominal)
{
    // For example, count 32768 with nominal 10 gives about 5.0001.
    return count * nominal * (1.0 / FullScaleCount);
}

double ProfibusImageCodec::beamMonitorValue(quint16 count, double nominal)
{
    // Count 61440 gives the full nominal value, and the top count 65535 gives about 1.067 times
    // nominal.
    return count * nominal * (1.0 / BeamFullScaleCount);
}
