// The customer window's connection page against the device simulator and the simulated
// converter, PROFIBUS board and GPIB bus: connect and disconnect over every link with its
// status texts, failed connects, the wait box, the GPIB arguments, the command sets and the
// button states after a rescan.
#include "customer/zol_kundenterminal_qt.h"

#include "linksim/fakeftdi.h"
#include "linksim/simprofibusmaster.h"
#include "platform/profibusmaster.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "support/simulatortcpserver.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QStringListModel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>
#include <functional>

namespace {

// Exposes protected members of the customer window through using-declarations, so the tests can
// read the driver, models, labels, timer and form directly; it adds no behaviour of its own.
class Window : public Zol_Kundenterminal_QT
{
public:
    // No parent widget. The folder is the per-test temporary directory the window works from, and,
    // as hostPortOutsideThePortRangeIsRefused shows, where it reads config.ini.
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    using Zol_Kundenterminal_QT::classicCommandSet;
    using Zol_Kundenterminal_QT::commandTimer;
    using Zol_Kundenterminal_QT::comPortModel;
    using Zol_Kundenterminal_QT::connectionIconLabel;
    using Zol_Kundenterminal_QT::connectionStatusLabel;
    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::receiveCutter;
    using Zol_Kundenterminal_QT::txModel;
    using Zol_Kundenterminal_QT::form;
};

// A converter whose set-up waits until the test lets it go on: a connect step that lasts as
// long as the test wants.
class GatedFtdi : public FakeFtdi
{
public:
    // Starts with no permits, so the first setBaudRate blocks until the test calls release; each
    // release lets exactly one call through.
    QSemaphore gate;
    platform::FtStatus setBaudRate(platform::FtHandle handle, quint32 rate) override
    {
        // Blocks the thread running the connect step while the GUI thread keeps processing events,
        // which is what lets the probe timer in connectThroughGate fire.
        gate.acquire();
        return FakeFtdi::setBaudRate(handle, rate);
    }
};

// Connects over the gated converter "Supply (FT1)"; whileShown runs every 5 ms while the wait
// box is up and lets the step go on by releasing the gate. Whatever happens, the step is let
// go after 5 s.
void connectThroughGate(Window &w, GatedFtdi &usb,
                        const std::function<void(QProgressDialog *)> &whileShown)
{
    w.form.usbButton->click();
    w.form.UsbPortComboBox->setCurrentText("Supply (FT1)");
    // Counts probe ticks: 1000 ticks of 5 ms make the 5 s after which the gate is released
    // whatever happens, so a callback that never releases cannot hang the test.
    int ticks = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (++ticks == 1000)
            usb.gate.release();
        // The wait box is found as the active modal widget. whileShown is called on every tick
        // while it is visible, so callbacks keep their own state to act only once.
        auto *shown = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (shown && shown->isVisible())
            whileShown(shown);
    });
    probe.start(5);
    // Returns only after the connect step has ended, so callers check the outcome straight away;
    // the probe stops when it goes out of scope here.
    w.form.connectButton->click();
}

// A control of the fake GPIB library the windows load.
template <typename Function>
Function gpibFake(const char *name)
{
    // Opening the library by the same path returns the copy already loaded in the process, so the
    // control acts on the instance the window uses. A null function comes back if the library or
    // symbol is missing.
    void *library = dlopen(GPIB_FAKE_LIBRARY, RTLD_NOW);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// The order matches linkButton's list and the connect pages, so a Link value doubles as a button
// index.
enum Link { Rs232, Usb, Lan, Profibus, Ieee488 };

QRadioButton *linkButton(Window &w, int link)
{
    // Only 0 to 4 are valid indexes into this five-button list.
    return QList<QRadioButton *>{w.form.rs232Button, w.form.usbButton, w.form.lanButton,
                                 w.form.profibusButton, w.form.ieee488Button}[link];
}

// A loopback port on which nobody listens.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port; the server closes when destroyed on
    // return, leaving that port with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class tst_CustomerLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectsOverLan();
    void connectsOverPseudoTerminal();
    void failedConnectShowsItsError();
    void reconnectStopsThePoll();
    void reconnectLeavesThePollButtonsStopped();
    void hostPortOutsideThePortRangeIsRefused_data();
    void hostPortOutsideThePortRangeIsRefused();
    void rescanKeepsButtonsMatchingTheLink();
    void commandSetChoosesTheTerminator_data();
    void commandSetChoosesTheTerminator();
    void everyLinkReportsItsOutcome_data();
    void everyLinkReportsItsOutcome();
    void gpibConnectArguments_data();
    void gpibConnectArguments();
    void waitBoxHoldsTheWindowUntilTheStepEnds();
    void nothingIsSentWhileTheStepRuns();
    void resetRestoresConnectionDefaults_data();
    void resetRestoresConnectionDefaults();
    void shortcutsRunTheCustomerLinkControl();

private:
    // Recreated in init, so each test starts from an empty folder and therefore a fresh
    // config.ini.
    std::unique_ptr<QTemporaryDir> folder;
    SimulatedDevice device;
    // Set by install in every init; its shown list records the dialog texts the window produces,
    // as resetRestoresConnectionDefaults reads.
    ScriptedDialogs *dialogs = nullptr;
};

void tst_CustomerLink::initTestCase()
{
    // Test mode keeps QSettings away from the user's real settings. The names must be set before
    // the first QSettings() so that clear empties this test's store.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_customerlink"));
    QSettings().clear();
    // The full window loads the GPIB library named here when it is first built.
    QSettings().setValue("GpibLibrary", GPIB_FAKE_LIBRARY);
}

void tst_CustomerLink::cleanup()
{
    // The fakes handed to these hooks are locals of the test that just ended, so the hooks are
    // reset to null before anything could reach them dangling.
    platform::setFtdiApi(nullptr);
    platform::setProfibusMaster(nullptr);
}

void tst_CustomerLink::init()
{
    // The XXXXXX part is replaced with random characters, giving a new directory for every test.
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custwin_XXXXXX");
    QVERIFY(folder->isValid());
    dialogs = ScriptedDialogs::install();
}

void tst_CustomerLink::connectsOverLan()
{
    SimulatorTcpServer server(device);
    // The server's error text is shown with the failure if it cannot start.
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));
    w.form.connectButton->click();
    // The connect started by the click has finished by the time click returns.
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  127.0.0.1 (port %1)  </font>").arg(server.port()));
    const QString pane = w.form.dbgEdit->toPlainText();
    QVERIFY2(pane.contains("Host IP: 127.0.0.1"), qPrintable(pane));
    // The pane's last two lines must be "Connected" and then the link line.
    QVERIFY(pane.endsWith("Connected\nConnected to (Ethernet)."));
    QVERIFY(!w.form.connectButton->isEnabled());
    QVERIFY(w.form.disconnectButton->isEnabled());
    // While connected, the connect button, the interface choice and the connection pages are
    // locked, and tab 1 is visible.
    QVERIFY(!w.form.lanButton->isEnabled());
    QVERIFY(!w.form.connectStackedWidget->isEnabled());
    QVERIFY(w.form.tabWidget->isTabVisible(1));

    w.form.disconnectButton->click();
    QVERIFY(!w.driver.IsConnected());
    // This is the text after a deliberate disconnect; a failed connect writes a lower-case "
    // disconnected" instead, and both are compared exactly.
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'>Disconnected</font>  "));
    QVERIFY(w.form.connectButton->isEnabled());
    QVERIFY(w.form.lanButton->isEnabled());
}

// The serial list holds what the system reports; the test puts its pseudo-terminal there.
void tst_CustomerLink::connectsOverPseudoTerminal()
{
    SimulatorPty pty(device);
    QVERIFY2(pty.start(), qPrintable(pty.errorString()));
    Window w(folder->path());
    // The pseudo-terminal's slave path replaces whatever ports the system listed, so index 0 is
    // the simulator.
    w.comPortModel->setStringList({pty.slavePath()});
    w.form.ComPortComboBox->setCurrentIndex(0);
    w.form.rs232Button->click();
    w.form.connectButton->click();
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  connected:  %1 9600-8-1-NONE  </font>").arg(pty.slavePath()));
    QVERIFY(w.form.dbgEdit->toPlainText().endsWith("Connected to: (RS232)."));
    w.Disconnect();
}

// The error shows in the status bar for a while; the page stays usable for the next try.
void tst_CustomerLink::failedConnectShowsItsError()
{
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    // closedPort makes the connect fail with nobody listening.
    w.form.hostPortEdit->setText(QString::number(closedPort()));
    w.form.connectButton->click();
    QVERIFY(!w.driver.IsConnected());
    QCOMPARE(w.form.statusBar->currentMessage(),
             QString("  Connection error (Ethernet):  10061  "));
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'> disconnected</font>  "));
    // An empty red line, then the system's text of the code.
    const QStringList lines = w.form.dbgEdit->toPlainText().split('\n');
    // The pane ends with an empty line, then a line starting with the code and a colon; the lines
    // are joined with | to show them on failure.
    QVERIFY2(lines.last().startsWith("10061: "), qPrintable(lines.join("|")));
    QVERIFY(lines.value(lines.size() - 2).isEmpty());
    QVERIFY(w.form.connectButton->isEnabled());
    QVERIFY(!w.form.disconnectButton->isEnabled());
    QVERIFY(w.form.lanButton->isEnabled());
    // After a failure the controls are unlocked again, unlike after a successful connect.
    QVERIFY(w.form.connectStackedWidget->isEnabled());
}

void tst_CustomerLink::reconnectStopsThePoll()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));
    w.Connect();
    // A poll timer running when Connect is called again must be stopped, and the link must still
    // be open after the second Connect.
    w.commandTimer.start();
    w.Connect();
    QVERIFY(!w.commandTimer.isActive());
    QVERIFY(w.driver.IsConnected());
    w.Disconnect();
}

void tst_CustomerLink::reconnectLeavesThePollButtonsStopped()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));
    w.Connect();
    // Starting communication enables Pause. A second Connect must bring the buttons back to the
    // stopped state: Pause off, Start on.
    w.form.controlDeviceCommunicationStartButton->click();
    QVERIFY(w.form.controlDeviceCommunicationPauseButton->isEnabled());
    w.Connect();
    QVERIFY(w.driver.IsConnected());
    QVERIFY(!w.commandTimer.isActive());
    QVERIFY(!w.form.controlDeviceCommunicationPauseButton->isEnabled());
    QVERIFY(w.form.controlDeviceCommunicationStartButton->isEnabled());
    w.Disconnect();
}

void tst_CustomerLink::hostPortOutsideThePortRangeIsRefused_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("beyond 16 bits") << "99999";
    QTest::newRow("65536") << "65536";
    QTest::newRow("0") << "0";
    QTest::newRow("negative") << "-2101";
    QTest::newRow("no number") << "port";
    QTest::newRow("empty") << "";
}

// "config.ini" fills the port field unchecked; a port that would wrap to another one, or no
// port at all, connects nowhere.
void tst_CustomerLink::hostPortOutsideThePortRangeIsRefused()
{
    QFETCH(QString, port);
    // Where the number would wrap to as a 16-bit port.
    QTcpServer wrapped;
    // toInt gives 0 for "port" and "", so those, "65536" and "0" all wrap to 0. "99999" wraps to
    // 99999 - 65536 = 34463, and "-2101" to 65536 - 2101 = 63435.
    const quint16 wrappedPort = quint16(port.toInt());
    // A listener is placed only on a non-zero wrapped port; if that port is busy, listen fails and
    // the final check is skipped.
    const bool listening = wrappedPort != 0 && wrapped.listen(QHostAddress::LocalHost, wrappedPort);
    QSettings ini(folder->filePath("config.ini"), QSettings::IniFormat);
    ini.setValue("ext_LANIsConnected", true);
    ini.setValue("ext_HostIP", "127.0.0.1");
    ini.setValue("ext_HostPort", port);
    // Written and synced before the window is built, so the window reads these values at
    // construction.
    ini.sync();
    Window w(folder->path());
    // The field holds the raw text from config.ini, unchecked.
    QCOMPARE(w.form.hostPortEdit->text(), port);

    w.form.connectButton->click();

    QVERIFY(!w.driver.IsConnected());
    const QString pane = w.form.dbgEdit->toPlainText();
    QVERIFY2(pane.endsWith(QString("Host port \"%1\" is not valid: enter a number from 1 to 65535.")
                               .arg(port)),
             qPrintable(pane));
    // The refusal comes before any connect attempt, so no connecting line is written.
    QVERIFY(!pane.contains("Connecting to LAN..."));
    QVERIFY(w.form.connectButton->isEnabled());
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'> disconnected</font>  "));
    // No connection reached the wrapped port, so the number was not silently cut to 16 bits;
    // waitForNewConnection(0) checks without waiting.
    if (listening)
        QVERIFY(!wrapped.hasPendingConnections() && !wrapped.waitForNewConnection(0));
}

void tst_CustomerLink::rescanKeepsButtonsMatchingTheLink()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));
    w.Connect();
    // A rescan while connected must not re-enable Connect; after Disconnect, the rescan leaves
    // Connect on and Disconnect off.
    w.RefreshInterfaces();
    QVERIFY(w.driver.IsConnected());
    QVERIFY(!w.form.connectButton->isEnabled());
    QVERIFY(w.form.disconnectButton->isEnabled());
    w.Disconnect();
    w.RefreshInterfaces();
    QVERIFY(w.form.connectButton->isEnabled());
    QVERIFY(!w.form.disconnectButton->isEnabled());
}

void tst_CustomerLink::commandSetChoosesTheTerminator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<bool>("classic");
    // Only the exact text of the first row picks "\r\n" and the newer command set. Any other text,
    // even the same word in lower case, picks "\n" and the classic set.
    QTest::newRow("Ostravel") << "Ostravel" << "\r\n" << false;
    QTest::newRow("Classic") << "Classic" << "\n" << true;
    QTest::newRow("other letter case") << "ostravel" << "\n" << true;
}

void tst_CustomerLink::commandSetChoosesTheTerminator()
{
    QFETCH(QString, text);
    QFETCH(QString, terminator);
    QFETCH(bool, classic);
    Window w(folder->path());
    // saveTerminator sets both the receive cutter's terminator and classicCommandSet from the
    // text.
    w.saveTerminator(text);
    QCOMPARE(QString::fromLatin1(w.receiveCutter.terminator()), terminator);
    QCOMPARE(w.classicCommandSet, classic);
}

void tst_CustomerLink::everyLinkReportsItsOutcome_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("present");
    // Connected: the status label with the peer in %1; failed: the status-bar message with
    // the driver's error in %1.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("line");
    QTest::newRow("RS232") << int(Rs232) << true
                           << "  <font color='Green'>  connected:  %1 9600-8-1-NONE  </font>"
                           << "Connected to: (RS232).";
    QTest::newRow("USB") << int(Usb) << true
                         << "  <font color='Green'>  Connected to:  %1 115200 baud  </font>"
                         << "Connected to (USB).";
    QTest::newRow("Ethernet") << int(Lan) << true
                              << "  <font color='Green'>  Connected to:  127.0.0.1 (port %1)  </font>"
                              << "Connected to (Ethernet).";
    QTest::newRow("Profibus")
        << int(Profibus) << true
        << "  <font color='Green'>  Connected to Profibus Board = %1 (Master = 2, Slave = 7 )  </font>"
        << "Connected to (Profibus).";
    QTest::newRow("IEEE 488") << int(Ieee488) << true
                              << "  <font color='Green'>  Connected to:  GPIB0::%1::96::INSTR </font>"
                              << "Connected to (IEEE488).";
    // Failed rows need no pane line, so line is empty and unused.
    QTest::newRow("RS232 failed") << int(Rs232) << false << "  Connection error (RS232):  %1  " << "";
    QTest::newRow("USB failed") << int(Usb) << false << "  Connection error (USB):  %1  " << "";
    QTest::newRow("Ethernet failed") << int(Lan) << false << "  Connection error (Ethernet):  %1  "
                                     << "";
    QTest::newRow("Profibus failed") << int(Profibus) << false
                                     << "  Connection error (Profibus):  %1  " << "";
    QTest::newRow("IEEE 488 failed") << int(Ieee488) << false
                                     << "  Connection error (IEEE488):  %1  " << "";
}

// Each link against its simulated peer, or with the peer missing: the status bar, the pane
// and the page set tell the outcome.
void tst_CustomerLink::everyLinkReportsItsOutcome()
{
    QFETCH(int, link);
    QFETCH(bool, present);
    QFETCH(QString, status);
    QFETCH(QString, line);
    // Every peer is constructed in every row, but only the one matching the link is started or
    // chosen.
    SimulatorPty pty(device);
    SimulatorTcpServer server(device);
    FakeFtdi usb;
    // Without this converter the USB list has no "Supply (FT1)" entry to open.
    if (present)
        usb.addConverter("Supply", "FT1");
    // The platform hooks and the GPIB fake are set up before the window is built, so anything it
    // reads while being built or rescanning already sees them; the pad value 5 checked below comes
    // from that.
    platform::setFtdiApi(&usb);
    SimProfibusMaster board(2);
    platform::setProfibusMaster(&board);
    gpibFake<void (*)(int)>("zolgpibfake_reset")(5);
    // With the peer missing, the fake's ibdev call is made to fail, so the GPIB open fails.
    if (!present)
        gpibFake<void (*)(const char *)>("zolgpibfake_failCall")("ibdev");
    Window w(folder->path());
    linkButton(w, link)->click();
    QString peer;
    switch (link) {
    case Rs232:
        if (present)
            QVERIFY2(pty.start(), qPrintable(pty.errorString()));
        // The missing RS232 peer is a path in the test folder that is never created.
        peer = present ? pty.slavePath() : folder->filePath("ttyNONE0");
        w.comPortModel->setStringList({peer});
        w.form.ComPortComboBox->setCurrentIndex(0);
        break;
    case Usb:
        peer = "Supply (FT1)";
        w.form.UsbPortComboBox->setCurrentText(peer);
        break;
    case Lan:
        if (present)
            QVERIFY2(server.start(), qPrintable(server.errorString()));
        peer = QString::number(present ? server.port() : closedPort());
        w.form.hostIPEdit->setText("127.0.0.1");
        w.form.hostPortEdit->setText(peer);
        break;
    case Profibus:
        // Board 2 is used when the peer is present and 3 when it is missing; the pane later names
        // board 3.
        peer = present ? "2" : "3";
        w.form.PBBoardNmbSpinBox->setValue(peer.toInt());
        w.form.PBMasterAddrSpinBox->setValue(2);
        w.form.PBSlaveAddrSpinBox->setValue(7);
        break;
    default:
        peer = "5";
        QCOMPARE(w.form.padSpinBox->value(), 5); // taken from the bus by the rescan
        break;
    }

    w.form.connectButton->click();

    // IsConnected must match whether the peer was present.
    QCOMPARE(w.driver.IsConnected(), present);
    const QString pane = w.form.dbgEdit->toPlainText();
    const QStringList lines = pane.split('\n');
    if (present) {
        // status is filled with the peer; for Ethernet, the peer is the server's port.
        QCOMPARE(w.connectionStatusLabel->text(), status.arg(peer));
        QCOMPARE(w.connectionIconLabel->text(), QString("<img src=':/images/images/icon_connect16.png'>"));
        QCOMPARE(lines.value(lines.size() - 2), QString("Connected"));
        QCOMPARE(lines.last(), line);
    } else {
        const int error = w.driver.GetLastError();
        QVERIFY(error != 0);
        QCOMPARE(w.form.statusBar->currentMessage(), status.arg(error));
        QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'> disconnected</font>  "));
        // A missing PROFIBUS board is also said in plain words.
        const bool noBoard = link == Profibus;
        // For PROFIBUS the error line is second to last, because a plain-words line follows it;
        // for the other links it is last. With 10 lines, that is index 8 versus 9.
        const int errorLine = lines.size() - (noBoard ? 2 : 1);
        QVERIFY2(lines.value(errorLine).startsWith(QString::number(error) + ":"), qPrintable(pane));
        QVERIFY(lines.value(errorLine - 1).isEmpty());
        if (noBoard)
            QCOMPARE(lines.last(),
                     QString("No PROFIBUS board was found (board 3): the link is not open."));
        // A failed GPIB open is explained first, and the board goes offline.
        const bool gpib = link == Ieee488;
        QCOMPARE(pane.contains("Error : ConnectToIEEE488"), gpib);
        QCOMPARE(pane.contains("EBUS indicates that no devices were detected"), gpib);
        QCOMPARE(pane.contains("Cleanup: Taking board offline"), gpib);
    }
    // Only an open PROFIBUS link shows its page instead of Control and Timed.
    const bool profibusOpen = present && link == Profibus;
    // Tab 4 shows only for an open PROFIBUS link, which hides tabs 1 and 2; a disconnect brings
    // them back.
    QCOMPARE(w.form.tabWidget->isTabVisible(4), profibusOpen);
    QCOMPARE(w.form.tabWidget->isTabVisible(1), !profibusOpen);
    QCOMPARE(w.form.tabWidget->isTabVisible(2), !profibusOpen);
    if (present) {
        w.form.disconnectButton->click();
        QVERIFY(!w.driver.IsConnected());
        QVERIFY(!w.form.tabWidget->isTabVisible(4));
        QVERIFY(w.form.tabWidget->isTabVisible(1));
    }
}

void tst_CustomerLink::gpibConnectArguments_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sad");
    QTest::addColumn<int>("passed");
    // ALL_SAD passes -1 and NO_SAD passes 0, whatever the spin box says. ENAB_SAD passes the spin
    // box's 110, and with no button checked the spin box's 100 is passed.
    QTest::newRow("ALL_SAD") << "allSAD_Button" << 100 << -1;
    QTest::newRow("NO_SAD") << "noSAD_Button" << 100 << 0;
    QTest::newRow("ENAB_SAD") << "enabSAD_Button" << 110 << 110;
    QTest::newRow("no button") << "" << 100 << 100;
}

// Board 0, the primary address and the secondary address the buttons choose reach the
// device open; the status bar shows the spin box's value whatever was passed.
void tst_CustomerLink::gpibConnectArguments()
{
    QFETCH(QString, button);
    QFETCH(int, sad);
    QFETCH(int, passed);
    gpibFake<void (*)(int)>("zolgpibfake_reset")(7);
    Window w(folder->path());
    w.form.ieee488Button->click();
    w.form.padSpinBox->setValue(7);
    w.form.sadSpinBox->setValue(sad);
    // Auto-exclusivity is lifted per button, so exactly the named one ends up checked, or none for
    // the empty name; an exclusive checked button could not be unchecked otherwise.
    for (QRadioButton *sadButton :
         {w.form.allSAD_Button, w.form.noSAD_Button, w.form.enabSAD_Button}) {
        sadButton->setAutoExclusive(false);
        sadButton->setChecked(sadButton->objectName() == button);
        sadButton->setAutoExclusive(true);
    }

    w.form.connectButton->click();

    // Prefilled with -9 so a slot the fake does not write shows as a mismatch. Slots 0, 1 and 2
    // hold the board, primary address and secondary address passed to the open.
    int args[6] = {-9, -9, -9, -9, -9, -9};
    gpibFake<void (*)(int *)>("zolgpibfake_lastDevice")(args);
    QCOMPARE(args[0], 0);
    QCOMPARE(args[1], 7);
    QCOMPARE(args[2], passed);
    QVERIFY(w.driver.IsConnected());
    // The label shows the spin box value, so for ALL_SAD it reads GPIB0::7::100::INSTR even though
    // -1 was passed.
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  GPIB0::7::%1::INSTR </font>").arg(sad));
    w.Disconnect();
}

// The wait box while the step runs: its look, and Cancel, which cannot stop the step: the
// box stays until the step has ended and only then is the outcome shown.
void tst_CustomerLink::waitBoxHoldsTheWindowUntilTheStepEnds()
{
    GatedFtdi usb;
    usb.addConverter("Supply", "FT1");
    platform::setFtdiApi(&usb);
    Window w(folder->path());

    // Captured on the first tick the box shows. It is used after the step only for the non-null
    // check, since the box belongs to the connect step.
    QProgressDialog *box = nullptr; // only while the connect runs
    const QWidget *parent = nullptr;
    QSize minimum, maximum;
    QString label, cancelText, paneWhileWaiting;
    Qt::WindowFlags flags;
    bool modal = false, barText = true, canceled = false, backAfterCancel = false;
    connectThroughGate(w, usb, [&](QProgressDialog *shown) {
        if (!box) {
            box = shown;
            connect(box, &QProgressDialog::canceled, [&] { canceled = true; });
            parent = box->parentWidget();
            minimum = box->minimumSize();
            maximum = box->maximumSize();
            label = box->labelText();
            flags = box->windowFlags();
            modal = box->isModal();
            const auto *bar = box->findChild<QProgressBar *>();
            // With no bar found, barText stays true so the check below fails; a missing Cancel
            // button leaves cancelText empty.
            barText = !bar || bar->isTextVisible();
            const auto *cancel = box->findChild<QPushButton *>();
            cancelText = cancel ? cancel->text() : QString();
            // Queued, so the click runs after this callback returns, from the box's own event
            // loop, as a user's click would.
            if (cancel)
                QMetaObject::invokeMethod(const_cast<QPushButton *>(cancel), "click",
                                          Qt::QueuedConnection);
        } else if (canceled && !backAfterCancel) {
            // On a tick after Cancel the box is still up. The pane is captured then, and only then
            // is the gate released, ending the step.
            backAfterCancel = true;
            paneWhileWaiting = w.form.dbgEdit->toPlainText();
            usb.gate.release();
        }
    });

    QVERIFY(box);
    QCOMPARE(parent, &w);
    QCOMPARE(minimum, QSize(210, 100));
    QCOMPARE(maximum, QSize(210, 100));
    QCOMPARE(label, QString("Connecting...\nPlease wait."));
    // The box has no close button, is modal, is fixed at 210 by 100, and shows no percentage text
    // on its bar.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(modal);
    QVERIFY(!barText);
    QCOMPARE(cancelText, QString("Cancel"));
    QVERIFY(backAfterCancel);
    // After Cancel, while the box was still up, the pane had no Connected line, yet the step still
    // connected: Cancel did not stop it.
    QVERIFY2(!paneWhileWaiting.contains("Connected"), qPrintable(paneWhileWaiting));
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  Supply (FT1) 115200 baud  </font>"));
    QVERIFY(w.form.dbgEdit->toPlainText().endsWith("Connected\nConnected to (USB)."));
    w.Disconnect();
}

// A timed command or a macro may fire while the wait box is up; the link being opened on the
// worker must not be written to, and nothing is listed as sent.
void tst_CustomerLink::nothingIsSentWhileTheStepRuns()
{
    GatedFtdi usb;
    usb.addConverter("Supply", "FT1");
    platform::setFtdiApi(&usb);
    Window w(folder->path());

    bool sent = false;
    // On the first tick with the box up a command is sent, then the step is let go; later ticks do
    // nothing.
    connectThroughGate(w, usb, [&](QProgressDialog *) {
        if (sent)
            return;
        sent = true;
        w.TransmitMsg(QStringLiteral(">DON?"));
        usb.gate.release();
    });

    QVERIFY(sent);
    QVERIFY(w.driver.IsConnected());
    // Nothing reached the converter being opened, nothing was listed in the transmit model, and no
    // "Not connected." line was written.
    QCOMPARE(usb.converter("FT1").written, QByteArray());
    QCOMPARE(w.txModel->rowCount(), 0);
    QVERIFY(!w.form.dbgEdit->toPlainText().contains("Not connected."));
    w.Disconnect();
}

void tst_CustomerLink::resetRestoresConnectionDefaults_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("disconnected") << false;
    QTest::newRow("connected") << true;
}

// Only the serial format, the rates and the device port go back to their defaults, and only
// while no link is open.
void tst_CustomerLink::resetRestoresConnectionDefaults()
{
    QFETCH(bool, connected);
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));
    // Each setting is moved off its default first; the expected lists below show the defaults 8,
    // NONE, 1, NONE, 115200, 115200.
    w.form.connect_terminatorComboBox->setCurrentText("Ostravel");
    w.form.ComDataBitsComboBox->setCurrentText("7");
    w.form.ComParityComboBox->setCurrentText("EVEN");
    w.form.ComStopBitsComboBox->setCurrentText("2");
    w.form.ComFlowCtrlComboBox->setCurrentText("HARDWARE");
    w.form.ComBaudrateComboBox->setCurrentText("9600");
    w.form.UsbBaudrateComboBox->setCurrentText("2400");
    if (connected)
        w.Connect();
    QCOMPARE(w.driver.IsConnected(), connected);
    // Only the reset's own box is counted, not anything shown while connecting.
    dialogs->shown.clear();

    w.form.settings_resetConnectionSettingsButton->click();

    QCOMPARE(dialogs->shown.size(), 1);
    // Exactly one box appears: a refusal when connected, the confirmation when not.
    QCOMPARE(dialogs->shown[0].text,
             QString(connected ? "Please disconnect before restoring connection settings."
                               : "Connection settings have been restored to their default values."));
    const QStringList expected = connected ? QStringList{"7", "EVEN", "2", "HARDWARE", "9600", "2400"}
                                           : QStringList{"8", "NONE", "1", "NONE", "115200", "115200"};
    QCOMPARE((QStringList{w.form.ComDataBitsComboBox->currentText(),
                          w.form.ComParityComboBox->currentText(),
                          w.form.ComStopBitsComboBox->currentText(),
                          w.form.ComFlowCtrlComboBox->currentText(),
                          w.form.ComBaudrateComboBox->currentText(),
                          w.form.UsbBaudrateComboBox->currentText()}),
             expected);
    // The device port returns to 2101 only while disconnected.
    QCOMPARE(w.form.hostPortEdit->text(),
             connected ? QString::number(server.port()) : QString("2101"));
    QCOMPARE(w.form.dbgEdit->toPlainText().endsWith(
                 "Connection settings have been restored to their default values."),
             !connected);
    // The host IP, the chosen link and the terminator are left alone in both cases.
    QCOMPARE(w.form.hostIPEdit->text(), QString("127.0.0.1"));
    QVERIFY(w.form.lanButton->isChecked());
    QCOMPARE(w.form.connect_terminatorComboBox->currentText(), QString("Ostravel"));
    w.Disconnect();
}

// Ctrl+W, Ctrl+R and Ctrl+Q of the full window run this window's connect, rescan and
// disconnect; Ctrl+S and Ctrl+A have no interface choice to move here and change nothing.
void tst_CustomerLink::shortcutsRunTheCustomerLinkControl()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    // Window shortcuts reach only an active window, so it is shown and activated first.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.form.lanButton->click();
    w.form.hostIPEdit->setText("127.0.0.1");
    w.form.hostPortEdit->setText(QString::number(server.port()));

    // Ctrl+W runs the connect.
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(w.driver.IsConnected());
    QVERIFY(w.form.dbgEdit->toPlainText().endsWith("Connected to (Ethernet)."));
    // The wait box had the focus; the window has it back.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Ctrl+S and Ctrl+A must leave the link choice on LAN.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w.form.lanButton->isChecked());
    // Ctrl+R rescans without dropping the link; Ctrl+Q then disconnects.
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(w.driver.IsConnected());
    QVERIFY(!w.form.connectButton->isEnabled());
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'>Disconnected</font>  "));
    QVERIFY(w.form.connectButton->isEnabled());
}

// QTEST_MAIN supplies main with the application object the widgets need; the moc include supplies
// the Q_OBJECT code for the class declared in this .cpp.
QTEST_MAIN(tst_CustomerLink)
#include "tst_customerlink.moc"
