#pragma once
// The listener thread of an open serial port: it waits for the port's events and posts one
// window message per event to the window that owns the link. It never reads the data.
#include <QVector>
#include <QtGlobal>
#include <memory>

class QObject;

namespace platform {

class SerialListener
{
public:
    // Event bits in the low word of wParam.
    enum Event : unsigned { RxChar = 0x01, Break = 0x40, LineError = 0x80 };
    // Error bits in the high word of wParam.
    enum Error : unsigned { RxOver = 0x01, Overrun = 0x02, RxParity = 0x04, Frame = 0x08,
                            BreakSeen = 0x10 };

    SerialListener() = default;
    ~SerialListener();
    SerialListener(const SerialListener &) = delete;
    SerialListener &operator=(const SerialListener &) = delete;

    // Starts watching portFd (the listener keeps its own duplicate). Returns 0 or a
    // Windows error code.
    int start(int portFd, QObject *window, unsigned message, qintptr lParam, unsigned mask);
    void setMask(unsigned mask);
    // Ends the thread; returns false when it did not end within timeoutMs (it is then left
    // to end on its own and posts nothing more).
    bool stop(int timeoutMs);
    bool isRunning() const { return bool(state_); }

    // The wParam values posted for one wake-up of the port. The window reads the port only on
    // a message whose low word is exactly RxChar, so whenever bytes are queued a plain RxChar
    // message follows the break and line-error bits instead of riding along with them.
    static QVector<quintptr> notifications(unsigned events, unsigned errors, unsigned mask);

private:
    struct State;
    static void run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

} // namespace platform
