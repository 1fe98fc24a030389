// The PROFIBUS tester page against the simulated PROFIBUS master and slave: the slave
// address, the connection check, the decoded input images and what the set-value and output
// controls hand to the slave.
#include "mainwindow/zol_terminal_qt.h"

#include "link/cprofibusmfc.h"
#include "linksim/fastprofibusintervals.h"
#include "linksim/simprofibusmaster.h"
#include "platform/profibusdevicefiles.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatortcpserver.h"
#include "widgets/qklcdnumber.h"

#include <QTemporaryDir>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// Exposes protected members of Zol_Terminal_QT to the tests through using-declarations. It clears
// the debug edit at construction, so output() starts without the text that construction wrote.
class Window : public Zol_Terminal_QT
{
public:
    Window() { ui.dbgEdit->clear(); }

    // Connects through the driver directly, without the page's connect button. The driver is given
    // this window before ConnectProfibus is called.
    bool connectProfibus()
    {
        driver.SetWindowHandle(this);
        return driver.ConnectProfibus(0, 2, 7, 6);
    }
    // The rows of the transmit list, each a send of the output image.
    int sends() const { return txModel->rowCount(); }
    // The debug edit, where the tests look for the driver's and the check's messages.
    QString output() const { return ui.dbgEdit->toPlainText(); }

    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::handleWindowMessage;
    using Zol_Terminal_QT::logFile;
    using Zol_Terminal_QT::loggingActive;
    using Zol_Terminal_QT::profibusCheckMs;
    using Zol_Terminal_QT::profibusCheckTimer;
    using Zol_Terminal_QT::profibusPulseMs;
    using Zol_Terminal_QT::rxModel;
    using Zol_Terminal_QT::txModel;
    using Zol_Terminal_QT::ui;
};

// Byte index of the slave's last output image; 0 before the first.
int outputByte(const SimProfibusMaster &sim, int index)
{
    const QByteArray outputs = sim.slaveOutputs();
    // quint8 keeps bytes above 0x7F as 128..255 instead of negative chars.
    return index < outputs.size() ? quint8(outputs.at(index)) : 0;
}

QByteArray image(const char *hex)
{
    // 32 hex digits make the 16-byte image that these tests feed to the slave.
    return QByteArray::fromHex(hex);
}

// Brings a spin box's typed text to an end the way the user does.
void focusOut(QWidget *widget)
{
    // The focus-out that is sent is the same one that leaving the box with Tab would produce.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Every test builds its own Window. init gives each test a new simulated master and registers it
// with the platform.
class TestProfibusTesterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressDigits_data();
    void addressDigits();
    void addressDisplayBase_data();
    void addressDisplayBase();
    void connectionCheck_data();
    void connectionCheck();
    void inputImageOnBothSubPages();
    void statusBitsEachToTheirOwnBoxes_data();
    void statusBitsEachToTheirOwnBoxes();
    void beamPanelFollowsItsBox_data();
    void beamPanelFollowsItsBox();
    void oneReceiveRowPerInput();
    void logLineHoldsImageText();
    void sliderSendsItsCountOnce();
    void negativeSliderGivesMagnitudeAndSign();
    void pageSwitchShowsSignedCount();
    void rampButtonSendsModeOnce();
    void rampModeOnTerminalPageLightsButton();
    void rampFactor();
    void testerSwitchesReachImageOnce_data();
    void testerSwitchesReachImageOnce();
    void pulseModeClearsOutputAgain();
    void spinBoxSendsOnReturnNotOnFocusLoss();
    void settingsKeepTypeValuesAndMonitorNotation();
    void subPageSwitchSendsNothing_data();
    void subPageSwitchSendsNothing();
    void sliderConvertsWithTheAppliedNominal();
    void reconnectStartsFromSafeImage();
    void connectionCheckJudgesOnlyItsOwnLink_data();
    void connectionCheckJudgesOnlyItsOwnLink();
    void missingBoardIsReportedAtOnce();

private:
    // initTestCase makes this folder the working directory.
    QTemporaryDir folder{QDir::tempPath() + "/profibustester_XXXXXX"};
    // The test owns this master, and the platform is only handed its raw pointer. That is why
    // cleanup unregisters it before destroying it.
    std::unique_ptr<SimProfibusMaster> sim;
};

void TestProfibusTesterWindow::initTestCase()
{
    // Set once, before any window or link exists.
    CProfibusMFC::SetIntervals(fastProfibusIntervals());
    QVERIFY(QDir::setCurrent(folder.path())); // where the link may write its log
}

void TestProfibusTesterWindow::init()
{
    ScriptedDialogs::install();
    sim = std::make_unique<SimProfibusMaster>(0);
    // The link the window opens talks to this simulated master.
    platform::setProfibusMaster(sim.get());
}

void TestProfibusTesterWindow::cleanup()
{
    // This unregister has to come before reset(), or the platform would hold a dangling pointer
    // for a moment.
    platform::setProfibusMaster(nullptr);
    sim.reset();
}

void TestProfibusTesterWindow::addressDigits_data()
{
    QTest::addColumn<int>("sixteens");
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("typedAddress"); // -1: the digits are entered
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("sixteensAfter");
    QTest::addColumn<int>("onesAfter");
    // 7 and 15 give 127, which is cut to 126, and the digit boxes are rewritten to 7 and 14.
    QTest::newRow("7 and 15") << 7 << 15 << -1 << 126 << 7 << 14;
    // The address is raised to 1, and the ones digit follows it.
    QTest::newRow("0 and 0") << 0 << 0 << -1 << 1 << 0 << 1;
    QTest::newRow("2 and 10") << 2 << 10 << -1 << 42 << 2 << 10;
    QTest::newRow("address 0 typed") << 0 << 3 << 0 << 1 << 0 << 1;
    // The digits follow a typed address: 100 = 6 * 16 + 4.
    QTest::newRow("address 100 typed") << 0 << 3 << 100 << 100 << 6 << 4;
}

void TestProfibusTesterWindow::addressDigits()
{
    QFETCH(int, typedAddress);
    QFETCH(int, address);
    Window w;
    if (typedAddress < 0) {
        QFETCH(int, sixteens);
        QFETCH(int, ones);
        w.ui.adrSlave16PBSpinBox->setValue(sixteens);
        w.ui.adrSlave1PBSpinBox->setValue(ones);
    } else {
        w.ui.adrSlavePBSpinBox->setValue(typedAddress);
    }
    // The address box and the two digit boxes update each other in both directions.
    QCOMPARE(w.ui.adrSlavePBSpinBox->value(), address);
    QTEST(w.ui.adrSlave16PBSpinBox->value(), "sixteensAfter");
    QTEST(w.ui.adrSlave1PBSpinBox->value(), "onesAfter");
    // The connection widgets end at 125.
    QCOMPARE(w.ui.ConnectBarPBSlaveAddrSpinBox->value(), qMin(address, 125));
    QCOMPARE(w.ui.connectionTabPBSlaveAddrSpinBox->value(), qMin(address, 125));
}

void TestProfibusTesterWindow::addressDisplayBase_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dec") << true << "dec" << "42";
    QTest::newRow("hex") << false << "hex" << "2A";
}

void TestProfibusTesterWindow::addressDisplayBase()
{
    QFETCH(bool, decimal);
    Window w;
    w.ui.adrSlavePBSpinBox->setValue(42);
    // Setting the opposite state first makes the second setChecked a real change. A setChecked to
    // the state the button already has would emit nothing.
    w.ui.addrSlaveHexDecPBPushButton->setChecked(!decimal);
    w.ui.addrSlaveHexDecPBPushButton->setChecked(decimal);
    QTEST(w.ui.addrSlaveHexDecPBPushButton->text(), "buttonText");
    // The hex display may use lower-case letters, so it is upper-cased before comparing. 42 =
    // 0x2A.
    QTEST(w.ui.adrSlavePBSpinBox->text().toUpper(), "shown");
}

void TestProfibusTesterWindow::connectionCheck_data()
{
    QTest::addColumn<bool>("slaveAnswers");
    QTest::newRow("slave sends an image") << true;
    QTest::newRow("slave silent") << false;
}

void TestProfibusTesterWindow::connectionCheck()
{
    QFETCH(bool, slaveAnswers);
    Window w;
    // Room for a slow master start-up on a busy machine before the check looks.
    w.profibusCheckMs = slaveAnswers ? 8000 : 300;
    w.ui.connectionTabPBBoardNmbSpinBox->setValue(0);
    w.ui.connectionTabPBMasterAddrSpinBox->setValue(2);
    w.ui.adrSlavePBSpinBox->setValue(7);
    // The connect bar is given an address that differs from the page's 7. The check after the
    // click then shows that connecting copies 7 onto it.
    w.ui.ConnectBarPBSlaveAddrSpinBox->setValue(3);
    sim->setSlaveAnswering(slaveAnswers);
    // A live slave keeps delivering its inputs.
    QTimer slave;
    connect(&slave, &QTimer::timeout, this,
            [this] { sim->setSlaveInputs(image("10000000000000000000000000000000")); });
    // The simulated slave refreshes its inputs every 50 ms.
    slave.start(50);
    w.ui.connectPBButton->click();
    QCOMPARE(w.ui.ConnectBarPBSlaveAddrSpinBox->value(), 7);
    QVERIFY(w.driver.IsConnected());
    if (slaveAnswers) {
        // A silent slave would leave the box on "Connecting..."; an answering one turns it to
        // "Address OK".
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.adrPBCheckBox->text(), QString("Address OK"), 8000);
        QVERIFY(w.ui.adrPBCheckBox->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(
            w.output().contains("OnTimerCheckPBConnection: connection is OK"), 20000);
        QVERIFY(w.driver.IsConnected());
    } else {
        QCOMPARE(w.ui.adrPBCheckBox->text(), QString("Connecting..."));
        // With profibusCheckMs at 300, the check ends well inside QTRY_VERIFY's default 5 s wait
        // and gives up the link.
        QTRY_VERIFY(w.output().contains("Innerhalb von 15 Sekunden konnte keine "
                                        "Profibusverbindung aufgebaut werden, ABBRUCH."));
        QVERIFY(!w.driver.IsConnected());
        QCOMPARE(w.ui.adrPBCheckBox->text(), QString("Disconnected"));
        QVERIFY(!w.ui.adrPBCheckBox->isChecked());
    }
    // Each test disconnects before its window goes out of scope.
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::inputImageOnBothSubPages()
{
    Window w;
    // The nominal values are 100 for M0 and 2 for M1; they scale the counts in the image.
    w.ui.H0_CS0TEdit->setText("100");
    w.ui.H0_CS1TEdit->setText("2");
    QVERIFY(w.connectProfibus());
    // Bytes 0-1 hold 0x0010 = 16, giving 16 / 65535 * 100 = 0.024414. Bytes 2-3 hold 0xFFF0 =
    // 65520, giving 65520 / 65535 * 2 = 1.999542. Byte 5 = 0xA5 holds the status bits. Bytes 10-13
    // hold 0x12345678 = 305419896, least significant byte first. Byte 14 is 0x63 and byte 15 is
    // 0xC3.
    sim->setSlaveInputs(image("1000F0FF02A5000000007856341263C3"));
    QTRY_COMPARE(w.ui.H1_M0Spin->value(), 16);
    QCOMPARE(w.ui.H0_M0ValueLabel->text(), QString("0.024414"));
    QCOMPARE(w.ui.H1_VMonPosCheck->text(), QString("V Mon pos"));
    QVERIFY(w.ui.H1_VMonPosCheck->isChecked());
    QVERIFY(w.ui.H1_VMonPosCheckPB->isChecked());
    QCOMPARE(w.ui.H1_M1Spin->value(), 65520);
    QCOMPARE(w.ui.H0_M1ValueLabel->text(), QString("1.999542"));
    QCOMPARE(w.ui.H1_CMonPosCheck->text(), QString("C Mon neg"));
    QVERIFY(!w.ui.H1_CMonPosCheck->isChecked());
    QVERIFY(!w.ui.H1_CMonPosCheckPB->isChecked());
    QCOMPARE(w.ui.H1_SerNumberPBEdit->text(), QString("305419896"));
    QCOMPARE(w.ui.H1_SerNumberPBEdit_2->text(), QString("305419896"));
    QCOMPARE(w.ui.H1_ERRSpinBox->value(), 99); // 0x63; the box ends at 99
    QCOMPARE(w.ui.H1_ERRSpinBox_2->value(), 99);
    QCOMPARE(w.ui.H1_SYNCSpinBox_2->value(), 0xC3);
    // The text puts an extra space after the eighth byte and a trailing space after the last.
    QCOMPARE(w.ui.H1_OutputEdit_global->text(),
             QString("10 00 F0 FF 02 A5 00 00  00 00 78 56 34 12 63 C3 "));
    const QList<QPair<QCheckBox *, QCheckBox *>> bits = {
        {w.ui.H1_SELDCheckBox, w.ui.H1_SELDCheckBox_2},
        {w.ui.H1_SELACheckBox, w.ui.H1_SELACheckBox_2},
        {w.ui.H1_CALCheckBox, w.ui.H1_CALCheckBox_2},
        {w.ui.H1_XSTATCheckBox, w.ui.H1_XSTATCheckBox_2},
        {w.ui.H1_3REGCheckBox, w.ui.H1_3REGCheckBox_2},
        {w.ui.H1_ONSTATCheckBox, w.ui.H1_ONSTATCheckBox_2},
        {w.ui.H1_VREGCheckBox, w.ui.H1_VREGCheckBox_2},
        {w.ui.H1_IREGCheckBox, w.ui.H1_IREGCheckBox_2}};
    QString terminal, tester;
    // The string is built from bit 0 upward, so 0xA5 = 1010 0101 reads as "10100101".
    for (const auto &pair : bits) {
        terminal += pair.first->isChecked() ? '1' : '0';
        tester += pair.second->isChecked() ? '1' : '0';
    }
    QCOMPARE(terminal, QString("10100101")); // SEL-D, CAL, ON-STAT, I-REG
    QCOMPARE(tester, terminal);
    w.driver.Disconnect();
}

// One status bit of byte 5 at a time, after an image with all of them set: only that bit's
// boxes on both sub-pages are ticked, so two swapped bits or a box left ticked show.
void TestProfibusTesterWindow::statusBitsEachToTheirOwnBoxes_data()
{
    QTest::addColumn<int>("bit");
    QTest::newRow("none") << -1;
    for (int bit = 0; bit < 8; ++bit)
        QTest::newRow(qPrintable(QString("bit %1").arg(bit))) << bit;
}

void TestProfibusTesterWindow::statusBitsEachToTheirOwnBoxes()
{
    QFETCH(int, bit);
    Window w;
    QVERIFY(w.connectProfibus());
    // The SYNC byte tells when the window has shown an image.
    QByteArray inputs(16, '\0');
    // All status bits are set first, so any box that the second image fails to clear shows up.
    inputs[5] = char(0xFF);
    // The two images carry different SYNC values, 0x11 and 0x22, so each wait knows which image is
    // on screen.
    inputs[15] = char(0x11);
    sim->setSlaveInputs(inputs);
    QTRY_COMPARE(w.ui.H1_SYNCSpinBox_2->value(), 0x11);
    // Row -1 clears every bit. Any other row leaves only its own bit set.
    inputs[5] = char(bit < 0 ? 0 : 1 << bit);
    inputs[15] = char(0x22);
    sim->setSlaveInputs(inputs);
    QTRY_COMPARE(w.ui.H1_SYNCSpinBox_2->value(), 0x22);
    // In the order of the bits, 0 to 7.
    const QList<QPair<QCheckBox *, QCheckBox *>> bits = {
        {w.ui.H1_SELDCheckBox, w.ui.H1_SELDCheckBox_2},
        {w.ui.H1_SELACheckBox, w.ui.H1_SELACheckBox_2},
        {w.ui.H1_CALCheckBox, w.ui.H1_CALCheckBox_2},
        {w.ui.H1_XSTATCheckBox, w.ui.H1_XSTATCheckBox_2},
        {w.ui.H1_3REGCheckBox, w.ui.H1_3REGCheckBox_2},
        {w.ui.H1_ONSTATCheckBox, w.ui.H1_ONSTATCheckBox_2},
        {w.ui.H1_VREGCheckBox, w.ui.H1_VREGCheckBox_2},
        {w.ui.H1_IREGCheckBox, w.ui.H1_IREGCheckBox_2}};
    for (int i = 0; i < bits.size(); ++i) {
        // The box's name goes into the failure message, so a swapped pair can be told apart.
        QVERIFY2(bits[i].first->isChecked() == (i == bit), qPrintable(bits[i].first->objectName()));
        QVERIFY2(bits[i].second->isChecked() == (i == bit),
                 qPrintable(bits[i].second->objectName()));
    }
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::beamPanelFollowsItsBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("beam");
    QTest::newRow("ticked") << true << "60000.000000";
    QTest::newRow("not ticked") << false << "";
}

void TestProfibusTesterWindow::beamPanelFollowsItsBox()
{
    QFETCH(bool, ticked);
    Window w;
    // The panel's box is set before connecting. When it is not ticked, the beam field stays empty.
    w.ui.proPtr_enabledCheckbox->setChecked(ticked);
    QVERIFY(w.connectProfibus());
    sim->setSlaveInputs(image("00F000000000000000000000000000A5"));
    // 0xA5 = 165, the value the panel's sync field must show.
    QTRY_COMPARE(w.ui.H1_SYNCSpinBox->value(), 0xA5);
    QTEST(w.ui.proPtr_UmonBeam->text(), "beam");
    if (ticked) {
        QCOMPARE(w.ui.proPtr_ImonEmission->text(), QString("0.000000"));
        QCOMPARE(w.ui.proPtr_syncByte->text(), QString("165"));
    }
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::oneReceiveRowPerInput()
{
    Window w;
    QVERIFY(w.connectProfibus());
    sim->setSlaveInputs(image("0102030405060708090A0B0C0D0E0F10"));
    QTRY_VERIFY(w.ui.H1_SYNCSpinBox->value() == 0x10);
    // Disconnecting first means that only the three direct calls below add receive rows, and no
    // live image does.
    w.driver.Disconnect();
    const int before = w.rxModel->rowCount();
    for (int i = 0; i < 3; ++i) {
        unsigned char buffer[4097] = {};
        w.ProcessProfibusInput(buffer); // the link keeps its last image after closing
    }
    QCOMPARE(w.rxModel->rowCount(), before + 3);
    const int last = w.rxModel->rowCount() - 1;
    // The last column holds the image as hex text.
    QCOMPARE(w.rxModel->cellText(last, w.rxModel->columnCount() - 1),
             QString("01 02 03 04 05 06 07 08  09 0A 0B 0C 0D 0E 0F 10 "));
    // Column 0 numbers the rows: the newest row carries rowCounter() minus one.
    QCOMPARE(w.rxModel->cellText(last, 0), QString::number(w.rxModel->rowCounter() - 1));
}

void TestProfibusTesterWindow::logLineHoldsImageText()
{
    QTemporaryFile log(QDir::tempPath() + "/profibustester_XXXXXX.log");
    QVERIFY(log.open());
    Window w;
    QVERIFY(w.connectProfibus());
    sim->setSlaveInputs(image("00410042000000000000000000000A0D"));
    QTRY_COMPARE(w.ui.H1_SYNCSpinBox->value(), 0x0D);
    // The link is closed first, then logging is set up by hand on the temporary file.
    w.driver.Disconnect();
    w.logFile.setFileName(log.fileName());
    QVERIFY(w.logFile.open(QIODevice::WriteOnly));
    w.loggingActive = true;
    // Handling this message must write the last image to the log.
    QVERIFY(w.handleWindowMessage(0x801C, 1, 0));
    w.logFile.flush();
    const QString written = QString::fromLatin1(log.readAll());
    // The anchors allow exactly one line: a time prefix, three spaces, the image text and CR LF.
    QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d:\\d\\d\\. \\d\\d:\\d\\d:\\d\\d\\.\\d{3}   "
                                "00 41 00 42 00 00 00 00  00 00 00 00 00 00 0A 0D \r\n$")
                 .match(written)
                 .hasMatch(),
             qPrintable(written));
}

void TestProfibusTesterWindow::sliderSendsItsCountOnce()
{
    Window w;
    QVERIFY(w.connectProfibus());
    w.ui.H0_CS0TEdit->setText("100");
    // The nominal value only spans the slider once it has been applied with "set".
    w.ui.H0_SetCSXTButton->click();
    const int sends = w.sends();
    // 50 of 100 gives count 32767 = 0x7FFF, sent low byte first as "ff 7f", with exactly one send.
    w.ui.H0_S0Slider->setValue(50);
    QCOMPARE(w.sends(), sends + 1);
    QCOMPARE(w.ui.H0_S0Spin->value(), 32767);
    QCOMPARE(w.ui.H0_S0ValueLabel->text(), QString("50.00000000"));
    QTRY_COMPARE(sim->slaveOutputs().left(2).toHex(' '), QByteArray("ff 7f"));
    QCOMPARE(w.ui.H0_InputEdit->text(), QString("FF 7F 00 00 00 00 00 00  00 00 00 00 00 00 00 00 "));
    QCOMPARE(w.ui.H0_InputEdit_global->text(), w.ui.H0_InputEdit->text());
    // The 10 button gives 6553 and a second send.
    w.ui.H0_S0_10_Button->click();
    QCOMPARE(w.ui.H0_S0Spin->value(), 6553);
    QCOMPARE(w.sends(), sends + 2);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::negativeSliderGivesMagnitudeAndSign()
{
    Window w;
    QVERIFY(w.connectProfibus());
    w.ui.H0_CS0TEdit->setText("100");
    // Ticking this box makes the range bipolar: the minus buttons show and the dial reaches -100.
    w.ui.H0_S0unipolarCheckBox->setChecked(true);
    QVERIFY(!w.ui.H0_S0_m50_Button->isHidden());
    const int sends = w.sends();
    // -50 is sent as magnitude 32767 with the sign in byte 4: "ff 7f 00 00 01".
    w.ui.H0_S0_m50_Button->click();
    QCOMPARE(w.ui.H0_S0Spin->value(), 32767);
    QVERIFY(w.ui.H0_S0VorzeichenCheck->isChecked());
    QCOMPARE(w.ui.H0_S0Slider->value(), -50.0);
    QCOMPARE(w.sends(), sends + 1);
    QTRY_COMPARE(sim->slaveOutputs().left(5).toHex(' '), QByteArray("ff 7f 00 00 01"));
    QCOMPARE(w.ui.H1_M0Dial->lowerBound(), -100.0);
    w.ui.H0_S0_50_Button->click();
    QVERIFY(!w.ui.H0_S0VorzeichenCheck->isChecked());
    // A range switch changes no set value and sends nothing.
    w.ui.H0_S0_m10_Button->click();
    const int beforeSwitch = w.sends();
    // The count stays at 6553, the magnitude from the -10 click, and the box's text names the
    // other mode.
    w.ui.H0_S0unipolarCheckBox->setChecked(false);
    QCOMPARE(w.sends(), beforeSwitch);
    QCOMPARE(w.ui.H0_S0Spin->value(), 6553);
    QCOMPARE(w.ui.H1_M0Dial->lowerBound(), 0.0);
    QVERIFY(w.ui.H0_S0_m50_Button->isHidden());
    QCOMPARE(w.ui.H0_S0unipolarCheckBox->text(), QString("             unipolar"));
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::pageSwitchShowsSignedCount()
{
    Window w;
    w.ui.H0_CS0TEdit->setText("100");
    w.ui.H0_S0unipolarCheckBox->setChecked(true);
    // When ticked, the box's text names "bipolar".
    QCOMPARE(w.ui.H0_S0unipolarCheckBox->text(), QString("              bipolar"));
    w.ui.PBTabWidget->setCurrentIndex(0);
    w.ui.H0_S0Spin->setValue(65535);
    w.ui.H0_S0VorzeichenCheck->setChecked(true);
    // A count of 65535 with the sign set, at nominal 100, shows as -100 on the tester page.
    w.ui.PBTabWidget->setCurrentIndex(1);
    QCOMPARE(w.ui.H0_S0Slider->value(), -100.0);
    QCOMPARE(w.ui.H0_S0Spin->value(), 65535);
    QVERIFY(w.ui.H0_S0VorzeichenCheck->isChecked());
}

void TestProfibusTesterWindow::rampButtonSendsModeOnce()
{
    Window w;
    QVERIFY(w.connectProfibus());
    const int sends = w.sends();
    // A ramp button sets the mode box to its number, lights itself green and sends once.
    w.ui.URamp3Button->click();
    QCOMPARE(w.ui.H0_S0BSpinBox->value(), 3);
    QCOMPARE(w.sends(), sends + 1);
    QCOMPARE(w.ui.URamp3Button->styleSheet(), QString("background-color: rgb(158, 234, 116);"));
    for (QPushButton *other :
         {w.ui.URamp0Button, w.ui.URamp1Button, w.ui.URamp2Button, w.ui.URamp4Button})
        QCOMPARE(other->styleSheet(), QString("background-color: rgb(226, 255, 232);"));
    // Byte 5 carries the ramp mode.
    QTRY_COMPARE(outputByte(*sim, 5), 0x03);
    // Clicking the button that is already lit sends nothing.
    w.ui.URamp3Button->click();
    QCOMPARE(w.sends(), sends + 1);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::rampModeOnTerminalPageLightsButton()
{
    Window w;
    // Setting the mode on the terminal page lights the matching button even without a link.
    w.ui.H0_S1BSpinBox->setValue(2);
    QCOMPARE(w.ui.IRamp2Button->styleSheet(), QString("background-color: rgb(158, 234, 116);"));
    QCOMPARE(w.ui.IRamp0Button->styleSheet(), QString("background-color: rgb(226, 255, 232);"));
    w.ui.H0_S1BSpinBox->setValue(0);
    QCOMPARE(w.ui.IRamp0Button->styleSheet(), QString("background-color: rgb(158, 234, 116);"));
}

void TestProfibusTesterWindow::rampFactor()
{
    Window w;
    w.ui.H0_CS0TEdit->setText("100");
    w.ui.H0_SetCSXTButton->click();
    // 6553 / 65535 * 100 = 9.9992, which shows as "10.00" with two decimals.
    w.ui.PBRampUSpinBox->setValue(6553);
    QCOMPARE(w.ui.PB_Faktor1Edit->text(), QString("10.00"));
    QCOMPARE(w.ui.H0_S0RSpinBox->value(), 6553);
    // The ramp boxes follow each other in both directions.
    w.ui.H0_S0RSpinBox->setValue(100);
    QCOMPARE(w.ui.PBRampUSpinBox->value(), 100);
}

void TestProfibusTesterWindow::testerSwitchesReachImageOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text"); // the tester box's text once ticked; empty: unchanged
    QTest::newRow("BON") << "H0_BONCheckBox_2" << "H0_BONCheckBox" << 7 << 0x01 << "";
    QTest::newRow("CASM3") << "H0_CASM3CheckBox_2" << "H0_CASM3CheckBox" << 4 << 0x80
                           << "PROFIBUS TIMEOUT 500ms";
    QTest::newRow("BX") << "H0_BXCheckBox_2" << "H0_BXCheckBox" << 7 << 0x02
                        << "Polarity NEGATIV (X-CMD, >BX)";
    QTest::newRow("X0 latched") << "H0_B0CheckBox_2" << "H0_B0CheckBox" << 7 << 0x04 << "";
    QTest::newRow("BON on the terminal page") << "H0_BONCheckBox" << "H0_BONCheckBox_2" << 7
                                              << 0x01 << "";
    QTest::newRow("X2 on the terminal page") << "H0_B2CheckBox" << "H0_B2CheckBox_2" << 7
                                             << 0x10 << "";
}

void TestProfibusTesterWindow::testerSwitchesReachImageOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, twin);
    QFETCH(int, byte);
    QFETCH(int, mask);
    QFETCH(QString, text);
    Window w;
    QVERIFY(w.connectProfibus());
    auto *clicked = w.findChild<QCheckBox *>(box);
    auto *mirrored = w.findChild<QCheckBox *>(twin);
    QVERIFY(clicked && mirrored);
    const int sends = w.sends();
    // One click ticks the twin box too, yet it adds only one send.
    clicked->click();
    QVERIFY(mirrored->isChecked());
    QCOMPARE(w.sends(), sends + 1);
    QTRY_COMPARE(outputByte(*sim, byte) & mask, mask);
    if (!text.isEmpty())
        QCOMPARE(clicked->text(), text);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::pulseModeClearsOutputAgain()
{
    Window w;
    // The pulse length is shortened to 300 ms; the box's text still names its own fixed duration.
    w.profibusPulseMs = 300;
    QVERIFY(w.connectProfibus());
    w.ui.XSwitchPBCheckBox->setChecked(true);
    QCOMPARE(w.ui.XSwitchPBCheckBox->text(), QString("X0-X1 Taster, ca. 1000 ms"));
    const int sends = w.sends();
    w.ui.H0_B1CheckBox_2->click();
    QVERIFY(w.ui.H0_B1CheckBox->isChecked());
    QCOMPARE(w.sends(), sends + 1);
    // While the pulse lasts, byte 7 carries 0x08 for this switch.
    QTRY_COMPARE(outputByte(*sim, 7), 0x08);
    // When the pulse ends, both boxes clear and a second send takes the bit back out of the image.
    QTRY_VERIFY(!w.ui.H0_B1CheckBox_2->isChecked());
    QVERIFY(!w.ui.H0_B1CheckBox->isChecked());
    QCOMPARE(w.sends(), sends + 2);
    QTRY_COMPARE(outputByte(*sim, 7), 0x00);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::spinBoxSendsOnReturnNotOnFocusLoss()
{
    Window w;
    QVERIFY(w.connectProfibus());
    QSpinBox *sync = w.ui.H0_SYNCSpinBox;
    const int sends = w.sends();
    sync->selectAll();
    // Typed text alone sends nothing.
    QTest::keyClicks(sync, "A5");
    QCOMPARE(w.sends(), sends);
    // Losing focus neither sends nor keeps the typed value: the box stays at 0.
    focusOut(sync);
    QCOMPARE(w.sends(), sends);
    QCOMPARE(sync->value(), 0);
    sync->selectAll();
    QTest::keyClicks(sync, "A5");
    // Return commits 0xA5, mirrors it to the twin box and sends once.
    QTest::keyClick(sync, Qt::Key_Return);
    QCOMPARE(sync->value(), 0xA5);
    QCOMPARE(w.ui.H0_SYNCSpinBox_2->value(), 0xA5);
    QCOMPARE(w.sends(), sends + 1);
    // A step with the arrow key sends at once, and 0xA6 reaches byte 15.
    QTest::keyClick(sync, Qt::Key_Up);
    QCOMPARE(w.sends(), sends + 2);
    QTRY_COMPARE(outputByte(*sim, 15), 0xA6);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::settingsKeepTypeValuesAndMonitorNotation()
{
    // A home of its own: the settings file starts absent whatever ran before.
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // The guard restores HOME even when a failed QCOMPARE returns early.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
    {
        // The first window is destroyed before the second one reads what it wrote.
        Window w;
        w.ReadSettings();
        // With no settings file, the defaults are "0", 5 decimals and non-fixed notation.
        QCOMPARE(w.ui.H0_CS0TEdit->text(), QString("0"));
        QCOMPARE(w.ui.htM1LcdNumber->decimals, 5);
        QVERIFY(!w.ui.htM1LcdNumber->fixedNotation);
        w.ui.H0_CS0TEdit->setText("650");
        w.ui.H0_CS1TEdit->setText("0.2");
        w.ui.htM1LcdNumber->fixedNotation = true;
        w.ui.htM1LcdNumber->decimals = 3;
        w.WriteSettings();
    }
    Window w;
    w.ReadSettings();
    QCOMPARE(w.ui.H0_CS0TEdit->text(), QString("650"));
    QCOMPARE(w.ui.H0_CS1TEdit->text(), QString("0.2"));
    QVERIFY(w.ui.htM1LcdNumber->fixedNotation);
    QCOMPARE(w.ui.htM1LcdNumber->decimals, 3);
    // Only htM1 was changed, so htM0 keeps its default: the notation is stored per display.
    QVERIFY(!w.ui.htM0LcdNumber->fixedNotation);
}

// Sets the tester's connect up as the user does and clicks Connect.
static void connectWithTester(Window &w, int board = 0)
{
    // Board and master are set on both the connection tab and the connect bar.
    w.ui.connectionTabPBBoardNmbSpinBox->setValue(board);
    w.ui.connectionTabPBMasterAddrSpinBox->setValue(2);
    w.ui.ConnectBarPBBoardNmbSpinBox->setValue(board);
    w.ui.ConnectBarPBMasterAddrSpinBox->setValue(2);
    w.ui.adrSlavePBSpinBox->setValue(7);
    w.ui.connectPBButton->click();
}

void TestProfibusTesterWindow::subPageSwitchSendsNothing_data()
{
    QTest::addColumn<QString>("applied");   // the nominal value set with "set"; empty: none
    QTest::addColumn<QString>("typed");     // then typed into the nominal edit, not set
    QTest::addColumn<double>("slider");     // then the slider moved to
    QTest::addColumn<int>("terminalCount"); // then typed on the PB Terminal page; -1: not
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("shown");      // on the Profibus Tester page afterwards
    // 10 of the applied 100 gives 6553. The typed 10 is never applied, so it must not rescale the
    // count.
    QTest::newRow("nominal typed, not set") << "100" << "10" << 10.0 << -1 << 6553 << 10.0;
    // With no nominal ever applied, the slider shows 0 while count 30000 stays.
    QTest::newRow("nominal restored, never set") << "" << "100" << 0.0 << 30000 << 30000 << 0.0;
}

// A switch between the PB Terminal and Profibus Tester pages shows, it sends nothing and
// changes no count; the only nominal value is the applied one.
void TestProfibusTesterWindow::subPageSwitchSendsNothing()
{
    QFETCH(QString, applied);
    QFETCH(double, slider);
    QFETCH(int, terminalCount);
    QFETCH(int, count);
    Window w;
    QVERIFY(w.connectProfibus());
    w.ui.PBTabWidget->setCurrentIndex(1);
    if (!applied.isEmpty()) {
        w.ui.H0_CS0TEdit->setText(applied);
        w.ui.H0_SetCSXTButton->click();
    }
    // A slider value of 0 means the slider is not moved.
    if (slider != 0)
        w.ui.H0_S0Slider->setValue(slider);
    QFETCH(QString, typed);
    w.ui.H0_CS0TEdit->setText(typed);
    if (terminalCount >= 0) {
        w.ui.PBTabWidget->setCurrentIndex(0);
        w.ui.H0_S0Spin->setValue(terminalCount);
        w.ui.PBTabWidget->setCurrentIndex(1);
    }
    const int sends = w.sends();
    // The image text is kept so the page switches can be shown to leave it unchanged.
    const QByteArray image = w.ui.H0_InputEdit->text().toLatin1();
    for (int page : {0, 1, 0, 1, 0})
        w.ui.PBTabWidget->setCurrentIndex(page);
    QCOMPARE(w.sends(), sends);
    QCOMPARE(w.ui.H0_S0Spin->value(), count);
    QCOMPARE(w.ui.H0_InputEdit->text().toLatin1(), image);
    w.ui.PBTabWidget->setCurrentIndex(1);
    QFETCH(double, shown);
    // The slider is compared within 0.01 because it holds a scaled double.
    QVERIFY(qAbs(w.ui.H0_S0Slider->value() - shown) < 0.01);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::sliderConvertsWithTheAppliedNominal()
{
    Window w;
    QVERIFY(w.connectProfibus());
    w.ui.H0_CS0TEdit->setText("100");
    w.ui.H0_SetCSXTButton->click();
    w.ui.H0_CS0TEdit->setText("10"); // not set: the slider still spans 0 to 100
    w.ui.H0_S0Slider->setValue(20);
    // 20 of the applied 100 gives 65535 * 0.2 = 13107 = 0x3333. Against the typed 10, the count
    // would have been held at 65535.
    QCOMPARE(w.ui.H0_S0Spin->value(), 13107);
    QTRY_COMPARE(sim->slaveOutputs().left(2).toHex(' '), QByteArray("33 33"));
    w.driver.Disconnect();
}

// After a link loss the unit stays off: a new link of the tester starts from an image with
// the unit off and set values 0, whatever the last link carried, until the user sends.
void TestProfibusTesterWindow::reconnectStartsFromSafeImage()
{
    Window w;
    // A long check period keeps the connection check from acting within this test.
    w.profibusCheckMs = 60000;
    connectWithTester(w);
    QVERIFY(w.driver.IsConnected());
    w.ui.H0_CS0TEdit->setText("100");
    w.ui.H0_SetCSXTButton->click();
    w.ui.H0_S0_50_Button->click();
    w.ui.H0_BONCheckBox_2->click();
    QTRY_COMPARE(outputByte(*sim, 7) & 0x01, 0x01);
    // The 50 button gives 0x7FFF, whose high byte is byte 1.
    QCOMPARE(outputByte(*sim, 1), 0x7F);
    w.ui.disconnectPBButton->click();
    QVERIFY(!w.driver.IsConnected());
    const int sends = w.sends();
    connectWithTester(w);
    QVERIFY(w.driver.IsConnected());
    // All 16 output bytes are zero, and the reconnect itself adds no send row.
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '), QByteArray(16, '\0').toHex(' '));
    QCOMPARE(w.sends(), sends);
    w.ui.PBSendButton->click(); // the user's send: the image of the page goes out
    QTRY_COMPARE(outputByte(*sim, 7) & 0x01, 0x01);
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::connectionCheckJudgesOnlyItsOwnLink_data()
{
    QTest::addColumn<bool>("disconnectFirst");
    QTest::newRow("tester disconnected, then LAN opened") << true;
    QTest::newRow("LAN opened in place of the tester's link") << false;
}

// The check after a tester connect looks at the tester's link only: a LAN link opened
// before it runs stays open.
void TestProfibusTesterWindow::connectionCheckJudgesOnlyItsOwnLink()
{
    QFETCH(bool, disconnectFirst);
    SimulatedDevice device;
    // A local TCP server in front of the simulated device gives the LAN link something to connect
    // to.
    SimulatorTcpServer server(device);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    Window w;
    w.profibusCheckMs = 300;
    // The slave is silent, so a check of the tester's link would end in the abort message.
    sim->setSlaveAnswering(false);
    connectWithTester(w);
    QVERIFY(w.driver.IsConnected());
    if (disconnectFirst)
        w.ui.disconnectPBButton->click();
    w.driver.SetWindowHandle(&w);
    QVERIFY(w.driver.ConnectLAN("127.0.0.1", "", server.port(), 0));
    // Three check periods pass, so a check that is still pending would have run by now.
    QTest::qWait(3 * w.profibusCheckMs);
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.driver.GetInterfaceKind(), int(CInterface::LAN));
    QVERIFY(!w.output().contains("ABBRUCH"));
    w.driver.Disconnect();
}

void TestProfibusTesterWindow::missingBoardIsReportedAtOnce()
{
    QTemporaryDir noDevices;
    platform::ProfibusDeviceFiles deviceFiles(noDevices.path());
    // An empty directory of device files makes board 3 unfindable.
    platform::setProfibusMaster(&deviceFiles);
    Window w;
    w.profibusCheckMs = 300;
    connectWithTester(w, 3);
    QVERIFY(!w.driver.IsConnected());
    QVERIFY2(w.output().contains("No PROFIBUS board was found (board 3)"), qPrintable(w.output()));
    QVERIFY(w.statusBar()->currentMessage().contains("No PROFIBUS board was found"));
    QCOMPARE(w.ui.adrPBCheckBox->text(), QString("Disconnected"));
    // No check is left running for a link that never opened.
    QVERIFY(!w.profibusCheckTimer.isActive());
    QTest::qWait(3 * w.profibusCheckMs);
    QVERIFY(!w.output().contains("ABBRUCH"));
    // deviceFiles goes out of scope at the end of this function, so the platform is pointed back
    // at sim first.
    platform::setProfibusMaster(sim.get());
}

// QTEST_MAIN, since the window needs a full QApplication for its widgets.
QTEST_MAIN(TestProfibusTesterWindow)
#include "tst_profibustesterwindow.moc"
