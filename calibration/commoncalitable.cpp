/*
 * Describes the common calibration registers from one list. writeOrder builds the 49 names once,
 * and kind and numberStartText classify a name by its prefix and suffix. parseListLine recognises
 * an answer line that names one of those registers, or CFV, CFN or CFNNUM, and cuts its value at a
 * fixed column.
 */
#include "calibration/commoncalitable.h"

#include <QRegularExpression>

namespace {

constexpr int valueColumn = 7;

QStringList channelRegisters(const QString &channel, bool monitor)
{
    QStringList names;
    // Set-value channels have eight registers each and monitor channels five.
    const QStringList endings = monitor ? QStringList{"T", "GP", "GN", "O", "I"}
                                        : QStringList{"T", "GP", "GN", "OP", "ON", "R", "B", "H"};
    for (const QString &ending : endings)
        names << channel + ending;
    return names;
}

} // namespace

const QStringList &CommonCaliTable::writeOrder()
{
    // Built on the first call: 8 general registers, 2×8 set-value and 2×5 monitor registers, 5×2
    // output registers and 5 D registers, 49 in all.
    static const QStringList order = [] {
        QStringList names = {"CADR", "CKT", "CBAUD", "CASM", "CONBR", "CKN", "CCS", "CPAR"};
        names << channelRegisters(QStringLiteral("CS0"), false)
              << channelRegisters(QStringLiteral("CS1"), false)
              << channelRegisters(QStringLiteral("CM0"), true)
              << channelRegisters(QStringLiteral("CM1"), true);
        for (const char *output : {"CB0", "CB1", "CB2", "CBX", "CBON"})
            names << QLatin1String(output) + QLatin1Char('P')
                  << QLatin1String(output) + QLatin1Char('T');
        names << "CDVRP"
              << "CDIRP"
              << "CD3RP"
              << "CDXP"
              << "CDONP";
        return names;
    }();
    return order;
}

CommonCaliTable::Kind CommonCaliTable::kind(const QString &name)
{
    static const QStringList choices = {"CADR", "CKT",  "CBAUD", "CASM", "CONBR", "CKN",
                                        "CCS",  "CPAR", "CS0B",  "CS1B", "CM0I",  "CM1I"};
    // Choice is tested first: otherwise CBAUD would count as Flag, and CS0B and CM0I as Number.
    if (choices.contains(name))
        return Choice;
    if (!writeOrder().contains(name))
        return Display;
    // CB0T to CBONT hold pulse times; the CB…P and CD…P registers and those ending in H are flags.
    if (name.startsWith(QLatin1String("CB")) && name.endsWith(QLatin1Char('T')))
        return PulseTime;
    if (name.startsWith(QLatin1String("CB")) || name.startsWith(QLatin1String("CD"))
        || name.endsWith(QLatin1Char('H')))
        return Flag;
    return Number;
}

QString CommonCaliTable::numberStartText(const QString &name)
{
    // Offsets end in OP or ON on the set-value channels and in O on the monitor channels.
    const bool offset = name.endsWith(QLatin1String("OP")) || name.endsWith(QLatin1String("ON"))
                        || name.endsWith(QLatin1Char('O'));
    return offset ? QStringLiteral("0") : QStringLiteral("0.0");
}

bool CommonCaliTable::parseListLine(const QString &line, QString *name, QString *value)
{
    // The name capture takes the whole run of letters and digits, so "CS0GPX" is not read as
    // CS0GP.
    static const QRegularExpression head(QStringLiteral("^\\s*(#[0-9]+\\s*)?>?([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = head.match(line);
    if (!match.hasMatch())
        return false;
    const QString found = match.captured(2);
    const bool known = writeOrder().contains(found) || found == QLatin1String("CFV")
                       || found == QLatin1String("CFN") || found == QLatin1String("CFNNUM");
    if (!known)
        return false;
    *name = found;
    *value = line.mid(match.capturedStart(2) + valueColumn);
    return true;
}

QString CommonCaliTable::command(const QString &name, const QString &value)
{
    return QStringLiteral(">%1 %2").arg(name, value);
}
