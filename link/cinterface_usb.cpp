// The USB transport of CInterface.
#include "link/cinterface.h"

// The window is handed over last; a step that fails after the open closes the converter
// again, so the next connect starts from a closed converter.
bool CInterface::connectUsb()
{
    lastError = usb.Open(usbHandle, usbDevice);
    if (lastError != 0)
        return false;
    lastError = usb.SetBaudRate(usbHandle, usbBaudRate);
    if (lastError == 0)
        lastError = usb.SetFlowControl(usbHandle);
    if (lastError == 0)
        lastError = usb.SetDataCharacteristics(usbHandle);
    if (lastError != 0) {
        usb.Close();
        return false;
    }
    usb.SetWindowHandle(notifyWindow);
    return true;
}

int CInterface::closeUsb()
{
    return usb.Close();
}

int CInterface::readUsb(char *buffer, int size, int &count)
{
    const int error = usb.Read(buffer, size, count);
    if (error != 0)
        count = 0;
    return error;
}

int CInterface::writeUsb(const QByteArray &block)
{
    int written = 0;
    lastError = usb.Write(block.constData(), block.size(), written);
    if (lastError != 0)
        usb.Purge();
    return 0;
}
