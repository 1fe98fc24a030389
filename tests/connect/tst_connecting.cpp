// Connecting and disconnecting through the window's widgets, against the simulated supply
// on a pseudo-terminal and on loopback TCP, the PROFIBUS board simulation and a GPIB
// driver library that is not there.
#include "connectwindow.h"

#include "linksim/fakeftdi.h"
#include "linksim/simprofibusmaster.h"
#include "platform/gpiblibrary.h"
#include "platform/windowmessage.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "support/simulatortcpserver.h"

#include <QLabel>
#include <QProgressDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Loopback address used both as the host IP of every LAN target and as the local IP that
// chooseTarget puts in the local IP box.
const QString lanHost = QStringLiteral("127.0.0.1");

// A loopback port on which nobody listens.
quint16 closedPort()
{
    // The server listens on a free port chosen by the system and is destroyed on return, so the
    // returned number names a loopback port that nothing listens on any more.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Chooses the interface the way a user does: a radio button on the Connection tab, or the
// interface list of the connection bar.
void chooseInterface(ConnectWindow &window, const QString &name)
{
    // With the connection bar active, the interface is picked by text in the bar's combo box and
    // the Connection tab radios are left alone.
    if (window.connectionBarActive) {
        window.ui.ConnectBarInterfacesComboBox->setCurrentText(name);
        return;
    }
    // Keys are the interface names the tests pass. The USB tests click their radio button directly
    // and do not come through here.
    const QHash<QString, QRadioButton *> radios{
        {"RS232", window.ui.connectionTabRS232RadioButton},
        {"Ethernet", window.ui.connectionTabLanRadioButton},
        {"Profibus", window.ui.connectionTabKirnetRadioButton},
        {"IEEE 488", window.ui.connectionTabIEEE488RadioButton},
    };
    radios.value(name)->click();
}

// Port of the serial page, or "host:port" of the LAN page, in the widget set in use.
void chooseTarget(ConnectWindow &window, const QString &name, const QString &target)
{
    const bool bar = window.connectionBarActive;
    auto &ui = window.ui;
    if (name == "RS232") {
        QComboBox *ports = bar ? ui.ConnectBarComPortComboBox : ui.connectionTabComPortComboBox;
        // A port missing from the shared port list, such as a path that does not exist, is
        // appended first. Otherwise setCurrentText on a non-editable combo box would find nothing
        // to select.
        if (ports->findText(target) < 0)
            window.comPortModel->setStringList(window.comPortModel->stringList() << target);
        ports->setCurrentText(target);
        return;
    }
    (bar ? ui.ConnectBarHostIPEdit : ui.connectionTabHostIPEdit)->setText(target.section(':', 0, 0));
    (bar ? ui.ConnectBarHostPortEdit : ui.connectionTabHostPortEdit)->setText(target.section(':', 1));
    // The local IP box may or may not be editable, so the text is set by whichever way the box
    // accepts. The local port "0" set below is what the LAN output check expects.
    QComboBox *local = bar ? ui.ConnectBarLocalIPComboBox : ui.connectionTabLocalIPComboBox;
    if (local->isEditable())
        local->setEditText(lanHost);
    else
        local->setCurrentText(lanHost);
    (bar ? ui.ConnectBarLocalPortEdit : ui.connectionTabLocalPortEdit)->setText("0");
}

// The connect button of whichever widget set connectionBarActive selects, matching what
// chooseInterface and chooseTarget used.
QPushButton *connectButton(ConnectWindow &window)
{
    return window.connectionBarActive ? window.ui.ConnectBarConnectButton
                                      : window.ui.connectionTabConnectButton;
}

// The disconnect counterpart of connectButton, chosen by the same flag.
QPushButton *disconnectButton(ConnectWindow &window)
{
    return window.connectionBarActive ? window.ui.ConnectBarDisconnectButton
                                      : window.ui.connectionTabDisconnectButton;
}

// A converter whose set-up waits until the test lets it go on: a connect that takes as long
// as the test wants, with the converter already open.
class GatedFtdi : public FakeFtdi
{
public:
    // Starts at zero, so each setBaudRate call blocks its calling thread until the test releases
    // the gate.
    QSemaphore gate;
    platform::FtStatus setBaudRate(platform::FtHandle handle, quint32 rate) override
    {
        // Blocks here before delegating, which holds the connect in the middle of converter set-up
        // with the converter already open.
        gate.acquire();
        return FakeFtdi::setBaudRate(handle, rate);
    }
};

// Notes every read of the receive handler and whether a connect was running then.
class ReadRecordingWindow : public ConnectWindow
{
public:
    // Counts calls of showReceivedData that happen while isConnecting() reports true. The test
    // expects zero.
    int readsWhileConnecting = 0;
    void showReceivedData(char *buffer) override
    {
        if (isConnecting())
            ++readsWhileConnecting;
        ConnectWindow::showReceivedData(buffer);
    }
};

} // namespace

// Each slot runs between init and cleanup. These build a fresh simulator pty, TCP server and
// window, and then tear them down.
class TestConnecting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noInterfaceChosenOnlyHints();
    void rs232ConnectsToSimulator_data();
    void rs232ConnectsToSimulator();
    void lanConnectsToSimulator_data();
    void lanConnectsToSimulator();
    void secondConnectReopensLink();
    void disconnectResetsWindow();
    void failedConnectLeavesWindowUsable_data();
    void failedConnectLeavesWindowUsable();
    void gpibWithoutLibraryReportsError();
    void profibusDisablesTerminalAndCalibration_data();
    void profibusDisablesTerminalAndCalibration();
    void connectHoldsLinkForItself();
    void usbStatusNamesTheDeviceNote_data();
    void usbStatusNamesTheDeviceNote();
    void writeErrorStopsSendingAndCloses();
    void keyboardConnectsAndDisconnects();

private:
    // A single simulated device serves both the pty and the TCP server and outlives every test, so
    // init resets its terminator and drains the lines it has received.
    SimulatedDevice device;
    std::unique_ptr<SimulatorPty> pty;
    std::unique_ptr<SimulatorTcpServer> server;
    // Destroyed first in cleanup, so the window lets go of its link before the simulators it may
    // still be connected to are stopped.
    std::unique_ptr<ConnectWindow> window;
};

void TestConnecting::initTestCase()
{
    // Settings go to the test's own store before any window is built, since the window reads them
    // when constructed.
    useTestSettings("tst_connecting");
    ScriptedDialogs::install();
}

void TestConnecting::init()
{
    // A start that fails aborts the test and reports the simulator's own error string.
    pty = std::make_unique<SimulatorPty>(device);
    QVERIFY2(pty->start(), qPrintable(pty->errorString()));
    server = std::make_unique<SimulatorTcpServer>(device);
    QVERIFY2(server->start(), qPrintable(server->errorString()));
    // Both keys are written before the window is constructed at the next step. The port scan then
    // lists only the pty, and the GPIB library name resolves to nothing.
    QSettings().setValue("SerialPortPaths", QStringList{pty->slavePath()});
    QSettings().setValue("GpibLibrary", "libzol-no-such-gpib.so.0");
    window = std::make_unique<ConnectWindow>();
    // The window's start terminator.
    device.setTerminatorMode(2);
    // Discards lines left over from earlier tests so that waitForReceivedLines sees only this
    // test's traffic.
    device.takeReceivedLines();
}

void TestConnecting::cleanup()
{
    // Only the window is reset here when a test has already cleared it itself. Resetting an empty
    // unique_ptr does nothing.
    window.reset();
    server.reset();
    pty.reset();
}

void TestConnecting::noInterfaceChosenOnlyHints()
{
    // An empty interface name means no interface is chosen, so the connect only prints a hint: no
    // signal and no wait dialog.
    window->currentInterfaceName.clear();
    QSignalSpy connected(window.get(), &Zol_Terminal_QT::interfaceConnected);
    window->ui.connectionTabConnectButton->click();
    QVERIFY(window->output().endsWith("Please select a connection interface."));
    QCOMPARE(connected.count(), 0);
    QVERIFY(window->findChildren<QProgressDialog *>().isEmpty());
}

void TestConnecting::rs232ConnectsToSimulator_data()
{
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("baud");
    // Each row uses a different rate, so the status text proves the rate came from the baud box of
    // the widget set in use.
    QTest::newRow("connection tab") << false << "230400";
    QTest::newRow("connection bar") << true << "9600";
}

// The port chosen on the widget set in use is the one opened, and the status names it.
void TestConnecting::rs232ConnectsToSimulator()
{
    QFETCH(bool, bar);
    QFETCH(QString, baud);
    // The helpers choose widgets by connectionBarActive, and this test expects that flag to follow
    // the checkbox.
    window->ui.connectionBarEnabled->setChecked(bar);
    chooseInterface(*window, "RS232");
    chooseTarget(*window, "RS232", pty->slavePath());
    (bar ? window->ui.ConnectBarComBaudrateComboBox : window->ui.connectionTabComBaudrateComboBox)
        ->setCurrentText(baud);
    QSignalSpy connected(window.get(), &Zol_Terminal_QT::interfaceConnected);

    connectButton(*window)->click();

    QVERIFY(window->driver.IsConnected());
    QCOMPARE(connected.count(), 1);
    // With baud "9600", the label reads "connected:  <pty path> 9600-8-1-NONE" inside green font
    // tags.
    QCOMPARE(window->connectionStatusLabel->text(),
             QString("  <font color='Green'>  connected:  %1 %2-8-1-NONE  </font>")
                 .arg(pty->slavePath(), baud));
    QCOMPARE(window->connectionIconLabel->text(),
             QString("<img src=':/images/images/icon_connect16.png'>"));
    QVERIFY(window->output().contains("Connected.\nConnected to: (RS232)."));
    QVERIFY(!connectButton(*window)->isEnabled());
    QVERIFY(disconnectButton(*window)->isEnabled());
    // While connected, both the bar's interface list and the tab's page stack are disabled,
    // whichever set was used to connect.
    QVERIFY(!window->ui.ConnectBarInterfacesComboBox->isEnabled());
    QVERIFY(!window->ui.connectionTabStackedWidget->isEnabled());
    QVERIFY(window->findChildren<QProgressDialog *>().isEmpty());

    // A round trip proves the opened port really reaches the simulator and is not just marked as
    // connected.
    window->TransmitMsg(QStringLiteral(">S0?"));
    QCOMPARE(device.waitForReceivedLines(1), QList<QByteArray>{">S0?"});
}

void TestConnecting::lanConnectsToSimulator_data()
{
    QTest::addColumn<bool>("bar");
    QTest::newRow("connection tab") << false;
    QTest::newRow("connection bar") << true;
}

void TestConnecting::lanConnectsToSimulator()
{
    QFETCH(bool, bar);
    window->ui.connectionBarEnabled->setChecked(bar);
    chooseInterface(*window, "Ethernet");
    const QString port = QString::number(server->port());
    chooseTarget(*window, "Ethernet", lanHost + ':' + port);

    connectButton(*window)->click();

    QVERIFY(window->driver.IsConnected());
    // The server sees the accepted connection asynchronously, so the count is polled rather than
    // read once.
    QTRY_COMPARE(server->connectionCount(), 1);
    QCOMPARE(window->connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  127.0.0.1 (port %1)  </font>").arg(port));
    // The connect logs the four values chooseTarget filled in, including the local port "0".
    QVERIFY(window->output().contains(QString("Connecting to LAN...\nHost IP: 127.0.0.1\n"
                                              "Local IP: 127.0.0.1\nHost PORT: %1\nLocal PORT: 0")
                                          .arg(port)));
    QVERIFY(window->output().contains("Connected to (Ethernet)."));
    window->TransmitMsg(QStringLiteral(">DON?"));
    QCOMPARE(device.waitForReceivedLines(1), QList<QByteArray>{">DON?"});
}

// Connecting again while connected closes the link quietly and opens it anew.
void TestConnecting::secondConnectReopensLink()
{
    chooseInterface(*window, "RS232");
    chooseTarget(*window, "RS232", pty->slavePath());
    window->ui.connectionTabConnectButton->click();
    QVERIFY(window->driver.IsConnected());
    QSignalSpy connected(window.get(), &Zol_Terminal_QT::interfaceConnected);
    QSignalSpy disconnected(window.get(), &Zol_Terminal_QT::interfaceDisconnected);

    // Called directly rather than through the button. The spies were created after the first
    // connect, so they count only this reconnect: one connect signal and no disconnect signal.
    window->Connect();

    QVERIFY(window->driver.IsConnected());
    QCOMPARE(connected.count(), 1);
    QCOMPARE(disconnected.count(), 0);
    window->TransmitMsg(QStringLiteral(">S1?"));
    QCOMPARE(device.waitForReceivedLines(1), QList<QByteArray>{">S1?"});
}

void TestConnecting::disconnectResetsWindow()
{
    chooseInterface(*window, "Ethernet");
    chooseTarget(*window, "Ethernet", lanHost + ':' + QString::number(server->port()));
    window->ui.connectionTabConnectButton->click();
    QVERIFY(window->driver.IsConnected());
    QSignalSpy disconnected(window.get(), &Zol_Terminal_QT::interfaceDisconnected);

    window->ui.connectionTabDisconnectButton->click();

    QVERIFY(!window->driver.IsConnected());
    QCOMPARE(disconnected.count(), 1);
    // The server notices the closed socket only later, so the count is polled down to zero.
    QTRY_COMPARE(server->connectionCount(), 0);
    QCOMPARE(window->connectionStatusLabel->text(),
             QString("  <font color='Red'>Disconnected.</font>  "));
    QCOMPARE(window->connectionIconLabel->text(),
             QString("<img src=':/images/images/icon_disconnect16.png'>"));
    QVERIFY(window->dataRateLabel->isHidden());
    QVERIFY(window->output().endsWith("Disconnected."));
    // Each widget that must be enabled again is checked in turn, and its object name is printed
    // when it fails.
    for (QWidget *enabled : std::initializer_list<QWidget *>{
             window->ui.connectionTabConnectButton, window->ui.ConnectBarConnectButton,
             window->ui.connectionTabRefreshButton, window->ui.connectionTabLanRadioButton,
             window->ui.connectionTabStackedWidget, window->ui.ConnectBarInterfacesComboBox})
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    QVERIFY(!window->ui.connectionTabDisconnectButton->isEnabled());
    QVERIFY(!window->ui.ConnectBarDisconnectButton->isEnabled());
}

void TestConnecting::failedConnectLeavesWindowUsable_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("errorName");
    QTest::newRow("missing serial port") << "RS232" << "/tmp/connect_no_such_tty" << "RS232";
    // closedPort runs while the data table is built, so the port number is fixed before the test
    // body runs.
    QTest::newRow("nobody listening")
        << "Ethernet" << lanHost + ':' + QString::number(closedPort()) << "Ethernet";
    // A host that is no address becomes empty before the connect.
    QTest::newRow("host name") << "Ethernet" << "localhost:1" << "Ethernet";
}

// One interfaceConnected for the failed attempt, the error in the status bar and the output
// pane, the connect buttons still enabled; the next attempt with good values connects.
void TestConnecting::failedConnectLeavesWindowUsable()
{
    QFETCH(QString, interface);
    QFETCH(QString, target);
    QFETCH(QString, errorName);
    chooseInterface(*window, interface);
    chooseTarget(*window, interface, target);
    QSignalSpy connected(window.get(), &Zol_Terminal_QT::interfaceConnected);

    window->ui.connectionTabConnectButton->click();

    QVERIFY(!window->driver.IsConnected());
    // A failed attempt still emits interfaceConnected exactly once, so callers cannot treat that
    // signal alone as success.
    QCOMPARE(connected.count(), 1);
    // The driver's last error code must be nonzero. It appears in both the status bar, as "
    // Connection error (RS232):  <code>  ", and the output pane, as "\n<code>: ".
    const int error = window->driver.GetLastError();
    QVERIFY(error != 0);
    QCOMPARE(window->statusBar()->currentMessage(),
             QString("  Connection error (%1):  %2  ").arg(errorName).arg(error));
    QVERIFY(window->output().contains("\n" + QString::number(error) + ": "));
    QVERIFY(window->ui.connectionTabConnectButton->isEnabled());
    QVERIFY(window->ui.ConnectBarConnectButton->isEnabled());
    QVERIFY(!window->ui.connectionTabDisconnectButton->isEnabled());
    QVERIFY(window->ui.connectionTabRS232RadioButton->isEnabled());
    // The host field must no longer hold "localhost" after the failed attempt.
    if (interface == "Ethernet")
        QVERIFY(!window->ui.connectionTabHostIPEdit->text().contains("localhost"));

    // The same window is reused with a working target. The count of 2 below shows that the second
    // attempt emits its own signal.
    chooseTarget(*window, interface,
                 interface == "RS232" ? pty->slavePath()
                                      : lanHost + ':' + QString::number(server->port()));
    window->ui.connectionTabConnectButton->click();
    QVERIFY(window->driver.IsConnected());
    QCOMPARE(connected.count(), 2);
}

// Without the driver library the open fails with the error bit and the system error, and
// the window gives the library's error report.
void TestConnecting::gpibWithoutLibraryReportsError()
{
    chooseInterface(*window, "IEEE 488");
    QSignalSpy connected(window.get(), &Zol_Terminal_QT::interfaceConnected);

    window->ui.connectionTabConnectButton->click();

    QVERIFY(!window->driver.IsConnected());
    QCOMPARE(connected.count(), 1);
    const QString output = window->output();
    // The same ibsta value must appear in the status bar message. The cleanup message has to come
    // after this report.
    const int report = output.indexOf("Error : ConnectToIEEE488 ibsta = 32768 iberr = 0 (EDVR: System error)");
    QVERIFY2(report >= 0, qPrintable(output));
    QVERIFY(output.indexOf("Cleanup: Taking board offline") > report);
    QCOMPARE(window->statusBar()->currentMessage(), QString("  Connection error (IEEE488):  32768  "));
    QVERIFY(window->ui.connectionTabConnectButton->isEnabled());
}

void TestConnecting::profibusDisablesTerminalAndCalibration_data()
{
    QTest::addColumn<bool>("bar");
    QTest::newRow("connection tab") << false;
    QTest::newRow("connection bar") << true;
}

// The terminal and calibration pages stay shut while PROFIBUS carries the link; the entry
// "45450" starts the board at 45.45 kBaud.
void TestConnecting::profibusDisablesTerminalAndCalibration()
{
    QFETCH(bool, bar);
    // The PROFIBUS log is opened by a relative name, so the working directory moves into a
    // temporary directory. That directory is removed when logDir goes out of scope, after the
    // directory is restored at the end.
    QTemporaryDir logDir;
    const QString previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(logDir.path()));
    SimProfibusMaster board(0);
    // The board is a local of this function, so the window is destroyed and the master cleared
    // before the function returns and the board goes away.
    platform::setProfibusMaster(&board);
    window->ui.connectionBarEnabled->setChecked(bar);
    chooseInterface(*window, "Profibus");
    window->ui.connectionTabPBEnabLogCheckBox->setChecked(true);
    (bar ? window->ui.ConnectBarPBMasterBaudrateComboBox
         : window->ui.connectionTabPBMasterBaudrateComboBox)
        ->setCurrentText("45450");
    // The tab indices are looked up before connecting, so the checks after connect and after
    // disconnect test the same two tabs.
    const int terminal = window->mainTabIndex(1);
    const int calibration = window->mainTabIndex(2);

    connectButton(*window)->click();

    QVERIFY(window->driver.IsConnected());
    QVERIFY(!window->ui.TabWidget->isTabEnabled(terminal));
    QVERIFY(!window->ui.TabWidget->isTabEnabled(calibration));
    QVERIFY(!window->ui.ConnectBarPBMasterAddrSpinBox->isEnabled());
    QVERIFY(window->output().contains("Connected to Profibus."));
    // A connect sends no image: the new link keeps the unit off with set values 0 until the
    // user sends.
    QCOMPARE(window->txModel->rowCount(), 0);
    // Polled until the board's slave outputs read as 16 zero bytes. They are compared as hex text
    // so that a failure shows readable bytes.
    QTRY_COMPARE(board.slaveOutputs().toHex(' '), QByteArray(16, '\0').toHex(' '));
    QFile log(QStringLiteral("ProfibusMFC.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("BAUDRATE: 45.45 kBaud"));

    // Disconnecting must reopen both tabs and the master address box.
    disconnectButton(*window)->click();

    QVERIFY(window->ui.TabWidget->isTabEnabled(terminal));
    QVERIFY(window->ui.TabWidget->isTabEnabled(calibration));
    QVERIFY(window->ui.ConnectBarPBMasterAddrSpinBox->isEnabled());
    window.reset();
    platform::setProfibusMaster(nullptr);
    QDir::setCurrent(previousDir);
}

// While the worker opens the link no sender reaches it (a tab timer that fires meanwhile sends
// nothing), and a notification the link raises is answered at once, so its sender goes on,
// and read once the connect has ended.
void TestConnecting::connectHoldsLinkForItself()
{
    // The converter is registered and installed as the FTDI API before the window is built, so the
    // new window finds "Supply (FT1)" in its USB list.
    GatedFtdi usb;
    usb.addConverter("Supply", "FT1");
    platform::setFtdiApi(&usb);
    window.reset();
    // The raw pointer stays usable for readsWhileConnecting while the unique_ptr owns the window.
    auto *recording = new ReadRecordingWindow;
    window.reset(recording);
    window->ui.connectionTabUSBRadioButton->click();
    window->ui.connectionTabUsbPortComboBox->setCurrentText("Supply (FT1)");

    std::atomic_int notified{-1}; // -1 not yet, 0 not handled, 1 handled
    std::thread notifier;
    int ticks = 0;
    QTimer tabTimer;
    // The timer fires while the click is still inside the connect, so the connect keeps an event
    // loop running. Each tick tries to send, as a tab timer would.
    connect(&tabTimer, &QTimer::timeout, [&] {
        window->TransmitMsg(QStringLiteral(">S0?"));
        if (++ticks == 1) {
            // On the first tick the converter is given a line to deliver, and a separate thread
            // sends a window message with a 2000 timeout. Its result records whether the window
            // answered while the connect was still blocked.
            usb.arrive("FT1", "S0:1.000\n");
            notifier = std::thread([&] {
                notified = platform::sendWindowMessage(window.get(), 0x8018, 1, 0, nullptr, 2000);
            });
        }
        // The gate opens only after the message has been answered and at least three ticks have
        // tried to send, so sends during the connect really happened.
        if (notified >= 0 && ticks >= 3)
            usb.gate.release();
    });
    tabTimer.start(10);

    window->ui.connectionTabConnectButton->click();
    // The thread captures locals by reference, so it is joined before they go out of scope and
    // before notified is checked.
    tabTimer.stop();
    notifier.join();

    QVERIFY(window->driver.IsConnected());
    QVERIFY(ticks >= 3);
    QCOMPARE(notified.load(), 1);
    // Nothing reached the converter during the connect, although every tick called TransmitMsg.
    QCOMPARE(usb.converter("FT1").written, QByteArray());
    QVERIFY(!window->output().contains("No active connection found."));
    QCOMPARE(recording->readsWhileConnecting, 0);
    // The line delivered on the first tick is read only after the connect. It shows up as one
    // received row whose last column holds the text without its newline.
    QTRY_COMPARE(window->rxModel->rowCount(), 1);
    QCOMPARE(window->rxModel->cellText(0, window->rxModel->columnCount() - 1), QString("S0:1.000"));

    window->TransmitMsg(QStringLiteral(">S0?"));
    // Once connected, the same send goes out with its newline terminator.
    QCOMPARE(usb.converter("FT1").written, QByteArray(">S0?\n"));
    // The window goes before the API is cleared, because the FakeFtdi is a local of this function.
    window.reset();
    platform::setFtdiApi(nullptr);
}

void TestConnecting::usbStatusNamesTheDeviceNote_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("note");
    // Each note entry has the form "<serial> : <note>;". FT1 matches the registered converter,
    // while FT9 matches nothing and leaves the note empty.
    QTest::newRow("noted") << "FT1 : lab rack 3;\n" << "lab rack 3";
    QTest::newRow("not noted") << "FT9 : spare;\n" << "";
}

// The status of a USB link ends in the note the device notes keep for that converter.
void TestConnecting::usbStatusNamesTheDeviceNote()
{
    QFETCH(QString, notes);
    QFETCH(QString, note);
    FakeFtdi usb;
    usb.addConverter("Supply", "FT1");
    platform::setFtdiApi(&usb);
    // A new window is built after the API is installed, so its USB list contains the converter.
    window.reset(new ConnectWindow);
    window->parseDeviceCustomNotesContent(notes);
    window->ui.connectionTabUSBRadioButton->click();
    window->ui.connectionTabUsbPortComboBox->setCurrentText("Supply (FT1)");

    window->ui.connectionTabConnectButton->click();

    QVERIFY(window->driver.IsConnected());
    // The 115200 baud in the status is not chosen by the test. The note from the notes content
    // follows the semicolon.
    QCOMPARE(window->connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  Supply (FT1) 115200 baud; %1  </font>")
                 .arg(note));
    window.reset();
    platform::setFtdiApi(nullptr);
}

// A write on a link whose far end is gone: periodic sending stops, the error shows once in
// red, and the link is closed.
void TestConnecting::writeErrorStopsSendingAndCloses()
{
    chooseInterface(*window, "RS232");
    chooseTarget(*window, "RS232", pty->slavePath());
    window->ui.connectionTabConnectButton->click();
    QVERIFY(window->driver.IsConnected());
    // A long period keeps the periodic sender from firing on its own. Only the Start/Stop state of
    // the button is checked.
    window->ui.periodEdit->setText("60000");
    window->ui.startPeriodButton->click();
    QCOMPARE(window->ui.startPeriodButton->text(), QString("Stop"));
    QSignalSpy disconnected(window.get(), &Zol_Terminal_QT::interfaceDisconnected);
    // Stopping the pty removes the far end, so the next write on the still-open port fails.
    pty->stop();

    window->TransmitMsg(QStringLiteral(">S0?"));

    QCOMPARE(window->ui.startPeriodButton->text(), QString("Start"));
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!window->driver.IsConnected());
    QVERIFY(window->ui.connectionTabConnectButton->isEnabled());
    const QString label = window->statusLabel2->text();
    // The label must begin with the red paragraph and the error code. The full text is printed on
    // failure.
    QVERIFY2(label.startsWith("<p style='color:white;background-color:red;font-size:12px'><b>  1117: "),
             qPrintable(label));
    // A single "<p " shows the error was written once and not repeated.
    QCOMPARE(label.count("<p "), 1);
}

// Ctrl+W connects, Ctrl+Q disconnects, through the window's own operations.
void TestConnecting::keyboardConnectsAndDisconnects()
{
    chooseInterface(*window, "RS232");
    chooseTarget(*window, "RS232", pty->slavePath());
    // Key clicks go to the active window, so the window is shown and the test waits until it is
    // active.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // Ctrl+W connects synchronously. Connection state is checked at once, with no polling.
    QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(window->driver.IsConnected());
    // The wait box had the focus; the window has it back.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->driver.IsConnected());
    QVERIFY(window->output().endsWith("Disconnected."));
}

// QTEST_MAIN creates the application and runs every private slot. The included moc file supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestConnecting)
#include "tst_connecting.moc"
