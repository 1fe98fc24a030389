#pragma once
// The common calibration values file (*.ccv): 51 register lines in a fixed order and a
// closing line, each with an optional address prefix, an 8-character key (">" and the
// register name padded with blanks) and the value; LF line ends, one 8-bit character each.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CcvFile
{
public:
    using Entry = QPair<QString, QString>; // register name, value text

    // CFN, CFNNUM and then the registers in the order of the common-values write.
    static QStringList registerNames();
    // ">NAME" padded with blanks to 8 characters.
    static QString key(const QString &name);
    // The file for the given entries (written in the order given) with prefix in front of
    // every line, the closing line ">* " included.
    static QByteArray format(const QList<Entry> &entries, const QString &prefix);
    // A real file has 52 lines; the rest of a longer one is left out.
    static constexpr int MaxLines = 1000;

    // The entries of a file: for each line the first key, in file order, found anywhere in
    // it decides, and the value is the rest of the line after it. Lines without a key and
    // empty lines are skipped; a line longer than 512 characters is read in pieces. Only the
    // first MaxLines lines are read; linesLeftOut gets how many were not.
    static QList<Entry> parse(const QByteArray &content, int *linesLeftOut = nullptr);
};
