#pragma once
// The calibration text file that a calibration-list read saves: its proposed name and the
// form of its lines. Lines end in CR LF and carry one Latin-1 character each, for saving and
// loading alike.
#include <QByteArray>
#include <QDate>
#include <QString>

struct CalibrationFileNameParts
{
    QString order;        // order number field
    QString position;     // position field
    QString device;       // device number field
    QString additional;   // additional text field
    QString moduleString; // the manufacturer string the module reported
    QString moduleNumber; // the manufacturer number the module reported
};

class CalibrationListFile
{
public:
    // Order number with "_" position, "_" device and "_" additional text (each when not
    // empty); else, when the module reported a manufacturer string, its manufacturer number
    // (longer than 8 characters: "_" inserted at 7 and at 5, cut to 11 characters); else
    // empty. With a date: "_yyyy-MM-dd" appended. Then ".txt". Fields are trimmed.
    static QString proposedName(const CalibrationFileNameParts &parts, const QDate &date);
    // A line with "#" loses everything before its first ">"; other lines stay unchanged.
    static QString withoutAddress(const QString &line);
    // True for the list's header line, which the file keeps as an empty line.
    static bool isHeader(const QString &line);
    // True for the end line of a list.
    static bool isEndLine(const QString &line);
    // One line of the file as bytes, CR LF included.
    static QByteArray fileLine(const QString &line);
    // The text of a loaded file.
    static QString decode(const QByteArray &content);
};
