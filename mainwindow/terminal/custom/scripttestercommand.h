#pragma once
// The command line of a script tester run: the test script, then the kind of test file, the
// link the script is to open, and the test file's names.
#include <QString>
#include <QStringList>

class ScriptTesterCommand
{
public:
    // Index of the interface choice: USB and Ethernet are the links the script can open.
    enum Interface { Usb = 0, Ethernet = 2 };

    // "0" for a JSON file, "1" for a workbook, else empty; case-sensitive.
    static QString testFileKind(const QString &fileName);
    static QString interfaceArgument(int interfaceIndex);
    // USB: the index of the last system port whose serial number (its first 8 characters)
    // appears in the chosen port's text; Ethernet: the host address; else empty.
    static QString portArgument(int interfaceIndex, const QStringList &portSerialNumbers,
                                const QString &usbPortText, const QString &hostAddress);
    // The six arguments in the order the script reads them.
    static QStringList arguments(const QString &script, const QString &testFile,
                                 int interfaceIndex, const QString &port);
};
