// The LAN transport of CInterface: not built yet, every call fails with "not supported".
#include "link/cinterface.h"

#include "platform/winerror.h"

bool CInterface::connectLan()
{
    lastError = platform::winerror::NotSupported;
    return false;
}

int CInterface::closeLan()
{
    return platform::winerror::NotSupported;
}

int CInterface::readLan(char *, int, int &count)
{
    count = 0;
    return platform::winerror::NotSupported;
}

int CInterface::writeLan(const QByteArray &)
{
    lastError = platform::winerror::NotSupported;
    return 0;
}
