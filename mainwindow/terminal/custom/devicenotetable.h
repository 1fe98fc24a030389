#pragma once
// Notes on USB converters, keyed by the converter's 8-character serial number. The notes
// text holds entries "SERIAL : note;" separated by any white space.
#include <QString>
#include <QStringList>

class DeviceNoteTable
{
public:
    enum class Parse { Empty, Invalid, Read };

    // At most this many entries are taken from one text.
    static constexpr int maxEntries = 255;

    // Appends the entries of `content`; entries already held stay and win on lookup.
    Parse append(const QString &content);
    // The note for a device text "description (SERIAL)", or the empty text.
    QString noteFor(const QString &deviceText) const;

    const QStringList &ids() const { return noteIds; }
    const QStringList &notes() const { return noteTexts; }

private:
    QStringList noteIds; // each as written before the colon, the blank before it included
    QStringList noteTexts;
};
