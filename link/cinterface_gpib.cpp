// The GPIB transport of CInterface: a device on the GPIB board. Errors are status words
// with the error bit 0x8000.
#include "link/cinterface.h"

namespace {
constexpr int GpibErrorBit = 0x8000;
}

bool CInterface::connectGpib()
{
    gpib.SetWindow(notifyWindow);
    lastError = gpib.Open(boardNumber, gpibPrimaryAddress, gpibSecondaryAddress);
    return lastError == 0;
}

int CInterface::closeGpib()
{
    return gpib.Close();
}

// A device that sent nothing is no error: the read gives 0 bytes and status 0.
int CInterface::readGpib(char *buffer, int size, int &count)
{
    const int status = gpib.Read(buffer, size, count);
    return (status & GpibErrorBit) ? status : 0;
}

// The window reads the answer while this write runs; a successful write returns its status.
int CInterface::writeGpib(const QByteArray &block)
{
    int written = 0;
    const int status = gpib.Write(block.constData(), int(block.size()), written);
    if (status & GpibErrorBit) {
        lastError = status;
        return 0;
    }
    return status;
}
