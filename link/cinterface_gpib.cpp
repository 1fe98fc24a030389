// The GPIB transport of CInterface: not built yet, every call fails with "not supported".
#include "link/cinterface.h"

#include "platform/winerror.h"

bool CInterface::connectGpib()
{
    lastError = platform::winerror::NotSupported;
    return false;
}

int CInterface::closeGpib()
{
    return platform::winerror::NotSupported;
}

int CInterface::readGpib(char *, int, int &count)
{
    count = 0;
    return platform::winerror::NotSupported;
}

int CInterface::writeGpib(const QByteArray &)
{
    lastError = platform::winerror::NotSupported;
    return 0;
}
