// The custom command-button file: what the reader makes of good, partial and broken files,
// and what the writer puts in them.
#include "mainwindow/terminal/custom/commandbuttonfile.h"

#include <QJsonArray>
#include <QtTest>

class TestCommandButtonFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void writesEntriesInRowOrderIndented();
    void roundTrip();
};

// Entries are flattened as name then text for each row, so rowCount is half the list; a member
// that is missing or not a string reads as empty.
void TestCommandButtonFile::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("members in any order, others ignored")
        << QByteArray(R"({"Other": 1, "ListName": "Rack",
                          "ButtonEntries": [{"ButtonText": ">DON?", "X": 2, "ButtonName": "A"}]})")
        << "Rack" << QStringList{"A", ">DON?"};
    QTest::newRow("missing list name") << QByteArray(R"({"ButtonEntries": [{"ButtonName": "A"}]})")
                                       << "" << QStringList{"A", ""};
    QTest::newRow("missing entries") << QByteArray(R"({"ListName": "Rack"})") << "Rack"
                                     << QStringList{};
    // An entry that is no object still counts as a row, with an empty name and text.
    QTest::newRow("entry that is no object") << QByteArray(R"({"ButtonEntries": [7]})") << ""
                                             << QStringList{"", ""};
    // ListName as a number reads as empty, and ButtonEntries as an object instead of an array
    // gives no rows.
    QTest::newRow("members of the wrong type")
        << QByteArray(R"({"ListName": 5, "ButtonEntries": {"ButtonName": "A"}})") << ""
        << QStringList{};
    // Text that is not JSON, an array at the top and an empty file all give empty contents without
    // failing.
    QTest::newRow("not JSON") << QByteArray("ListName = Rack") << "" << QStringList{};
    QTest::newRow("JSON array at the top") << QByteArray(R"([{"ListName": "Rack"}])") << ""
                                           << QStringList{};
    QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
    // The file is read as UTF-8.
    QTest::newRow("UTF-8 text") << QByteArray(R"({"ListName": "Prüfplatz µA"})")
                                << QString::fromUtf8("Prüfplatz µA") << QStringList{};
}

void TestCommandButtonFile::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, listName);
    QFETCH(QStringList, entries);
    const CommandButtonFile::Contents contents = CommandButtonFile::parse(text);
    QCOMPARE(contents.listName, listName);
    QCOMPARE(contents.entries, entries);
    // Two entries make one row, so an odd count would show here.
    QCOMPARE(contents.rowCount(), entries.size() / 2);
}

void TestCommandButtonFile::writesEntriesInRowOrderIndented()
{
    QJsonObject json;
    // Pairs macro, name, as the window hands them over.
    CommandButtonFile::fill("Bench", {">S0 1\n%500\n>S0 2", "A", ">DOF", "B"}, json);
    const QByteArray text = CommandButtonFile::toJson(json);
    // QJsonDocument's indented form: four blanks per level, keys in alphabetical order (so
    // ListName follows ButtonEntries) and each LF in a macro written as "\n".
    QCOMPARE(text,
             QByteArray("{\n"
                        "    \"ButtonEntries\": [\n"
                        "        {\n"
                        "            \"ButtonName\": \"A\",\n"
                        "            \"ButtonText\": \">S0 1\\n%500\\n>S0 2\"\n"
                        "        },\n"
                        "        {\n"
                        "            \"ButtonName\": \"B\",\n"
                        "            \"ButtonText\": \">DOF\"\n"
                        "        }\n"
                        "    ],\n"
                        "    \"ListName\": \"Bench\"\n"
                        "}\n"));
}

void TestCommandButtonFile::roundTrip()
{
    QJsonObject json;
    // The second row has an empty macro, which must survive writing and reading.
    CommandButtonFile::fill("Bench", {">S0 1\n&2", "A", "", "B"}, json);
    const CommandButtonFile::Contents contents =
        CommandButtonFile::parse(CommandButtonFile::toJson(json));
    QCOMPARE(contents.listName, QString("Bench"));
    // fill takes macro before name while parse gives name before macro, so each pair comes back
    // swapped; the empty macro stays an empty string.
    QCOMPARE(contents.entries, (QStringList{"A", ">S0 1\n&2", "B", ""}));
}

QTEST_GUILESS_MAIN(TestCommandButtonFile)
#include "tst_commandbuttonfile.moc"
