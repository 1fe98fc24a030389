#pragma once
// Carries service confirmations from the service reader to one management thread; its
// event is set whenever a confirmation was put in.
#include "platform/waitableevent.h"

#include <QByteArray>
#include <deque>
#include <mutex>

class CProfibusPipe
{
public:
    enum { Capacity = 5120 };

    // False when the confirmation does not fit any more.
    bool Put(const QByteArray &confirmation);
    bool Take(QByteArray &confirmation);
    platform::WaitableEvent &Event() { return event; }

private:
    std::mutex mutex;
    std::deque<QByteArray> queue;
    int bytes = 0;
    platform::WaitableEvent event;
};
