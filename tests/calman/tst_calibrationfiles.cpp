// The window-free rules of the calibration tab's editing and transfers: the register
// editor's arithmetic, the manufacturer string, the list lines of the common values, the
// *.ccv file, the calibration text file's name and lines, the commands a file may write,
// the order folder, the monitor rows' keys and the pacing of a list read.
#include "calibration/calibrationcommandfilter.h"
#include "calibration/calibrationfilefolder.h"
#include "calibration/calibrationlistfile.h"
#include "calibration/calregisteredit.h"
#include "calibration/ccalman.h"
#include "calibration/ccvfile.h"
#include "calibration/commoncalitable.h"
#include "calibration/manufacturerstring.h"
#include "calibration/monitorrowmatch.h"
#include "transfer/clistpacer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

class TestCalibrationFiles : public QObject
{
    Q_OBJECT
private slots:
    void registerWrite_data();
    void registerWrite();
    void manufacturerString_data();
    void manufacturerString();
    void commonValueListLines_data();
    void commonValueListLines();
    void commonValuesWriteOrder();
    void ccvRoundTrip();
    void ccvLoadSkipsEmptyAndForeignLines();
    void proposedFileName_data();
    void proposedFileName();
    void fileLineWithoutAddress_data();
    void fileLineWithoutAddress();
    void writableCommands_data();
    void writableCommands();
    void orderFolder();
    void monitorRowKeys_data();
    void monitorRowKeys();
    void listPacing();
};

// Each row names a register, the text typed into the field, a step added after parsing, whether
// the text parses, and the command expected. In "gain clamped up", 60000 + 10000 = 70000 is cut to
// 65535 for cs0gp, while the same numbers on cs0op in "offset not clamped" give 70000.
void TestCalibrationFiles::registerWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("command");

    QTest::newRow("gain clamped up") << "cs0gp"
                                     << "60000" << 10000 << true << ">cs0gp 65535";
    // The clamp also works on the negative side: -65536 on cs1gn becomes -65535. The next row
    // shows that the limit itself is kept unchanged.
    QTest::newRow("gain clamped down") << "cs1gn"
                                       << "-65536" << 0 << true << ">cs1gn -65535";
    QTest::newRow("gain limit passes") << "cs1gn"
                                       << "-65535" << 0 << true << ">cs1gn -65535";
    QTest::newRow("offset not clamped") << "cs0op"
                                        << "60000" << 10000 << true << ">cs0op 70000";
    // A monitor gain register (cm0gp) keeps 70000, so only the cs gain registers in these rows are
    // clamped.
    QTest::newRow("monitor gain not clamped") << "cm0gp"
                                              << "70000" << 0 << true << ">cm0gp 70000";
    // Blanks around the digits are accepted: " 12 " parses to 12, and the step of -1 gives 11.
    QTest::newRow("blanks around") << "cs0op"
                                   << " 12 " << -1 << true << ">cs0op 11";
    // Adding 10000 to the largest int stays at 2147483647 instead of wrapping to a negative value.
    QTest::newRow("saturates") << "cs0op"
                               << "2147483647" << 10000 << true << ">cs0op 2147483647";
    QTest::newRow("letters") << "cs0op"
                             << "abc" << 1 << false << "";
    QTest::newRow("decimal point") << "cs0op"
                                   << "12.5" << 1 << false << "";
    QTest::newRow("empty") << "cs0op"
                           << "" << 0 << false << "";
    // 3000000000 is beyond the int range, so it is refused rather than cut or wrapped.
    QTest::newRow("beyond 32 bits") << "cs0op"
                                    << "3000000000" << 0 << false << "";
}

void TestCalibrationFiles::registerWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(int, step);
    QFETCH(bool, accepted);
    QFETCH(QString, command);
    // A refused row returns straight after the parse check, so the value read here is only used
    // for accepted text.
    int value = 0;
    QCOMPARE(CalRegisterEdit::parse(field, &value), accepted);
    if (!accepted)
        return;
    // The step is added before clamping. Clamping first would turn 60000 + 10000 into 70000 for a
    // gain register instead of 65535.
    const int written = CalRegisterEdit::writable(name, CalRegisterEdit::stepped(value, step));
    QCOMPARE(CalRegisterEdit::command(name, written), command);
}

// The six fields are maker, type, three position parts and added text. "ZOL TQX 3-5-7_A" shows the
// pattern: one blank after the maker, '-' between positions and '_' before the added text. The
// number column joins the three position parts, so "3", "5", "7" give "357".
void TestCalibrationFiles::manufacturerString_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("fits");

    QTest::newRow("all fields") << QStringList{"ZOL", "TQX", "3", "5", "7", "A"}
                                << "ZOL TQX 3-5-7_A"
                                << "357" << true;
    // An empty maker still leaves the blank before the type, giving " TQX".
    QTest::newRow("empty maker") << QStringList{"", "TQX", "", "", "", ""} << " TQX"
                                 << "" << true;
    // A position part made of blanks counts as empty, so it adds no '-' and no digit: "12", " ",
    // "7" give "12-7" and "127".
    QTest::newRow("empty position drops its separator")
        << QStringList{"ZOL", "", "12", " ", "7", ""} << "ZOL 12-7"
        << "127" << true;
    // Only blanks at the ends of a field are removed; the blanks between "Z" and "O" stay.
    QTest::newRow("inner blanks stay") << QStringList{" Z O ", "", "", "", "", ""} << "Z O"
                                       << "" << true;
    // 46 x's, one blank and "TQX" make 50 characters, which still fits. One more x in the next row
    // makes 51 and does not fit.
    QTest::newRow("50 characters")
        << QStringList{QString(46, 'x'), "TQX", "", "", "", ""} << QString(46, 'x') + " TQX"
        << "" << true;
    QTest::newRow("51 characters")
        << QStringList{QString(47, 'x'), "TQX", "", "", "", ""} << QString(47, 'x') + " TQX"
        << "" << false;
    // Here the number alone has 51 digits, and the composed string is 52 characters, so fits is
    // false.
    QTest::newRow("number of 51") << QStringList{"", "", QString(51, '1'), "", "", ""}
                                  << " " + QString(51, '1') << QString(51, '1') << false;
}

void TestCalibrationFiles::manufacturerString()
{
    QFETCH(QStringList, fields);
    const ManufacturerFields parts{fields[0], fields[1], fields[2],
                                   fields[3], fields[4], fields[5]};
    // QTEST fetches the named column itself, so the expected values need no QFETCH of their own.
    QTEST(ManufacturerString::compose(parts), "string");
    QTEST(ManufacturerString::number(parts), "number");
    QTEST(ManufacturerString::fits(parts), "fits");
}

// List lines as the module sends them: an optional "#n " address, '>' and a name padded to eight
// characters, then the value. In ">CFN     TQX", ">CFN" plus four blanks fill the eight
// characters, so the fifth blank belongs to the value " TQX".
void TestCalibrationFiles::commonValueListLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("number") << ">CS0GP  1.2500"
                            << "CS0GP"
                            << "1.2500";
    QTest::newRow("addressed") << "#5 >CKT    2"
                               << "CKT"
                               << "2";
    // A value that contains another register's name (CKT) is still read as CFN's value.
    QTest::newRow("string naming another register") << ">CFN    ZOL CKT 1-2"
                                                    << "CFN"
                                                    << "ZOL CKT 1-2";
    QTest::newRow("leading blank of a value kept") << ">CFN     TQX"
                                                   << "CFN"
                                                   << " TQX";
    QTest::newRow("longest name") << ">CFNNUM 357"
                                  << "CFNNUM"
                                  << "357";
    // CS0TX is refused even though CS0T is a known name, so a known prefix is not enough to match.
    QTest::newRow("longer name is another register") << ">CS0TX  5"
                                                     << ""
                                                     << "";
    // The header line, the end line ">*" and a non-calibration register such as S0 all give false
    // and leave both outputs empty.
    QTest::newRow("header") << "\"Name\"  Content"
                            << ""
                            << "";
    QTest::newRow("end line") << ">*"
                              << ""
                              << "";
    QTest::newRow("foreign register") << ">S0     5"
                                      << ""
                                      << "";
}

void TestCalibrationFiles::commonValueListLines()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QString foundName;
    QString foundValue;
    // The parser must return true exactly when a name is expected. Both outputs start empty, so
    // the refused rows also check that a refusal writes nothing.
    QCOMPARE(CommonCaliTable::parseListLine(line, &foundName, &foundValue), !name.isEmpty());
    QCOMPARE(foundName, name);
    QTEST(foundValue, "value");
}

void TestCalibrationFiles::commonValuesWriteOrder()
{
    // The list has a fixed length of 49, and its first, last and sampled middle names are checked
    // by position, so inserting or moving a name breaks this test.
    const QStringList &order = CommonCaliTable::writeOrder();
    QCOMPARE(order.size(), 49);
    QCOMPARE(order.first(), QStringLiteral("CADR"));
    QCOMPARE(order.at(8), QStringLiteral("CS0T"));
    QCOMPARE(order.at(34), QStringLiteral("CB0P"));
    QCOMPARE(order.at(44), QStringLiteral("CDVRP"));
    QCOMPARE(order.last(), QStringLiteral("CDONP"));
    // kind() sorts each name into pulse time, flag, choice or number. numberStartText() gives the
    // text a number field starts with: "0" for CM1O and "0.0" for CS1R.
    QCOMPARE(CommonCaliTable::kind("CBONT"), CommonCaliTable::PulseTime);
    QCOMPARE(CommonCaliTable::kind("CS1H"), CommonCaliTable::Flag);
    QCOMPARE(CommonCaliTable::kind("CM1I"), CommonCaliTable::Choice);
    QCOMPARE(CommonCaliTable::kind("CM1O"), CommonCaliTable::Number);
    QCOMPARE(CommonCaliTable::numberStartText("CM1O"), QStringLiteral("0"));
    QCOMPARE(CommonCaliTable::numberStartText("CS1R"), QStringLiteral("0.0"));
}

void TestCalibrationFiles::ccvRoundTrip()
{
    QList<CcvFile::Entry> entries;
    // Only CFN gets a value with a leading blank, a trailing blank and a non-ASCII character, to
    // show that the round trip keeps all three. Every other register gets "1".
    for (const QString &name : CcvFile::registerNames())
        entries.append({name, name == QLatin1String("CFN") ? QStringLiteral(" TQX \xe4") : "1"});
    // The address prefix "#5 " is put in front of every line, including the end line checked
    // below.
    const QByteArray content = CcvFile::format(entries, QStringLiteral("#5 "));
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.size(), 53); // 52 lines and the empty rest after the last LF
    for (int i = 0; i < 52; ++i)
        QVERIFY2(lines[i].startsWith("#5 >"), lines[i].constData());
    // The non-ASCII character is written as the single byte 0xE4, not as UTF-8. ">CFN" plus four
    // blanks of padding is followed by the value with its own leading blank.
    QCOMPARE(lines[0], QByteArray("#5 >CFN     TQX \xe4"));
    QCOMPARE(lines[1], QByteArray("#5 >CFNNUM 1"));
    // The file ends with the end marker ">* ", and every line, this one included, ends in LF.
    QCOMPARE(lines[51], QByteArray("#5 >* "));
    // Parsing gives back the same entries whether the lines carry the "#5 " prefix or none at all.
    QCOMPARE(CcvFile::parse(content), entries);
    QCOMPARE(CcvFile::parse(CcvFile::format(entries, QString())), entries);
}

void TestCalibrationFiles::ccvLoadSkipsEmptyAndForeignLines()
{
    // The content mixes CRLF and LF endings and includes an empty line, a comment line and a run
    // of 600 'y' that shares its line with ">CCS". The parser keeps only the three register lines.
    const QByteArray content
        = ">CKT    2\r\n\r\n# a comment\r\n>CS0H   x\n" + QByteArray(600, 'y') + ">CCS    1\n>* \n";
    const QList<CcvFile::Entry> expected = {{"CKT", "2"}, {"CS0H", "x"}, {"CCS", "1"}};
    // CCS is still found behind the 600-character run, so junk before a key on the same line does
    // not hide it, as long as the key is whole within one piece.
    QCOMPARE(CcvFile::parse(content), expected);
    // A key cut by the 512-character pieces is not found.
    QCOMPARE(CcvFile::parse(QByteArray(508, 'y') + ">CCS    1\n"), QList<CcvFile::Entry>());
}

// The first four parts are order fields: they are trimmed, empty ones are skipped and the rest are
// joined by '_'. The fifth part is the maker and the sixth the module number. A valid date is
// added as yyyy-MM-dd, and a null QDate adds nothing.
void TestCalibrationFiles::proposedFileName_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("order fields") << QStringList{"12345", "06", "7", "A", "", ""} << QDate()
                                  << "12345_06_7_A.txt";
    QTest::newRow("empty fields skipped")
        << QStringList{" 12345 ", "", "7", "", "", ""} << QDate() << "12345_7.txt";
    // With a maker and no order fields, the nine-digit module number is grouped 5-2-2: "123456789"
    // gives "12345_67_89". The four-digit number in the next row stays ungrouped.
    QTest::newRow("module number grouped")
        << QStringList{"", "", "", "", "ZOL", "123456789"} << QDate() << "12345_67_89.txt";
    QTest::newRow("short module number")
        << QStringList{"", "", "", "", "ZOL", "1234"} << QDate() << "1234.txt";
    // Without a maker the module number is not used at all, which leaves only ".txt".
    QTest::newRow("nothing known")
        << QStringList{"", "", "", "", "", "123456789"} << QDate() << ".txt";
    QTest::newRow("with date") << QStringList{"12345", "06", "", "", "", ""} << QDate(2026, 3, 4)
                               << "12345_06_2026-03-04.txt";
}

void TestCalibrationFiles::proposedFileName()
{
    QFETCH(QStringList, parts);
    QFETCH(QDate, date);
    const CalibrationFileNameParts fields{parts[0], parts[1], parts[2],
                                          parts[3], parts[4], parts[5]};
    QTEST(CalibrationListFile::proposedName(fields, date), "name");
}

void TestCalibrationFiles::fileLineWithoutAddress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("saved");

    // A leading "#n " is removed only when a '>' command follows it. "#12 E2" is kept as it is.
    QTest::newRow("addressed") << "#12 >CS0GP  5"
                               << ">CS0GP  5";
    QTest::newRow("unaddressed") << ">CS0GP  5"
                                 << ">CS0GP  5";
    QTest::newRow("hash without command") << "#12 E2"
                                          << "#12 E2";
}

void TestCalibrationFiles::fileLineWithoutAddress()
{
    QFETCH(QString, line);
    QTEST(CalibrationListFile::withoutAddress(line), "saved");
    // fileLine() adds CRLF and writes the character as one byte, and decode() reads that byte back
    // as the same character, so saving and loading both use Latin-1.
    QCOMPARE(CalibrationListFile::fileLine(QStringLiteral("\xe4")), QByteArray("\xe4\r\n"));
    QCOMPARE(CalibrationListFile::decode("\xe4"), QStringLiteral("\xe4"));
}

// Lines that get through: calibration registers with a value, in any case and with or without an
// address. Lines that are refused: read-only CFV, the end line, an empty value, queries, device
// control commands such as BOOT, res, RESF, RESI, HISD, LOGIN and PLOIN, non-calibration registers
// such as BON, S0 and B1, CALI and CLOGIN, lines without '>', and names that contain a sign.
void TestCalibrationFiles::writableCommands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("writable");

    QTest::newRow("register") << ">CS0GP  1.25" << true;
    QTest::newRow("addressed") << "#7 >CKT 2" << true;
    QTest::newRow("string value") << ">CFN    ZOL TQX 1-2" << true;
    QTest::newRow("read-only value") << ">CFV    1.04" << false;
    QTest::newRow("end line") << ">* " << false;
    QTest::newRow("no value") << ">CADR   " << false;
    QTest::newRow("query") << ">CKT?" << false;
    QTest::newRow("restart") << ">BOOT 1" << false;
    QTest::newRow("reset") << ">res 1" << false;
    QTest::newRow("reset factory") << ">RESF 1" << false;
    QTest::newRow("reset interface") << ">RESI 1" << false;
    QTest::newRow("history delete") << ">HISD 1" << false;
    QTest::newRow("login") << ">LOGIN SERVICE" << false;
    QTest::newRow("ploin") << ">PLOIN 1" << false;
    QTest::newRow("no command") << "CS0GP 5" << false;
    QTest::newRow("name with sign") << ">CS0-GP 5" << false;
    QTest::newRow("lower case") << ">cs0gp 5" << true;
    QTest::newRow("unit on") << ">BON 1" << false;
    QTest::newRow("set value") << ">S0 30000" << false;
    QTest::newRow("output") << "#2 >B1 1" << false;
    QTest::newRow("calibration mode") << ">CALI 1" << false;
    QTest::newRow("calibration login") << ">CLOGIN X" << false;
}

void TestCalibrationFiles::writableCommands()
{
    QFETCH(QString, line);
    QTEST(CalibrationCommandFilter::isWritableCommand(line), "writable");
}

void TestCalibrationFiles::orderFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString name = QStringLiteral("12345_06_7.txt");
    // The folders are cut from character positions of the file name. Characters 0-2 plus "00-"
    // give "12300-". Characters 0-4, a '-' and characters 6-7 give "12345-06". "12.txt" follows
    // the same rule and gives "12.00-/12.tx-/".
    QCOMPARE(CalibrationFileFolder::orderFolder(root.path(), name),
             root.path() + QStringLiteral("/12300-/12345-06/"));
    // startFolder() falls back to the root while the order folder does not exist. Once mkpath
    // creates it below, the order folder is returned.
    QCOMPARE(CalibrationFileFolder::startFolder(root.path(), name), root.path());
    QCOMPARE(CalibrationFileFolder::orderFolder(root.path(), QStringLiteral("12.txt")),
             root.path() + QStringLiteral("/12.00-/12.tx-/"));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("12300-/12345-06")));
    QCOMPARE(CalibrationFileFolder::startFolder(root.path(), name),
             root.path() + QStringLiteral("/12300-/12345-06/"));

    CCalMan calMan;
    QString chosen = name;
    QString offered;
    // The callback receives the proposed path, which is the existing order folder plus the current
    // name. Whatever it returns becomes both the chosen name and caliFileName.
    calMan.selectCalibrationFile(chosen, root.path(), [&](const QString &proposed) {
        offered = proposed;
        return QStringLiteral("/tmp/x.txt");
    });
    QCOMPARE(offered, root.path() + QStringLiteral("/12300-/12345-06/") + name);
    QCOMPARE(chosen, QStringLiteral("/tmp/x.txt"));
    QCOMPARE(calMan.caliFileName, chosen);
    // An empty return from the callback empties both the chosen name and caliFileName.
    calMan.selectCalibrationFile(chosen, root.path(), [](const QString &) { return QString(); });
    QVERIFY(chosen.isEmpty());
    QVERIFY(calMan.caliFileName.isEmpty());
}

// A key is the optional "#n " address, the register name in upper case and ':'. Blanks and '?' are
// dropped. A non-numeric address becomes "#0", and a line without '>' gives only ":".
void TestCalibrationFiles::monitorRowKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");

    QTest::newRow("query") << ">M0 ?"
                           << "M0:";
    QTest::newRow("lower case") << ">s0?"
                                << "S0:";
    QTest::newRow("addressed") << "#3 >M1"
                               << "#3 M1:";
    QTest::newRow("address no number") << "#x >M1"
                                       << "#0 M1:";
    QTest::newRow("no arrow") << "M0"
                              << ":";
    QTest::newRow("only a query mark") << ">?"
                                       << ":";
}

void TestCalibrationFiles::monitorRowKeys()
{
    QFETCH(QString, command);
    QTEST(MonitorRowMatch::key(command), "key");
    // query() appends " ?" to the command. matches() ignores case and the line ending, but it does
    // not accept an answer without "#3 " for an addressed command. shownLine() strips the
    // surrounding blanks and the line end.
    QCOMPARE(MonitorRowMatch::query(QStringLiteral(">M0")), QStringLiteral(">M0 ?"));
    QVERIFY(MonitorRowMatch::matches(QStringLiteral(">m0"), ">M0:1.5\r\n"));
    QVERIFY(!MonitorRowMatch::matches(QStringLiteral("#3 >M0"), "M0:1.5"));
    QCOMPARE(MonitorRowMatch::shownLine(" >M0:1.5\r\n"), QStringLiteral(">M0:1.5"));
}

void TestCalibrationFiles::listPacing()
{
    CListPacer pacer;
    // The first request has no '?' and the later ones do. The address prefix is added only when
    // its flag is true.
    QCOMPARE(pacer.request(false, 0), QStringLiteral(">CLIST"));
    QCOMPARE(pacer.request(true, 7), QStringLiteral("#7 >CLIST"));
    QVERIFY(pacer.mayRequest());
    pacer.requestSent();
    QCOMPARE(pacer.request(true, 7), QStringLiteral("#7 >CLIST?"));
    // After a request is sent, no new one may be made until an answer arrives.
    QVERIFY(!pacer.mayRequest());
    for (int tick = 1; tick <= 125; ++tick)
        pacer.silentTick();
    // With a limit of 200, 125 silent ticks are not too many but 126 are.
    QVERIFY(!pacer.silenceExceeded(200));
    pacer.silentTick();
    QVERIFY(pacer.silenceExceeded(200));
    pacer.answerReceived();
    QVERIFY(pacer.mayRequest());
    pacer.requestSent();
    // Sending a request resets the silent tick count to zero.
    QCOMPARE(pacer.silentTickCount, 0);
    for (int tick = 1; tick <= 3; ++tick)
        pacer.silentTick();
    // After an answer has been received, three silent ticks already exceed a limit of 10000, so
    // the limit argument alone does not decide the result.
    QVERIFY(pacer.silenceExceeded(10000));
}

QTEST_GUILESS_MAIN(TestCalibrationFiles)
#include "tst_calibrationfiles.moc"
