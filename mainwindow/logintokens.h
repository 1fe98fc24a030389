#pragma once
// The device's login tokens are configuration values, not part of the program text: a
// device with other tokens needs only a changed setting. Never shown or logged.
#include <QString>

class LoginTokens
{
public:
    // The token of each user class, as sent with ">LOGIN" and reported as "LOGIN:<token>".
    static QString logout();
    static QString security();
    static QString admin();
    static QString user();
    // The service-level token that the connection bar and the Ostravel tab send with ">LOGIN".
    static QString service();
    static QString open();

    // The name of the user class whose token value is ("LOGOUT" ... "OPEN"), compared
    // exactly; "UNKNOWN" for a value that is none of the six tokens.
    static QString levelName(const QString &value);
};
