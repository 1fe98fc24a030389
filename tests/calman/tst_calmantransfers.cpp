// The calibration tab's transfers against the simulated module: the common-values read and
// write, the *.ccv file, the calibration-list read into a text file and the write of a
// loaded file, and the routing of the lines a list read edits.
#include "calibrationbench.h"

#include "calibration/commoncalitable.h"
#include "support/filesizelimit.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Qt Test slots that drive a CalibrationBench: its window, a simulated module that answers list
// reads, and a device whose received lines can be awaited. The bench also holds a dialogs object
// whose queued files, buttons and choices answer the window's dialogs and which records the
// messages and start folders shown. A transfer either runs on its own timer, awaited with QTRY or
// qWaitFor, or has that timer stopped so that the test calls RequestComCaliTimer,
// RequestCaliValuesTimer or WriteCaliFileToZEMOKTimer itself, placing each answer between ticks.
// Results are read from page widgets, the output pane, files in a QTemporaryDir and the received
// lines, while a scoped FileSizeLimit and mkfifo make the full-disk and non-regular-file cases.
// The three constants are page indices for onPage and showCalibrationPage.
constexpr int manufacturerPage = 0;
constexpr int filePage = 1;
constexpr int calManPage = 2;

// The "(missing)" marker keeps a file that cannot be opened from comparing equal to an expected
// empty content.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A complete read of the module's list: only then does the page hold the module's values.
bool readCommonValues(CalibrationBench &bench)
{
    bench.window.ui.readComCalValZEMOKButton->click();
    // True only when comCaliTimer stops within ten seconds and the pane then ends with the timer's
    // stop message.
    return QTest::qWaitFor([&] { return !bench.window.calMan.comCaliTimer.isActive(); }, 10000)
           && bench.window.output().endsWith(QStringLiteral("Calibration timer stoped!"));
}

} // namespace

class TestCalManTransfers : public QObject
{
    Q_OBJECT
private slots:
    void commonValuesRead();
    void commonValuesReadWithoutLinkKeepsPage();
    void muteModuleTimesOut();
    void commonValuesWrite();
    void writeAsksWhenManufacturerEmpty();
    void writeNeedsValuesFromTheModuleOrAFile_data();
    void writeNeedsValuesFromTheModuleOrAFile();
    void oneTransferAtATime();
    void ccvRoundTrip();
    void ccvManufacturerLength_data();
    void ccvManufacturerLength();
    void listReadOverAddressesIntoFile();
    void listSaveStartsInOrderFolder();
    void loadedFileIsWrittenLineByLine();
    void editedListLineReachesLaterParsers();
    void fileWriteRunsAloneOverPageSwitches();
    void listSaveRunsAloneOverPageSwitches();
    void ccvSaveOnAFullDiskKeepsTheOldFile();
    void ccvBadFiles_data();
    void ccvBadFiles();
    void listSaveKeepsTheOldFileUnlessWhole_data();
    void listSaveKeepsTheOldFileUnlessWhole();
    void badCalibrationTextFiles_data();
    void badCalibrationTextFiles();
};

void TestCalManTransfers::commonValuesRead()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    auto &ui = bench.window.ui;
    // A value placed on the page before the read shows whether the read clears it.
    ui.CS0OP_CaliEdit->setText(QStringLiteral("77"));
    bench.module.setLines({">CKT    2", ">CS0GP  1.2500", ">CB0T   300", ">CS0H   1",
                           ">CFN    ZOL CKT 1-2", ">CBAUD  9"});
    // Starting the read resets the edit to "0" at once and disables the write and send buttons
    // until the read ends.
    ui.readComCalValZEMOKButton->click();
    QCOMPARE(ui.CS0OP_CaliEdit->text(), QStringLiteral("0"));
    QVERIFY(!ui.writeComCalValZEMOKButton->isEnabled());
    QVERIFY(!ui.sendButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!bench.window.calMan.comCaliTimer.isActive(), 10000);
    QStringList expected{">CLIST"};
    for (int line = 0; line < 7; ++line)
        expected << QStringLiteral(">CLIST?");
    QCOMPARE(bench.received(), expected); // one request per answer line, none after ">*"
    QCOMPARE(ui.CKTComboBox->currentText(), QStringLiteral("2"));
    QCOMPARE(ui.CS0GP_CaliEdit->text(), QStringLiteral("1.2500"));
    // The answer 300 leaves the spin box at 255.
    QCOMPARE(ui.CB0T_CaliSpinBox->value(), 255);
    QVERIFY(ui.CS0H_CaliCheck->isChecked());
    QCOMPARE(ui.CFNMonEdit->text(), QStringLiteral("ZOL CKT 1-2"));
    QCOMPARE(ui.CBAUDComboBox->currentIndex(), 0); // no item "9"
    QVERIFY(bench.window.output().endsWith(QStringLiteral("Calibration timer stoped!")));
    // The end of the read enables the write and send buttons again.
    QVERIFY(ui.writeComCalValZEMOKButton->isEnabled());
    QVERIFY(ui.sendButton->isEnabled());
}

// Without onPage there is no link: the read is refused with one dialog before it resets anything,
// and its timer never starts.
void TestCalManTransfers::commonValuesReadWithoutLinkKeepsPage()
{
    CalibrationBench bench;
    auto &ui = bench.window.ui;
    ui.CS0OP_CaliEdit->setText(QStringLiteral("77"));
    ui.readComCalValZEMOKButton->click();
    QCOMPARE(ui.CS0OP_CaliEdit->text(), QStringLiteral("77"));
    QCOMPARE(bench.dialogs->shown.size(), 1);
    QCOMPARE(bench.dialogs->shown.first().text, QStringLiteral("You have to connect first!"));
    QVERIFY(!bench.window.calMan.comCaliTimer.isActive());
}

// The ticks are driven here: the first sends ">CLIST", then 125 silent ticks are within the
// time-out and the 126th is beyond it.
void TestCalManTransfers::muteModuleTimesOut()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    bench.module.setMute(true);
    // Address 7 puts "#7 " before the single request.
    bench.window.ui.addressCFNCheckBox->setChecked(true);
    bench.window.ui.adressSpinBox->setValue(7);
    bench.window.ReadComCaliValuesFromZEMO();
    // The timer is stopped so that every tick below is driven and counted by the test.
    bench.window.calMan.comCaliTimer.stop();
    bench.window.RequestComCaliTimer();
    for (int tick = 1; tick <= 125; ++tick)
        bench.window.RequestComCaliTimer();
    QVERIFY(bench.window.calMan.comCaliReadActive);
    bench.window.RequestComCaliTimer();
    QVERIFY(!bench.window.calMan.comCaliReadActive);
    QVERIFY(bench.window.ui.readComCalValZEMOKButton->isEnabled());
    QVERIFY(bench.window.outputHtml().contains(QStringLiteral("#ff0000")));
    QVERIFY(bench.window.output().contains(QStringLiteral("did not answer")));
    // The silent ticks send no further request.
    QCOMPARE(bench.receivedUpToMarker(), QStringList{"#7 >CLIST"});
}

void TestCalManTransfers::commonValuesWrite()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    QVERIFY(readCommonValues(bench));
    bench.received();
    auto &ui = bench.window.ui;
    // Every _CaliEdit on the manufacturer tab gets 1.5, so each line taken from an edit can be
    // checked for it.
    for (QLineEdit *edit : ui.manufacturerCaliTab->findChildren<QLineEdit *>(
             QRegularExpression(QStringLiteral("_CaliEdit$"))))
        edit->setText(QStringLiteral("1.5"));
    ui.CB2T_CaliSpinBox->setValue(12);
    ui.CDXP_CaliCheck->setChecked(true);
    ui.zolEdit->setText(QStringLiteral("ZOL"));
    ui.tqxEdit->setText(QStringLiteral("TQX"));
    ui.wanrEdit->setText(QStringLiteral("3"));
    // Address 4 on both the page and the device, so each line carries "#4 " and the device takes
    // it.
    ui.addressCFNCheckBox->setChecked(true);
    ui.adressSpinBox->setValue(4);
    bench.device.setAddress(4);
    ui.writeComCalValZEMOKButton->click();
    QVERIFY(bench.dialogs->shown.isEmpty());
    // 51 lines: 49 keyed by CommonCaliTable::writeOrder, then CFN and CFNNUM.
    const QList<QByteArray> lines = bench.device.waitForReceivedLines(51, 15000);
    QCOMPARE(lines.size(), 51);
    const QStringList &order = CommonCaliTable::writeOrder();
    // Each of the first 49 lines starts with the prefix, ">" and the key in write order, followed
    // by a space.
    for (int step = 0; step < 49; ++step)
        QVERIFY2(lines[step].startsWith(("#4 >" + order[step] + ' ').toLatin1()),
                 lines[step].constData());
    // Spot checks: CADR goes first with 0, the edits give "1.5", the spin box gives its 12 and a
    // ticked box gives 1.
    QCOMPARE(lines[0], QByteArray("#4 >CADR 0"));
    QCOMPARE(lines[8], QByteArray("#4 >CS0T 1.5"));
    QCOMPARE(lines[39], QByteArray("#4 >CB2T 12"));
    QCOMPARE(lines[47], QByteArray("#4 >CDXP 1"));
    // CFN joins the zol, tqx and wanr edits with single spaces.
    QCOMPARE(lines[49], QByteArray("#4 >CFN ZOL TQX 3"));
    QCOMPARE(lines[50], QByteArray("#4 >CFNNUM 3"));
    // The timer stops by itself after the last line.
    QTRY_VERIFY(!bench.window.calMan.comCaliTimer.isActive());
    QVERIFY(bench.window.output().endsWith(QStringLiteral("Calibration timer stoped!")));
}

void TestCalManTransfers::writeAsksWhenManufacturerEmpty()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    QVERIFY(readCommonValues(bench));
    // An empty zol edit with tqx filled raises the question.
    bench.window.ui.zolEdit->clear();
    bench.window.ui.tqxEdit->setText(QStringLiteral("TQX"));
    bench.window.ui.writeComCalValZEMOKButton->click(); // closed: the default, No
    QCOMPARE(bench.dialogs->shown.size(), 1);
    QCOMPARE(bench.dialogs->shown.first().text,
             QStringLiteral("Manufacturer string/number is empty."));
    QVERIFY(!bench.window.calMan.comCaliTimer.isActive());
    QVERIFY(bench.window.output().endsWith(QStringLiteral("timer wasn't started.")));
    // A queued Yes answers the same question, and the write starts with a 50 ms tick.
    bench.dialogs->buttons << QMessageBox::Yes;
    bench.window.ui.writeComCalValZEMOKButton->click();
    QVERIFY(bench.window.calMan.comCaliTimer.isActive());
    QCOMPARE(bench.window.calMan.comCaliTimer.interval(), 50);
}

void TestCalManTransfers::writeNeedsValuesFromTheModuleOrAFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("written");
    // Only a complete read or a loaded *.ccv file allows the write.
    QTest::newRow("nothing read") << "" << false;
    QTest::newRow("read timed out") << "mute" << false;
    QTest::newRow("read ended by an error reply") << "error" << false;
    QTest::newRow("complete read") << "read" << true;
    QTest::newRow("loaded *.ccv file") << "ccv" << true;
}

// The start values a read puts on the page ("0", "0.0", the first item: 4800 Bd, address 0)
// are no module's values: after a read that did not complete nothing is written.
void TestCalManTransfers::writeNeedsValuesFromTheModuleOrAFile()
{
    QFETCH(QString, before);
    QFETCH(bool, written);
    QTemporaryDir folder;
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    auto &ui = bench.window.ui;
    // Manufacturer text is filled in so that the empty-manufacturer question cannot be what stops
    // the write.
    ui.zolEdit->setText(QStringLiteral("ZOL"));
    ui.tqxEdit->setText(QStringLiteral("TQX"));
    if (before == QLatin1String("read")) {
        QVERIFY(readCommonValues(bench));
    } else if (before == QLatin1String("mute") || before == QLatin1String("error")) {
        // A mute module lets the read time out; the error row ends it earlier with an E5 reply
        // after the first request.
        bench.module.setMute(true);
        bench.window.ReadComCaliValuesFromZEMO();
        bench.window.calMan.comCaliTimer.stop();
        bench.window.RequestComCaliTimer();
        if (before == QLatin1String("error"))
            bench.window.receiveError(QStringLiteral("E5"));
        // Ticks run until the read ends, capped at 126, the count that ends a silent read in
        // muteModuleTimesOut.
        for (int tick = 0; tick < 126 && bench.window.calMan.comCaliReadActive; ++tick)
            bench.window.RequestComCaliTimer();
        // One more tick after the read has ended; the timer must then be stopped and the write
        // button enabled.
        bench.window.RequestComCaliTimer();
        QVERIFY(!bench.window.calMan.comCaliTimer.isActive());
        QVERIFY(ui.writeComCalValZEMOKButton->isEnabled());
    } else if (before == QLatin1String("ccv")) {
        const QString path = folder.filePath(QStringLiteral("values.ccv"));
        // The same path answers the save dialog and then the load dialog, so the page holds the
        // values it wrote to the file.
        bench.dialogs->files << path << path;
        ui.writeComCalValFileButton->click();
        ui.readComCalValFileButton->click();
    }
    // Drops whatever the preparation sent, so the check below sees only what the write sent.
    bench.receivedUpToMarker();
    ui.writeComCalValZEMOKButton->click();
    QCOMPARE(bench.window.calMan.comCaliTimer.isActive(), written);
    // A refused write says the values "were not read" and sends nothing.
    QCOMPARE(bench.window.output().contains(QStringLiteral("were not read")), !written);
    if (!written)
        QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

void TestCalManTransfers::oneTransferAtATime()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    bench.module.setMute(true);
    // A list read against a mute module keeps running, which keeps the other transfers out.
    bench.window.ReadCaliValuesFromZEMO();
    QVERIFY(bench.window.caliListTimer.isActive());
    QVERIFY(!bench.window.ui.readComCalValZEMOKButton->isEnabled());
    // Both common-value transfers are refused while the list read runs: their timer stays idle and
    // the pane names another transfer.
    bench.window.ReadComCaliValuesFromZEMO();
    bench.window.WriteComCaliValuesIntoZEMO();
    QVERIFY(!bench.window.calMan.comCaliTimer.isActive());
    QVERIFY(bench.window.output().contains(QStringLiteral("Another calibration transfer")));
    // Cancelling ends the list read and enables the common-value read again.
    bench.window.ui.cancelReadCaliValuesZEMOButton->click();
    QVERIFY(!bench.window.caliListTimer.isActive());
    QVERIFY(bench.window.ui.readComCalValZEMOKButton->isEnabled());
}

void TestCalManTransfers::ccvRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.ccv"));
    CalibrationBench bench;
    // The *.ccv file is written and read without a link.
    auto &ui = bench.window.ui;
    ui.zolEdit->setText(QStringLiteral("ZOL"));
    ui.tqxEdit->setText(QStringLiteral("TQX"));
    ui.CKTComboBox->setCurrentIndex(3);
    ui.CS1GN_CaliEdit->setText(QStringLiteral("-2.5"));
    ui.CBXT_CaliSpinBox->setValue(42);
    ui.CS1H_CaliCheck->setChecked(true);
    ui.addressCFNCheckBox->setChecked(true);
    ui.adressSpinBox->setValue(5);
    // The queued path answers the save dialog.
    bench.dialogs->files << path;
    ui.writeComCalValFileButton->click();
    const QList<QByteArray> lines = fileContent(path).split('\n');
    // Splitting on '\n' gives 52 lines, each with the "#5 " prefix, plus an empty piece after the
    // final newline.
    QCOMPARE(lines.size(), 53);
    for (int i = 0; i < 52; ++i)
        QVERIFY2(lines[i].startsWith("#5 "), lines[i].constData());
    // The key is padded to a fixed width before the value, as in the module's own list lines.
    QCOMPARE(lines[3], QByteArray("#5 >CKT    3"));

    // Loading sets what the file holds; a flag "2" ticks its box.
    QVERIFY(writeFile(path, fileContent(path).replace("#5 >CS1H   1", "#5 >CS1H   2")));
    // The page is cleared so that each value checked below must come from the file.
    ui.CKTComboBox->setCurrentIndex(0);
    ui.CS1GN_CaliEdit->clear();
    ui.CBXT_CaliSpinBox->setValue(0);
    ui.CS1H_CaliCheck->setChecked(false);
    bench.dialogs->files << path;
    ui.readComCalValFileButton->click();
    QCOMPARE(ui.CKTComboBox->currentText(), QStringLiteral("3"));
    QCOMPARE(ui.CS1GN_CaliEdit->text(), QStringLiteral("-2.5"));
    QCOMPARE(ui.CBXT_CaliSpinBox->value(), 42);
    QVERIFY(ui.CS1H_CaliCheck->isChecked());
    QCOMPARE(ui.CFNMonEdit->text(), QStringLiteral("ZOL TQX"));
    QVERIFY(bench.window.output().endsWith(QStringLiteral("was red successfully.")));
}

void TestCalManTransfers::ccvManufacturerLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("saved");
    QTest::newRow("50 characters") << 50 << true;
    QTest::newRow("51 characters") << 51 << false;
}

void TestCalManTransfers::ccvManufacturerLength()
{
    QFETCH(int, length);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.ccv"));
    // A file holding "old" shows whether the save replaced it.
    QVERIFY(writeFile(path, "old"));
    CalibrationBench bench;
    // The manufacturer text is the zol edit, a space and "TQX", so it has length characters: 46
    // x's give 50, which is saved, and 47 give 51, which is refused as too long.
    bench.window.ui.zolEdit->setText(QString(length - 4, QLatin1Char('x')));
    bench.window.ui.tqxEdit->setText(QStringLiteral("TQX"));
    bench.dialogs->files << path;
    bench.window.ui.writeComCalValFileButton->click();
    // Saved means the content changed; refused means the pane says "too long".
    QCOMPARE(fileContent(path) != "old", saved);
    QCOMPARE(bench.window.output().contains(QStringLiteral("too long")), !saved);
}

// Addresses 3 to 5 into one file: the header becomes an empty line, the address prefix is
// cut, Latin-1 characters pass, lines end in CR LF.
void TestCalManTransfers::listReadOverAddressesIntoFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    bench.device.setAddress(99); // the requests are another module's: the test answers them
    // Addresses 3 to 5 go into one file, and the saved lines lose their address.
    ui.addressModeCaliCheckBox->setChecked(true);
    ui.minAddressCaliSpinBox->setValue(3);
    ui.maxAddressCaliSpinBox->setValue(5);
    ui.saveCaliDataWithoutAddrCheckBox->setChecked(true);
    bench.dialogs->files << path;
    ui.saveCaliValuesToFileButton->click();
    QVERIFY(bench.window.caliListTimer.isActive());
    // The timer is stopped so the loop below can place each answer between ticks.
    bench.window.caliListTimer.stop();
    QStringList requests;
    // For each address the answers are the header, one CFN line with "ä", and the end line.
    for (int address = 3; address <= 5; ++address) {
        const QStringList answers
            = {"\"Name\"  Content", QStringLiteral("#%1 >CFN    Z\u00e4%1").arg(address),
               QStringLiteral("#%1 >*").arg(address)};
        for (const QString &answer : answers) {
            // Each tick with no answer due sends one request, read here from the device.
            bench.window.RequestCaliValuesTimer();
            requests << QString::fromLatin1(bench.device.waitForReceivedLines(1).value(0));
            bench.window.RequestCaliValuesTimer(); // an answer is due: nothing goes out
            bench.window.receive(answer);
        }
        bench.window.RequestCaliValuesTimer(); // the address has ended: on to the next
    }
    // Each of the three answers is asked for, ">CLIST" for the header and ">CLIST?" for each later
    // line.
    QCOMPARE(requests,
             (QStringList{"#3 >CLIST", "#3 >CLIST?", "#3 >CLIST?", "#4 >CLIST", "#4 >CLIST?",
                          "#4 >CLIST?", "#5 >CLIST", "#5 >CLIST?", "#5 >CLIST?"}));
    // Once address 5 has ended, the timer is stopped and the file closed.
    QVERIFY(!bench.window.caliListTimer.isActive());
    QVERIFY(!bench.window.calMan.caliFile.isOpen());
    // Each header became an empty line, "ä" is the single Latin-1 byte E4, and no line keeps its
    // address prefix.
    QCOMPARE(fileContent(path), QByteArray("\r\n>CFN    Z\xe4"
                                           "3\r\n>*\r\n"
                                           "\r\n>CFN    Z\xe4"
                                           "4\r\n>*\r\n"
                                           "\r\n>CFN    Z\xe4"
                                           "5\r\n>*\r\n"));
    // The view keeps the address prefixes, leaves out the headers and joins the lines with '\n'.
    QCOMPARE(ui.ZEMOKValuesReadEdit->toPlainText(),
             QStringLiteral("#3 >CFN    Z\u00e43\n#3 >*\n#4 >CFN    Z\u00e44\n#4 >*\n"
                            "#5 >CFN    Z\u00e45\n#5 >*"));

    // Loaded again, the file shows the same characters.
    bench.dialogs->files << path;
    ui.readCaliFileButton->click();
    QVERIFY(ui.CaliFileReadEdit->toPlainText().contains(QStringLiteral(">CFN    Z\u00e45")));
}

// The dialog is offered the name in the order folder under the root when that folder
// exists, and the file name in the root otherwise; a cancelled dialog starts nothing.
void TestCalManTransfers::listSaveStartsInOrderFolder()
{
    QTemporaryDir root;
    // The root folder for calibration files comes from QSettings.
    QSettings().setValue(QStringLiteral("CalibrationFiles/root"), root.path());
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    // Order 12345 and position 06 give the file name 12345_06.txt.
    ui.wanrEdit->setText(QStringLiteral("12345"));
    ui.posEdit->setText(QStringLiteral("06"));
    // No file is queued, so this dialog and the next are cancelled, and only the names offered are
    // recorded.
    ui.saveCaliValuesToFileButton->click();
    // Once <root>/12300-/12345-06 exists, the second dialog is offered the name inside it.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("12300-/12345-06")));
    ui.saveCaliValuesToFileButton->click();
    QCOMPARE(bench.dialogs->startFolders,
             (QStringList{root.path() + QStringLiteral("/12345_06.txt"),
                          root.path() + QStringLiteral("/12300-/12345-06/12345_06.txt")}));
    // Cancelled dialogs start no read, fill in no path and report nothing in red.
    QVERIFY(!bench.window.caliListTimer.isActive());
    QVERIFY(ui.caliFilePathEdit->text().isEmpty());
    QVERIFY(!bench.window.outputHtml().contains(QStringLiteral("#ff0000")));
    // Removes the setting so it does not outlive the test.
    QSettings().remove(QStringLiteral("CalibrationFiles/root"));
}

// Calibration register commands go out one per tick; the read-only value, the end line and
// what writes no calibration register (a reset, a switch, a set value) stay behind, the
// latter listed in red.
void TestCalManTransfers::loadedFileIsWrittenLineByLine()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    // The file mixes a header line, the read-only CFV, register lines with and without an address,
    // commands that set no register, a Latin-1 CFN and the end line.
    QVERIFY(writeFile(path, "\r\n>CFV    1.04\r\n>CS0GP  1.25\r\n#3 >CKT    2\r\n>BOOT 1\r\n"
                            ">BON 1\r\n>S0 30000\r\n>CFN    Z\xe4\r\n>*\r\n"));
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    bench.dialogs->files << path;
    ui.readCaliFileButton->click();
    // Loading fills the view, and the write then runs on its own timer.
    ui.writeCaliValuesZEMOButton->click();
    // The read button stays disabled during the write.
    QVERIFY(!ui.readCaliValuesZEMOButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!bench.window.calMan.caliFileTimer.isActive(), 10000);
    // Only the register lines went out, each as it stood in the file, with the "#3 " prefix and
    // the "ä" kept.
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">CS0GP  1.25", "#3 >CKT    2", QString::fromLatin1(">CFN    Z\xe4")}));
    for (const char *refused : {">BOOT 1", ">BON 1", ">S0 30000"})
        QVERIFY2(bench.window.output().contains(QStringLiteral("no calibration register command: ")
                                                + refused),
                 refused);
    QVERIFY(bench.window.output().endsWith(QStringLiteral("Calibration timer stoped!")));
    // The progress bar ends at its maximum even though lines were skipped.
    QCOMPARE(ui.writeCaliValuesZEMOProgressBar->value(),
             ui.writeCaliValuesZEMOProgressBar->maximum());
}

void TestCalManTransfers::editedListLineReachesLaterParsers()
{
    CalibrationBench bench;
    // The file page is shown without a link.
    bench.window.showCalibrationPage(filePage);
    // With listReadActive set by hand, the incoming lines below arrive as list-read lines.
    bench.window.calMan.listReadActive = true;
    bench.window.receive(QStringLiteral(">CS0GP  12"));
    // An error reply during the list read reaches the CalMan parsers as an empty text.
    bench.window.receiveError(QStringLiteral("CS0GP:E5"));
    QStringList calManTexts;
    // routed records each delivery with its destination; only the CalMan deliveries are kept here.
    for (const auto &delivery : bench.window.routed)
        if (delivery.first == AnswerRouter::CalManAnswer)
            calManTexts << delivery.second;
    QCOMPARE(calManTexts, (QStringList{">CS0GP  12", QString()}));
    // The view holds the list line only, and the error reply adds nothing to it.
    QCOMPARE(bench.window.ui.ZEMOKValuesReadEdit->toPlainText(), QStringLiteral(">CS0GP  12"));
}

// Measured before: a 4,096-byte fragment in place of the old file and "Can't open".
void TestCalManTransfers::ccvSaveOnAFullDiskKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.ccv"));
    // A short valid file that must survive the failed save.
    const QByteArray good = ">CKT    3\n>* \n";
    QVERIFY(writeFile(path, good));
    CalibrationBench bench;
    bench.window.ui.zolEdit->setText(QStringLiteral("ZOL"));
    bench.window.ui.tqxEdit->setText(QStringLiteral("TQX"));
    bench.dialogs->files << path;
    {
        // While the 256-byte limit is in force, the save cannot write the whole file; the limit
        // ends with the block.
        const FileSizeLimit fullDisk(256);
        bench.window.ui.writeComCalValFileButton->click();
    }
    // The old content stays byte for byte, and the pane reports the failure with no success
    // message.
    QCOMPARE(fileContent(path), good);
    QVERIFY2(bench.window.output().contains(QStringLiteral("couldn't be written")),
             qPrintable(bench.window.output()));
    QVERIFY(!bench.window.output().contains(QStringLiteral("successfully")));
}

// kind: how the file is made; ckt: the choice it leaves; message: a piece of the last line.
void TestCalManTransfers::ccvBadFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("ckt");
    QTest::addColumn<QString>("message");
    // An empty file reads successfully and leaves CKT at the first item, "0".
    QTest::newRow("empty") << "file" << QByteArray() << "0"
                           << "was red successfully";
    // A file cut in the middle of a line still loads its complete CKT line.
    QTest::newRow("truncated") << "file" << QByteArray(">CKT    3\n>CS1G") << "3"
                               << "was red successfully";
    // ">CKT    3\n" is ten bytes, so the NUL sits at offset 10; the whole file is refused, the CKT
    // line included.
    QTest::newRow("NUL byte") << "file" << QByteArray(">CKT    3\n\0>CS1GN  1\n", 21) << "0"
                              << "NUL byte at offset 10";
    // A single 10 MB line is refused for its size.
    QTest::newRow("10 MB line") << "file" << QByteArray(10 * 1024 * 1024, 'x') << "0"
                                << "larger than";
    // Only the first 1000 lines are read, so the CKT line after 200,000 empty lines is never
    // reached.
    QTest::newRow("200,000 lines") << "file" << QByteArray(200000, '\n') + ">CKT    3\n"
                                   << "0"
                                   << "first 1000 lines were read";
    // With a lower-case and an upper-case CKT line, the result is 2, from the upper-case line.
    QTest::newRow("odd-case key") << "file" << QByteArray(">ckt    3\n>CKT    2\n") << "2"
                                  << "was red successfully";
    // A FIFO and /dev/zero are both refused as no regular file.
    QTest::newRow("fifo") << "fifo" << QByteArray() << "0"
                          << "is no regular file";
    QTest::newRow("device") << "device" << QByteArray() << "0"
                            << "is no regular file";
}

void TestCalManTransfers::ccvBadFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, ckt);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("bad.ccv"));
    // A file row writes its content, and a FIFO row makes a FIFO with no writer; opening it for
    // reading would wait for one, so the refusal must come before any open. Any other kind uses
    // the character device /dev/zero.
    if (kind == QLatin1String("file"))
        QVERIFY(writeFile(path, content));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        path = QStringLiteral("/dev/zero");
    CalibrationBench bench;
    // CKT starts at index 0, so any value the file sets becomes visible.
    bench.window.ui.CKTComboBox->setCurrentIndex(0);
    bench.dialogs->files << path;
    bench.window.ui.readComCalValFileButton->click();
    QCOMPARE(bench.window.ui.CKTComboBox->currentText(), ckt);
    QVERIFY2(bench.window.output().endsWith(message) || bench.window.output().contains(message),
             qPrintable(bench.window.output().right(300)));
    // A row whose message is no success message must not report success, and a success row must.
    const bool refused = !message.contains(QLatin1String("successfully"));
    QCOMPARE(bench.window.output().contains(QStringLiteral("successfully")), !refused);
}

// The old file is replaced only by a whole list that reached the disk: a full disk or a
// read that ends before the list's end line leaves it as it was, and the pane says so.
void TestCalManTransfers::listSaveKeepsTheOldFileUnlessWhole_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("message");
    QTest::newRow("full disk") << true << "couldn't be written";
    QTest::newRow("cancelled before the end line") << false << "no whole list was read";
}

void TestCalManTransfers::listSaveKeepsTheOldFileUnlessWhole()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    const QByteArray good = "\r\n>CFN    OLD\r\n>*\r\n";
    QVERIFY(writeFile(path, good));
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    bench.device.setAddress(99); // the requests are another module's: the test answers them
    ui.addressModeCaliCheckBox->setChecked(true);
    ui.minAddressCaliSpinBox->setValue(3);
    ui.maxAddressCaliSpinBox->setValue(3);
    bench.dialogs->files << path;
    bench.dialogs->choices << 0; // overwrite
    ui.saveCaliValuesToFileButton->click();
    QVERIFY(bench.window.caliListTimer.isActive());
    bench.window.caliListTimer.stop();
    QCOMPARE(fileContent(path), good); // nothing is cut before the module answers
    // The CFN answer carries 300 characters, more than the 64-byte limit lets reach the file.
    const QStringList answers = {"\"Name\"  Content", ">CFN    " + QString(300, 'N'), ">*"};
    // The full-disk case answers all three lines; the cancelled case stops after two, before the
    // end line.
    const int answered = fullDisk ? answers.size() : 2;
    {
        // 64 bytes for the full disk, no limit otherwise.
        const FileSizeLimit limit(fullDisk ? 64 : RLIM_INFINITY);
        for (int i = 0; i < answered; ++i) {
            bench.window.RequestCaliValuesTimer();
            bench.device.waitForReceivedLines(1);
            bench.window.receive(answers.at(i));
        }
        // After the end line one more tick closes the list; the cancelled case uses the cancel
        // button instead.
        if (fullDisk)
            bench.window.RequestCaliValuesTimer();
        else
            ui.cancelReadCaliValuesZEMOButton->click();
    }
    QVERIFY(!bench.window.calMan.caliFile.isOpen());
    QCOMPARE(fileContent(path), good);
    QVERIFY2(bench.window.output().contains(message), qPrintable(bench.window.output()));
    QVERIFY(!bench.window.output().contains(QStringLiteral("written successfully")));
    // No temporary or partial file is left next to the old one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.txt")});
}

// The calibration text file goes to the module line by line: a file that is binary, no
// regular file, too large or too long is refused whole and the view stays empty.
void TestCalManTransfers::badCalibrationTextFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // An empty text file reads successfully.
    QTest::newRow("empty") << "file" << QByteArray() << "successfully red";
    // ">CKT    2\r\n" is eleven bytes, so the NUL sits at offset 11.
    QTest::newRow("NUL byte") << "file" << QByteArray(">CKT    2\r\n\0>CS0GP  1\r\n", 23)
                              << "NUL byte at offset 11";
    QTest::newRow("10 MB line") << "file" << QByteArray(10 * 1024 * 1024, 'x') << "larger than";
    // 200,000 lines are refused whole, and the message gives the count.
    QTest::newRow("200,000 lines") << "file" << QByteArray(200000, '\n') << "has 200000 lines";
    QTest::newRow("fifo") << "fifo" << QByteArray() << "is no regular file";
}

void TestCalManTransfers::badCalibrationTextFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    if (kind == QLatin1String("file"))
        QVERIFY(writeFile(path, content));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    CalibrationBench bench;
    bench.dialogs->files << path;
    bench.window.ui.readCaliFileButton->click();
    QVERIFY2(bench.window.output().contains(message), qPrintable(bench.window.output().right(300)));
    // In every case the view stays empty, the empty file included.
    QVERIFY(bench.window.ui.CaliFileReadEdit->toPlainText().isEmpty());
}

// Visiting the CalMan page during a file write starts no polling, the file controls stay off
// on the way back, and a second file cannot replace the lines being written.
void TestCalManTransfers::fileWriteRunsAloneOverPageSwitches()
{
    QTemporaryDir folder;
    QByteArray first;
    QByteArray second;
    QStringList firstLines;
    // Two files of eight lines each; the first file's lines are kept for the final comparison.
    for (int line = 0; line < 8; ++line) {
        firstLines << QStringLiteral(">CS0GP  1.%1").arg(line);
        first += firstLines.last().toLatin1() + "\r\n";
        second += QStringLiteral(">CS1GP  2.%1\r\n").arg(line).toLatin1();
    }
    const QString firstPath = folder.filePath(QStringLiteral("a.txt"));
    const QString secondPath = folder.filePath(QStringLiteral("b.txt"));
    QVERIFY(writeFile(firstPath, first) && writeFile(secondPath, second));
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    bench.dialogs->files << firstPath;
    ui.readCaliFileButton->click();
    ui.writeCaliValuesZEMOButton->click();
    // The timer is stopped so the ticks are driven here, and four of the eight lines go out before
    // the page switch.
    bench.window.calMan.caliFileTimer.stop();
    for (int tick = 0; tick < 4; ++tick)
        bench.window.WriteCaliFileToZEMOKTimer();

    // During the write the CalMan page starts no polling.
    bench.window.showCalibrationPage(calManPage);
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    QVERIFY(!bench.window.calMan.dRegTimer.isActive());
    // Ticking the box by hand is undone as well.
    ui.activCalmanCheckBox->setChecked(true); // by hand: refused as well
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    QVERIFY(!bench.window.calMan.dRegTimer.isActive());
    bench.window.showCalibrationPage(filePage);
    // Back on the file page, both file groups stay disabled while the write runs.
    QVERIFY(!ui.ZEMOK_ReadGroupBox->isEnabled());
    QVERIFY(!ui.ZEMOK_WriteGroupBox->isEnabled());
    bench.dialogs->files << secondPath;
    // The load is refused while the write runs, so the lines being written cannot be replaced.
    bench.window.ReadCaliValuesFromFile();
    QCOMPARE(bench.dialogs->files.size(), 1); // no file was asked for
    QVERIFY(bench.window.output().contains(QStringLiteral("Another calibration transfer")));

    // The remaining ticks finish the write, and the loop ends when fileWriteActive drops.
    while (bench.window.calMan.fileWriteActive)
        bench.window.WriteCaliFileToZEMOKTimer();
    // Exactly the first file's eight lines were sent, none from the second.
    QCOMPARE(bench.receivedUpToMarker(), firstLines);
    // The write group is enabled again once the write has ended.
    QVERIFY(ui.ZEMOK_WriteGroupBox->isEnabled());
}

// A list save while the CalMan page is visited: no polling starts, and register answers of
// any poller reach neither the view nor the file.
void TestCalManTransfers::listSaveRunsAloneOverPageSwitches()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    CalibrationBench bench;
    QVERIFY(bench.onPage(filePage));
    auto &ui = bench.window.ui;
    bench.device.setAddress(99); // the requests are another module's: the test answers them
    bench.dialogs->files << path;
    // Saving starts the list read, and its timer is stopped so the ticks are driven here.
    ui.saveCaliValuesToFileButton->click();
    QVERIFY(bench.window.caliListTimer.isActive());
    bench.window.caliListTimer.stop();
    // The first tick sends ">CLIST", and the header answers it.
    bench.window.RequestCaliValuesTimer();
    bench.window.receive(QStringLiteral("\"Name\"  Content"));
    // Visiting the CalMan page during the read starts no polling.
    bench.window.showCalibrationPage(calManPage);
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    QVERIFY(!bench.window.calMan.dRegTimer.isActive());
    // Answers in the form the CalMan poll uses arrive now; they must reach neither the view nor
    // the file.
    for (const QString &pollAnswer : {"DVR:1", "S0:12.500", "#0 >CS0T:60000"})
        bench.window.receive(pollAnswer);
    // The list read goes on across the page switch.
    bench.window.RequestCaliValuesTimer();
    bench.window.receive(QStringLiteral(">CS0GP  1.25"));
    bench.window.showCalibrationPage(filePage);
    // Back on the file page, the read group stays disabled while the list read runs.
    QVERIFY(!ui.ZEMOK_ReadGroupBox->isEnabled());
    bench.window.RequestCaliValuesTimer();
    bench.window.receive(QStringLiteral(">*"));
    // The tick after the end line ends the read.
    bench.window.RequestCaliValuesTimer();
    QVERIFY(!bench.window.calMan.listReadActive);
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CLIST", ">CLIST?", ">CLIST?"}));
    // The file holds the header as an empty line, the register line and the end line, and nothing
    // from the poll answers.
    QCOMPARE(fileContent(path), QByteArray("\r\n>CS0GP  1.25\r\n>*\r\n"));
    QCOMPARE(ui.ZEMOKValuesReadEdit->toPlainText(), QStringLiteral(">CS0GP  1.25\n>*"));
}

QTEST_MAIN(TestCalManTransfers)
#include "tst_calmantransfers.moc"
