// Device notes: a note per USB converter, shown at the end of the connection text.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/boundedfile.h"

#include <QFileInfo>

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

// A notes file that cannot be opened leaves the notes as they are, without a message; one
// that is no regular file or too large is named in red and not read.
void Zol_Terminal_QT::loadDeviceCustomNotesFile()
{
    const QString path = getDeviceCustomNotesFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QByteArray content;
    QString error;
    if (!BoundedFile::read(path, BoundedFile::NotesFileBytes, &content, &error)) {
        if (!BoundedFile::refusal(path, BoundedFile::NotesFileBytes).isEmpty())
            printErrorMessage(error.toHtmlEscaped());
        return;
    }
    // As a read in text mode: CR LF line ends become LF.
    content.replace("\r\n", "\n");
    parseDeviceCustomNotesContent(QString::fromLocal8Bit(content.constData(), content.size()));
}

QString Zol_Terminal_QT::returnMatchingDeviceString(const QString &deviceText)
{
    return deviceNoteTable.noteFor(deviceText);
}

void Zol_Terminal_QT::openDeviceCustomNotesFile()
{
    openWithDesktop(getDeviceCustomNotesFilePath());
}
