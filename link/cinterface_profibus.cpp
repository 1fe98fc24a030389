// The PROFIBUS transport of CInterface. The link's state is program-wide: the window, the
// baud index and the log switch are handed to it before the start.
#include "link/cinterface.h"

bool CInterface::connectProfibus()
{
    CProfibusMFC::SetWindowHandle(notifyWindow);
    CProfibusMFC::SetBaudIndex(profibusBaudIndex);
    CProfibusMFC::SetWriteLogFile(profibusLogFile);
    lastError = profibus.Start(boardNumber, profibusMaster, profibusSlave);
    return lastError == 0;
}

int CInterface::closeProfibus()
{
    return profibus.Close();
}

int CInterface::readProfibus(char *buffer, int size, int &count)
{
    return profibus.Read(buffer, size, count);
}

// The bytes travel as the output image, which the window's PROFIBUS send sets.
int CInterface::writeProfibus(const QByteArray &block)
{
    int written = 0;
    profibus.Write(block.constData(), block.size(), written);
    return 0;
}
