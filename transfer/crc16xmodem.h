#pragma once
// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
#include <QByteArray>
#include <QtGlobal>

class Crc16Xmodem
{
public:
    static quint16 checksum(const QByteArray &data);
};
