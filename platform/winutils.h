#pragma once
// Small helpers between the link layer's strings and the operating system: 8-bit strings
// for the socket calls, texts of Windows error codes, floats from their bit pattern and the
// program's version.
#include <QByteArray>
#include <QString>

// The text in the local 8-bit encoding, cut to fit a buffer of twice its length plus two
// bytes (terminator included), as the socket calls expect it.
QByteArray convertCStringToChar(const QString &text);

// "<code>: <message>" for a Windows error code the link reports (system and socket codes);
// a code without a message gives "<code>: ". context is not part of the text.
QString getWindowsErrorText(const QString &context, int code);

// Reads text as a hexadecimal number (leading blanks and "0x" skipped, stops at the first
// non-digit, clamped to 0xFFFFFFFF) and takes its 32 bits as an IEEE 754 single.
float hexStringToFloat(const QString &text);

// "major.minor.build.revision" of the running program's executable; for any other file it
// prints why there is no version and returns an empty string.
QString getFileVersion(const QString &file);
QString getApplicationVersion();
