/*
 * Checks BinaryBlockSender, which hands out a file in blocks: start loads the bytes, takeBlock
 * returns the next block of at most the asked size and reports through its flag whether the file
 * is done, clear drops what is left, remainingSize counts it, and isValidBlockSize bounds the
 * size.
 */
#include "mainwindow/terminal/binaryblocksender.h"

#include <QtTest>

class TestBinaryBlockSender : public QObject
{
    Q_OBJECT
private slots:
    void blocksPerTick_data();
    void blocksPerTick();
    void blockSizeLimits_data();
    void blockSizeLimits();
    void startOverAfterStop();
    void wholeBlocksUntilNothingIsLeft_data();
    void wholeBlocksUntilNothingIsLeft();
};

void TestBinaryBlockSender::blocksPerTick_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QList<int>>("blocks"); // bytes sent per tick; the last tick ends it
    QTest::newRow("10 by 4") << 10 << 4 << QList<int>{4, 4, 2};
    // 8 bytes by 4 need a third, empty tick, because finished comes only with a take that finds
    // less than a whole block left.
    QTest::newRow("8 by 4: one empty tick") << 8 << 4 << QList<int>{4, 4, 0};
    QTest::newRow("smaller than a block") << 3 << 256 << QList<int>{3};
    QTest::newRow("empty file") << 0 << 4 << QList<int>{0};
    QTest::newRow("byte by byte") << 2 << 1 << QList<int>{1, 1, 0};
}

void TestBinaryBlockSender::blocksPerTick()
{
    QFETCH(int, fileSize);
    QFETCH(int, blockSize);
    QFETCH(QList<int>, blocks);
    QByteArray file;
    // i * 37 makes neighbouring bytes differ, so a block taken from the wrong offset breaks the
    // final comparison.
    for (int i = 0; i < fileSize; ++i)
        file.append(char(i * 37));
    BinaryBlockSender sender;
    sender.start(file);
    QByteArray sent;
    for (int tick = 0; tick < blocks.size(); ++tick) {
        // Starting the flag at true checks that takeBlock also sets it to false on the ticks
        // before the last.
        bool finished = true;
        const QByteArray block = sender.takeBlock(blockSize, &finished);
        QCOMPARE(block.size(), blocks.at(tick));
        QCOMPARE(finished, tick == blocks.size() - 1);
        sent += block;
    }
    QCOMPARE(sent, file);
}

void TestBinaryBlockSender::blockSizeLimits_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("4096") << 4096 << true;
    QTest::newRow("4097") << 4097 << false;
}

void TestBinaryBlockSender::blockSizeLimits()
{
    QFETCH(int, size);
    QFETCH(bool, valid);
    QCOMPARE(BinaryBlockSender::isValidBlockSize(size), valid);
}

void TestBinaryBlockSender::startOverAfterStop()
{
    BinaryBlockSender sender;
    sender.start("abcdef");
    bool finished = false;
    QCOMPARE(sender.takeBlock(4, &finished), QByteArray("abcd"));
    // clear drops the two bytes left, so the next take is empty and finished; start then begins
    // again at the first byte.
    sender.clear();
    QCOMPARE(sender.takeBlock(4, &finished), QByteArray());
    QVERIFY(finished);
    sender.start("abcdef");
    QCOMPARE(sender.takeBlock(4, &finished), QByteArray("abcd"));
}

// The Bin page's blocks: at most 4096 bytes each, in order, the rest kept.
void TestBinaryBlockSender::wholeBlocksUntilNothingIsLeft_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QList<int>>("blockSizes");

    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("exactly one block") << 4096 << QList<int>{4096};
    QTest::newRow("one byte over") << 4097 << QList<int>{4096, 1};
    // 10000 bytes are 2 × 4096 + 1808.
    QTest::newRow("10000 bytes") << 10000 << QList<int>{4096, 4096, 1808};
}

void TestBinaryBlockSender::wholeBlocksUntilNothingIsLeft()
{
    QFETCH(int, fileSize);
    QFETCH(QList<int>, blockSizes);
    QByteArray file(fileSize, '\0');
    for (int i = 0; i < fileSize; ++i)
        file[i] = char(i * 7 + i / 256);

    BinaryBlockSender sender;
    sender.start(file);
    QByteArray joined;
    QList<int> sizes;
    while (sender.remainingSize() > 0) {
        bool finished = false;
        const QByteArray block = sender.takeBlock(BinaryBlockSender::MaximumBlockSize, &finished);
        sizes << block.size();
        joined += block;
        // After each take remainingSize equals the bytes not yet joined, such as 10000 - 4096 =
        // 5904 after the first.
        QCOMPARE(sender.remainingSize(), fileSize - joined.size());
    }
    QCOMPARE(sizes, blockSizes);
    QVERIFY(joined == file);
    QCOMPARE(sender.remainingSize(), 0);
}

QTEST_GUILESS_MAIN(TestBinaryBlockSender)
#include "tst_binaryblocksender.moc"
