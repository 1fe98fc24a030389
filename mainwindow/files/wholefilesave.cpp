#include "mainwindow/files/wholefilesave.h"

#include <QSaveFile>

WholeFileSave::Outcome WholeFileSave::save(const QString &path, const QByteArray &content,
                                           QString *error)
{
    return save(
        path, [&content](QIODevice &out) { return out.write(content) == content.size(); },
        error);
}

// A save file that is not committed removes its new file and leaves the old one.
WholeFileSave::Outcome WholeFileSave::save(const QString &path,
                                           const std::function<bool(QIODevice &)> &write,
                                           QString *error)
{
    QSaveFile file(path);
    Outcome outcome = NotOpened;
    if (file.open(QIODevice::WriteOnly))
        outcome = write(file) && file.commit() ? Saved : NotWritten;
    if (outcome != Saved && error)
        *error = file.errorString();
    return outcome;
}
