/*
 * Converts between the button file's JSON and the flat string lists the windows use: parse gives
 * name then text per entry, while fill reads pairs in the opposite order, text then name.
 */
#include "mainwindow/terminal/custom/commandbuttonfile.h"

#include <QJsonArray>
#include <QJsonDocument>

CommandButtonFile::Contents CommandButtonFile::parse(const QByteArray &utf8)
{
    const QJsonObject json = QJsonDocument::fromJson(utf8).object();
    Contents contents;
    contents.listName = json.value(QLatin1String("ListName")).toString();
    const QJsonArray rows = json.value(QLatin1String("ButtonEntries")).toArray();
    // e.g. 130 rows give rowsLeftOut 30 and only the first 100 entries are read; 100 rows or fewer
    // give 0.
    contents.rowsLeftOut = qMax(0, rows.size() - MaxRows);
    for (int i = 0; i < qMin(rows.size(), MaxRows); ++i) {
        const QJsonObject entry = rows.at(i).toObject();
        contents.entries.append(entry.value(QLatin1String("ButtonName")).toString());
        contents.entries.append(entry.value(QLatin1String("ButtonText")).toString());
    }
    return contents;
}

void CommandButtonFile::fill(const QString &listName, const QStringList &buttonData,
                             QJsonObject &json)
{
    QJsonArray rows;
    for (int i = 0; i < buttonData.size(); i += 2) {
        QJsonObject entry;
        entry.insert(QLatin1String("ButtonText"), buttonData.at(i));
        // value() gives an empty name when the list has an odd size, so a last lone macro still
        // makes an entry.
        entry.insert(QLatin1String("ButtonName"), buttonData.value(i + 1));
        rows.append(entry);
    }
    json.insert(QLatin1String("ButtonEntries"), rows);
    json.insert(QLatin1String("ListName"), listName);
}

QByteArray CommandButtonFile::toJson(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}
