// The LAN transport of CInterface: a TCP client socket whose listener notifies the window.
#include "link/cinterface.h"

#include "platform/socketerror.h"

bool CInterface::connectLan()
{
    lastError = ethernet.Connect(hostAddress, localAddress, hostPort, localPort);
    if (!lastError)
        lastError = ethernet.Open(notifyWindow, 0, 0);
    if (lastError)
        ethernet.CloseConnection();
    return lastError == 0;
}

int CInterface::closeLan()
{
    return ethernet.CloseConnection();
}

// Nothing pending gives 10035, which the driver reports as no error.
int CInterface::readLan(char *buffer, int size, int &count)
{
    return ethernet.Read(buffer, size, count);
}

int CInterface::writeLan(const QByteArray &block)
{
    if (ethernet.Write(block.constData(), int(block.size())) != 0)
        lastError = platform::lastSocketError();
    return 0;
}
