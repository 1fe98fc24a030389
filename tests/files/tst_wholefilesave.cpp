// Saving a whole file or nothing: a write that fails part-way (a full file system, here a
// file size limit) or a folder that takes no new file leaves the old file byte for byte.
#include "mainwindow/wholefilesave.h"

#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QtTest>

// Tests WholeFileSave::save with a byte array and with a writer callback. Each test first writes a
// known good file into folder, so that a failed save can be checked against it byte for byte.
class TestWholeFileSave : public QObject
{
    Q_OBJECT
private slots:
    void savesAndReplaces();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void folderThatCannotTakeTheFile();

private:
    QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        // "<missing>" equals no content the tests write, so a deleted file fails the comparison
        // instead of reading as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString goodFile(const QString &name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // An empty path means the good content could not be written in full. Callers check for it,
        // so a save is never tested over a partial file.
        if (!file.open(QIODevice::WriteOnly) || file.write(good) != good.size())
            return QString();
        return path;
    }

    QTemporaryDir folder;
    const QByteArray good = QByteArray("good old content\n").repeated(10);
};

void TestWholeFileSave::savesAndReplaces()
{
    const QString path = goodFile(QStringLiteral("plain.txt"));
    QString error;
    QCOMPARE(WholeFileSave::save(path, QByteArray("new\n"), &error), WholeFileSave::Saved);
    QCOMPARE(contentOf(path), QByteArray("new\n"));
    // Only plain.txt is left in the folder, so a successful save leaves no side file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain.txt")});
}

void TestWholeFileSave::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("pieceByPiece");
    QTest::newRow("one block") << false;
    QTest::newRow("piece by piece") << true;
}

void TestWholeFileSave::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, pieceByPiece);
    const QString path = goodFile(QStringLiteral("full.txt"));
    QVERIFY(!path.isEmpty());
    // 64 KiB is far past the 4096-byte limit, so the write must fail part-way. The callback row
    // writes 16 pieces of 4096 bytes and reports failure at the first short one.
    const QByteArray large(64 * 1024, 'x');
    QString error;
    WholeFileSave::Outcome outcome;
    {
        // The limit holds only inside these braces, so the checks below read and list files
        // without it.
        const FileSizeLimit fullDisk(4096);
        if (pieceByPiece) {
            outcome = WholeFileSave::save(
                path,
                [&large](QIODevice &out) {
                    // One short piece is enough for the callback to return false, and save must
                    // then report NotWritten.
                    for (int i = 0; i < 16; ++i) {
                        if (out.write(large.left(4096)) != 4096)
                            return false;
                    }
                    return true;
                },
                &error);
        } else {
            outcome = WholeFileSave::save(path, large, &error);
        }
    }
    QCOMPARE(outcome, WholeFileSave::NotWritten);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(path), good);
    // Filtering on "full" shows that the failed save left no other file with that name beside
    // full.txt.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("full")),
             QStringList{QStringLiteral("full.txt")});
}

void TestWholeFileSave::folderThatCannotTakeTheFile()
{
    const QString blocker = goodFile(QStringLiteral("notafolder"));
    QString error;
    // A path below a regular file cannot be created, so save must fail before writing and report
    // NotOpened. The file that stands in the way stays as it was.
    QCOMPARE(WholeFileSave::save(blocker + QStringLiteral("/inside.txt"), QByteArray("x"), &error),
             WholeFileSave::NotOpened);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(blocker), good);
}

QTEST_GUILESS_MAIN(TestWholeFileSave)
#include "tst_wholefilesave.moc"
