#pragma once
// The module's common calibration values: the registers of the manufacturer page's table,
// their widget kinds, the order in which a write sends them and how an answer line of the
// calibration list names a register.
#include <QString>
#include <QStringList>

class CommonCaliTable
{
public:
    enum Kind { Display, Number, Choice, Flag, PulseTime };

    // The 49 registers a write sends, in its order (write steps 1 to 49).
    static const QStringList &writeOrder();
    // The widget kind of a register of the table; Display for CFV, CFN and CFNNUM.
    static Kind kind(const QString &name);
    // What a number field shows when a read starts: "0.0" for the registers ending in T, GP,
    // GN and R, "0" for the offsets.
    static QString numberStartText(const QString &name);
    // A list line ("#5 >CS0GP  1.25"): the register of the table that the line names as a
    // whole name after the optional "#<address> " and ">", and the value, which starts in
    // the seventh column after the name's first character. False for any other line.
    static bool parseListLine(const QString &line, QString *name, QString *value);
    // ">NAME value".
    static QString command(const QString &name, const QString &value);
};
