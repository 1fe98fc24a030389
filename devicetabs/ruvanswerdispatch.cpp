/*
 * Routes a RUV bus answer to its table by address and series, and matches command rows by their
 * "#address >register" prefix.
 */
#include "devicetabs/ruvanswerdispatch.h"

namespace RuvAnswerDispatch {

Table tableFor(int address, bool series140)
{
    // Address 0 is checked first, so it goes to the accelerator source in both series.
    if (address == 0)
        return Table::AccSource;
    if (series140 && address == 1)
        return Table::None;
    if (series140 && address == 2)
        return Table::Col;
    if (series140 && address == 3)
        return Table::CapMonitor;
    // Without the 140 series, addresses 1 to 10 are column modules; with it, only 4 to 10 reach
    // this line.
    if (address >= 1 && address <= 10)
        return Table::ColumnModules;
    return Table::None;
}

QString addressedName(int address, const QString &registerName)
{
    return QStringLiteral("#%1 >%2").arg(address).arg(registerName);
}

bool commandRowTakes(const QString &rowCommand, int address, const QString &registerName)
{
    QString command = rowCommand;
    // "?" becomes a blank before trimming, so "#0 >MAV ?" reduces to "#0 >MAV".
    command = command.replace(QLatin1Char('?'), QLatin1Char(' ')).trimmed();
    const QString name = addressedName(address, registerName);
    if (!command.startsWith(name))
        return false;
    if (command.size() == name.size())
        return true;
    const QChar next = command.at(name.size());
    // The register must end where the name ends: an ASCII letter or digit next, as in "#0 >MAVR",
    // rejects the row, while a blank or any other character accepts it.
    return !(next.isLetterOrNumber() && next.unicode() < 128);
}

} // namespace RuvAnswerDispatch
