#pragma once
// The size of the TRIVO box's EEPROM. The box's documented transfer time is that of a
// 4096-byte image (about 205 s at one byte per 50 ms), so no image or read goes beyond it:
// a larger file is not the box's, and a box that answers past it without "E2" is stuck.

namespace TrivoEeprom {
constexpr int MaxBytes = 4096;
} // namespace TrivoEeprom
