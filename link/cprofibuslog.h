#pragma once
// Log of the PROFIBUS link: lines to the console and to "ProfibusMFC.log" in the current
// folder, each headed by the tag of the thread that wrote it.
#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QFile;

class CProfibusLog
{
public:
    enum Flag { Console = 1, File = 2, Both = Console | File, NoPrefix = 8, NoNewLine = 0x10 };

    CProfibusLog();
    ~CProfibusLog();

    // Activates the log for a start: forgets the thread tags, tags the calling thread
    // " MAIN" and, when toFile, creates the log file afresh.
    void Begin(bool toFile);
    void CloseFile();
    // Up to 12 threads get a tag of five characters; others are named by their id.
    void RegisterThread(const char *tag);
    void Write(int flags, const QString &text);
    // Writes text and, on the next line, the text of a system error code.
    void WriteError(int code);

    static QString SystemErrorText(int code);

private:
    QByteArray prefix() const;
    void output(int flags, const QByteArray &line);

    std::mutex mutex;
    bool active = false;
    std::unique_ptr<QFile> file;
    std::vector<std::pair<std::thread::id, QByteArray>> tags;
};
