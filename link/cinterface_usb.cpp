// The USB transport of CInterface: not built yet, every call fails with "not supported".
#include "link/cinterface.h"

#include "platform/winerror.h"

bool CInterface::connectUsb()
{
    lastError = platform::winerror::NotSupported;
    return false;
}

int CInterface::closeUsb()
{
    return platform::winerror::NotSupported;
}

int CInterface::readUsb(char *, int, int &count)
{
    count = 0;
    return platform::winerror::NotSupported;
}

int CInterface::writeUsb(const QByteArray &)
{
    lastError = platform::winerror::NotSupported;
    return 0;
}
