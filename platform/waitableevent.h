#pragma once
// An event object that link threads wait on, as driver libraries signal them: auto-reset
// (one waiter takes each signal) or manual-reset (stays set until reset).
#include <initializer_list>

namespace platform {

class WaitableEvent
{
public:
    enum Reset { AutoReset, ManualReset };

    explicit WaitableEvent(Reset reset = AutoReset);
    ~WaitableEvent();
    WaitableEvent(const WaitableEvent &) = delete;
    WaitableEvent &operator=(const WaitableEvent &) = delete;

    void set();
    void reset();
    bool isSet() const;

    // True when the event was signalled (an auto-reset event is taken); false after
    // timeoutMs. A negative time-out waits without limit.
    bool wait(int timeoutMs = -1);

    // Index of the first signalled event in the list (taken when auto-reset), or -1 after
    // timeoutMs.
    static int waitAny(std::initializer_list<WaitableEvent *> events, int timeoutMs = -1);

private:
    bool take();

    int fd_;
    Reset reset_;
};

} // namespace platform
