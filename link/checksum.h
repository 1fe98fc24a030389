#pragma once
// Checksums of device lines: a blank, then either the 16-bit sum of all bytes ("2-BYTE",
// four hexadecimal digits) or the exclusive or of all bytes ("XOR", two digits). The blank
// belongs to the checked bytes. The same rule holds for commands and for answers.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Checksum {

enum Type { None = 0, TwoByte = 1, Xor = 2 };

// Item texts of the checksum choice; the index is the type.
QStringList typeNames();

// Unsigned sum of the bytes, modulo 65536.
quint16 byteSum(const char *data, int size);
// Exclusive or of the bytes.
quint8 byteXor(const char *data, int size);

// Appends a blank and the checksum of that type, computed over the command and the blank.
// None and unknown types leave the command unchanged. The text form counts every character
// by its Latin-1 value; characters outside Latin-1 count as 0.
void add(int type, QByteArray &command);
void add(int type, QString &command);

// True when the line ends in a correct checksum of that type (upper-case digits only), and
// also when there is nothing to check: an empty line, type None or an unknown type. The line
// is first cut before the last occurrence of the terminator.
bool verify(int type, const QByteArray &line, const QByteArray &terminator);

// Removes the blank and the digits of a verified line and trims what is left; the line still
// carries its terminator, so more than the digits follow its last blank. Lines without such a
// blank are left as they are.
void strip(int type, QByteArray &line);
void strip(int type, QString &text);

} // namespace Checksum
