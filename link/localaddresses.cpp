#include "link/localaddresses.h"

#include <QNetworkInterface>

#include <algorithm>

// From the interfaces rather than a name look-up, which may only know a loopback alias of
// the host name and may block on a slow resolver.
QStringList LocalAddresses::ipv4()
{
    QList<QHostAddress> addresses;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(address);
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const QHostAddress &a, const QHostAddress &b) {
                         return !a.isLoopback() && b.isLoopback();
                     });
    QStringList texts;
    for (const QHostAddress &address : qAsConst(addresses))
        texts.append(address.toString());
    return texts;
}
