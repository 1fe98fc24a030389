#include "devicetabs/morvelsecrets.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

struct TokenSetting
{
    const char *key;
    const char *defaultToken;
    const char *word;
};

const TokenSetting tokenSettings[] = {
    {"LoginTokens/logout", "QEV_WEMDIB", "LOGOUT"},
    {"LoginTokens/security", "QEV_PANTOFEL", "SECURITY"},
    {"LoginTokens/admin", "QEV_KUVER", "ADMIN"},
    {"LoginTokens/user", "QEV_BOLM", "USER"},
    {"LoginTokens/service", "QEV_DRINKAL", "SERVICE"},
    {"LoginTokens/open", "QEV_ZIDA", "OPEN"},
};

QString setting(const char *key)
{
    return QSettings().value(QLatin1String(key)).toString();
}

} // namespace

QString MorvelSecrets::loginToken(enUserClass userClass)
{
    const TokenSetting &entry = tokenSettings[userClass];
    return QSettings()
        .value(QLatin1String(entry.key), QLatin1String(entry.defaultToken))
        .toString();
}

int MorvelSecrets::userClassOfToken(const QString &token)
{
    for (int userClass = UserLogout; userClass <= UserOpen; ++userClass) {
        if (token == loginToken(enUserClass(userClass)))
            return userClass;
    }
    return -1;
}

QString MorvelSecrets::userClassWord(int userClass)
{
    if (userClass < UserLogout || userClass > UserOpen)
        return QString();
    return QLatin1String(tokenSettings[userClass].word);
}

QString MorvelSecrets::factoryResetWord()
{
    static const QRegularExpression form(QStringLiteral("^[A-Z]{19}$"));
    const QString word = setting("Morvel/factoryResetWord");
    return form.match(word).hasMatch() ? word : QString();
}

bool MorvelSecrets::WriteGuard::isValid() const
{
    return registerName.size() == 5 && unlockValue.size() == 1 && lockValue.size() == 1
           && unlockValue != lockValue && !registerName.contains(QLatin1Char(' '));
}

MorvelSecrets::WriteGuard MorvelSecrets::writeGuard()
{
    WriteGuard guard{setting("Morvel/writeGuardRegister"), setting("Morvel/writeGuardUnlock"),
                     setting("Morvel/writeGuardLock")};
    return guard.isValid() ? guard : WriteGuard();
}
