#pragma once
// AUT records of an Ostravel supply. An AUT1 record is 80 hexadecimal digits: ten fields of
// four bytes, least significant byte first; fields 1 and 2 are unsigned integers, fields 3 to
// 10 single-precision floats. AUT2 records are text and shown as they come.
#include <QString>

class OtvAutRecord
{
public:
    // The ten values separated by blanks; a text shorter than 80 characters as it came.
    static QString decodeAut1(const QString &value);
    // ">AUT1 <interval>" or ">AUT2 <interval>"; interval 0 stops the stream.
    static QString command(int kind, int intervalMs);

    // One field's four bytes, last pair first: "0A0B0C0D" gives "0D0C0B0A".
    static QString reordered(const QString &field);
    static QString unsignedField(const QString &field);
    static QString floatField(const QString &field);
};
