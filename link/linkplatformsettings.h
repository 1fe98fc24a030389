#pragma once
// Settings of the link that only this platform needs: serial devices the port scan cannot
// find by itself (a pseudo-terminal, a device under an unusual name) and the file name of
// the GPIB driver library. They live in the program's own settings store.
#include <QString>
#include <QStringList>

class LinkPlatformSettings
{
public:
    // "SerialPortPaths": device paths offered besides the system's serial ports.
    static QStringList serialPortPaths();
    // "GpibLibrary": the GPIB driver library, by default the system's one.
    static QString gpibLibraryFile();
};
