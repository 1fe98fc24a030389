#pragma once
// The value of an IP, MASK or GW command: the four numbers of a dotted or blank-separated
// IPv4 address, written with blanks between them as the supply expects.
#include <QString>

#include <optional>

namespace OtvNetAddress {

// "10.0.0.2" and " 192 168 1 5 " give "10 0 0 2" and "192 168 1 5"; anything but four
// numbers 0..255 gives nothing.
std::optional<QString> commandValue(const QString &text);

} // namespace OtvNetAddress
