#pragma once
// The pacing of a calibration-list read (">CLIST", then ">CLIST?" line by line): a request
// goes out only when every earlier request has been answered by a line; ticks on which none
// goes out count towards a silence time-out.
#include <QString>

class CListPacer
{
public:
    static constexpr int SilenceLimitMs = 25000;

    void reset() { requestCount = answerCount = silentTickCount = 0; }
    bool mayRequest() const { return answerCount == requestCount; }
    void requestSent()
    {
        ++requestCount;
        silentTickCount = 0;
    }
    void silentTick() { ++silentTickCount; }
    void answerReceived() { ++answerCount; }
    // True once the ticks in a row without a request span more than the time-out.
    bool silenceExceeded(int intervalMs) const
    {
        return qint64(silentTickCount) * intervalMs > SilenceLimitMs;
    }
    // The next request: ">CLIST" first, ">CLIST?" after; "#<address> " in front when
    // addressed.
    QString request(bool addressed, int address) const;

    int requestCount = 0;
    int answerCount = 0;
    int silentTickCount = 0;
};
