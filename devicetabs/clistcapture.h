#pragma once
// A capture of a supply's calibration list: the answer lines from the listing's header (left
// out) to the end mark ">*" (kept). A second header starts afresh. The capture also ends when
// no answer line came for a while or when the list grows beyond a cap.
#include <QString>
#include <QStringList>

class ClistCapture
{
public:
    struct Limits
    {
        int silenceMs = 25000;
        int maxLines = 10000;
    };
    enum class Step { Ignored, Restarted, Appended, Ended, TooLong, Silent };

    ClistCapture() = default;
    explicit ClistCapture(const Limits &value)
        : limits(value)
    {}
    void setLimits(const Limits &value) { limits = value; }

    void start();
    void stop() { running = false; }
    bool isRunning() const { return running; }

    // One received line (trimmed here). Ended, TooLong and Silent end the capture.
    Step takeLine(const QString &line);
    // Time passing without an answer line; Silent once the silence limit is reached.
    Step tick(int elapsedMs);

    QStringList lines() const { return captured; }
    // The lines joined by line feeds, none after the last.
    QString text() const { return captured.join(QLatin1Char('\n')); }

    static bool isHeader(const QString &line);
    static bool isEndMark(const QString &line);

private:
    Limits limits;
    bool running = false;
    int quietMs = 0;
    QStringList captured;
};
