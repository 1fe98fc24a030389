/*
 * Maps kinds to names by position in one array, whose order must follow the enumeration.
 */
#include "link/interfacekind.h"

namespace {
const char *const names[] = {"RS232", "USB", "Ethernet", "Profibus", "IEEE 488"};
constexpr int kindCount = int(sizeof names / sizeof names[0]);
} // namespace

QString interfaceKindName(InterfaceKind kind)
{
    const int index = int(kind);
    // None sits just past the last name, so it gives an empty string.
    return index < kindCount ? QLatin1String(names[index]) : QString();
}

InterfaceKind interfaceKindFromName(const QString &name)
{
    for (int index = 0; index < kindCount; ++index)
        if (name == QLatin1String(names[index]))
            return InterfaceKind(index);
    return InterfaceKind::None;
}
