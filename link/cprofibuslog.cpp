#include "link/cprofibuslog.h"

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
    tags.emplace_back(std::this_thread::get_id(), QByteArray(" MAIN"));
    file.reset();
    if (!toFile)
        return;
    auto created = std::make_unique<QFile>(QString::fromLatin1(kFileName));
    if (created->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file = std::move(created);
        return;
    }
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
    const long id = long(quintptr(QThread::currentThreadId()) & 0x7FFFFFFF);
    return QString::asprintf("[%5ld] ", id).toLatin1();
}

void CProfibusLog::Write(int flags, const QString &text)
{
    std::lock_guard<std::mutex> lock(mutex);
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
    file.reset();
    std::printf("Output to log file %s failed.\n%s\n", kFileName, error.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Texts of the system error codes the board drivers report.
QString CProfibusLog::SystemErrorText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("The system cannot find the file specified.");
    case 5: return QStringLiteral("Access is denied.");
    case 6: return QStringLiteral("The handle is invalid.");
    case 8: return QStringLiteral("Not enough memory resources are available to process this command.");
    case 20: return QStringLiteral("The system cannot find the device specified.");
    case 31: return QStringLiteral("A device attached to the system is not functioning.");
    case 38: return QStringLiteral("Reached the end of the file.");
    case 50: return QStringLiteral("The request is not supported.");
    case 170: return QStringLiteral("The requested resource is in use.");
    case 995: return QStringLiteral("The I/O operation has been aborted because of either a thread exit or an application request.");
    case 1460: return QStringLiteral("This operation returned because the timeout period expired.");
    default: return QStringLiteral("System error %1.").arg(code);
    }
}
