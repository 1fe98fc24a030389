#pragma once
// The five kinds of link, in the order of the connection pages, with the names the
// connection widgets, the status texts and the settings use for them.
#include <QString>

enum class InterfaceKind { Rs232, Usb, Lan, Profibus, Ieee488, None };

// "RS232", "USB", "Ethernet", "Profibus", "IEEE 488"; empty for None.
QString interfaceKindName(InterfaceKind kind);
// The kind of one of those names (compared case-sensitively); None for any other text.
InterfaceKind interfaceKindFromName(const QString &name);
