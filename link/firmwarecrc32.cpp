/*
 * Computes the checksum one byte at a time. Each step folds the byte into the register's low byte,
 * shifts that byte out, and XORs in a mask made from the set bits of that byte.
 */
#include "link/firmwarecrc32.h"

namespace FirmwareCrc32 {

namespace {

// Mask for each set bit of the register's low byte; the controllers use exactly these.
constexpr std::uint32_t bitMasks[8] = {0x02690CE0u, 0x04D219C1u, 0x002608EDu, 0x004C11DBu,
                                       0x009823B6u, 0x0130476Du, 0x02608EDBu, 0x04C11DB7u};

std::uint32_t maskOf(std::uint32_t lowByte)
{
    std::uint32_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // Each set bit adds its mask by XOR, so the mask of a byte is the XOR of the masks of its
        // bits.
        if (lowByte & (1u << bit))
            mask ^= bitMasks[bit];
    }
    return mask;
}

} // namespace

std::uint32_t compute(const void *data, std::size_t size, std::uint32_t seed)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    // The seed is complemented here and the result complemented at the end, which is what lets a
    // result be passed back in as a seed. With zero bytes the seed itself is returned.
    std::uint32_t reg = ~seed;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint32_t x = reg ^ bytes[i];
        reg = (x >> 8) ^ maskOf(x & 0xFFu);
    }
    return ~reg;
}

QString toText(std::uint32_t checksum)
{
    // For example 0x1a2b gives "00001a2b".
    return QStringLiteral("%1").arg(checksum, 8, 16, QLatin1Char('0'));
}

} // namespace FirmwareCrc32
