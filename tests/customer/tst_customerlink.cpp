// The customer window's connection page against the device simulator: connect and
// disconnect over LAN and a pseudo-terminal, a failed connect, the command sets and the
// button states after a rescan.
#include "customer/zol_kundenterminal_qt.h"

#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "support/simulatortcpserver.h"

#include <QLabel>
#include <QStringListModel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class Window : public Zol_Kundenterminal_QT
{
public:
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    using Zol_Kundenterminal_QT::classicCommandSet;
    using Zol_Kundenterminal_QT::commandTimer;
    using Zol_Kundenterminal_QT::comPortModel;
    using Zol_Kundenterminal_QT::connectionStatusLabel;
    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::terminatorText;
    using Zol_Kundenterminal_QT::ui;
};

// A loopback port on which nobody listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class tst_CustomerLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void connectsOverLan();
    void connectsOverPseudoTerminal();
    void failedConnectShowsItsError();
    void reconnectStopsThePoll();
    void rescanKeepsButtonsMatchingTheLink();
    void commandSetChoosesTheTerminator_data();
    void commandSetChoosesTheTerminator();

private:
    std::unique_ptr<QTemporaryDir> folder;
    SimulatedDevice device;
};

void tst_CustomerLink::init()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custwin_XXXXXX");
    QVERIFY(folder->isValid());
    ScriptedDialogs::install();
}

void tst_CustomerLink::connectsOverLan()
{
    SimulatorTcpServer server(device);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    Window w(folder->path());
    w.ui.lanButton->click();
    w.ui.hostIPEdit->setText("127.0.0.1");
    w.ui.hostPortEdit->setText(QString::number(server.port()));
    w.ui.connectButton->click();
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  Connected to:  127.0.0.1 (port %1)  </font>").arg(server.port()));
    const QString pane = w.ui.dbgEdit->toPlainText();
    QVERIFY2(pane.contains("Host IP: 127.0.0.1"), qPrintable(pane));
    QVERIFY(pane.endsWith("Connected\nConnected to (Ethernet)."));
    QVERIFY(!w.ui.connectButton->isEnabled());
    QVERIFY(w.ui.disconnectButton->isEnabled());
    QVERIFY(!w.ui.lanButton->isEnabled());
    QVERIFY(!w.ui.connectStackedWidget->isEnabled());
    QVERIFY(w.ui.tabWidget->isTabVisible(1));

    w.ui.disconnectButton->click();
    QVERIFY(!w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'>Disconnected</font>  "));
    QVERIFY(w.ui.connectButton->isEnabled());
    QVERIFY(w.ui.lanButton->isEnabled());
}

// The serial list holds what the system reports; the test puts its pseudo-terminal there.
void tst_CustomerLink::connectsOverPseudoTerminal()
{
    SimulatorPty pty(device);
    QVERIFY2(pty.start(), qPrintable(pty.errorString()));
    Window w(folder->path());
    w.comPortModel->setStringList({pty.slavePath()});
    w.ui.ComPortComboBox->setCurrentIndex(0);
    w.ui.rs232Button->click();
    w.ui.connectButton->click();
    QVERIFY(w.driver.IsConnected());
    QCOMPARE(w.connectionStatusLabel->text(),
             QString("  <font color='Green'>  connected:  %1 9600-8-1-NONE  </font>").arg(pty.slavePath()));
    QVERIFY(w.ui.dbgEdit->toPlainText().endsWith("Connected to: (RS232)."));
    w.Disconnect();
}

// The error shows in the status bar for a while; the page stays usable for the next try.
void tst_CustomerLink::failedConnectShowsItsError()
{
    Window w(folder->path());
    w.ui.lanButton->click();
    w.ui.hostIPEdit->setText("127.0.0.1");
    w.ui.hostPortEdit->setText(QString::number(closedPort()));
    w.ui.connectButton->click();
    QVERIFY(!w.driver.IsConnected());
    QCOMPARE(w.ui.statusBar->currentMessage(), QString("  Connection error (Ethernet):  10061  "));
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'> disconnected</font>  "));
    // An empty red line, then the system's text of the code.
    const QStringList lines = w.ui.dbgEdit->toPlainText().split('\n');
    QVERIFY2(lines.last().startsWith("10061: "), qPrintable(lines.join("|")));
    QVERIFY(lines.value(lines.size() - 2).isEmpty());
    QVERIFY(w.ui.connectButton->isEnabled());
    QVERIFY(!w.ui.disconnectButton->isEnabled());
    QVERIFY(w.ui.lanButton->isEnabled());
    QVERIFY(w.ui.connectStackedWidget->isEnabled());
}

void tst_CustomerLink::reconnectStopsThePoll()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.ui.lanButton->click();
    w.ui.hostIPEdit->setText("127.0.0.1");
    w.ui.hostPortEdit->setText(QString::number(server.port()));
    w.Connect();
    w.commandTimer.start();
    w.Connect();
    QVERIFY(!w.commandTimer.isActive());
    QVERIFY(w.driver.IsConnected());
    w.Disconnect();
}

void tst_CustomerLink::rescanKeepsButtonsMatchingTheLink()
{
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    Window w(folder->path());
    w.ui.lanButton->click();
    w.ui.hostIPEdit->setText("127.0.0.1");
    w.ui.hostPortEdit->setText(QString::number(server.port()));
    w.Connect();
    w.RefreshInterfaces();
    QVERIFY(w.driver.IsConnected());
    QVERIFY(!w.ui.connectButton->isEnabled());
    QVERIFY(w.ui.disconnectButton->isEnabled());
    w.Disconnect();
    w.RefreshInterfaces();
    QVERIFY(w.ui.connectButton->isEnabled());
    QVERIFY(!w.ui.disconnectButton->isEnabled());
}

void tst_CustomerLink::commandSetChoosesTheTerminator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<bool>("classic");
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
    w.saveTerminator(text);
    QCOMPARE(w.terminatorText, terminator);
    QCOMPARE(w.classicCommandSet, classic);
}

QTEST_MAIN(tst_CustomerLink)
#include "tst_customerlink.moc"
