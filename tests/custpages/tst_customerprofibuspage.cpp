// The customer window's Profibus page against the simulated PROFIBUS master and slave: the
// output image the slave receives, fitted counts, and the input image on the page.
#include "customer/zol_kundenterminal_qt.h"

#include "link/cprofibusmfc.h"
#include "linksim/fastprofibusintervals.h"
#include "linksim/simprofibusmaster.h"
#include "support/scripteddialogs.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Exposes the window's protected members to the tests and adds a direct way to open the link.
class Window : public Zol_Kundenterminal_QT
{
public:
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    // The first three arguments are the same 0, 2 and 7 that the connection-page test enters into
    // its board, master and slave spin boxes.
    bool connectProfibus()
    {
        // Set before ConnectProfibus so the driver reports to this window from the start.
        driver.SetWindowHandle(this);
        if (!driver.ConnectProfibus(0, 2, 7, 6))
            return false;
        toggleTabVisibility(true); // as the connect step does for a PROFIBUS link
        return true;
    }
    using Zol_Kundenterminal_QT::connectInProgress;
    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::form;
};

// The page's fields, kept as text so rows can leave a type value empty; every flag and combo index
// starts off or at 0.
struct PageInput
{
    QString type0, s0, rate0, type1, s1, rate1;
    int behaviour0 = 0, behaviour1 = 0;
    bool timeout500 = false, unitOn = false, xcmd = false, x0 = false, x1 = false, x2 = false;
};

// Each field is written, so nothing from an earlier row survives; exactly one timeout radio button
// ends up checked.
void fill(Window &w, const PageInput &in)
{
    w.form.profibusSettingsTypeValue0Edit->setText(in.type0);
    w.form.profibusSetS0Edit->setText(in.s0);
    w.form.profibusRampRate0Edit->setText(in.rate0);
    w.form.profibusSettingsTypeValue1Edit->setText(in.type1);
    w.form.profibusSetS1Edit->setText(in.s1);
    w.form.profibusRampRate1Edit->setText(in.rate1);
    w.form.profibusRampBehavior0ComboBox->setCurrentIndex(in.behaviour0);
    w.form.profibusRampBehavior1ComboBox->setCurrentIndex(in.behaviour1);
    (in.timeout500 ? w.form.profibusSettingsTimeout500msRadioButton
                   : w.form.profibusSettingsTimeout5SRadioButton)->setChecked(true);
    w.form.profibusOutputUnitOnCheckBox->setChecked(in.unitOn);
    w.form.profibusOutputXCMDCheckBox->setChecked(in.xcmd);
    w.form.profibusOutputX0CheckBox->setChecked(in.x0);
    w.form.profibusOutputX1CheckBox->setChecked(in.x1);
    w.form.profibusOutputX2CheckBox->setChecked(in.x2);
}

// Starts from type values 1000 and 2, so each row only states what it changes; the lambda runs
// after those defaults and may override them.
PageInput page(std::function<void(PageInput &)> change)
{
    PageInput in;
    in.type0 = "1000";
    in.type1 = "2";
    change(in);
    return in;
}

} // namespace

// Needed so PageInput can be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PageInput)

class TestCustomerProfibusPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sendPutsThePageIntoTheOutputImage_data();
    void sendPutsThePageIntoTheOutputImage();
    void sendWithoutLinkSendsNothing();
    void sendWhileConnectingSendsNothing();
    void inputImageIsShown_data();
    void inputImageIsShown();
    void pagesFollowTheLinkOpenedOnTheConnectionPage();

private:
    QTemporaryDir folder{QDir::tempPath() + "/custpages_XXXXXX"};
    // Made anew for each test function by init and freed in cleanup.
    std::unique_ptr<SimProfibusMaster> sim;
};

void TestCustomerProfibusPage::initTestCase()
{
    // Set before any link is opened, so exchange cycles are short enough for the QTRY waits.
    CProfibusMFC::SetIntervals(fastProfibusIntervals());
    QVERIFY(QDir::setCurrent(folder.path())); // where the link may write its log
}

void TestCustomerProfibusPage::init()
{
    ScriptedDialogs::install();
    sim = std::make_unique<SimProfibusMaster>(0);
    platform::setProfibusMaster(sim.get());
}

void TestCustomerProfibusPage::cleanup()
{
    // Unregistered before the simulator is destroyed, so the platform never points at a freed
    // master.
    platform::setProfibusMaster(nullptr);
    sim.reset();
}

void TestCustomerProfibusPage::sendPutsThePageIntoTheOutputImage_data()
{
    QTest::addColumn<PageInput>("input");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("message"); // the pane's last line after Send; empty: none

    QTest::newRow("S0 half of 1000 rounds up")
        << page([](auto &in) { in.s0 = "500"; }) << QByteArray::fromHex("00800000000000000000000000000000")
        << "";
    QTest::newRow("negative S0") << page([](auto &in) { in.s0 = "-250"; })
                                 << QByteArray::fromHex("00400000010000000000000000000000") << "";
    QTest::newRow("S1 and ramp rates")
        << page([](auto &in) { in.s1 = "-1"; in.rate0 = "1000"; in.rate1 = "0.5"; })
        << QByteArray::fromHex("0000008002000000FFFF004000000000") << "";
    QTest::newRow("behaviours 3 and 1, 500 ms")
        << page([](auto &in) { in.behaviour0 = 2; in.behaviour1 = 0; in.timeout500 = true; })
        << QByteArray::fromHex("00000000800200000000000000000000") << "";
    QTest::newRow("unit on and X2") << page([](auto &in) { in.unitOn = true; in.x2 = true; })
                                    << QByteArray::fromHex("00000000000000110000000000000000") << "";
    QTest::newRow("X-CMD, X0, X1") << page([](auto &in) { in.xcmd = in.x0 = in.x1 = true; })
                                   << QByteArray::fromHex("000000000000000E0000000000000000") << "";
    // Even with S1, ramp rate and behaviour set, channel 1 goes out as all zero bytes when its
    // type value is empty.
    QTest::newRow("empty type value 1 sends 0 for channel 1")
        << page([](auto &in) { in.type1 = ""; in.s1 = "-5"; in.rate1 = "3"; in.behaviour1 = 3; })
        << QByteArray::fromHex("00000000000000000000000000000000") << "";
    // The value is clamped to the largest count and a message is written, rather than the count
    // wrapping round.
    QTest::newRow("S0 above the type value goes out as full scale, not wrapped")
        << page([](auto &in) { in.s0 = "1068.13"; }) // 70000 counts
        << QByteArray::fromHex("FFFF0000000000000000000000000000")
        << "S0 does not fit its type value: 65535 counts are sent instead of 70000.";
    // Clamped at the other end: a negative count becomes 0, with a message naming the count that
    // did not fit.
    QTest::newRow("negative ramp rate goes out as 0")
        << page([](auto &in) { in.rate0 = "-10"; })
        << QByteArray::fromHex("00000000000000000000000000000000")
        << "Ramp Rate 0 does not fit its type value: 0 counts are sent instead of -655.";
}

void TestCustomerProfibusPage::sendPutsThePageIntoTheOutputImage()
{
    QFETCH(PageInput, input);
    QFETCH(QByteArray, image);
    QFETCH(QString, message);
    Window w(folder.path());
    QVERIFY(w.connectProfibus());
    fill(w, input);
    // Cleared so the comparison below sees only what Send wrote; an empty expected message means
    // Send wrote nothing.
    w.form.dbgEdit->clear();
    w.form.profibusSendButton->click();
    // QTRY because the slave only sees new outputs after a later exchange cycle; toHex(' ') makes
    // a mismatch print readable bytes.
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '), image.toHex(' '));
    QCOMPARE(w.form.dbgEdit->toPlainText(), message);
    // The link is closed while the window still exists.
    w.driver.Disconnect();
}

void TestCustomerProfibusPage::sendWithoutLinkSendsNothing()
{
    Window w(folder.path());
    fill(w, page([](auto &in) { in.s0 = "500"; }));
    w.form.dbgEdit->clear();
    QVERIFY(!w.form.profibusWidget->isEnabled()); // the page is only there over PROFIBUS
    // Called directly because the page is disabled, so a click on its button would do nothing; the
    // simulator still exists but receives no bytes.
    w.TransmitMsgProfibus();
    QCOMPARE(w.form.dbgEdit->toPlainText(), QString("No active connection found."));
    QCOMPARE(sim->slaveOutputs(), QByteArray());
}

// The link belongs to the connect step until it has finished: the image stays as it was.
void TestCustomerProfibusPage::sendWhileConnectingSendsNothing()
{
    const QByteArray image = QByteArray::fromHex("00800000000000000000000000000000");
    Window w(folder.path());
    QVERIFY(w.connectProfibus());
    fill(w, page([](auto &in) { in.s0 = "500"; }));
    w.form.dbgEdit->clear();
    // The flag is raised only around this call; the send is refused without any message in the
    // pane.
    w.connectInProgress = true;
    w.TransmitMsgProfibus();
    w.connectInProgress = false;
    QTest::qWait(100); // many exchange cycles
    // After many cycles the slave still does not hold the page's image, so the refused send was
    // not merely delayed.
    QVERIFY(sim->slaveOutputs() != image);
    QCOMPARE(w.form.dbgEdit->toPlainText(), QString());
    // With the flag cleared, the same call now reaches the slave.
    w.TransmitMsgProfibus();
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '), image.toHex(' '));
    w.driver.Disconnect();
}

void TestCustomerProfibusPage::inputImageIsShown_data()
{
    QTest::addColumn<QString>("type0");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<double>("m0");
    QTest::addColumn<double>("m1");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lampsOn"); // the texts of the lit lamps, by bit of byte 5

    QTest::newRow("full scale") << "1000" << QByteArray::fromHex("FFFF0080000000000000000000000000")
                                << 1000.0 << 1.0 << "0" << "0" << "";
    QTest::newRow("negative monitors") << "1000" << QByteArray::fromHex("FFFFFFFF030000000000000000000000")
                                       << -1000.0 << -2.0 << "0" << "0" << "";
    QTest::newRow("serial number and error")
        << "1000" << QByteArray::fromHex("0000000000000000000039300000FF00") << 0.0 << 0.0 << "12345"
        << "255" << "";
    QTest::newRow("lamps") << "1000" << QByteArray::fromHex("0000000000A500000000000000000000")
                           << 0.0 << 0.0 << "0" << "0" << "Digital Control,CALI,ON-STAT,I-REG";
    // Even with full-scale bytes, M0 shows 0 when type value 0 is empty.
    QTest::newRow("empty type value shows 0") << "" << QByteArray::fromHex("FFFF0000000000000000000000000000")
                                              << 0.0 << 0.0 << "0" << "0" << "";
}

void TestCustomerProfibusPage::inputImageIsShown()
{
    QFETCH(QString, type0);
    QFETCH(QByteArray, input);
    QFETCH(double, m0);
    QFETCH(double, m1);
    QFETCH(QString, lampsOn);
    Window w(folder.path());
    // Set before connecting, so they are already in place when the first input report arrives.
    w.form.profibusSettingsTypeValue0Edit->setText(type0);
    w.form.profibusSettingsTypeValue1Edit->setText("2");
    QVERIFY(w.connectProfibus());
    sim->setSlaveInputs(input);
    // Every input report writes the serial number: its first arrival shows the whole image.
    QTRY_VERIFY(!w.form.profibusOutputSerialNumberEdit->text().isEmpty());
    QCOMPARE(w.form.profibusOutputM0LcdNumber->value(), m0);
    QCOMPARE(w.form.profibusOutputM1LcdNumber->value(), m1);
    QTEST(w.form.profibusOutputSerialNumberEdit->text(), "serial");
    QTEST(w.form.profibusOutputErrorEdit->text(), "error");
    QStringList lit;
    // The lamps are listed in the same bit order as the lampsOn column, so the joined texts of the
    // lit ones can be compared as one string.
    for (QCheckBox *lamp :
         {w.form.profibusOutputDigitalControlCheckBox, w.form.profibusOutputAnalogControlCheckBox,
          w.form.profibusOutputCalibrationModeCheckBox, w.form.profibusOutputXStatCheckBox,
          w.form.profibusOutput3RegCheckBox, w.form.profibusOutputOnStatCheckBox,
          w.form.profibusOutputVRegCheckBox, w.form.profibusOutputIRegCheckBox})
        if (lamp->isChecked())
            lit << lamp->text();
    QCOMPARE(lit.join(','), lampsOn);
    w.driver.Disconnect();
}

// Connect and Disconnect on the connection page: the Profibus page stands in for Control and
// Timed exactly while the PROFIBUS link is open. The connect sends nothing: the new link
// keeps the unit off with set values 0 until the user sends the page's image.
void TestCustomerProfibusPage::pagesFollowTheLinkOpenedOnTheConnectionPage()
{
    Window w(folder.path());
    w.form.profibusSettingsTypeValue0Edit->setText("1000");
    w.form.profibusSetS0Edit->setText("500");
    w.form.profibusButton->click();
    w.form.PBBoardNmbSpinBox->setValue(0);
    w.form.PBMasterAddrSpinBox->setValue(2);
    w.form.PBSlaveAddrSpinBox->setValue(7);
    // One character per tab index 1, 2 and 4: '+' only when that tab is both visible and enabled.
    const auto pagesShown = [&w] {
        QString shown;
        for (int page : {1, 2, 4})
            shown += w.form.tabWidget->isTabVisible(page) && w.form.tabWidget->isTabEnabled(page)
                         ? '+'
                         : '-';
        return shown;
    };
    // Before any link is open, tabs 1 and 2 are usable and the Profibus tab is not.
    QCOMPARE(pagesShown(), QString("++-"));

    w.form.connectButton->click();
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(pagesShown(), QString("--+"));
    // S0 was typed before connecting, yet the slave holds all zeros until Send is pressed.
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '), QByteArray(16, '\0').toHex(' '));
    w.form.profibusSendButton->click();
    // This is the same image as the first send row: S0 500 of type value 1000.
    QTRY_COMPARE(sim->slaveOutputs().toHex(' '),
                 QByteArray::fromHex("00800000000000000000000000000000").toHex(' '));

    w.form.disconnectButton->click();
    QVERIFY(!w.driver.IsConnected());
    // Disconnecting puts the tabs back as they were before the link was opened.
    QCOMPARE(pagesShown(), QString("++-"));
}

QTEST_MAIN(TestCustomerProfibusPage)
#include "tst_customerprofibuspage.moc"
