#pragma once
// The words an Ostravel supply's firmware expects after ">BOOT", ">RESI" and ">RESF". They
// come with the device and are settings without a default: while one is unset (or not of the
// device's form, a fixed number of upper-case letters), its command is refused. Never shown,
// logged or put in a tool tip.
#include <QString>

class OtvConfirmationWords
{
public:
    enum Kind { Boot, ResetInitial, ResetFactory };

    // The settings key of a word.
    static QString key(Kind kind);
    // The full command with its word; empty while the word is unset or malformed.
    static QString command(Kind kind);
    // The message that refuses a command whose word is missing; names the setting only.
    static QString refusal(Kind kind);
};
