// The serial listener: which messages one wake-up of the port gives, and that they reach
// the window once per arrival of bytes.
#include "platform/seriallistener.h"
#include "platform/serialport.h"
#include "messagerecorder.h"
#include "ptypair.h"

#include <QTest>

Q_DECLARE_METATYPE(QVector<quintptr>)

namespace {
// Passed to start() and expected back as the message number of every posted message.
const unsigned Message = 0x8016;
// Equals 0x80 | 0x40 | 0x01, all three event bits the rows use, so with this mask nothing is
// filtered.
const unsigned AllEvents = 0xC1;
} // namespace

class TestSerialListener : public QObject
{
    Q_OBJECT

private slots:
    void notifications_data();
    void notifications();
    void oneMessagePerArrival();
    void maskedEventsStayQuiet();
    void stopEndsTheThread();
};

void TestSerialListener::notifications_data()
{
    QTest::addColumn<unsigned>("events");
    QTest::addColumn<unsigned>("errors");
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<QVector<quintptr>>("posted");

    // Each row gives the port's event bits, its error bits, the mask and the exact list
    // notifications() must return. The rows put the error bits in the upper 16 bits and the event
    // bits other than 0x01 in the lower ones. For example, events 0x81 with errors 0x04 give
    // 0x00040080, followed by a separate 0x01 entry for the bytes.
    QTest::newRow("bytes") << 0x01u << 0u << AllEvents << QVector<quintptr>{0x01};
    QTest::newRow("bytes with parity error")
        << 0x81u << 0x04u << AllEvents << QVector<quintptr>{0x00040080, 0x01};
    QTest::newRow("bytes with break")
        << 0x41u << 0x10u << AllEvents << QVector<quintptr>{0x00100040, 0x01};
    QTest::newRow("line error alone") << 0x80u << 0x08u << AllEvents
                                      << QVector<quintptr>{0x00080080};
    // Mask 0xC0 clears bit 0x01, so only the error entry 0x00020080 remains.
    QTest::newRow("bytes masked out") << 0x81u << 0x02u << 0xC0u
                                      << QVector<quintptr>{0x00020080};
    // With mask 0x01 the error events fall away, yet the error bits still travel in the upper half
    // of the bytes entry: 0x00020001.
    QTest::newRow("error events masked out")
        << 0x81u << 0x02u << 0x01u << QVector<quintptr>{0x00020001};
    // No events give an empty list.
    QTest::newRow("nothing") << 0x00u << 0u << AllEvents << QVector<quintptr>{};
}

void TestSerialListener::notifications()
{
    QFETCH(unsigned, events);
    QFETCH(unsigned, errors);
    QFETCH(unsigned, mask);
    QFETCH(QVector<quintptr>, posted);
    QCOMPARE(platform::SerialListener::notifications(events, errors, mask), posted);
}

// Bytes that wait unread in the port do not make the listener post again and again.
void TestSerialListener::oneMessagePerArrival()
{
    PtyPair pty;
    platform::SerialPort port;
    QCOMPARE(port.open(pty.port()), 0);
    MessageRecorder window;
    platform::SerialListener listener;
    // The 7 given here must come back as lParam of each message.
    QCOMPARE(listener.start(port.handle(), &window, Message, 7, AllEvents), 0);

    pty.send("a");
    QTRY_COMPARE(window.messages.size(), 1);
    // The byte is left unread, so a listener that reposted while data waits would push the count
    // past one during this pause.
    QTest::qWait(100);
    QCOMPARE(window.messages.size(), 1);
    pty.send("b");
    QTRY_COMPARE(window.messages.size(), 2);
    // Both messages carry only the bytes bit 0x01 in wParam.
    for (const MessageRecorder::Message &m : window.messages) {
        QCOMPARE(m.message, Message);
        QCOMPARE(m.wParam, quintptr(0x01));
        QCOMPARE(m.lParam, qintptr(7));
    }
    char buffer[16];
    int count = 0;
    // The listener must not consume data: both bytes are still in the port for the reader.
    QCOMPARE(port.read(buffer, sizeof buffer, count), 0);
    QCOMPARE(QByteArray(buffer, count), QByteArray("ab"));
}

void TestSerialListener::maskedEventsStayQuiet()
{
    PtyPair pty;
    platform::SerialPort port;
    QCOMPARE(port.open(pty.port()), 0);
    MessageRecorder window;
    platform::SerialListener listener;
    QCOMPARE(listener.start(port.handle(), &window, Message, 0, AllEvents), 0);
    // Clearing bit 0x01 after start must take effect on the running listener, so the arriving byte
    // posts nothing.
    listener.setMask(0xC0);

    pty.send("a");
    QTest::qWait(100);
    QVERIFY(window.messages.isEmpty());
}

void TestSerialListener::stopEndsTheThread()
{
    PtyPair pty;
    platform::SerialPort port;
    QCOMPARE(port.open(pty.port()), 0);
    MessageRecorder window;
    platform::SerialListener listener;
    QCOMPARE(listener.start(port.handle(), &window, Message, 0, AllEvents), 0);

    // stop() with a 1000 ms limit must return true, and the thread must no longer run.
    QVERIFY(listener.stop(1000));
    QVERIFY(!listener.isRunning());
    // Bytes sent after stop must produce no message.
    pty.send("a");
    QTest::qWait(100);
    QVERIFY(window.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestSerialListener)
#include "tst_seriallistener.moc"
