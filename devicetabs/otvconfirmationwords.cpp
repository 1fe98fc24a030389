/*
 * Builds the >BOOT, >RESI and >RESF commands from confirmation words kept in QSettings, and builds
 * the message that refuses a command. `spec` ties each kind to its settings key, command text and
 * required letter count. `command` returns a value only when the stored word has exactly that many
 * letters A–Z.
 */
#include "devicetabs/otvconfirmationwords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

namespace {

struct WordSpec
{
    const char *key;
    const char *command;
    int letters;
};

// ResetFactory, and any value outside the enum, falls through to the >RESF spec below.
WordSpec spec(OtvConfirmationWords::Kind kind)
{
    switch (kind) {
    case OtvConfirmationWords::Boot: return {"Ostravel/BootConfirmationWord", ">BOOT", 16};
    case OtvConfirmationWords::ResetInitial:
        return {"Ostravel/ResetInitialConfirmationWord", ">RESI", 18};
    case OtvConfirmationWords::ResetFactory: break;
    }
    return {"Ostravel/ResetFactoryConfirmationWord", ">RESF", 19};
}

} // namespace

QString OtvConfirmationWords::key(Kind kind)
{
    return QString::fromLatin1(spec(kind).key);
}

QString OtvConfirmationWords::command(Kind kind)
{
    const WordSpec word = spec(kind);
    const QString value = QSettings().value(QLatin1String(word.key)).toString();
    // The pattern is built on each call because the letter count depends on the kind.
    const QRegularExpression form(QStringLiteral("^[A-Z]{%1}$").arg(word.letters));
    if (!form.match(value).hasMatch())
        return {};
    // Command and word are joined by a single blank, e.g. ">BOOT " followed by the 16 letters.
    return QLatin1String(word.command) + QLatin1Char(' ') + value;
}

QString OtvConfirmationWords::refusal(Kind kind)
{
    const WordSpec word = spec(kind);
    // The message carries the command, the letter count and the settings key, never the stored
    // value.
    return QCoreApplication::translate(
               "OtvConfirmationWords",
               "<font color='red'>%1 not sent: its confirmation word (%2 upper-case letters, "
               "setting %3) is not set.</font>")
        .arg(QLatin1String(word.command))
        .arg(word.letters)
        .arg(QLatin1String(word.key));
}
