#pragma once
// A command text followed by a blank and raw bytes typed as pairs of hexadecimal digits.
#include <QByteArray>
#include <QString>

class OtvHexCommand
{
public:
    // The command (trimmed, UTF-8), a blank and the data bytes. False, with bytes untouched,
    // when the data is not whole pairs of hexadecimal digits.
    static bool build(const QString &command, const QString &hexData, QByteArray *bytes);
};
