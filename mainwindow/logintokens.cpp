/*
 * Reads each user class's login token from the application settings under the LoginTokens group,
 * with a built-in value when a key is unset, and maps a token back to its class name.
 */
#include "mainwindow/logintokens.h"

#include <QSettings>

namespace {

QString token(const char *key, const char *documentedValue)
{
    // A new QSettings is made on each call, so a changed setting is used at the next lookup.
    return QSettings()
        .value(QStringLiteral("LoginTokens/") + QLatin1String(key), QLatin1String(documentedValue))
        .toString();
}

} // namespace

QString LoginTokens::logout() { return token("logout", "QEV_WEMDIB"); }
QString LoginTokens::security() { return token("security", "QEV_PANTOFEL"); }
QString LoginTokens::admin() { return token("admin", "QEV_KUVER"); }
QString LoginTokens::user() { return token("user", "QEV_BOLM"); }
QString LoginTokens::service() { return token("service", "QEV_DRINKAL"); }
QString LoginTokens::open() { return token("open", "QEV_ZIDA"); }

QString LoginTokens::levelName(const QString &value)
{
    const std::pair<QString, const char *> levels[] = {
        {logout(), "LOGOUT"}, {security(), "SECURITY"}, {admin(), "ADMIN"},
        {user(), "USER"},     {service(), "SERVICE"},   {open(), "OPEN"}};
    for (const auto &level : levels) {
        if (value == level.first)
            return QLatin1String(level.second);
    }
    return QStringLiteral("UNKNOWN");
}
