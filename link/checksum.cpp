/*
 * Appends, checks and removes the checksum suffix of device lines: a blank, then the byte sum or
 * byte XOR in fixed-width upper-case hexadecimal. add and verify share digitCount, checkValue and
 * formatHex, so a line built by add with a given type passes verify with that type. strip then
 * removes the suffix from a verified line that still carries its terminator.
 */
#include "link/checksum.h"

#include <cstring>

namespace Checksum {

namespace {

// Number of hexadecimal digits a type appends; 0 for types that append nothing.
int digitCount(int type)
{
    switch (type) {
    case TwoByte:
        return 4;
    case Xor:
        return 2;
    default:
        return 0;
    }
}

quint16 checkValue(int type, const char *data, int size)
{
    // Reached only for types that have digits; the XOR byte is widened to 16 bits and fits its two
    // digits.
    return type == TwoByte ? byteSum(data, size) : byteXor(data, size);
}

// Writes value as `digits` upper-case hexadecimal digits.
void formatHex(quint16 value, int digits, char *out)
{
    // Fills from the last digit backwards, and bits above digits*4 are dropped; for example, 0x1A3
    // with 4 digits gives 01A3.
    static const char hex[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = hex[value & 0xF];
        value >>= 4;
    }
}

template<typename Text, typename Char>
void stripText(int type, Text &text, Char blank)
{
    const int digits = digitCount(type);
    if (digits == 0)
        return;
    const int at = text.lastIndexOf(blank);
    // More than digits characters must follow the blank, because the terminator still trails the
    // digits. In "A 61\n" three characters follow, so " 61" is removed, and trimming then drops
    // the newline too, leaving "A".
    if (at < 0 || text.size() - at - 1 <= digits)
        return;
    text.remove(at, digits + 1);
    text = text.trimmed();
}

} // namespace

QStringList typeNames()
{
    return {QStringLiteral("NONE"), QStringLiteral("2-BYTE"), QStringLiteral("XOR")};
}

quint16 byteSum(const char *data, int size)
{
    quint16 sum = 0;
    for (int i = 0; i < size; ++i)
        sum = quint16(sum + quint8(data[i]));
    return sum;
}

quint8 byteXor(const char *data, int size)
{
    quint8 value = 0;
    for (int i = 0; i < size; ++i)
        value ^= quint8(data[i]);
    return value;
}

void add(int type, QByteArray &command)
{
    const int digits = digitCount(type);
    if (digits == 0)
        return;
    command.append(' ');
    // Four bytes hold the widest checksum; append takes the count, so no terminating zero is
    // needed.
    char text[4];
    formatHex(checkValue(type, command.constData(), command.size()), digits, text);
    command.append(text, digits);
}

void add(int type, QString &command)
{
    const int digits = digitCount(type);
    if (digits == 0)
        return;
    command.append(QLatin1Char(' '));
    QByteArray bytes(command.size(), Qt::Uninitialized);
    for (int i = 0; i < command.size(); ++i) {
        const ushort code = command.at(i).unicode();
        bytes[i] = char(code <= 0xFF ? code : 0);
    }
    char text[4];
    formatHex(checkValue(type, bytes.constData(), bytes.size()), digits, text);
    command.append(QLatin1String(text, digits));
}

bool verify(int type, const QByteArray &line, const QByteArray &terminator)
{
    int size = line.size();
    if (!terminator.isEmpty()) {
        const int at = line.lastIndexOf(terminator);
        if (at >= 0)
            size = at;
    }
    const int digits = digitCount(type);
    if (size == 0 || digits == 0)
        return true;
    // Worked XOR case: "A 61\r\n" with terminator CR LF gives size 4 and payload 2. The byte
    // before the digits is the blank, and 0x41 ^ 0x20 = 0x61 matches "61".
    const int payload = size - digits;
    // payload < 1 rejects lines shorter than a blank plus the digits; lower-case digits later fail
    // the memcmp.
    if (payload < 1 || line.at(payload - 1) != ' ')
        return false;
    char expected[4];
    formatHex(checkValue(type, line.constData(), payload), digits, expected);
    return std::memcmp(line.constData() + payload, expected, size_t(digits)) == 0;
}

void strip(int type, QByteArray &line)
{
    stripText(type, line, ' ');
}

void strip(int type, QString &text)
{
    stripText(type, text, QLatin1Char(' '));
}

} // namespace Checksum
