/*
 * Serialises log lines from every thread under one mutex. Begin resets the thread tags and reopens
 * the file, each thread registers its tag, and Write builds the prefix and passes the line to
 * output, which prints to the console and appends to the file. A file whose write or flush fails
 * is closed, and from then on lines go to the console only.
 */
#include "link/cprofibuslog.h"

#include "platform/winutils.h"

#include <QFile>
#include <QThread>
#include <cstdio>

namespace {
const char kFileName[] = "ProfibusMFC.log";
constexpr size_t kMaxTags = 12;
} // namespace

CProfibusLog::CProfibusLog() = default;
CProfibusLog::~CProfibusLog() = default;

void CProfibusLog::Begin(bool toFile)
{
    std::lock_guard<std::mutex> lock(mutex);
    active = true;
    tags.clear();
    // The tag list is rebuilt on each start, so threads of an earlier run lose their names; MAIN
    // takes one of the twelve places.
    tags.emplace_back(std::this_thread::get_id(), QByteArray(" MAIN"));
    file.reset();
    if (!toFile)
        return;
    auto created = std::make_unique<QFile>(QString::fromLatin1(kFileName));
    if (created->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file = std::move(created);
        return;
    }
    // The file is null here, so these two lines reach only the console.
    output(Both, prefix() + "create log file " + kFileName + " failed.\n\n");
    output(Both, prefix() + created->errorString().toLocal8Bit() + '\n');
}

void CProfibusLog::CloseFile()
{
    std::lock_guard<std::mutex> lock(mutex);
    file.reset();
}

void CProfibusLog::RegisterThread(const char *tag)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Past the cap a thread is still logged, under its numeric id from prefix.
    if (tags.size() < kMaxTags)
        tags.emplace_back(std::this_thread::get_id(), QByteArray(tag));
}

// Caller holds the lock.
QByteArray CProfibusLog::prefix() const
{
    const auto self = std::this_thread::get_id();
    for (const auto &tag : tags)
        if (tag.first == self)
            return QByteArray("[") + tag.second.rightJustified(5, ' ') + "] ";
    // Masked to 31 bits so it fits a positive long, and printed at least five wide like the tags.
    const long id = long(quintptr(QThread::currentThreadId()) & 0x7FFFFFFF);
    return QString::asprintf("[%5ld] ", id).toLatin1();
}

void CProfibusLog::Write(int flags, const QString &text)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Before the first Begin every line is dropped.
    if (!active)
        return;
    QByteArray line = (flags & NoPrefix) ? QByteArray() : prefix();
    line += text.toLocal8Bit();
    if (!(flags & NoNewLine))
        line += '\n';
    output(flags, line);
}

void CProfibusLog::WriteError(int code)
{
    Write(Both, SystemErrorText(code));
}

// Caller holds the lock.
void CProfibusLog::output(int flags, const QByteArray &line)
{
    if (flags & Console) {
        std::fputs(line.constData(), stdout);
        std::fflush(stdout);
    }
    if (!(flags & File) || !file)
        return;
    if (file->write(line) == line.size() && file->flush())
        return;
    const QString error = file->errorString();
    // Later lines go to the console only; the failure is printed straight to stdout because output
    // already runs under the lock.
    file.reset();
    std::printf("Output to log file %s failed.\n%s\n", kFileName, error.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString CProfibusLog::SystemErrorText(int code)
{
    return getWindowsErrorText(QString(), code).trimmed();
}
