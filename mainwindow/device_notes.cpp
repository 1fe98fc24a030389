// Device notes: a note per USB converter, shown at the end of the connection text.
#include "mainwindow/zol_terminal_qt.h"

#include <QFile>

void Zol_Terminal_QT::parseDeviceCustomNotesContent(const QString &content)
{
    switch (deviceNoteTable.append(content)) {
    case DeviceNoteTable::Parse::Empty:
        appendToFullPane(QStringLiteral("<font color='black'>%1</font>")
                             .arg(tr("No entries in deviceCustomNotes.txt found.")));
        break;
    case DeviceNoteTable::Parse::Invalid:
        appendToFullPane(QStringLiteral("<font color='red'>%1</font>")
                             .arg(tr("deviceCustomNotes.txt is invalid.")));
        break;
    case DeviceNoteTable::Parse::Read:
        break;
    }
}

// A notes file that cannot be read leaves the notes as they are, without a message.
void Zol_Terminal_QT::loadDeviceCustomNotesFile()
{
    const QString path = getDeviceCustomNotesFilePath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString content = QString::fromLocal8Bit(file.readAll());
    file.close();
    parseDeviceCustomNotesContent(content);
}

QString Zol_Terminal_QT::returnMatchingDeviceString(const QString &deviceText)
{
    return deviceNoteTable.noteFor(deviceText);
}

void Zol_Terminal_QT::openDeviceCustomNotesFile()
{
    openWithDesktop(getDeviceCustomNotesFilePath());
}
