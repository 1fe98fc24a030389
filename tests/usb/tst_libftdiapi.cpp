#include "platform/libftdiapi.h"

#include <QtTest>

using namespace platform;

// Runs on machines without converters: what must hold is that nothing is opened by
// mistake and unknown handles are refused.
class TestLibFtdiApi : public QObject
{
    Q_OBJECT

private slots:
    void unknownSerialIsNotOpened();
    void unknownHandleIsRefused();
};

void TestLibFtdiApi::unknownSerialIsNotOpened()
{
    LibFtdiApi api;
    FtHandle handle = 7;
    QVERIFY(api.openBySerialNumber("NO-SUCH-SERIAL", handle) != FtOk);
    QCOMPARE(handle, FtHandle(0));
}

void TestLibFtdiApi::unknownHandleIsRefused()
{
    LibFtdiApi api;
    quint32 queued = 0, toWrite = 0, events = 0, done = 0;
    char buffer[4];
    QCOMPARE(api.getStatus(42, queued, toWrite, events), FtInvalidHandle);
    QCOMPARE(api.read(42, buffer, sizeof buffer, done), FtInvalidHandle);
    QCOMPARE(api.write(42, buffer, sizeof buffer, done), FtInvalidHandle);
    QCOMPARE(api.close(42), FtInvalidHandle);
}

QTEST_GUILESS_MAIN(TestLibFtdiApi)
#include "tst_libftdiapi.moc"
