/*
 * Writes and reads the common calibration values file. format lays out each entry as prefix,
 * padded key and value. parse goes the other way: it matches each line, or each piece of a long
 * line, against the keys of registerNames and takes the rest of the line as the value.
 */
#include "calibration/ccvfile.h"

#include "calibration/commoncalitable.h"

namespace {

constexpr int keyWidth = 8;
constexpr int maxLineLength = 512;

bool parseLine(const QString &line, CcvFile::Entry *entry)
{
    for (const QString &name : CcvFile::registerNames()) {
        // The padding keeps keys apart: ">CFN    " does not match a ">CFNNUM " line, because that
        // line has "N" where the key has a blank.
        const QString key = CcvFile::key(name);
        const int at = line.indexOf(key);
        if (at >= 0) {
            *entry = {name, line.mid(at + key.size())};
            return true;
        }
    }
    return false;
}

QStringList piecesOf(const QString &line)
{
    QStringList pieces;
    // A 1100-character line gives pieces of 512, 512 and 76 characters; an empty line gives none.
    for (int at = 0; at < line.size(); at += maxLineLength)
        pieces << line.mid(at, maxLineLength);
    return pieces;
}

} // namespace

QStringList CcvFile::registerNames()
{
    return QStringList{QStringLiteral("CFN"), QStringLiteral("CFNNUM")}
           + CommonCaliTable::writeOrder();
}

QString CcvFile::key(const QString &name)
{
    return (QLatin1Char('>') + name).leftJustified(keyWidth, QLatin1Char(' '));
}

QByteArray CcvFile::format(const QList<Entry> &entries, const QString &prefix)
{
    QString text;
    for (const Entry &entry : entries)
        text += prefix + key(entry.first) + entry.second + QLatin1Char('\n');
    text += prefix + QStringLiteral(">* \n");
    return text.toLatin1();
}

QList<CcvFile::Entry> CcvFile::parse(const QByteArray &content, int *linesLeftOut)
{
    QList<Entry> entries;
    // Every byte: the QByteArray overload would stop at the first NUL byte.
    QStringList lines
        = QString::fromLatin1(content.constData(), content.size()).split(QLatin1Char('\n'));
    if (lines.size() > MaxLines) {
        if (linesLeftOut)
            *linesLeftOut = lines.size() - MaxLines;
        lines.erase(lines.begin() + MaxLines, lines.end());
    } else if (linesLeftOut) {
        *linesLeftOut = 0;
    }
    for (QString line : qAsConst(lines)) {
        // Drops the CR of CR LF line ends.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const QString &piece : piecesOf(line)) {
            Entry entry;
            if (parseLine(piece, &entry))
                entries << entry;
        }
    }
    return entries;
}
