// The Bin page's blocks: at most 4096 bytes each, in order, the rest kept.
#include "customer/binaryblocksplitter.h"

#include <QtTest>

class TestBinaryBlockSplitter : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
};

// Boundary rows: no bytes, one byte, exactly 4096, one byte past it, and 10000 = 4096 + 4096 +
// 1808, so only the last block of a split is short.
void TestBinaryBlockSplitter::blocks_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QList<int>>("blockSizes");

    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("exactly one block") << 4096 << QList<int>{4096};
    QTest::newRow("one byte over") << 4097 << QList<int>{4096, 1};
    QTest::newRow("10000 bytes") << 10000 << QList<int>{4096, 4096, 1808};
}

void TestBinaryBlockSplitter::blocks()
{
    QFETCH(int, fileSize);
    QFETCH(QList<int>, blockSizes);
    QByteArray file(fileSize, '\0');
    // The pattern changes across 256-byte spans, so blocks that were reordered, repeated or
    // skipped would make joined differ from file.
    for (int i = 0; i < fileSize; ++i)
        file[i] = char(i * 7 + i / 256);

    QByteArray rest = file;
    QByteArray joined;
    QList<int> sizes;
    // takeBlock shrinks rest in place, and the loop ends at the first empty block, so an empty
    // file gives no blocks at all.
    for (QByteArray block = BinaryBlockSplitter::takeBlock(rest); !block.isEmpty();
         block = BinaryBlockSplitter::takeBlock(rest)) {
        sizes << block.size();
        joined += block;
        // After each block, rest must have lost exactly the bytes handed out so far.
        QCOMPARE(rest.size(), fileSize - joined.size());
    }
    QCOMPARE(sizes, blockSizes);
    QVERIFY(joined == file);
    QVERIFY(rest.isEmpty());
}

QTEST_GUILESS_MAIN(TestBinaryBlockSplitter)
#include "tst_binaryblocksplitter.moc"
