#pragma once
// The blocks and progress figures of a YMODEM upload: header, data and closing parts filled
// with SUB to the block size, the block around a part (start byte, number, complement, part,
// CRC-16/XMODEM of the part) and the device address prefix.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class YmodemFrames
{
public:
    enum : char {
        Soh = 0x01,
        Stx = 0x02,
        Eot = 0x04,
        Ack = 0x06,
        Nak = 0x15,
        Can = 0x18,
        Sub = 0x1A
    };

    // File name (UTF-8), NUL, size in decimal (low 32 bits), NUL, then SUB.
    static QByteArray headerPart(const QString &fileName, qint64 size, int blockSize);
    // Two NUL bytes, then SUB.
    static QByteArray closingPart(int blockSize);
    // File bytes filled up with SUB.
    static QByteArray dataPart(const QByteArray &bytes, int blockSize);
    // Start byte, number (mod 256), its complement, the part, CRC high and low byte.
    static QByteArray block(quint8 startByte, int number, const QByteArray &part);
    // "#<address> " in address mode, else nothing.
    static QByteArray prefix(bool addressMode, int address);

    // Progress in percent at read position pos of a file of size bytes: at least 10; an
    // empty file counts as complete.
    static int percent(qint64 pos, qint64 size);
    // Block numbers for the packet report: the nearest whole number of blocks.
    static int roundedBlocks(qint64 bytes, int blockSize);
};
