/*
 * Exercises platform::WaitableEvent, an event object that one thread sets and others wait on, in
 * an auto-reset or manual-reset mode. The tests check that an auto-reset signal is taken by a
 * single successful wait and that a manual-reset signal lasts until reset(). They also check that
 * waitAny() reports which listed event fired, or -1 on timeout, and that set() from another thread
 * wakes a blocked waiter.
 */
#include "platform/waitableevent.h"

#include <QtTest>
#include <atomic>
#include <thread>

using platform::WaitableEvent;

class TestWaitableEvent : public QObject
{
    Q_OBJECT

private slots:
    void autoResetIsTakenOnce();
    void manualResetStaysSet();
    void waitAnyNamesTheSignalledEvent();
    void waitAnyTimesOut();
    void setFromAnotherThreadWakesWaiter();
    void eachSignalWakesOneOfTwoWaiters();
};

void TestWaitableEvent::autoResetIsTakenOnce()
{
    WaitableEvent event(WaitableEvent::AutoReset);
    QVERIFY(!event.isSet());
    event.set();
    event.set(); // signals do not add up
    // A timeout of 0 polls without blocking, and this successful wait consumes the one signal, so
    // the next poll fails.
    QVERIFY(event.wait(0));
    QVERIFY(!event.wait(0));
}

void TestWaitableEvent::manualResetStaysSet()
{
    WaitableEvent event(WaitableEvent::ManualReset);
    event.set();
    QVERIFY(event.wait(0));
    QVERIFY(event.wait(0));
    event.reset();
    QVERIFY(!event.wait(0));
}

void TestWaitableEvent::waitAnyNamesTheSignalledEvent()
{
    WaitableEvent input, termination(WaitableEvent::ManualReset);
    termination.set();
    QCOMPARE(WaitableEvent::waitAny({&input, &termination}, 0), 1);
    input.set();
    QCOMPARE(WaitableEvent::waitAny({&input, &termination}, 0), 0); // first in the list wins
    // input was default-constructed, and finding it cleared here shows the default mode is auto
    // reset; termination is manual reset and still answers with index 1.
    QCOMPARE(WaitableEvent::waitAny({&input, &termination}, 0), 1);
}

void TestWaitableEvent::waitAnyTimesOut()
{
    WaitableEvent a, b;
    QCOMPARE(WaitableEvent::waitAny({&a, &b}, 20), -1);
}

void TestWaitableEvent::setFromAnotherThreadWakesWaiter()
{
    WaitableEvent event;
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        event.set();
    });
    QVERIFY(event.wait());
    setter.join();
}

void TestWaitableEvent::eachSignalWakesOneOfTwoWaiters()
{
    WaitableEvent event, done(WaitableEvent::ManualReset);
    std::atomic_int woken{0};
    auto waiter = [&] {
        if (WaitableEvent::waitAny({&event, &done}) == 0)
            ++woken;
    };
    std::thread first(waiter), second(waiter);
    event.set();
    QTRY_COMPARE(woken.load(), 1);
    QTest::qWait(30);
    QCOMPARE(woken.load(), 1);
    // The manual-reset done event releases the waiter that is still blocked, which returns 1 and
    // is not counted, so both joins can finish.
    done.set();
    first.join();
    second.join();
}

QTEST_GUILESS_MAIN(TestWaitableEvent)
#include "tst_waitableevent.moc"
