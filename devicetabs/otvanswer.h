#pragma once
// One answer line of an Ostravel supply split into register name, value text and number.
#include <QByteArray>
#include <QRegExp>
#include <QString>

#include <optional>

struct OtvAnswer
{
    QByteArray mnemonic; // the register name as the device wrote it (Latin-1)
    QString value;       // the text after the colon, white space simplified
    double number = 0;   // the value read as a number, 0 when it is none
    bool notFinite = false; // the value reads as "nan" or "inf": no number to use

    // Matches the whole line against pattern (group 2 register, group 3 value); nothing when
    // the line does not match.
    static std::optional<OtvAnswer> parse(const QString &line, const QRegExp &pattern);
};
