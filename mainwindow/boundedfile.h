#pragma once
// Reading a file that a setting, another file or the user names: only a regular file no
// larger than the bound of its kind is read, and then whole. A FIFO or a device would make a
// plain read wait forever or fill the memory.
#include <QByteArray>
#include <QString>

class BoundedFile
{
public:
    // Bounds of the kinds of file the program reads, in bytes. Each is far above what a real
    // file of its kind holds.
    static constexpr qint64 SettingsFileBytes = 4 * 1024 * 1024;    // the settings files
    static constexpr qint64 RegisterSetFileBytes = 1024 * 1024;     // about 60 KB when real
    static constexpr qint64 TextFileBytes = 4 * 1024 * 1024;        // a text file to send
    static constexpr qint64 CcvFileBytes = 256 * 1024;              // about 2 KB when real
    static constexpr qint64 CaliListFileBytes = 1024 * 1024;        // calibration lists
    static constexpr qint64 CaliListAppendBytes = 16 * 1024 * 1024; // lists appended to
    static constexpr qint64 ButtonFileBytes = 1024 * 1024;          // command-button JSON
    static constexpr qint64 NotesFileBytes = 256 * 1024;            // device notes
    static constexpr qint64 FirmwareFileBytes = 16 * 1024 * 1024;   // about 170 KB when real
    static constexpr qint64 BinaryFileBytes = 16 * 1024 * 1024;     // binary files to send
    static constexpr qint64 EepromFileBytes = 1024 * 1024;          // an EEPROM image
    // A calibration list of all 128 addresses has about 7,000 lines.
    static constexpr int CaliListFileLines = 10000;

    // Why the file may not be read, as a sentence naming it; empty when it is a regular file
    // of at most maxBytes.
    static QString refusal(const QString &path, qint64 maxBytes);
    // The whole file when it passes; otherwise false with the reason in *error.
    static bool read(const QString &path, qint64 maxBytes, QByteArray *content, QString *error);
    // A text file whose lines go to a device: as read(), and refused as well when it holds
    // binary data or more than maxLines lines.
    static bool readText(const QString &path, qint64 maxBytes, int maxLines, QByteArray *content,
                         QString *error);
    // A refusal for text files holding a NUL byte (binary data): empty when there is none.
    static QString binaryRefusal(const QString &path, const QByteArray &content);
};
