#include "mainwindow/wholefilesave.h"

#include <QSaveFile>

WholeFileSave::Outcome WholeFileSave::save(const QString &path, const QByteArray &content,
                                           QString *error)
{
    return save(
        path, [&content](QIODevice &out) { return writeAll(out, content); }, error);
}

// A full file system first takes part of a write and refuses the rest: write until every
// byte is taken or a write takes none, which leaves its reason in the device.
bool WholeFileSave::writeAll(QIODevice &out, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A save file that is not committed removes its new file and leaves the old one. Unbuffered:
// the buffer of a save file would drop what a full file system did not take when it is
// committed, and the commit would pass for a whole file.
WholeFileSave::Outcome WholeFileSave::save(const QString &path,
                                           const std::function<bool(QIODevice &)> &write,
                                           QString *error)
{
    QSaveFile file(path);
    Outcome outcome = NotOpened;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        outcome = write(file) && file.commit() ? Saved : NotWritten;
    if (outcome != Saved && error)
        *error = file.errorString();
    return outcome;
}
