/*
 * Tests the cross-thread window-message helpers: postWindowMessage() queues a WindowMessageEvent
 * for a QObject, sendWindowMessage() blocks until the message is handled or a stop flag is raised,
 * and registerWindowMessage() maps names to ids. The Receiver records each message and the thread
 * that handled it, so the tests can check that delivery happens on the receiver's own thread.
 */
#include "platform/windowmessage.h"

#include <QtTest>
#include <QThread>
#include <atomic>

using platform::WindowMessageEvent;

namespace {
class Receiver : public QObject
{
public:
    QList<std::tuple<unsigned, quintptr, qintptr>> received;
    QThread *handledOn = nullptr;

protected:
    bool event(QEvent *e) override
    {
        // Other event types go on to QObject so the receiver stays an ordinary object; only
        // WindowMessageEvent is recorded and accepted.
        if (e->type() != WindowMessageEvent::eventType())
            return QObject::event(e);
        auto *m = static_cast<WindowMessageEvent *>(e);
        received.append({m->message, m->wParam, m->lParam});
        handledOn = QThread::currentThread();
        return true;
    }
};
} // namespace

class TestWindowMessage : public QObject
{
    Q_OBJECT
private slots:
    void postedMessageArrivesOnReceiverThread()
    {
        Receiver r;
        QScopedPointer<QThread> worker(
            QThread::create([&] { platform::postWindowMessage(&r, 0x8016, 0x10001, 7); }));
        worker->start();
        QVERIFY(worker->wait(2000));
        // The post only queues the event, and QTRY_COMPARE runs this thread's event loop, where r
        // lives, so the message is delivered here.
        QTRY_COMPARE(r.received.size(), 1);
        QCOMPARE(std::get<0>(r.received[0]), 0x8016u);
        QCOMPARE(platform::loWord(std::get<1>(r.received[0])), 1u);
        QCOMPARE(platform::hiWord(std::get<1>(r.received[0])), 1u);
        QCOMPARE(r.handledOn, QThread::currentThread());
    }

    void sendWaitsUntilHandled()
    {
        Receiver r;
        std::atomic_bool handled{false};
        QThread *worker = QThread::create([&] {
            handled = platform::sendWindowMessage(&r, 0x8018, 1, 0);
        });
        worker->start();
        // The worker stays blocked in sendWindowMessage() until QTRY_VERIFY's event processing on
        // this thread handles the message; only then does it store true.
        QTRY_VERIFY(handled.load());
        QCOMPARE(r.received.size(), 1);
        worker->wait();
        delete worker;
    }

    void sendGivesUpWhenStopped()
    {
        Receiver r; // its thread never runs the event loop while the sender waits
        std::atomic_bool stop{false};
        std::atomic_bool result{true};
        QThread *worker = QThread::create([&] {
            result = platform::sendWindowMessage(&r, 0x8018, 1, 0, &stop, 60000);
        });
        worker->start();
        QThread::msleep(50);
        // Raising the flag long before the 60000 ms timeout makes the sender give up and return
        // false.
        stop = true;
        QVERIFY(worker->wait(2000));
        QVERIFY(!result.load());
        delete worker;
        QCoreApplication::processEvents(); // the late message is still harmless
    }

    void sendOnOwnThreadIsImmediate()
    {
        Receiver r;
        QVERIFY(platform::sendWindowMessage(&r, 0x801A, 1, 0));
        QCOMPARE(r.received.size(), 1);
    }

    void registeredNamesAreStable()
    {
        const unsigned a = platform::registerWindowMessage("CTcpipWnd_DefaultComMsg");
        const unsigned b = platform::registerWindowMessage("Another");
        QVERIFY(a >= 0xC000u);
        QVERIFY(a != b);
        QCOMPARE(platform::registerWindowMessage("CTcpipWnd_DefaultComMsg"), a);
    }
};

QTEST_GUILESS_MAIN(TestWindowMessage)
#include "tst_windowmessage.moc"
