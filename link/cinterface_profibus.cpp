// The PROFIBUS transport of CInterface: not built yet, every call fails with "not supported".
#include "link/cinterface.h"

#include "platform/winerror.h"

bool CInterface::connectProfibus()
{
    lastError = platform::winerror::NotSupported;
    return false;
}

int CInterface::closeProfibus()
{
    return platform::winerror::NotSupported;
}

int CInterface::readProfibus(char *, int, int &count)
{
    count = 0;
    return platform::winerror::NotSupported;
}

int CInterface::writeProfibus(const QByteArray &)
{
    lastError = platform::winerror::NotSupported;
    return 0;
}
