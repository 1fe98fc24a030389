#pragma once
// A file saved whole or not at all: the bytes go into a new file next to the target, which
// replaces the target only once every byte is written and on disk. A failure (a full disk, a
// read-only folder) leaves the target as it was.
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

class WholeFileSave
{
public:
    // NotOpened: the new file could not be made; NotWritten: it could not be filled or put
    // in place. Either way the old file is unchanged.
    enum Outcome { Saved, NotOpened, NotWritten };

    // Writes content to path; the reason of a failure goes to *error.
    static Outcome save(const QString &path, const QByteArray &content, QString *error);
    // The same for content produced piece by piece: write returns false on a failed write.
    static Outcome save(const QString &path, const std::function<bool(QIODevice &)> &write,
                        QString *error);
    // Writes every byte, also when the device takes a part only; false when it takes no more.
    static bool writeAll(QIODevice &out, const QByteArray &bytes);
};
