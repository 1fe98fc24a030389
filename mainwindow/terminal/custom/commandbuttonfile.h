#pragma once
// The JSON file of a custom command-button window: its list name and one entry per row with
// the row's name and macro. The reader takes any member order and reads a missing member as
// empty; text that is not a JSON object reads as an empty list. A window holds at most MaxRows
// rows; the rest of a longer list is left out.
#include <QJsonObject>
#include <QString>
#include <QStringList>

class CommandButtonFile
{
public:
    // Windows are made with at most 60 rows; a hand-made file may have a few more.
    static constexpr int MaxRows = 100;

    struct Contents
    {
        QString listName;
        QStringList entries; // pairs: row name, row macro
        int rowsLeftOut = 0; // entries of the file beyond MaxRows
        int rowCount() const { return entries.size() / 2; }
    };

    static Contents parse(const QByteArray &utf8);
    // `buttonData` holds pairs macro, name, as a window hands them over for saving.
    static void fill(const QString &listName, const QStringList &buttonData, QJsonObject &json);
    // The indented document, members in key order.
    static QByteArray toJson(const QJsonObject &json);
};
