#pragma once
// The machine's own addresses that both windows offer as the local end of a LAN link.
#include <QStringList>

class LocalAddresses
{
public:
    // The network interfaces' IPv4 addresses, loopback last, so the first one reaches the
    // network.
    static QStringList ipv4();
};
