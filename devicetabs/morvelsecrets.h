#pragma once
// The values the Morvel supply's controllers expect that belong to the device, not to the
// program: the factory-reset confirmation word and the calibration write guard, settings
// without a default (while unset or malformed the actions that need them are refused), and
// the device's user classes. Never shown, never logged.
#include <QString>

enum enUserClass : qint32 {
    UserLogout = 0,
    UserSecurity = 1,
    UserAdmin = 2,
    UserUser = 3,
    UserService = 4,
    UserOpen = 5,
};

namespace MorvelSecrets {

// The word RESF needs: 19 upper-case letters; empty while unset or malformed.
QString factoryResetWord();

struct WriteGuard
{
    QString registerName; // five characters, at controller #2
    QString unlockValue;  // one character
    QString lockValue;    // one character, not the unlock value
    bool isValid() const;
};
// Empty registerName while unset or malformed.
WriteGuard writeGuard();

} // namespace MorvelSecrets
