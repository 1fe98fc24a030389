/*
 * Reads a named file whole only after it passes checks, so a caller gets either every byte or
 * nothing plus a sentence saying why. refusal judges the path by its metadata before anything
 * opens it. read adds the open, a read capped at one byte past the bound, and an I/O error check.
 * readText runs read first, then refuses content holding a NUL byte or too many lines. On any
 * refusal the content buffer is emptied, and the reason goes to error when one is given.
 */
#include "mainwindow/boundedfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// BoundedFile has no tr() of its own, so its texts are translated under the context "BoundedFile".
QString tr(const char *text)
{
    return QCoreApplication::translate("BoundedFile", text);
}

} // namespace

QString BoundedFile::refusal(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("%1 does not exist.").arg(path);
    // isFile() is true for regular files only (after following links).
    if (!info.isFile())
        return tr("%1 is no regular file; it was not read.").arg(path);
    // This size comes from metadata taken before opening; read() checks the bytes it gets again.
    if (info.size() > maxBytes)
        return tr("%1 is larger than %2 bytes; it was not read.").arg(path).arg(maxBytes);
    return QString();
}

bool BoundedFile::read(const QString &path, qint64 maxBytes, QByteArray *content, QString *error)
{
    QString reason = refusal(path, maxBytes);
    QFile file(path);
    if (reason.isEmpty() && !file.open(QIODevice::ReadOnly))
        reason = tr("%1 couldn't be opened: %2").arg(path, file.errorString());
    if (reason.isEmpty()) {
        // One byte more than allowed tells a file that grew since it was looked at.
        *content = file.read(maxBytes + 1);
        // A read error or too many bytes refuses the file even though refusal() passed it: with
        // maxBytes 1024, a file grown to 2000 bytes yields 1025 bytes here.
        if (file.error() != QFileDevice::NoError)
            reason = tr("%1 couldn't be read: %2").arg(path, file.errorString());
        else if (content->size() > maxBytes)
            reason = tr("%1 is larger than %2 bytes; it was not read.").arg(path).arg(maxBytes);
    }
    if (reason.isEmpty())
        return true;
    // Cleared so that a failing call never leaves partial data in *content; error may be null.
    content->clear();
    if (error)
        *error = reason;
    return false;
}

QString BoundedFile::binaryRefusal(const QString &path, const QByteArray &content)
{
    // The first NUL decides: for "ab\0c" the offset given is 2.
    const int at = content.indexOf('\0');
    if (at < 0)
        return QString();
    return tr("%1 holds binary data (a NUL byte at offset %2); nothing of it was read.")
        .arg(path)
        .arg(at);
}

bool BoundedFile::readText(const QString &path, qint64 maxBytes, int maxLines, QByteArray *content,
                           QString *error)
{
    if (!read(path, maxBytes, content, error))
        return false;
    QString reason = binaryRefusal(path, *content);
    // Both "a\nb\n" and "a\nb" count 2 lines, because an unterminated last line adds one; empty
    // content counts as 1.
    const int lines = content->count('\n') + (content->endsWith('\n') ? 0 : 1);
    if (reason.isEmpty() && lines > maxLines)
        reason = tr("%1 has %2 lines, more than the %3 its kind can hold; it was not read.")
                     .arg(path)
                     .arg(lines)
                     .arg(maxLines);
    if (reason.isEmpty())
        return true;
    content->clear();
    if (error)
        *error = reason;
    return false;
}
