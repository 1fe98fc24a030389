/*
 * Reads the device-bound Morvel values from QSettings and checks each one's form, handing back an
 * empty value whenever the check fails.
 */
#include "devicetabs/morvelsecrets.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

QString setting(const char *key)
{
    // Uses the application's default QSettings; an unset key turns into an empty string.
    return QSettings().value(QLatin1String(key)).toString();
}

} // namespace

QString MorvelSecrets::factoryResetWord()
{
    static const QRegularExpression form(QStringLiteral("^[A-Z]{19}$"));
    const QString word = setting("Morvel/factoryResetWord");
    // Anything other than exactly 19 letters A–Z, empty included, gives an empty word.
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
    // When any of the three settings fails isValid, the caller gets a default guard whose
    // registerName is empty.
    return guard.isValid() ? guard : WriteGuard();
}
