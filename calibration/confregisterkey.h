#pragma once
// The register a Conf tab row works on, read from a full command as the user typed it
// (#3 >S0 10, >DON?): the address after "#" and the register name after ">", upper-cased.
// From it come the row's query and the key that finds the register's answers.
#include <QString>

class ConfRegisterKey
{
public:
    // A command without ">" names no register.
    static ConfRegisterKey fromCommand(const QString &command);
    // A bare register name, with the address of a page in address mode (-1: none).
    static ConfRegisterKey fromName(const QString &name, int address);

    bool isValid() const { return !registerName.isEmpty(); }
    // "#3 >S0 ?" or ">S0 ?"; empty for a command that names no register.
    QString query() const;
    // "#3 S0:" or "S0:"; empty for a command that names no register.
    QString answerKey() const;

private:
    int deviceAddress = -1;
    QString registerName;
};

// The chosen calibration register ("CS0GP" or "#5 CS0GP") as a command head: ">CS0GP" or
// "#5 >CS0GP", the ">" after the address prefix.
QString confCaliCommandHead(const QString &caliRegister);
