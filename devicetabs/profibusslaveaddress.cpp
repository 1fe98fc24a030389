/*
 * Packs and unpacks the two-digit slave address of the PROFIBUS tester.
 */
#include "devicetabs/profibusslaveaddress.h"

#include <algorithm>

int ProfibusSlaveAddress::fromDigits(int sixteens, int ones)
{
    const int address = (sixteens & 0x0F) * 16 + (ones & 0x0F);
    // Digits 0 and 0 give 0, raised to 1; digits 7 and 15 give 127, lowered to 126.
    return std::clamp(address, int(Lowest), int(Highest));
}

ProfibusSlaveAddress::Digits ProfibusSlaveAddress::digitsOf(int address)
{
    return {(address >> 4) & 0x0F, address & 0x0F};
}
