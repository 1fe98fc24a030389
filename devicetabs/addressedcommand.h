#pragma once
// Command lines for supplies whose controllers share one link and are told apart by an
// address prefix: "#<address> ><register> <value>". The address is written in decimal; the
// register and value texts go in unchanged, so an empty value keeps the trailing blank.
#include <QString>

namespace AddressedCommand {
// "#%1 >%2 %3"
QString set(int address, const QString &registerName, const QString &value);
// "#%1 >%2", for a text that already carries its argument
QString plain(int address, const QString &text);
// "#%1 >%2 ?"
QString query(int address, const QString &registerName);
} // namespace AddressedCommand
