/*
 * Builds the script tester's argument list from the user's choices, mapping the test file's name
 * and the interface index to the strings the script reads.
 */
#include "mainwindow/terminal/custom/scripttestercommand.h"

QString ScriptTesterCommand::testFileKind(const QString &fileName)
{
    // contains, not endsWith: "a.json.bak" still counts as JSON, and ".xlsx" matches ".xls".
    if (fileName.contains(QLatin1String(".json")))
        return QStringLiteral("0");
    if (fileName.contains(QLatin1String(".xls")))
        return QStringLiteral("1");
    return QString();
}

QString ScriptTesterCommand::interfaceArgument(int interfaceIndex)
{
    switch (interfaceIndex) {
    case Usb:
        return QStringLiteral("0");
    case Ethernet:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

QString ScriptTesterCommand::portArgument(int interfaceIndex,
                                          const QStringList &portSerialNumbers,
                                          const QString &usbPortText, const QString &hostAddress)
{
    if (interfaceIndex == Ethernet)
        return hostAddress;
    if (interfaceIndex != Usb)
        return QString();
    // The loop keeps overwriting match, so when several serials appear in the text the last index
    // wins; an empty serial is skipped because every text contains the empty string.
    int match = -1;
    for (int i = 0; i < portSerialNumbers.size(); ++i) {
        const QString serial = portSerialNumbers.at(i).left(8);
        if (!serial.isEmpty() && usbPortText.contains(serial, Qt::CaseInsensitive))
            match = i;
    }
    return match < 0 ? QString() : QString::number(match);
}

QStringList ScriptTesterCommand::arguments(const QString &script, const QString &testFile,
                                           int interfaceIndex, const QString &port)
{
    // The sixth argument is the test file name with ".xls" appended.
    return {script,   testFileKind(testFile), interfaceArgument(interfaceIndex),
            port,     testFile,               testFile + QLatin1String(".xls")};
}
