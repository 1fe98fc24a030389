// Register-set files: a set written and read again is the same set; names are read without
// regard to case; missing keys take their defaults; a rewrite replaces the whole file.
#include "calibration/confregisterset.h"
#include "calibration/confregistersetfilter.h"

#include <QTemporaryDir>
#include <QtTest>

// dir is created once with the test object and removed when it is destroyed. Every function writes
// its files there, and functions that reuse a name overwrite the earlier file.
class TestConfRegisterSet : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void namesWithoutRegardToCase_data();
    void namesWithoutRegardToCase();
    void missingKeysTakeDefaults();
    void valuesThatAreNoNumbers();
    void rewriteReplacesTheFile();
    void unwritableFileIsReported();
    void bindingsThatMayBeLoaded_data();
    void bindingsThatMayBeLoaded();
    void precisionIsClampedToTheBox_data();
    void precisionIsClampedToTheBox();
    void damagedFiles_data();
    void damagedFiles();

private:
    QString writeText(const QString &name, const QByteArray &text);
    QTemporaryDir dir;
};

// Writes raw bytes, with no encoding, to a file in the temporary directory and returns its path.
// It returns an empty string if opening fails or not every byte is written, and each caller checks
// for that with QVERIFY.
QString TestConfRegisterSet::writeText(const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    // WriteOnly truncates, so each data row that reuses a file name starts from its own bytes
    // alone.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// Compares every page field the file format carries: 2 sliders and monitors, 6 LEDs, 10
// calibration choices and 4 auto rows. A failing QCOMPARE returns from this helper only, so the
// caller's loop goes on, but the test is still marked failed.
static void comparePage(const ConfPageSetting &a, const ConfPageSetting &b)
{
    QCOMPARE(a.caption, b.caption);
    QCOMPARE(a.addressMode, b.addressMode);
    QCOMPARE(a.address, b.address);
    QCOMPARE(a.base, b.base);
    QCOMPARE(a.notation, b.notation);
    QCOMPARE(a.precision, b.precision);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(a.monitorRegisters[i], b.monitorRegisters[i]);
        QCOMPARE(a.sliders[i].command, b.sliders[i].command);
        QCOMPARE(a.sliders[i].autoUpdate, b.sliders[i].autoUpdate);
        QCOMPARE(a.sliders[i].minValue, b.sliders[i].minValue);
        QCOMPARE(a.sliders[i].maxValue, b.sliders[i].maxValue);
        QCOMPARE(a.sliders[i].registerName, b.sliders[i].registerName);
        QCOMPARE(a.sliders[i].registerValue, b.sliders[i].registerValue);
    }
    for (int n = 0; n < 6; ++n) {
        QCOMPARE(a.leds[n].caption, b.leds[n].caption);
        QCOMPARE(a.leds[n].command, b.leds[n].command);
        QCOMPARE(a.leds[n].colorOn, b.leds[n].colorOn);
        QCOMPARE(a.leds[n].colorOff, b.leds[n].colorOff);
    }
    for (int n = 0; n < 10; ++n) {
        QCOMPARE(a.caliRegisters[n].caption, b.caliRegisters[n].caption);
        QCOMPARE(a.caliRegisters[n].command, b.caliRegisters[n].command);
    }
    for (int n = 0; n < 4; ++n) {
        QCOMPARE(a.autoRows[n].enabled, b.autoRows[n].enabled);
        QCOMPARE(a.autoRows[n].registerName, b.autoRows[n].registerName);
    }
}

// Fills all 20 pages with values that differ from the defaults. These include commas, leading
// spaces, '=' and ';', which must come back unchanged. Addresses run from 100 to 119, address mode
// alternates, and every third page uses 'E' while the others use 'f'.
static ConfRegisterSet sampleSet()
{
    ConfRegisterSet set;
    for (int i = 0; i < 20; ++i) {
        ConfPageSetting &p = set.pages[i];
        p.caption = QStringLiteral("Page %1").arg(i);
        p.addressMode = i % 2;
        p.address = i + 100;
        p.base = 16;
        p.notation = i % 3 == 0 ? 'E' : 'f';
        p.precision = 9;
        p.monitorRegisters[0] = QStringLiteral("M0");
        p.monitorRegisters[1] = QStringLiteral(" m1, spaced");
        p.sliders[0] = {QStringLiteral("S0"), true, QStringLiteral("-5"), QStringLiteral("1e3"),
                        QStringLiteral("CS1T"), QStringLiteral("2.5")};
        p.sliders[1].command = QStringLiteral("S1;x=1");
        for (int n = 0; n < 6; ++n)
            p.leds[n] = {QStringLiteral("L%1").arg(n), QStringLiteral("DON%1").arg(n),
                         unsigned(n), unsigned(5 - n)};
        for (int n = 0; n < 10; ++n)
            p.caliRegisters[n] = {QStringLiteral("custom, %1").arg(n),
                                  QStringLiteral("CS%1GP").arg(n)};
        p.autoRows[2] = {true, QStringLiteral("  CS0OP")};
    }
    for (int n = 0; n < 10; ++n) {
        // Bit and set rows hold whole command lines, address prefix and '>' included.
        set.bitRegisters[n] = QStringLiteral("#%1 >B%1").arg(n);
        set.setRegisters[n] = QStringLiteral(" >S0 1,5");
    }
    for (int n = 0; n < 15; ++n)
        set.leds[n] = {QStringLiteral("Tab LED %1").arg(n), QStringLiteral(">DON?"), 3, 4};
    return set;
}

void TestConfRegisterSet::roundTrip()
{
    const ConfRegisterSet written = sampleSet();
    const QString path = dir.filePath(QStringLiteral("round.ini"));
    QString error;
    // QVERIFY2 prints the writer's error text if the write fails.
    QVERIFY2(ConfRegisterSetFile::write(written, path, &error), qPrintable(error));
    const ConfRegisterSet read = ConfRegisterSetFile::read(path);
    for (int i = 0; i < 20; ++i)
        comparePage(read.pages[i], written.pages[i]);
    // Notation is stored as a character code: 'E' reads back as int('E'), and the file holds it as
    // NotationFormat=69.
    QCOMPARE(read.pages[0].notation, int('E'));
    for (int n = 0; n < 10; ++n) {
        QCOMPARE(read.bitRegisters[n], written.bitRegisters[n]);
        QCOMPARE(read.setRegisters[n], written.setRegisters[n]);
    }
    for (int n = 0; n < 15; ++n) {
        QCOMPARE(read.leds[n].caption, written.leds[n].caption);
        QCOMPARE(read.leds[n].command, written.leds[n].command);
        QCOMPARE(read.leds[n].colorOn, 3u);
        QCOMPARE(read.leds[n].colorOff, 4u);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file layout is checked too. Page 3 lives in section [TAB3], the address flag is a
    // boolean under the AddressingMode group, and tab LED 14 has its own section.
    QVERIFY(text.contains("[TAB3]"));
    QVERIFY(text.contains("NotationFormat=69"));
    QVERIFY(text.contains("AddressingMode\\Enabled=true"));
    QVERIFY(text.contains("[StatusLED14]"));
}

void TestConfRegisterSet::namesWithoutRegardToCase_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("upper") << QByteArray("TAB3");
    QTest::newRow("lower") << QByteArray("tab3");
    QTest::newRow("mixed") << QByteArray("Tab3");
}

void TestConfRegisterSet::namesWithoutRegardToCase()
{
    QFETCH(QByteArray, section);
    // Section, group and key names appear in mixed case. Notation 102 is the code of 'f', and both
    // bit registers and tab LEDs are read from lower-case sections.
    const QString path = writeText(QStringLiteral("case.ini"),
                                   "[" + section + "]\ncaption=Third\naddressingmode\\ENABLED=true\n"
                                   "ADDRESSINGMODE\\Address=7\nnotationformat=102\n"
                                   "slider1\\regname=CS1T\nstatusled2\\CMD=DON\n"
                                   "[bitregister]\nBITREGISTER4\\caption=>BX\n"
                                   "[statusled9]\ncolorON=3\n");
    QVERIFY(!path.isEmpty());
    const ConfRegisterSet set = ConfRegisterSetFile::read(path);
    const ConfPageSetting &p = set.pages[3];
    QCOMPARE(p.caption, QStringLiteral("Third"));
    QVERIFY(p.addressMode);
    QCOMPARE(p.address, 7);
    QCOMPARE(p.notation, int('f'));
    QCOMPARE(p.sliders[0].registerName, QStringLiteral("CS1T"));
    QCOMPARE(p.leds[2].command, QStringLiteral("DON"));
    QCOMPARE(set.bitRegisters[4], QStringLiteral(">BX"));
    QCOMPARE(set.leds[9].colorOn, 3u);
}

// A file holding only page 3 leaves every other page and row at the defaults.
void TestConfRegisterSet::missingKeysTakeDefaults()
{
    const QString path = writeText(QStringLiteral("only3.ini"), "[TAB3]\nCaption=Three\n");
    QVERIFY(!path.isEmpty());
    // Reads both the partial file and a path that was never written. A missing file gives the same
    // defaults, except for page 3's caption.
    for (const QString &file : {path, dir.filePath(QStringLiteral("missing.ini"))}) {
        const ConfRegisterSet set = ConfRegisterSetFile::read(file);
        for (int i = 0; i < 20; ++i) {
            const ConfPageSetting &p = set.pages[i];
            QCOMPARE(p.caption, i == 3 && file == path ? QStringLiteral("Three") : QString());
            QVERIFY(!p.addressMode);
            QCOMPARE(p.address, 0);
            // The read default for base is 10, whereas a new page starts with addressBase 0, which
            // it shows as base 10.
            QCOMPARE(p.base, 10);
            QCOMPARE(p.notation, int('G'));
            QCOMPARE(p.precision, 6);
            QCOMPARE(p.sliders[0].registerName, QStringLiteral("CS0T"));
            QCOMPARE(p.sliders[1].registerName, QStringLiteral("CS0T"));
            // The two sliders default to different values, 50000 and 0.01, so a swapped slider
            // index would fail here.
            QCOMPARE(p.sliders[0].registerValue, QStringLiteral("50000"));
            QCOMPARE(p.sliders[1].registerValue, QStringLiteral("0.01"));
            QCOMPARE(p.leds[5].colorOn, 1u);
            QCOMPARE(p.leds[5].colorOff, 0u);
            QVERIFY(p.caliRegisters[9].command.isEmpty());
            QVERIFY(p.autoRows[0].registerName.isEmpty());
        }
        QVERIFY(set.setRegisters[0].isEmpty());
        QCOMPARE(set.leds[14].colorOn, 1u);
    }
}

void TestConfRegisterSet::valuesThatAreNoNumbers()
{
    const QString path = writeText(QStringLiteral("odd.ini"),
                                   "[TAB0]\nAddressingMode\\Address=many\nPrecision=12\n"
                                   "AddressingMode\\Enabled=FALSE\nSlider1\\AutoUpdate=yes\n"
                                   "Slider2\\AutoUpdate=0\n");
    QVERIFY(!path.isEmpty());
    const ConfPageSetting p = ConfRegisterSetFile::read(path).pages[0];
    // Address "many" reads as 0, precision 12 is clamped to 10, and "FALSE" is false. For
    // AutoUpdate, "yes" counts as true and "0" as false.
    QCOMPARE(p.address, 0);
    QCOMPARE(p.precision, 10);
    QVERIFY(!p.addressMode);
    QVERIFY(p.sliders[0].autoUpdate);
    QVERIFY(!p.sliders[1].autoUpdate);
}

void TestConfRegisterSet::rewriteReplacesTheFile()
{
    // The old file holds an unknown section and a lower-case tab3, so both a leftover key and a
    // leftover page caption would be caught.
    const QString path = writeText(QStringLiteral("old.ini"), "[Extra]\nStale=1\n[tab3]\nCaption=Old\n");
    QVERIFY(!path.isEmpty());
    // A null error pointer is accepted when the caller does not want the message.
    QVERIFY(ConfRegisterSetFile::write(ConfRegisterSet(), path, nullptr));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("Stale"));
    QVERIFY(!text.contains("Old"));
    // Neither stale key survives, so writing does not merge into existing content.
    QVERIFY(ConfRegisterSetFile::read(path).pages[3].caption.isEmpty());
}

void TestConfRegisterSet::unwritableFileIsReported()
{
    QString error;
    // Using a plain file as a folder in the path makes the write fail without depending on file
    // permissions. The error text must name the full path.
    const QString blocker = writeText(QStringLiteral("plainfile"), "not a folder");
    QVERIFY(!blocker.isEmpty());
    const QString path = blocker + QStringLiteral("/set.ini");
    QVERIFY(!ConfRegisterSetFile::write(ConfRegisterSet(), path, &error));
    QVERIFY(error.contains(path));
}

using Binding = QString &(*)(ConfRegisterSet &);
// Registers the function-pointer type so a test column can hold it. Each binding returns a
// reference to one text field of a set, so a row can write the field and read it back after
// filtering.
Q_DECLARE_METATYPE(Binding)

void TestConfRegisterSet::bindingsThatMayBeLoaded_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    const Binding slider
        = [](ConfRegisterSet &s) -> QString & { return s.pages[4].sliders[1].command; };
    const Binding setName
        = [](ConfRegisterSet &s) -> QString & { return s.pages[0].sliders[0].registerName; };
    const Binding choice
        = [](ConfRegisterSet &s) -> QString & { return s.pages[19].caliRegisters[9].command; };
    const Binding led = [](ConfRegisterSet &s) -> QString & { return s.pages[3].leds[5].command; };
    const Binding autoRow
        = [](ConfRegisterSet &s) -> QString & { return s.pages[3].autoRows[2].registerName; };
    const Binding monitor
        = [](ConfRegisterSet &s) -> QString & { return s.pages[7].monitorRegisters[1]; };
    const Binding bit = [](ConfRegisterSet &s) -> QString & { return s.bitRegisters[9]; };
    const Binding setRow = [](ConfRegisterSet &s) -> QString & { return s.setRegisters[2]; };
    QTest::newRow("slider: nominal value") << slider << "CS0T" << true;
    QTest::newRow("slider: set value") << slider << "S0" << false;
    QTest::newRow("slider: reset") << slider << "RESF" << false;
    QTest::newRow("set register: default") << setName << "CS0T" << true;
    QTest::newRow("set register: boot") << setName << "BOOT" << false;
    // A lower-case choice is kept, so a name need not be upper case to pass.
    QTest::newRow("choice: gain") << choice << "cs0gp" << true;
    QTest::newRow("choice: calibration mode") << choice << "CALI" << false;
    QTest::newRow("choice: login") << choice << "CLOGIN" << false;
    QTest::newRow("LED: status register") << led << "DON" << true;
    QTest::newRow("LED: with a value") << led << "S0 30000" << false;
    QTest::newRow("auto row: register") << autoRow << "M0" << true;
    QTest::newRow("auto row: two words") << autoRow << "BON 1" << false;
    QTest::newRow("monitor: register") << monitor << "M1" << true;
    QTest::newRow("monitor: command") << monitor << ">M1" << false;
    // A bit row with an address prefix and a flag is kept. One with a value, or one naming BON, is
    // refused.
    QTest::newRow("bit register: flag") << bit << "#3 >CPLRTY" << true;
    QTest::newRow("bit register: unit on") << bit << ">BON" << false;
    QTest::newRow("bit register: with a value") << bit << ">CPLRTY 1" << false;
    // A set row with a leading space and a decimal comma is kept. One without '>' or spread over a
    // second line is refused.
    QTest::newRow("set row: calibration value") << setRow << " >CS0T 1,5" << true;
    QTest::newRow("set row: set value") << setRow << ">S0 30000" << false;
    QTest::newRow("set row: second line") << setRow << ">CS0T 1\n>BON 1" << false;
    QTest::newRow("set row: no >") << setRow << "CS0T 1" << false;
    // An empty set row is kept and reported nowhere.
    QTest::newRow("empty") << setRow << "" << true;
}

// What a row may be bound to from a file: the refused binding is emptied and named.
void TestConfRegisterSet::bindingsThatMayBeLoaded()
{
    QFETCH(Binding, binding);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    ConfRegisterSet set;
    binding(set) = text;
    // clearRefused empties each refused field in place and returns one message per refused field.
    const QStringList refused = ConfRegisterSetFilter::clearRefused(set);
    QCOMPARE(binding(set), kept ? text : QString());
    QCOMPARE(refused.size(), kept ? 0 : 1);
    if (!kept)
        QVERIFY2(refused.first().contains(QStringLiteral("\"%1\"").arg(text)),
                 qPrintable(refused.first()));
}

void TestConfRegisterSet::precisionIsClampedToTheBox_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("precision");
    // Precision is clamped to the box's 0..10: 11 and the largest int give 10, and the smallest
    // int gives 0. Text that is no int, including digits too long for one, reads as 0.
    QTest::newRow("largest int") << QByteArray("2147483647") << 10;
    QTest::newRow("one above the box") << QByteArray("11") << 10;
    QTest::newRow("top of the box") << QByteArray("10") << 10;
    QTest::newRow("bottom of the box") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-2147483648") << 0;
    QTest::newRow("no number") << QByteArray("lots") << 0;
    QTest::newRow("too long for an int") << QByteArray("99999999999999999999") << 0;
}

// A number formatter asserts on a precision of two thousand million digits.
void TestConfRegisterSet::precisionIsClampedToTheBox()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, precision);
    const QString path
        = writeText(QStringLiteral("precision.ini"), "[TAB4]\nPrecision=" + stored + "\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(ConfRegisterSetFile::read(path).pages[4].precision, precision);
}

// What a damaged file gives: every key it does not hold whole takes its default.
void TestConfRegisterSet::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("address");
    QTest::newRow("empty") << QByteArray() << QString() << 0;
    // A value cut short is read as it stands, giving caption "Thr". The complete address 12 before
    // it is kept.
    QTest::newRow("cut in a value") << QByteArray("[TAB3]\nAddressingMode\\Address=12\nCaption=Thr")
                                    << "Thr" << 12;
    // A section header cut off after the last complete key loses nothing from [TAB3].
    QTest::newRow("cut in a section name") << QByteArray("[TAB3]\nCaption=Three\n[TA")
                                           << "Three" << 0;
    // The length 12 is passed explicitly so the embedded zero bytes stay in the array. Bytes that
    // are no text give every default.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12) << QString()
                            << 0;
    QTest::newRow("odd-case keys") << QByteArray("[tab3]\nCAPTION=Odd\naddressingmode\\ADDRESS=7\n")
                                   << "Odd" << 7;
}

void TestConfRegisterSet::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, caption);
    QFETCH(int, address);
    const QString path = writeText(QStringLiteral("damaged.ini"), content);
    QVERIFY(!path.isEmpty());
    const ConfPageSetting p = ConfRegisterSetFile::read(path).pages[3];
    QCOMPARE(p.caption, caption);
    QCOMPARE(p.address, address);
    // Keys no row holds take their defaults in every row: precision 6 and the second slider's
    // value 0.01.
    QCOMPARE(p.precision, 6);
    QCOMPARE(p.sliders[1].registerValue, QStringLiteral("0.01"));
}

// The file tests need no widgets, so they run under a QCoreApplication.
QTEST_GUILESS_MAIN(TestConfRegisterSet)
#include "tst_confregisterset.moc"
