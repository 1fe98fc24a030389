/*
 * A byte-bounded queue from the service reader to one management thread. Put appends under the
 * mutex and sets the event after releasing it, Take pops the oldest frame, and bytes tracks the
 * queued total against Capacity.
 */
#include "link/cprofibuspipe.h"

bool CProfibusPipe::Put(const QByteArray &confirmation)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (bytes + confirmation.size() > Capacity)
            return false;
        queue.push_back(confirmation);
        bytes += confirmation.size();
    }
    event.set();
    return true;
}

bool CProfibusPipe::Take(QByteArray &confirmation)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (queue.empty())
        return false;
    confirmation = queue.front();
    queue.pop_front();
    bytes -= confirmation.size();
    return true;
}
