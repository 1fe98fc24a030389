/*
 * Builds the proposed name of a saved calibration list and converts its lines between QString and
 * bytes. proposedName picks the order fields, the module number or nothing. The other helpers
 * strip an address, recognise the header and end lines and apply the Latin-1 CR LF form.
 */
#include "calibration/calibrationlistfile.h"

namespace {

QString joinedOrderName(const CalibrationFileNameParts &parts)
{
    // Example: order "12345", position "06", an empty device and additional "x" give "12345_06_x".
    QString name = parts.order.trimmed();
    for (const QString &field : {parts.position, parts.device, parts.additional}) {
        if (!field.trimmed().isEmpty())
            name += QLatin1Char('_') + field.trimmed();
    }
    return name;
}

QString groupedModuleNumber(const QString &number)
{
    QString name = number.trimmed();
    // The insert at 7 comes first so that the insert at 5 cannot shift it: "1234567890AB" becomes
    // "12345_67_890AB", which is cut to "12345_67_89".
    if (name.size() > 8) {
        name.insert(7, QLatin1Char('_'));
        name.insert(5, QLatin1Char('_'));
        name.truncate(11);
    }
    return name;
}

} // namespace

QString CalibrationListFile::proposedName(const CalibrationFileNameParts &parts, const QDate &date)
{
    QString name;
    if (!parts.order.trimmed().isEmpty())
        name = joinedOrderName(parts);
    else if (!parts.moduleString.trimmed().isEmpty())
        name = groupedModuleNumber(parts.moduleNumber);
    if (date.isValid()) {
        name.remove(QLatin1Char('\r'));
        name.remove(QLatin1Char('\n'));
        name += date.toString(QStringLiteral("_yyyy-MM-dd"));
    }
    return name + QStringLiteral(".txt");
}

QString CalibrationListFile::withoutAddress(const QString &line)
{
    const int command = line.indexOf(QLatin1Char('>'));
    // The "#" may stand anywhere in the line; "#5 >CS0GP 1" gives ">CS0GP 1".
    if (!line.contains(QLatin1Char('#')) || command < 0)
        return line;
    return line.mid(command);
}

bool CalibrationListFile::isHeader(const QString &line)
{
    return line.contains(QLatin1String("\"Name\"  Content"));
}

bool CalibrationListFile::isEndLine(const QString &line)
{
    return line.contains(QLatin1String(">*"));
}

QByteArray CalibrationListFile::fileLine(const QString &line)
{
    return line.toLatin1() + "\r\n";
}

QString CalibrationListFile::decode(const QByteArray &content)
{
    // Every byte: the QByteArray overload would stop at the first NUL byte.
    return QString::fromLatin1(content.constData(), content.size());
}
