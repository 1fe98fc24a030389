// Files named by a setting, another file or the user: only regular files within their bound
// are read, whole; FIFOs, devices, folders, huge files, binary data and too many lines are
// refused with a sentence that names the file.
#include "mainwindow/boundedfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Tests BoundedFile's read, refusal and readText against temporary files and special files. Inputs
// come from make or are written into folder, which lives as long as the test object, so every path
// stays valid for every row.
class TestBoundedFile : public QObject
{
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void readsARegularFileWhole();
    void textChecks_data();
    void textChecks();

private:
    QString make(const QString &kind);
    QTemporaryDir folder;
};

// A FIFO would make a plain read wait for a writer forever; the test would hang.
QString TestBoundedFile::make(const QString &kind)
{
    // Each kind except the special ones gets its own name inside the temporary folder, so rows do
    // not share a file.
    const QString path = folder.filePath(kind);
    if (kind == QLatin1String("fifo"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    if (kind == QLatin1String("folder"))
        return folder.path();
    // The path is never created, so it names a file that does not exist.
    if (kind == QLatin1String("missing"))
        return path;
    QFile file(path);
    // resize fills the new empty file with zero bytes: 100 for "exact", equal to the bound of 100
    // used below, and 101 for "large", one byte past it.
    if (!file.open(QIODevice::WriteOnly)
        || !file.resize(kind == QLatin1String("large") ? 101 : 100))
        return QString();
    return path;
}

void TestBoundedFile::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo"
                          << "is no regular file";
    QTest::newRow("device") << "device"
                            << "is no regular file";
    QTest::newRow("folder") << "folder"
                            << "is no regular file";
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("one byte too large") << "large"
                                        << "is larger than 100 bytes";
}

void TestBoundedFile::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = make(kind);
    QVERIFY(!path.isEmpty());
    // content starts non-empty, so the check below proves that a refused read empties it instead
    // of leaving the earlier bytes.
    QByteArray content("earlier");
    QString error;
    QVERIFY(!BoundedFile::read(path, 100, &content, &error));
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    QVERIFY(content.isEmpty());
    // refusal must give the very sentence that read gave, so a caller can check a file before
    // reading it and show the same text.
    QCOMPARE(BoundedFile::refusal(path, 100), error);
}

void TestBoundedFile::readsARegularFileWhole()
{
    const QString path = make(QStringLiteral("exact"));
    QByteArray content;
    // No error pointer is given: a successful read must not need one.
    QVERIFY(BoundedFile::read(path, 100, &content, nullptr));
    // A file exactly at the bound is read in full, all 100 zero bytes, so the bound itself is
    // allowed.
    QCOMPARE(content, QByteArray(100, '\0'));
    QVERIFY(BoundedFile::refusal(path, 100).isEmpty());
}

void TestBoundedFile::textChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // With the limit of 3 used below, LF and CRLF endings both end a line, and a final newline, as
    // in the next row, does not start a fourth line.
    QTest::newRow("three lines") << QByteArray(">A\n>B\r\n>C") << QString();
    QTest::newRow("three lines, last ended") << QByteArray(">A\n>B\n>C\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("four lines") << QByteArray("1\n2\n3\n4") << "has 4 lines, more than the 3";
    // The explicit length of 6 keeps the NUL, which would otherwise end the literal; it follows
    // ">A\n", so it sits at offset 3.
    QTest::newRow("NUL byte") << QByteArray(">A\n\0>B", 6) << "NUL byte at offset 3";
}

void TestBoundedFile::textChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    QFile file(path);
    // Every row writes the same text.txt. Truncate makes sure the file holds only this row's
    // bytes.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QByteArray content;
    QString error;
    // readText must succeed exactly when the row expects no reason. Content then equals the bytes,
    // and otherwise it is empty. An empty reason is contained in any error text.
    QCOMPARE(BoundedFile::readText(path, 1000, 3, &content, &error), reason.isEmpty());
    QCOMPARE(content, reason.isEmpty() ? bytes : QByteArray());
    QVERIFY2(error.contains(reason), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
