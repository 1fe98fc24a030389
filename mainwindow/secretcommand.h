#pragma once
// Recognises the command lines (and the device's answers) that carry a login token or a
// confirmation word: LOGIN, CLOGIN, PLOIN, BOOT, RESI and RESF with a value, whatever the
// address prefix, letter case or separator (">LOGIN x", "#1f >login=x", "LOGIN:x"), plus
// registers the caller names, such as a configured write guard. Such lines stay out of the
// files the program writes on its own, and are masked where the user exports them.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class SecretCommand
{
public:
    explicit SecretCommand(const QStringList &extraRegisters = {});

    bool carriesSecret(const QString &line) const;
    // The line with its secret value replaced by "***"; other lines unchanged.
    QString masked(const QString &line) const;
    // The text without the lines that carry a secret.
    QString withoutSecretLines(const QString &text) const;

private:
    QRegularExpression pattern;
};
