/*
 * Computes CRC-16/XMODEM a byte at a time, using a 256-entry table that makeTable fills on the
 * first call.
 */
#include "transfer/crc16xmodem.h"

#include <array>

namespace {

std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[std::size_t(i)] = crc;
    }
    return table;
}

} // namespace

quint16 Crc16Xmodem::checksum(const QByteArray &data)
{
    static const std::array<quint16, 256> table = makeTable();
    quint16 crc = 0;
    for (char c : data)
        crc = quint16((crc << 8) ^ table[((crc >> 8) ^ quint8(c)) & 0xFF]);
    return crc;
}
