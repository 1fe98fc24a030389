/*
 * Carries window messages as custom QEvents. postWindowMessage queues one for the receiver's
 * thread. sendWindowMessage either delivers it at once on the receiver's own thread or posts it
 * with a shared MessageCompletion and waits. The completion is signalled from the event's
 * destructor, so the waiting sender learns both that the message was handled and that it was
 * dropped.
 */
#include "platform/windowmessage.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

namespace platform {

struct MessageCompletion
{
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
};

WindowMessageEvent::WindowMessageEvent(unsigned sentMessage, quintptr sentWParam,
                                       qintptr sentLParam,
                                       std::shared_ptr<MessageCompletion> completion)
    : QEvent(eventType()), message(sentMessage), wParam(sentWParam), lParam(sentLParam),
      completion_(std::move(completion))
{
}

// The event is destroyed after it was handled or when it is dropped with its receiver:
// either way the sender may stop waiting.
WindowMessageEvent::~WindowMessageEvent()
{
    if (!completion_)
        return;
    QMutexLocker lock(&completion_->mutex);
    completion_->finished = true;
    completion_->done.wakeAll();
}

QEvent::Type WindowMessageEvent::eventType()
{
    // The type is registered once, on first use, so every message shares one event type.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool postWindowMessage(QObject *window, unsigned message, quintptr wParam, qintptr lParam)
{
    if (!window)
        return false;
    QCoreApplication::postEvent(window, new WindowMessageEvent(message, wParam, lParam));
    return true;
}

bool sendWindowMessage(QObject *window, unsigned message, quintptr wParam, qintptr lParam,
                       const std::atomic_bool *stop, int timeoutMs)
{
    if (!window)
        return false;
    if (window->thread() == QThread::currentThread()) {
        // On the window's thread, a stack event is delivered synchronously and has no completion
        // to wait on.
        WindowMessageEvent event(message, wParam, lParam);
        QCoreApplication::sendEvent(window, &event);
        return true;
    }
    auto completion = std::make_shared<MessageCompletion>();
    QCoreApplication::postEvent(window, new WindowMessageEvent(message, wParam, lParam, completion));

    // The wait runs in 20 ms slices so the stop flag is checked regularly. waited counts slices
    // rather than real time, so a 5000 ms time-out ends after 250 slices.
    const int slice = 20;
    int waited = 0;
    // The mutex is held while finished is checked, and wait releases it, so the destructor cannot
    // set the flag between the check and the wait and have its wake-up missed.
    QMutexLocker lock(&completion->mutex);
    while (!completion->finished) {
        if ((stop && stop->load()) || waited >= timeoutMs)
            return false;
        completion->done.wait(&completion->mutex, slice);
        waited += slice;
    }
    return true;
}

unsigned registerWindowMessage(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, unsigned> numbers;
    QMutexLocker lock(&mutex);
    auto it = numbers.constFind(name);
    if (it != numbers.constEnd())
        return it.value();
    // Numbers follow the order of first registration: the first name gets 0xC000, the second
    // 0xC001, and so on.
    const unsigned number = 0xC000u + unsigned(numbers.size());
    numbers.insert(name, number);
    return number;
}

} // namespace platform
