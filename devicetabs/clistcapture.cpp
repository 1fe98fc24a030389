/*
 * A capture is driven by start, then takeLine for each received line and tick for time passing;
 * running gates both, and any line resets the silence count.
 */
#include "devicetabs/clistcapture.h"

bool ClistCapture::isHeader(const QString &line)
{
    return line.contains(QStringLiteral(">CLIST:\"Name\"  Content"));
}

bool ClistCapture::isEndMark(const QString &line)
{
    return line.contains(QStringLiteral(">*"));
}

void ClistCapture::start()
{
    running = true;
    quietMs = 0;
    captured.clear();
}

ClistCapture::Step ClistCapture::takeLine(const QString &received)
{
    if (!running)
        return Step::Ignored;
    quietMs = 0;
    const QString line = received.trimmed();
    // A header clears what was captured and keeps running, so only lines after the newest header
    // remain.
    if (isHeader(line)) {
        captured.clear();
        return Step::Restarted;
    }
    // Checked before appending: at most maxLines lines are kept.
    if (captured.size() >= limits.maxLines) {
        running = false;
        return Step::TooLong;
    }
    captured << line;
    if (isEndMark(line)) {
        running = false;
        return Step::Ended;
    }
    return Step::Appended;
}

ClistCapture::Step ClistCapture::tick(int elapsedMs)
{
    if (!running)
        return Step::Ignored;
    quietMs += elapsedMs;
    if (quietMs < limits.silenceMs)
        return Step::Ignored;
    running = false;
    return Step::Silent;
}
