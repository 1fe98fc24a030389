#pragma once
// The 32-bit checksum that the controllers compute over a firmware image and that the
// terminal shows for a file it sends and for the raw receive log. It is not the common
// CRC-32: its eight per-bit masks differ from a bitwise division, so a library CRC-32 would
// not match what the controllers report.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FirmwareCrc32 {

// Seed for a whole buffer.
constexpr std::uint32_t initialSeed = 0xFFFFFFFFu;

// Checksum of size bytes at data. To go on over further data, pass the previous result as the
// seed: the pieces give the same result as one call over the joined data. Reads nothing
// else, keeps no state and allocates nothing.
std::uint32_t compute(const void *data, std::size_t size, std::uint32_t seed = initialSeed);

// Eight lower-case hexadecimal digits, zero-padded, no prefix.
QString toText(std::uint32_t checksum);

} // namespace FirmwareCrc32
