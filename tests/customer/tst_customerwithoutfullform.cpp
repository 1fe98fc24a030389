// The customer window never builds the full window's form: no object of that form exists in
// it, and what the full window's code can still run there (its timers, the shortcuts, the
// link's window messages, the command-button windows, the send and receive path) keeps to the
// customer form. The full form's struct stays empty in this window, so an operation that
// reached one of its widgets would end the test at once; the sanitizer build names the access.
#include "customer/zol_kundenterminal_qt.h"

#include "forms/kundenterminalform.h"
#include "forms/zolterminalform.h"
#include "link/linkmessages.h"
#include "platform/windowmessage.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatortcpserver.h"
#include "widgets/customcommandbuttonwindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class Window : public Zol_Kundenterminal_QT
{
public:
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    // Every timer of the full window, named for the test rows.
    QList<QPair<QString, QTimer *>> fullWindowTimers()
    {
        QList<QPair<QString, QTimer *>> timers = {
            {"periodic send", &periodTimer},
            {"text file", &textFileTimer},
            {"binary chunks", &binaryChunkTimer},
            {"settings", &settingsTimer},
            {"update check", &updateCheckTimer},
            {"stress test", &stressTestTimer},
            {"stress test time-out", &stressTestTimeoutTimer},
            {"text blocks", &blockTimer},
            {"calibration list", &caliListTimer},
            {"calibration monitor", &monitorTimer},
            {"TRIVO", &trivoTimer},
            {"PROFIBUS address LED", &profibusLedTimer},
            {"Ostravel calibration send", &otvCaliSendTimer},
            {"Ostravel calibration read", &otvCaliReadTimer},
            {"TX and RX reset", &rxTxLabelTimer},
            {"macro", &macroTimer},
            {"binary file", &binaryTimer},
            {"script tester", &pyTestBusyTimer},
            {"RUV", &ruvTimer},
            {"data rate", &dataRateTimer},
        };
        auto addAll = [&timers](const QString &name, QTimer *first, size_t count) {
            for (size_t i = 0; i < count; ++i)
                timers.append({QStringLiteral("%1 %2").arg(name).arg(i), first + i});
        };
        addAll("Conf", confTimers.data(), confTimers.size());
        addAll("Ostravel", otvTimers.data(), otvTimers.size());
        addAll("hex tester", htTimers.data(), htTimers.size());
        addAll("Morvel", morvelTimers.data(), morvelTimers.size());
        return timers;
    }

    QTimer *fullWindowTimer(const QString &name)
    {
        for (const auto &timer : fullWindowTimers()) {
            if (timer.first == name)
                return timer.second;
        }
        return nullptr;
    }

    void connectOverLan(quint16 port)
    {
        form.lanButton->click();
        form.hostIPEdit->setText(QStringLiteral("127.0.0.1"));
        form.hostPortEdit->setText(QString::number(port));
        Connect();
    }

    void runShortcut(const char *keys)
    {
        for (QShortcut *shortcut : findChildren<QShortcut *>()) {
            if (shortcut->key() == QKeySequence(QLatin1String(keys)))
                emit shortcut->activated();
        }
    }

    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::form;
    using Zol_Kundenterminal_QT::rxModel;
    using Zol_Kundenterminal_QT::txModel;
    using Zol_Kundenterminal_QT::statusLabel2;
    using Zol_Terminal_QT::ParseProfibusInputString;
    using Zol_Terminal_QT::ui;
};

QSet<QString> objectNames(const QObject &root)
{
    QSet<QString> names;
    for (const QObject *object : root.findChildren<QObject *>())
        names.insert(object->objectName());
    names.remove(QString());
    return names;
}

// The lines the supply has received once the first has come in; none when nothing comes.
QList<QByteArray> linesAtTheSupply(SimulatedDevice &device)
{
    QList<QByteArray> lines;
    if (!QTest::qWaitFor([&] { return !(lines += device.takeReceivedLines()).isEmpty(); }))
        return {};
    return lines;
}

QStringList paneLines(const Window &w)
{
    return w.form.dbgEdit->toPlainText().split('\n', Qt::SkipEmptyParts);
}

} // namespace

class tst_CustomerWithoutFullForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noObjectOfTheFullFormExists();
    void fullWindowTimersSendNothing_data();
    void fullWindowTimersSendNothing();
    void shortcutsRunTheCustomerOperations();
    void windowMessagesOfEveryLink_data();
    void windowMessagesOfEveryLink();
    void sendAndReceiveKeepToTheCustomerForm();
    void commandButtonWindowSendsThroughTheCustomerPath();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<SimulatorTcpServer> server;
    ScriptedDialogs *dialogs = nullptr;
};

void tst_CustomerWithoutFullForm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_customerwithoutfullform"));
    QSettings().clear();
    QSettings().setValue("GpibLibrary", QDir::temp().filePath("no-such-gpib-library.so"));
}

void tst_CustomerWithoutFullForm::init()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custnofull_XXXXXX");
    QVERIFY(folder->isValid());
    dialogs = ScriptedDialogs::install();
    device = std::make_unique<SimulatedDevice>();
    device->setTerminatorMode(2); // LF, the "Classic" command set's
    server = std::make_unique<SimulatorTcpServer>(*device);
    QVERIFY2(server->start(), qPrintable(server->errorString()));
}

void tst_CustomerWithoutFullForm::cleanup()
{
    server->stop();
    server.reset();
    device.reset();
}

// Only the lists' "Delete all items" is made for the customer window; nothing else of the
// full form (widgets, layouts, menus, actions, tool bar) exists in it.
void tst_CustomerWithoutFullForm::noObjectOfTheFullFormExists()
{
    QMainWindow fullReference;
    Ui_Zol_Terminal_QTClass fullForm;
    fullForm.setupUi(&fullReference);
    QMainWindow customerReference;
    Ui_Zol_Kundenterminal_QTClass customerForm;
    customerForm.setupUi(&customerReference);
    const QSet<QString> fullFormOnly = objectNames(fullReference) - objectNames(customerReference);

    Window w(folder->path());
    QStringList stray = (objectNames(w) & fullFormOnly).values();
    stray.removeOne(QStringLiteral("actionDeleteListItems"));
    QCOMPARE(stray, QStringList());
    QCOMPARE(w.centralWidget(), w.form.centralWidget);
    QVERIFY(!w.ui.centralWidget && !w.ui.dbgEdit && !w.ui.TabWidget && !w.ui.statusBar);
}

void tst_CustomerWithoutFullForm::fullWindowTimersSendNothing_data()
{
    QTest::addColumn<QString>("timer");
    Window w(folder->path());
    for (const auto &timer : w.fullWindowTimers())
        QTest::newRow(qPrintable(timer.first)) << timer.first;
}

// None of the full window's polls, senders or indicators reaches a full-form widget or sends
// to the supply when its time-out comes in the customer window.
void tst_CustomerWithoutFullForm::fullWindowTimersSendNothing()
{
    QFETCH(QString, timer);
    Window w(folder->path());
    w.connectOverLan(server->port());
    QVERIFY(w.driver.IsConnected());

    QTimer *fired = w.fullWindowTimer(timer);
    QVERIFY(fired);
    emit fired->timeout({});
    emit fired->timeout({});
    QCoreApplication::processEvents();

    QCOMPARE(w.txModel->rowCount(), 0);
    QCOMPARE(device->takeReceivedLines(), QList<QByteArray>());
    QVERIFY(w.driver.IsConnected());
}

// Ctrl+W, Ctrl+R and Ctrl+Q run the customer's connect, rescan and disconnect; Ctrl+S and
// Ctrl+A, the full form's interface stepping, change nothing here.
void tst_CustomerWithoutFullForm::shortcutsRunTheCustomerOperations()
{
    Window w(folder->path());
    w.form.lanButton->click();
    w.form.hostIPEdit->setText(QStringLiteral("127.0.0.1"));
    w.form.hostPortEdit->setText(QString::number(server->port()));

    w.runShortcut("Ctrl+W");
    QVERIFY(w.driver.IsConnected());
    QVERIFY(w.form.disconnectButton->isEnabled());
    w.runShortcut("Ctrl+R");
    QVERIFY(w.driver.IsConnected());
    QVERIFY(!w.form.connectButton->isEnabled());
    for (const char *keys : {"Ctrl+S", "Ctrl+A"}) {
        w.runShortcut(keys);
        QVERIFY(w.form.lanButton->isChecked());
        QCOMPARE(w.form.connectStackedWidget->currentIndex(), 2);
        QVERIFY(w.driver.IsConnected());
    }
    w.runShortcut("Ctrl+Q");
    QVERIFY(!w.driver.IsConnected());
    QVERIFY(w.form.connectButton->isEnabled());
}

void tst_CustomerWithoutFullForm::windowMessagesOfEveryLink_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::newRow("serial") << LinkNotification::Serial;
    QTest::newRow("USB") << LinkNotification::Usb;
    QTest::newRow("GPIB") << LinkNotification::Gpib;
    QTest::newRow("PROFIBUS input") << LinkNotification::ProfibusInput;
    QTest::newRow("LAN") << 0u; // the driver's registered socket message
}

// A link notification of any kind runs the customer's receive handling only; the answer that
// follows reaches the customer's list.
void tst_CustomerWithoutFullForm::windowMessagesOfEveryLink()
{
    QFETCH(unsigned, message);
    Window w(folder->path());
    w.connectOverLan(server->port());
    QVERIFY(w.driver.IsConnected());
    if (message == 0)
        message = w.driver.GetSocketMessage();

    QVERIFY(platform::sendWindowMessage(&w, message, 1, 0));
    QVERIFY(platform::sendWindowMessage(&w, message, 0, 0));
    QCOMPARE(w.rxModel->rowCount(), 0);
    QTRY_COMPARE(server->connectionCount(), 1); // the server's thread has taken the link
    QVERIFY(server->send("DON:1\n"));
    QTRY_COMPARE(w.rxModel->rowCount(), 1);
    QCOMPARE(w.rxModel->columnCount(), 2);
    QCOMPARE(w.form.listViewReceive->model(), w.rxModel);
}

// Sending, the raw send of the Bin page, the answer, emptying the lists, the status label
// and the bootloader jump's refusal all stay in the customer form.
void tst_CustomerWithoutFullForm::sendAndReceiveKeepToTheCustomerForm()
{
    Window w(folder->path());
    w.connectOverLan(server->port());
    QVERIFY(w.driver.IsConnected());

    w.TransmitMsg(QStringLiteral(">DON?"));
    QCOMPARE(linesAtTheSupply(*device), QList<QByteArray>{">DON?"});
    QTRY_VERIFY(w.rxModel->rowCount() > 0);
    QCOMPARE(w.txModel->rowCount(), 1);
    QCOMPARE(w.txModel->columnCount(), 2);
    w.transmitData(QByteArray(">DX?\n"));
    QCOMPARE(linesAtTheSupply(*device), QList<QByteArray>{">DX?"});

    w.ui.actionDeleteListItems->trigger();
    QCOMPARE(w.form.listViewTransmit->model(), w.txModel);
    QCOMPARE(w.form.listViewReceive->model(), w.rxModel);
    QCOMPARE(w.txModel->rowCount(), 0);
    w.statusLabel2->setText(QStringLiteral("busy"));
    w.ClearStatusLabel2();
    QVERIFY(w.statusLabel2->text().trimmed().isEmpty());
    w.ParseProfibusInputString();

    w.Disconnect();
    w.OtvSendJumpToBootloaderClicked();
    QCOMPARE(paneLines(w).last(), QString("Not connected!"));
}

// The button windows that start-up opens send their macros through the customer's send
// path: two-cell rows in the customer list, the command at the supply.
void tst_CustomerWithoutFullForm::commandButtonWindowSendsThroughTheCustomerPath()
{
    const QString dataFolder = QDir::homePath() + "/TerminalData/";
    QVERIFY(QDir().mkpath(dataFolder));
    QFile file(dataFolder + "bench.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"ListName": "Bench", "ButtonEntries": [{"ButtonName": "On", "ButtonText": ">DON 1"}]})");
    file.close();
    Window w(folder->path());
    QVERIFY(file.remove());
    const QList<CustomCommandButtonWindow *> buttonWindows
        = w.findChildren<CustomCommandButtonWindow *>();
    QCOMPARE(buttonWindows.size(), 1);
    w.connectOverLan(server->port());
    QVERIFY(w.driver.IsConnected());

    buttonWindows.first()->forwardMacroToInterface(QStringLiteral(">DON?"));
    QCOMPARE(linesAtTheSupply(*device), QList<QByteArray>{">DON?"});
    QCOMPARE(w.txModel->rowCount(), 1);
    QCOMPARE(w.txModel->columnCount(), 2);
    buttonWindows.first()->forwardStopCommandToInterface();
    buttonWindows.first()->saveConfigurationButtonPressed(); // the file dialog is cancelled
    QCOMPARE(paneLines(w).last(), QString("Unable to write file."));
}

QTEST_MAIN(tst_CustomerWithoutFullForm)
#include "tst_customerwithoutfullform.moc"
