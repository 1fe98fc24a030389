#pragma once
// What the program knows of the device's error replies: the numbered error codes with a
// description and a troubleshooting hint, and the error texts some firmware answers with.
#include <QString>
#include <QStringList>
#include <QVector>

namespace DeviceErrorTable {

struct Entry
{
    QString code;            // "E0" .. "E18"
    QString description;     // may be empty
    QString troubleshooting; // may be empty
};

// The 19 codes; the index is the error number.
const QVector<Entry> &entries();

// The entry of error number n, or nullptr when n is not in the table.
const Entry *entry(int n);

// The device error texts, in the order they are searched.
const QStringList &errorTexts();

// True when the line contains any device error text, compared without regard to case.
bool matchErrorString(const QString &line);

} // namespace DeviceErrorTable
