/*
 * Builds the frames of a YMODEM upload and its progress figures from the arguments alone, keeping
 * no state.
 */
#include "transfer/ymodemframes.h"

#include "transfer/crc16xmodem.h"

#include <algorithm>
#include <cmath>

namespace {

QByteArray filled(QByteArray part, int blockSize)
{
    // Short parts are padded with SUB; a part that already has blockSize bytes or more comes back
    // unchanged.
    if (part.size() < blockSize)
        part.append(blockSize - part.size(), YmodemFrames::Sub);
    return part;
}

} // namespace

QByteArray YmodemFrames::headerPart(const QString &fileName, qint64 size, int blockSize)
{
    QByteArray part = fileName.toUtf8();
    part.append('\0');
    part.append(QByteArray::number(quint32(size)));
    part.append('\0');
    return filled(part, blockSize);
}

QByteArray YmodemFrames::closingPart(int blockSize)
{
    return filled(QByteArray(2, '\0'), blockSize);
}

QByteArray YmodemFrames::dataPart(const QByteArray &bytes, int blockSize)
{
    return filled(bytes, blockSize);
}

QByteArray YmodemFrames::block(quint8 startByte, int number, const QByteArray &part)
{
    const auto n = quint8(number & 0xFF);
    QByteArray frame;
    frame.reserve(part.size() + 5);
    frame.append(char(startByte));
    frame.append(char(n));
    // The complement lets the receiver check the number: block 1 carries 1 and 254.
    frame.append(char(quint8(255 - n)));
    frame.append(part);
    // The CRC covers only the part, not the start byte or the number.
    const quint16 crc = Crc16Xmodem::checksum(part);
    frame.append(char(crc >> 8));
    frame.append(char(crc & 0xFF));
    return frame;
}

QByteArray YmodemFrames::prefix(bool addressMode, int address)
{
    if (!addressMode)
        return {};
    return "#" + QByteArray::number(uint(address)) + " ";
}

int YmodemFrames::percent(qint64 pos, qint64 size)
{
    if (size <= 0)
        return 100;
    const float share = float(pos) / float(size) * 100.0f;
    // The floor of 10 makes progress show 10 from the start: pos 0 of 5000 gives 10, and pos 2500
    // gives 50.
    return int(std::floor(std::max(share, 10.0f)));
}

int YmodemFrames::roundedBlocks(qint64 bytes, int blockSize)
{
    if (blockSize <= 0)
        return 0;
    // Adding 0.5 before the floor rounds to the nearest block: 1500 bytes in 1024-byte blocks is
    // 1.46, giving 1, and 1600 bytes is 1.56, giving 2.
    return int(std::floor(float(bytes) / float(blockSize) + 0.5f));
}
