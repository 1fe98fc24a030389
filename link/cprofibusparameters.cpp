/*
 * Builds the byte blocks the master sends to the board: the fixed slave parameter set, in which
 * only the ident number varies, and the master's bus-parameter block, taken from a table by baud
 * index. All multi-byte values go big-endian through appendWord.
 */
#include "link/cprofibusparameters.h"

#include <iterator>

namespace {

constexpr quint32 kTargetRotationTime = 300000; // bit times
constexpr quint8 kHighestStationAddress = 126;
constexpr int kFallbackIndex = 6;

// Columns follow CProfibusBusParameters from rate text to retry limit; a row's position is its
// baud index.
const CProfibusBusParameters kTable[] = {
    {"BAUDRATE: 9.6 kBaud", 0, 100, 11, 60, 0, 1, 1, 1},
    {"BAUDRATE: 19.2 kBaud", 1, 100, 11, 60, 0, 1, 1, 1},
    {"BAUDRATE: 93.75 kBaud", 2, 100, 11, 60, 0, 1, 1, 1},
    {"BAUDRATE: 187.5 kBaud", 3, 100, 11, 60, 0, 1, 1, 1},
    {"BAUDRATE: 500 kBaud", 4, 100, 11, 100, 0, 1, 1, 1},
    {"BAUDRATE: 750 kBaud", 5, 240, 11, 120, 0, 1, 1, 1},
    {"BAUDRATE: 1.5 MBaud", 6, 300, 11, 150, 0, 1, 10, 3},
    {"BAUDRATE: 3 MBaud", 7, 400, 11, 250, 3, 4, 10, 3},
    {"BAUDRATE: 6 MBaud", 8, 600, 11, 450, 6, 8, 10, 3},
    {"BAUDRATE: 12 MBaud", 9, 1000, 11, 800, 9, 16, 10, 4},
};
// Index 11 selects this row; index 10 has none and falls back.
const CProfibusBusParameters k45kBaud = {"BAUDRATE: 45.45 kBaud", 11, 640, 11, 400, 0, 95, 10, 1};

void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
}

} // namespace

QByteArray CProfibusParameters::SlaveParameterSet(quint16 identNumber)
{
    QByteArray set;
    // Each length word counts itself. The parameter data are the word, 0xF8, two watchdog bytes,
    // the delay byte, the ident word and the group byte: 2+1+2+1+2+1 = 9. The whole set adds up to
    // 38.
    appendWord(set, 38);                  // length of the whole set
    set.append(char(0xC0));               // active, new parameters
    set.append(char(0x00));               // DP slave
    set.append(QByteArray(12, '\0'));     // reserved
    appendWord(set, 9);                   // parameter data
    set.append(char(0xF8));               // lock, unlock, sync, freeze allowed; watchdog on
    set.append(char(10)).append(char(10)); // watchdog 10 x 10 x 10 ms
    set.append(char(11));                 // minimum station delay
    appendWord(set, identNumber);
    set.append(char(0x00));               // group
    appendWord(set, 3);                   // configuration data
    set.append(char(0xBF));               // 16 bytes in and out, consistent
    appendWord(set, 8);                   // additional table
    set.append(QByteArray::fromHex("10 10 00 0F 00 0F"));
    appendWord(set, 2);                   // no slave user data
    return set;
}

CProfibusBusParameters CProfibusParameters::BusParameters(int baudIndex)
{
    if (baudIndex >= 0 && baudIndex < int(std::size(kTable)))
        return kTable[baudIndex];
    if (baudIndex == 11)
        return k45kBaud;
    // This is a copy, so the table row keeps its own text.
    CProfibusBusParameters fallback = kTable[kFallbackIndex];
    fallback.rateText = "WRONG BAUDRATE";
    return fallback;
}

QByteArray CProfibusParameters::BusParameterBlock(quint8 master, int baudIndex)
{
    const CProfibusBusParameters p = BusParameters(baudIndex);
    QByteArray block;
    block.append(char(master)).append(char(p.rateCode));
    appendWord(block, p.slotTime);
    appendWord(block, p.minStationDelay);
    appendWord(block, p.maxStationDelay);
    block.append(char(p.quietTime)).append(char(p.setupTime)).append(char(p.gapFactor));
    block.append(char(kHighestStationAddress)).append(char(p.retryLimit));
    // 300000 is 0x000493E0, sent as the words 0x0004 and 0x93E0.
    appendWord(block, quint16(kTargetRotationTime >> 16));
    appendWord(block, quint16(kTargetRotationTime & 0xFFFF));
    // 17 bytes in all.
    return block;
}
