#include "mainwindow/terminal/custom/devicenotetable.h"

namespace {

bool holdsEntry(const QString &text)
{
    return text.contains(QLatin1Char(':')) && text.contains(QLatin1Char(';'));
}

} // namespace

DeviceNoteTable::Parse DeviceNoteTable::append(const QString &content)
{
    QString rest = content.simplified();
    if (rest.isEmpty())
        return Parse::Empty;
    if (!holdsEntry(rest))
        return Parse::Invalid;
    for (int n = 0; n < maxEntries && holdsEntry(rest); ++n) {
        const QString entry = rest.left(rest.indexOf(QLatin1Char(';')));
        // The entry, its ";" and the blank a line break became.
        rest.remove(0, entry.size() + 2);
        const int colon = entry.indexOf(QLatin1Char(':'));
        // Without a colon the whole entry is the id; the note then starts one character in.
        const int idLength = colon < 0 ? entry.size() : colon;
        noteIds.append(entry.left(idLength));
        noteTexts.append(entry.mid(colon + 2));
    }
    return Parse::Read;
}

QString DeviceNoteTable::noteFor(const QString &deviceText) const
{
    const int open = deviceText.indexOf(QLatin1Char('('));
    QString key = deviceText.mid(open + 1, 8); // no "(": the first 8 characters
    key.remove(QLatin1Char(')'));
    key.append(QLatin1Char(' '));
    const int index = noteIds.indexOf(key);
    return index < 0 ? QString() : noteTexts.at(index);
}
