#pragma once
// The ports a connection page offers, found on this machine: serial ports (with the extra
// device paths of the settings), USB converters and the listeners on the GPIB bus. Plain
// lists: each window fills its own widgets and words its own messages.
#include <QList>
#include <QString>
#include <QStringList>

struct GpibListener
{
    int primaryAddress = 0;
    int secondaryAddress = 0; // 0: none

    // "GPIB0::<primary>::<secondary>::INSTR", the name the port lists show.
    QString resourceName() const;
};

struct GpibScan
{
    enum Outcome {
        NoBus,        // the interface clear failed: no board, or no library
        SearchFailed, // the bus answered, the search for listeners did not
        Searched,
    };
    Outcome outcome = NoBus;
    QList<GpibListener> listeners;
};

class PortScan
{
public:
    // The system's serial ports by name in numeric order (ttyS2 before ttyS10), then the
    // device paths of the setting "SerialPortPaths" that exist, such as a pseudo-terminal.
    static QStringList serialPorts();
    // Converters present, each as "description (serial number)".
    static QStringList usbConverters();
    // Every listener on board 0, with the library the setting "GpibLibrary" names; the
    // board is taken offline again afterwards.
    static GpibScan gpibListeners();
};
