#pragma once
// Window messages between link threads and the window that owns the link.
// A message is a QEvent posted (or sent and waited for) to the window object; the
// window's event() hands it to its message handler.
#include <QEvent>
#include <QString>
#include <atomic>
#include <memory>

class QObject;

namespace platform {

struct MessageCompletion;

class WindowMessageEvent : public QEvent
{
public:
    WindowMessageEvent(unsigned sentMessage, quintptr sentWParam, qintptr sentLParam,
                       std::shared_ptr<MessageCompletion> completion = {});
    ~WindowMessageEvent() override;

    static QEvent::Type eventType();

    const unsigned message;
    const quintptr wParam;
    const qintptr lParam;

private:
    std::shared_ptr<MessageCompletion> completion_;
};

// Queues the message for the window's thread; returns false without a window.
bool postWindowMessage(QObject *window, unsigned message, quintptr wParam, qintptr lParam);

// Delivers the message and waits until the window's thread has handled it. The wait ends
// early when *stop turns true or after timeoutMs; returns true only when it was handled.
// On the window's own thread the message is handled at once.
bool sendWindowMessage(QObject *window, unsigned message, quintptr wParam, qintptr lParam,
                       const std::atomic_bool *stop = nullptr, int timeoutMs = 5000);

// The same name always gives the same number, counted from 0xC000.
unsigned registerWindowMessage(const QString &name);

// The low and high 16 bits of a message parameter.
inline unsigned loWord(quintptr value) { return unsigned(value & 0xFFFF); }
inline unsigned hiWord(quintptr value) { return unsigned((value >> 16) & 0xFFFF); }

} // namespace platform
