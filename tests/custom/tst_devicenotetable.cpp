// Device notes: reading the notes text and finding the note of a USB converter.
#include "mainwindow/terminal/custom/devicenotetable.h"

#include <QtTest>

class TestDeviceNoteTable : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void lookup_data();
    void lookup();
    void takesAtMost255Entries();
    void secondReadKeepsFirstNote();
};

void TestDeviceNoteTable::parse_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("notes");

    // Each enum value is cast to int so it fits a data column and can be compared directly.
    const int empty = int(DeviceNoteTable::Parse::Empty);
    const int invalid = int(DeviceNoteTable::Parse::Invalid);
    const int read = int(DeviceNoteTable::Parse::Read);
    // Each id keeps the blank before the colon ("FT12AB34 "), and both \r\n and \n line ends are
    // accepted.
    QTest::newRow("two lines") << "FT12AB34 : lab rack 3;\r\nFT56CD78 : spare;\n" << read
                               << QStringList{"FT12AB34 ", "FT56CD78 "}
                               << QStringList{"lab rack 3", "spare"};
    // Leading white space is dropped, and any run of blanks, tabs or newlines becomes one blank:
    // "lab \n\n rack" gives "lab rack".
    QTest::newRow("white space runs become one blank")
        << "  FT12AB34 \t:  lab \n\n rack;" << read << QStringList{"FT12AB34 "}
        << QStringList{"lab rack"};
    // The note starts two characters after the colon, so ":lab" yields "ab".
    QTest::newRow("no blank after the colon loses a character")
        << "FT12AB34 :lab;" << read << QStringList{"FT12AB34 "} << QStringList{"ab"};
    // An entry without a colon is kept whole as its id, with a note of "BCDEF", as long as another
    // entry has a colon.
    QTest::newRow("entry without a colon") << "ABCDEF; X : y;" << read
                                           << QStringList{"ABCDEF", "X "}
                                           << QStringList{"BCDEF", "y"};
    QTest::newRow("trailing part without ; is ignored")
        << "FT12AB34 : a; FT56CD78 : b" << read << QStringList{"FT12AB34 "} << QStringList{"a"};
    // Text that is only white space reads as Empty and stores nothing.
    QTest::newRow("empty") << " \n\t " << empty << QStringList{} << QStringList{};
    // A missing colon or a missing semicolon anywhere makes the whole text Invalid, with no
    // entries kept.
    QTest::newRow("no colon") << "FT12AB34 lab;" << invalid << QStringList{} << QStringList{};
    QTest::newRow("no semicolon") << "FT12AB34 : lab" << invalid << QStringList{}
                                  << QStringList{};
}

void TestDeviceNoteTable::parse()
{
    QFETCH(QString, content);
    QFETCH(int, result);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, notes);
    DeviceNoteTable table;
    QCOMPARE(int(table.append(content)), result);
    QCOMPARE(table.ids(), ids);
    QCOMPARE(table.notes(), notes);
}

void TestDeviceNoteTable::lookup_data()
{
    QTest::addColumn<QString>("deviceText");
    QTest::addColumn<QString>("note");

    QTest::newRow("serial in parentheses") << "USB Serial Converter (FT12AB34)" << "lab rack 3";
    QTest::newRow("second entry") << "Converter (FT56CD78)" << "spare";
    QTest::newRow("short serial brings its parenthesis") << "Converter (AB12)" << "short one";
    QTest::newRow("no parenthesis: first 8 characters") << "FT12AB34 converter" << "lab rack 3";
    QTest::newRow("case matters") << "Converter (ft12ab34)" << "";
    QTest::newRow("unknown serial") << "Converter (FT99ZZ99)" << "";
    // The stored id here is "NOBLANK1" with no trailing blank, and the test expects a lookup of it
    // to find nothing.
    QTest::newRow("id written without blank never matches") << "Converter (NOBLANK1)" << "";
}

void TestDeviceNoteTable::lookup()
{
    QFETCH(QString, deviceText);
    QFETCH(QString, note);
    DeviceNoteTable table;
    table.append("FT12AB34 : lab rack 3;\nFT56CD78 : spare;\nAB12 : short one;\n"
                 "NOBLANK1: never;\n");
    QCOMPARE(table.noteFor(deviceText), note);
}

void TestDeviceNoteTable::takesAtMost255Entries()
{
    QString content;
    for (int i = 1; i <= 256; ++i)
        content += QString("S%1 : note %2;\n").arg(i, 7, 10, QChar('0')).arg(i);
    DeviceNoteTable table;
    table.append(content);
    QCOMPARE(table.ids().size(), 255);
    QCOMPARE(table.noteFor("(S0000255)"), QString("note 255"));
    QCOMPARE(table.noteFor("(S0000256)"), QString());
}

void TestDeviceNoteTable::secondReadKeepsFirstNote()
{
    DeviceNoteTable table;
    table.append("FT12AB34 : old;");
    table.append("FT12AB34 : new;");
    // A second append adds to the table and does not replace it, so the duplicate id is stored
    // twice, and noteFor returns the first one read.
    QCOMPARE(table.ids().size(), 2);
    QCOMPARE(table.noteFor("(FT12AB34)"), QString("old"));
}

QTEST_GUILESS_MAIN(TestDeviceNoteTable)
#include "tst_devicenotetable.moc"
