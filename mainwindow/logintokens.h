#pragma once
// The device's login tokens are configuration values, not part of the program text: a
// device with other tokens needs only a changed setting. Never shown or logged.
#include <QString>

class LoginTokens
{
public:
    // The service-level token that the connection bar and the Ostravel tab send with ">LOGIN".
    static QString service();
};
