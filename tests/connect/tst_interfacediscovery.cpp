// The port scans behind the shared port lists, the connection bar and Connection tab kept
// in step, the validators, the device kind, the connection shortcuts and the data rate.
#include "connectwindow.h"

#include "linksim/fakeftdi.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <dlfcn.h>

namespace {

// Puts the fake GPIB bus's one instrument at a primary address (-1: nothing on the bus).
void placeGpibInstrument(int primaryAddress)
{
    // RTLD_NOLOAD only hands back a copy of the fake library already in the process and never
    // loads a new one, so the reset reaches the state of the copy in use; if none is loaded yet,
    // the check below fails.
    void *library = dlopen(GPIB_FAKE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    // A failed check here ends only this helper; the calling test keeps running.
    QVERIFY(library);
    auto reset = reinterpret_cast<void (*)(int)>(dlsym(library, "zolgpibfake_reset"));
    QVERIFY(reset);
    reset(primaryAddress);
    // This drops only the reference taken above; the copy opened earlier stays loaded.
    dlclose(library);
}

// Collects every item's text in list order; an empty box gives an empty list, which the scan
// checks compare against.
QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Each test gets a freshly built window from init and loses it in cleanup, so no interface choice,
// list or tab layout carries over from one test to the next.
class TestInterfaceDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressAndPortValidators_data();
    void addressAndPortValidators();
    void serialScanListsConfiguredPaths();
    void usbScanListsConverters();
    void gpibScanListsListenersFound_data();
    void gpibScanListsListenersFound();
    void interfaceChoiceKeepsSetsInStep_data();
    void interfaceChoiceKeepsSetsInStep();
    void startsOnInterfaceTheBarShows();
    void unknownInterfaceIsRefused();
    void connectionBarReplacesConnectionTab();
    void deviceKindSetsTerminator_data();
    void deviceKindSetsTerminator();
    void shortcutsMoveInterfaceChoice();
    void dataRate_data();
    void dataRate();
    void doubleClickSendsCellText();

private:
    // Owned here so that cleanup can destroy the window before the FTDI hook is cleared.
    std::unique_ptr<ConnectWindow> window;
};

void TestInterfaceDiscovery::initTestCase()
{
    useTestSettings("tst_interfacediscovery");
    // Written once before any window is built, so every window that init constructs finds the fake
    // GPIB library path in the settings.
    QSettings().setValue("GpibLibrary", GPIB_FAKE_LIBRARY);
    ScriptedDialogs::install();
}

void TestInterfaceDiscovery::init()
{
    window = std::make_unique<ConnectWindow>();
}

void TestInterfaceDiscovery::cleanup()
{
    // The window goes first, while the FTDI hook it may use is still set. The hook is cleared next
    // because the FakeFtdi a test installs is a local that no longer exists once that test
    // returns.
    window.reset();
    platform::setFtdiApi(nullptr);
}

void TestInterfaceDiscovery::addressAndPortValidators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("port");
    // The address column is the verdict expected from the four address validators, the port column
    // the verdict from the four port validators; only Acceptable counts as a pass.
    QTest::newRow("address") << "192.168.1.5" << true << false;
    // The separators of the address are not checked.
    QTest::newRow("any separator") << "192x168x1x5" << true << false;
    QTest::newRow("number above 255") << "192.168.1.256" << false << false;
    // Nor are they told from the digits: three numbers pass as four ("1" "9" "2" ...).
    QTest::newRow("three numbers") << "192.168.1" << true << false;
    // "1.2.3" holds just three digits, one short of four numbers, so it stays below Acceptable.
    QTest::newRow("too short") << "1.2.3" << false << false;
    // The port validators take 9999 but refuse 10001.
    QTest::newRow("four digits") << "9999" << false << true;
    QTest::newRow("five digits") << "10001" << false << false;
    QTest::newRow("letters") << "80a" << false << false;
}

void TestInterfaceDiscovery::addressAndPortValidators()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QFETCH(bool, port);
    auto &ui = window->ui;
    // The host and local fields of both the Connection tab and the connection bar are listed, so
    // one row checks all eight validators.
    const QList<const QValidator *> addressValidators{
        ui.connectionTabHostIPEdit->validator(), ui.connectionTabLocalIPComboBox->validator(),
        ui.ConnectBarHostIPEdit->validator(), ui.ConnectBarLocalIPComboBox->validator()};
    const QList<const QValidator *> portValidators{
        ui.connectionTabLocalPortEdit->validator(), ui.connectionTabHostPortEdit->validator(),
        ui.ConnectBarLocalPortEdit->validator(), ui.ConnectBarHostPortEdit->validator()};
    for (const QValidator *validator : addressValidators + portValidators) {
        // A missing validator fails here instead of crashing on the call below.
        QVERIFY(validator);
        // validate takes the text and cursor by non-const reference and may change them, so each
        // validator gets a fresh copy.
        QString input = text;
        int position = 0;
        // Picks the row's column by the list the validator came from.
        const bool expected = addressValidators.contains(validator) ? address : port;
        // Intermediate counts as a failure here, just as Invalid does.
        QCOMPARE(validator->validate(input, position) == QValidator::Acceptable, expected);
    }
}

// Paths from the settings that exist join the system's ports in both lists, which show the
// first entry.
void TestInterfaceDiscovery::serialScanListsConfiguredPaths()
{
    // Both pseudo-terminals serve the same simulated device; the test needs only their slave paths
    // to exist.
    SimulatedDevice device;
    SimulatorPty first(device);
    SimulatorPty second(device);
    QVERIFY(first.start() && second.start());
    // A path that does not exist sits between the two real ones, to show that it is dropped and
    // not listed.
    QSettings().setValue("SerialPortPaths", QStringList{first.slavePath(),
                                                         "/tmp/connect_no_such_tty",
                                                         second.slavePath()});
    // The setting is read during this refresh, so it can be removed right afterwards and no later
    // test sees these paths.
    window->ui.connectionTabRefreshButton->click();
    QSettings().remove("SerialPortPaths");

    const QStringList listed = comboTexts(window->ui.connectionTabComPortComboBox);
    // The configured paths end the list in settings order. With the missing path skipped, the last
    // two entries are first and then second, after whatever ports the system has.
    QCOMPARE(listed.mid(listed.size() - 2), (QStringList{first.slavePath(), second.slavePath()}));
    // The bar's list is filled from the same scan, entry for entry.
    QCOMPARE(comboTexts(window->ui.ConnectBarComPortComboBox), listed);
    QCOMPARE(window->ui.connectionTabComPortComboBox->currentIndex(), 0);
    QCOMPARE(window->ui.ConnectBarComPortComboBox->currentIndex(), 0);
    // Each listed path is also reported in the output, and the skipped one is not mentioned at
    // all.
    QVERIFY(window->output().contains(QString("COM port found: %1").arg(second.slavePath())));
    QVERIFY(!window->output().contains("connect_no_such_tty"));
}

void TestInterfaceDiscovery::usbScanListsConverters()
{
    FakeFtdi fake;
    fake.addConverter("Supply A", "FT1");
    fake.addConverter("Supply B", "FT2");
    // The window's USB scan now reads the two converters from this fake instead of a real driver.
    platform::setFtdiApi(&fake);
    // The bar's refresh button fills the Connection tab's list as well.
    window->ui.ConnectBarRefreshButton->click();
    // Each converter is listed as its description followed by its serial in brackets.
    const QStringList expected{"Supply A (FT1)", "Supply B (FT2)"};
    QCOMPARE(comboTexts(window->ui.connectionTabUsbPortComboBox), expected);
    QCOMPARE(comboTexts(window->ui.ConnectBarUsbPortComboBox), expected);
    QCOMPARE(window->ui.ConnectBarUsbPortComboBox->currentText(), expected[0]);
    QVERIFY(window->output().contains("USB port found: Supply B (FT2)"));

    // A driver failure leaves the list empty without a word.
    fake.failCall("createDeviceInfoList", platform::FtIoError);
    // Keeps the output written so far, so that only text from the next scan is searched.
    const QString before = window->output();
    // Calls the scan directly instead of through a button; the fake now fails the device-list
    // call.
    window->RefreshInterfaces();
    QVERIFY(comboTexts(window->ui.connectionTabUsbPortComboBox).isEmpty());
    // Only the text added after the snapshot is checked, so the earlier "USB port found" lines do
    // not count.
    QVERIFY(!window->output().mid(before.size()).contains("USB"));
}

void TestInterfaceDiscovery::gpibScanListsListenersFound_data()
{
    QTest::addColumn<int>("primaryAddress");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("report");
    // One instrument at primary address 7 with no secondary address gives one resource name and a
    // three-line report.
    QTest::newRow("one instrument") << 7 << QStringList{"GPIB0::7::0::INSTR"}
                                    << "Number of instruments found = 1\n"
                                       "The instrument at Result[0]: PAD = 7 SAD = NONE\n"
                                       "GPIB port found: GPIB0::7::0::INSTR";
    // -1 puts nothing on the bus: the count is 0 and nothing is listed.
    QTest::newRow("empty bus") << -1 << QStringList{} << "Number of instruments found = 0";
}

// The count reported is the number of listeners found, and only found ones are listed;
// the first one's addresses go to both address panels.
void TestInterfaceDiscovery::gpibScanListsListenersFound()
{
    QFETCH(int, primaryAddress);
    QFETCH(QStringList, listed);
    QFETCH(QString, report);
    // Must come before the refresh, since the scan asks the fake bus at that moment.
    placeGpibInstrument(primaryAddress);
    // The secondary-address controls start in the opposite state to the one a found instrument
    // leaves them in, so the checks at the end show that the scan changed them.
    window->ui.connectionTabSADSpinBox->setEnabled(true);
    window->ui.connectionTabAllSAD_Button->setChecked(true);

    window->ui.connectionTabRefreshButton->click();

    const QString output = window->output();
    // On failure the whole output is printed, which shows how the report differs.
    QVERIFY2(output.contains("Finding all instruments on the bus...\n" + report), qPrintable(output));
    QCOMPARE(comboTexts(window->ui.connectionTabGpibPadComboBox), listed);
    QCOMPARE(comboTexts(window->ui.ConnectBarGpibPadComboBox), listed);
    // With nothing found, there are no addresses to check on the panels.
    if (listed.isEmpty())
        return;
    // Both the tab's and the bar's primary-address spin boxes take the found instrument's address,
    // 7 in the first row.
    for (QSpinBox *pad : {window->ui.connectionTabPADSpinBox, window->ui.ConnectBarPADSpinBox})
        QCOMPARE(pad->value(), primaryAddress);
    // SAD = NONE in the report selects no secondary address on both panels and disables both
    // secondary spin boxes.
    QVERIFY(window->ui.connectionTabNoSAD_Button->isChecked());
    QVERIFY(window->ui.ConnectBarNoSAD_Button->isChecked());
    QVERIFY(!window->ui.connectionTabAllSAD_Button->isChecked());
    QVERIFY(!window->ui.connectionTabSADSpinBox->isEnabled());
    QVERIFY(!window->ui.ConnectBarSADSpinBox->isEnabled());
}

void TestInterfaceDiscovery::interfaceChoiceKeepsSetsInStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("page");
    // The page column is the index both stacked widgets show for the interface; the radio column
    // names the Connection tab's button for it.
    QTest::newRow("RS232") << "RS232" << "connectionTabRS232RadioButton" << 0;
    QTest::newRow("USB") << "USB" << "connectionTabUSBRadioButton" << 1;
    QTest::newRow("Ethernet") << "Ethernet" << "connectionTabLanRadioButton" << 2;
    QTest::newRow("Profibus") << "Profibus" << "connectionTabKirnetRadioButton" << 3;
    QTest::newRow("IEEE 488") << "IEEE 488" << "connectionTabIEEE488RadioButton" << 4;
}

// The bar's list and the tab's radio buttons choose the same interface and page.
void TestInterfaceDiscovery::interfaceChoiceKeepsSetsInStep()
{
    QFETCH(QString, name);
    QFETCH(QString, radio);
    QFETCH(int, page);
    auto &ui = window->ui;
    // Looked up by object name, so a renamed button fails the check below instead of crashing.
    auto *button = window->findChild<QRadioButton *>(radio);
    QVERIFY(button);

    // The bar first moves to a different entry, so that setting the row's name is always a real
    // change and fires the bar's change signal; setting the entry already shown would trigger
    // nothing. USB is that other entry for every row except USB itself, which uses RS232.
    const QString other = name == "USB" ? "RS232" : "USB";
    ui.ConnectBarInterfacesComboBox->setCurrentText(other);
    ui.ConnectBarInterfacesComboBox->setCurrentText(name);
    QVERIFY(button->isChecked());
    QCOMPARE(ui.connectionTabStackedWidget->currentIndex(), page);
    QCOMPARE(ui.ConnectBarConnectStackedWidget->currentIndex(), page);
    // The window's record of the chosen interface follows the bar.
    QCOMPARE(window->currentInterfaceName, name);

    // Back to another entry, then the radio button chooses this one again.
    ui.ConnectBarInterfacesComboBox->setCurrentText(other);
    button->click();
    QCOMPARE(ui.ConnectBarInterfacesComboBox->currentText(), name);
    QCOMPARE(ui.ConnectBarConnectStackedWidget->currentIndex(), page);
    QCOMPARE(window->currentInterfaceName, name);
}

// After construction both sets show the bar's interface, and a connect uses it.
void TestInterfaceDiscovery::startsOnInterfaceTheBarShows()
{
    // Whatever entry the bar starts on, the record and both stacked widgets must match it.
    const QString shown = window->ui.ConnectBarInterfacesComboBox->currentText();
    QCOMPARE(window->currentInterfaceName, shown);
    QCOMPARE(window->ui.connectionTabStackedWidget->currentIndex(),
             window->ui.ConnectBarConnectStackedWidget->currentIndex());
}

void TestInterfaceDiscovery::unknownInterfaceIsRefused()
{
    // Puts the window in a known state, so the refusal can be seen to change nothing.
    window->ui.ConnectBarInterfacesComboBox->setCurrentText("RS232");
    // Names are matched with their case: "rs232" is not "RS232", so the call only reports the
    // refusal.
    window->setConnectWidgetInterface(QStringLiteral("rs232"));
    // endsWith checks that the refusal is the last thing written.
    QVERIFY(window->output().endsWith("Cannot set Interface: rs232"));
    QCOMPARE(window->currentInterfaceName, QString("RS232"));
    QCOMPARE(window->ui.connectionTabStackedWidget->currentIndex(), 0);
}

// With the bar in use the Connection tab is gone and every later tab moves down by one.
void TestInterfaceDiscovery::connectionBarReplacesConnectionTab()
{
    auto &ui = window->ui;
    // The bar starts hidden, with the Connection tab first.
    QVERIFY(ui.ConnectBarFrame->isHidden());
    QCOMPARE(ui.TabWidget->indexOf(ui.connectionTab), 0);

    ui.connectionBarEnabled->setChecked(true);
    QVERIFY(!ui.ConnectBarFrame->isHidden());
    // Removing the tab shifts every later tab down by one: the calibration tab moves from position
    // 2 to 1.
    QCOMPARE(ui.TabWidget->indexOf(ui.connectionTab), -1);
    QCOMPARE(ui.TabWidget->indexOf(ui.calibrationTab), 1);
    // While the bar is in use, mainTabIndex maps position 2 of the full tab set to 1.
    QCOMPARE(window->mainTabIndex(2), 1);

    ui.connectionBarEnabled->setChecked(false);
    QVERIFY(ui.ConnectBarFrame->isHidden());
    QCOMPARE(ui.TabWidget->indexOf(ui.connectionTab), 0);
    // Turning the bar off puts the tab back at the front under its title, and all nine tabs are
    // present again, none of them twice.
    QCOMPARE(ui.TabWidget->tabText(0), QString("Connection"));
    QCOMPARE(ui.TabWidget->indexOf(ui.calibrationTab), 2);
    QCOMPARE(ui.TabWidget->count(), 9);
}

void TestInterfaceDiscovery::deviceKindSetsTerminator_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<bool>("choiceEnabled");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("detectionRestarts");
    // Each named kind fixes its terminator and leaves the choice usable. Auto selects CR+LF but
    // disables the choice and clears the detected flag, so detection starts over.
    QTest::newRow("Zol Standard") << "Zol Standard" << "LF" << true << true << false;
    QTest::newRow("Ostravel") << "Ostravel" << "CR+LF" << true << true << false;
    QTest::newRow("Auto") << "Auto" << "CR+LF" << false << false << true;
}

void TestInterfaceDiscovery::deviceKindSetsTerminator()
{
    QFETCH(QString, device);
    QFETCH(QString, terminator);
    QFETCH(bool, choiceEnabled);
    QFETCH(bool, fixed);
    QFETCH(bool, detectionRestarts);
    auto &ui = window->ui;
    // Start from another kind, with the terminator choice usable and a terminator detected.
    ui.deviceComboBox->setCurrentText(device == "Zol Standard" ? "Auto" : "Zol Standard");
    // Each of these three is set against the outcome at least one row expects, so any step the
    // kind change leaves out shows up.
    ui.terminatorComboBox->setEnabled(true);
    ui.terminatorComboBox->setCurrentText("CR");
    window->terminatorDetected = true;

    ui.deviceComboBox->setCurrentText(device);

    QCOMPARE(ui.terminatorComboBox->currentText(), terminator);
    QCOMPARE(ui.terminatorComboBox->isEnabled(), choiceEnabled);
    QCOMPARE(window->deviceTerminatorFixed, fixed);
    QCOMPARE(window->terminatorDetected, !detectionRestarts);
}

// Ctrl+S and Ctrl+A walk the bar's interface list within its ends, only while no link is
// open.
void TestInterfaceDiscovery::shortcutsMoveInterfaceChoice()
{
    // Window shortcuts fire only for the active window, so the test waits until it is active.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QComboBox *choice = window->ui.ConnectBarInterfacesComboBox;
    // Index 4 is the last entry, as the second Ctrl+S below shows by leaving it there.
    choice->setCurrentIndex(3);

    // Ctrl+S moves one entry down the list; at the last entry a further press changes nothing.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(choice->currentIndex(), 4);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(choice->currentIndex(), 4);
    // Moving by shortcut updates the window's record just as choosing with the mouse does.
    QCOMPARE(window->currentInterfaceName, QString("IEEE 488"));
    choice->setCurrentIndex(1);
    // Ctrl+A moves one entry up and stops at the first.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(choice->currentIndex(), 0);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(choice->currentIndex(), 0);

    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    // Opens a link on the pseudo-terminal; while it is open, the shortcut must leave the choice
    // alone.
    QVERIFY(window->driver.ConnectRS232(pty.slavePath(), 9600, 8, 0, 0, 0));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(choice->currentIndex(), 0);
    // Closed before the pseudo-terminal and the device go out of scope at the end of the function.
    window->driver.Disconnect();
}

void TestInterfaceDiscovery::dataRate_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("text");
    // Rates are the byte count times eight: 100 bytes give 800 bps, and 128 bytes give exactly
    // 1024 bps, still shown in bps.
    QTest::newRow("nothing") << 0.0 << "<font color='green'>Datarate: 0 bps</font>";
    QTest::newRow("bits") << 100.0 << "<font color='green'>Datarate: 800 bps</font>";
    QTest::newRow("exactly 1024 bits") << 128.0 << "<font color='green'>Datarate: 1024 bps</font>";
    // 2000 bytes are 16000 bits, shown as a whole 16 kbps.
    QTest::newRow("kilobits rounded") << 2000.0 << "<font color='green'>Datarate: 16 kbps</font>";
}

void TestInterfaceDiscovery::dataRate()
{
    QFETCH(double, bytes);
    QFETCH(QString, text);
    // The byte count is set directly instead of passing data over a link.
    window->dataRateByteCount = bytes;
    window->printDatarate();
    QCOMPARE(window->dataRateLabel->text(), text);
    // Printing resets the count to zero, so the next print covers only the bytes counted after
    // this one.
    QCOMPARE(window->dataRateByteCount, 0.0);
}

// A one-column list: its only cell is the row's command, whatever the cell's text.
void TestInterfaceDiscovery::doubleClickSendsCellText()
{
    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    QVERIFY(window->driver.ConnectRS232(pty.slavePath(), 9600, 8, 0, 0, 0));
    // Both ends use terminator mode 0, so the device splits the received bytes into the same lines
    // the window sent.
    window->driver.SetTerminator(0);
    device.setTerminatorMode(0);
    // Each row's only cell is sent as it is, whether a bare number or a command-like text.
    QStringListModel cells({"17", ">S0 5"});

    // Row 1 is sent before row 0, and the device must receive them in that order.
    window->DoubleClickTransmitList(cells.index(1));
    window->DoubleClickTransmitList(cells.index(0));

    QList<QByteArray> received;
    // Lines taken on each poll are added up until at least two have arrived or the wait times out.
    QTRY_VERIFY((received += device.takeReceivedLines()).size() >= 2);
    QCOMPARE(received, (QList<QByteArray>{">S0 5", "17"}));
    window->driver.Disconnect();
}

QTEST_MAIN(TestInterfaceDiscovery)
#include "tst_interfacediscovery.moc"
