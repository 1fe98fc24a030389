// The customer window: first start, page set, status bar, settings page, help, close and
// "config.ini" round trips, each window built over a temporary program folder.
#include "customer/zol_kundenterminal_qt.h"

#include "platform/winutils.h"
#include "support/scripteddialogs.h"
#include "widgets/customcommandbuttonwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSettings>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Exposes the customer window's protected members through using declarations, so each test can
// read its models, labels, timers, form and receive splitter directly instead of going through the
// UI.
class Window : public Zol_Kundenterminal_QT
{
public:
    // Passes no parent and the temporary folder as the program folder, so the window reads and
    // writes "config.ini" in that folder, where the tests can plant or inspect it.
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    using Zol_Kundenterminal_QT::classicCommandSet;
    using Zol_Kundenterminal_QT::commandTimer;
    using Zol_Kundenterminal_QT::comPortModel;
    using Zol_Kundenterminal_QT::historyModel;
    using Zol_Kundenterminal_QT::rxModel;
    using Zol_Kundenterminal_QT::txModel;
    using Zol_Kundenterminal_QT::connectionStatusLabel;
    using Zol_Kundenterminal_QT::currentInterfaceName;
    using Zol_Kundenterminal_QT::deviceAddress;
    using Zol_Kundenterminal_QT::addressMode;
    using Zol_Kundenterminal_QT::deviceLabel;
    using Zol_Kundenterminal_QT::otvFirmwarePath;
    using Zol_Kundenterminal_QT::settingsTimer;
    using Zol_Kundenterminal_QT::receiveCutter;
    using Zol_Kundenterminal_QT::form;
};

// Tests often split this text on '\n' and check only the last element, which is the message most
// recently added to the pane.
QString paneText(const Window &w)
{
    return w.form.dbgEdit->toPlainText();
}

} // namespace

// Each slot builds its own Window over the folder that init() has just recreated, so a
// "config.ini" written by one function or data row never reaches the next.
class tst_Zol_Kundenterminal_QT : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstStartWithoutConfigIni();
    void firmwareImageAndUpdateMessages();
    void constructionSetsListsAndControlPage();
    void lanFieldsTakeAddressesAndShortPorts_data();
    void lanFieldsTakeAddressesAndShortPorts();
    void rescanWithoutGpibLibraryListsNoInstrument();
    void pagesFollowTheProfibusLink_data();
    void pagesFollowTheProfibusLink();
    void pageHeightFollowsThePage_data();
    void pageHeightFollowsThePage();
    void hideDebugOutputHidesTheMessagePane();
    void checksumBoxSwitchesChecksums_data();
    void checksumBoxSwitchesChecksums();
    void missingManualIsReported();
    void aboutBoxNamesTheVersion();
    void closeDisconnectsAndWritesTheSettings();
    void configIniRoundTrip();
    void configIniIgnoresUnknownValues_data();
    void configIniIgnoresUnknownValues();
    void configIniAddress_data();
    void configIniAddress();
    void configIniThatCannotBeWrittenIsReported();
    void configIniThatCannotBeRead_data();
    void configIniThatCannotBeRead();
    void messagePaneKeepsTheNewestLines();
    void settingsTimerWritesConfigIni();
    void commandButtonListNotSavedIsReportedInThePane_data();
    void commandButtonListNotSavedIsReportedInThePane();

private:
    // Replaced in init(); assigning a new QTemporaryDir destroys the previous one, and with it the
    // previous run's folder and files.
    std::unique_ptr<QTemporaryDir> folder;
    // Taken from ScriptedDialogs::install() in every init(); tests read its recorded dialogs
    // (title, text, icon) and queue file names for the file dialogs it answers.
    ScriptedDialogs *dialogs = nullptr;
};

// Runs once before all slots: the organisation and application names select the QSettings store
// that the windows read, which is cleared first so values from earlier runs cannot change the
// defaults.
void tst_Zol_Kundenterminal_QT::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_zol_kundenterminal_qt"));
    // Clearing must happen before "GpibLibrary" is set; in the other order the library path would
    // be wiped along with everything else.
    QSettings().clear();
    // A PC without the GPIB driver library.
    QSettings().setValue("GpibLibrary", QDir::temp().filePath("no-such-gpib-library.so"));
}

// Runs before every test function and before each of its data rows, so every Window starts from an
// empty folder with fresh dialog scripting.
void tst_Zol_Kundenterminal_QT::init()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custwin_XXXXXX");
    QVERIFY(folder->isValid());
    dialogs = ScriptedDialogs::install();
}

void tst_Zol_Kundenterminal_QT::firstStartWithoutConfigIni()
{
    // No "config.ini" exists yet, so every value checked below is the built-in default: USB on
    // page 1 of the connection stack, the "Classic" command set with an LF terminator, and a fixed
    // 1152 by 768 size.
    Window w(folder->path());
    QCOMPARE(w.windowTitle(), "qoterm v" + getApplicationVersion());
    QCOMPARE(w.form.tabWidget->currentIndex(), 0);
    QVERIFY(w.form.usbButton->isChecked());
    QCOMPARE(w.form.connectStackedWidget->currentIndex(), 1);
    QCOMPARE(w.currentInterfaceName, QString("USB"));
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'> disconnected</font>  "));
    QCOMPARE(w.deviceLabel->text(), QString("Classic"));
    QCOMPARE(w.form.connect_terminatorComboBox->currentText(), QString("Classic"));
    QVERIFY(w.classicCommandSet);
    QCOMPARE(w.receiveCutter.terminator(), QByteArray("\n"));
    QCOMPARE(w.form.statusBar, w.statusBar());
    QVERIFY(w.form.statusBar->isAncestorOf(w.connectionStatusLabel));
    // Pages 4 to 6 start both hidden and disabled; page 4 returns only through
    // toggleTabVisibility(true), and pages 5 and 6 never do.
    for (int page : {4, 5, 6}) {
        QVERIFY(!w.form.tabWidget->isTabVisible(page));
        QVERIFY(!w.form.tabWidget->isTabEnabled(page));
    }
    for (int page : {0, 1, 2, 3, 7, 8})
        QVERIFY(w.form.tabWidget->isTabVisible(page));
    QVERIFY(!w.form.binWidget->isEnabled());
    QVERIFY(w.form.settings_BinaryModeCheckBox->isHidden());
    QCOMPARE(w.minimumSize(), QSize(1152, 768));
    QCOMPARE(w.maximumSize(), QSize(1152, 768));
    QCOMPARE(w.form.ComBaudrateComboBox->currentText(), QString("9600"));
    QCOMPARE(w.form.UsbBaudrateComboBox->currentText(), QString("115200"));
    QCOMPARE(w.form.hostPortEdit->text(), QString("2101"));
    QVERIFY(w.form.hostIPEdit->text().isEmpty());
    QCOMPARE(w.form.ComDataBitsComboBox->currentText(), QString("8"));
    QCOMPARE(w.form.ComParityComboBox->currentText(), QString("NONE"));
    QVERIFY(!w.form.advancedSettingscheckBox->isChecked());
    QVERIFY(!w.form.ComBaudrateComboBox->isEnabled());
    QVERIFY(!w.form.gpibAddressFrame->isEnabled());
    QCOMPARE(w.receiveCutter.checksumType(), 0);
    QVERIFY(w.form.connectButton->isEnabled());
    QVERIFY(!w.form.disconnectButton->isEnabled());
    QCOMPARE(w.objectName(), QString("Zol_Terminal_QTClass"));
    // The only dialog allowed at start-up is one titled "USB driver", and only as the first shown;
    // a start with no dialogs at all also passes.
    QVERIFY(dialogs->shown.isEmpty() || dialogs->shown.first().title == "USB driver");
}

// The update page names the image the program carries; the transfer's texts reach the pane.
void tst_Zol_Kundenterminal_QT::firmwareImageAndUpdateMessages()
{
    Window w(folder->path());
    // A build without the image says so on the page.
    QCOMPARE(w.form.update_selectedFileTextLabel->text(),
             QFile::exists(w.otvFirmwarePath)
                 ? QString("KVB10_Ostravel_V0_55.bin")
                 : QString("KVB10_Ostravel_V0_55.bin is not included in this program."));
    // The image is looked up in the Qt resource system, so the label's text depends on whether
    // this resource was compiled in.
    QCOMPARE(w.otvFirmwarePath, QString(":/firmware/firmware/KVB10_Ostravel_V0_55.bin"));
    // Emitting the signal directly shows that a bootloader message ends up as the newest line of
    // the customer's pane.
    emit w.printOtvBootloaderMessage("Reconnecting.");
    QCOMPARE(paneText(w).split('\n').last(), QString("Reconnecting."));
}

// The lists show the window's models and open their menus on request; the control page
// starts stopped, its displays offer the customer no menu and its ramp modes point to the
// manual.
void tst_Zol_Kundenterminal_QT::constructionSetsListsAndControlPage()
{
    Window w(folder->path());
    QCOMPARE(w.form.listViewReceive->model(), w.rxModel);
    QCOMPARE(w.form.listViewTransmit->model(), w.txModel);
    QCOMPARE(w.form.transmitComboBox->model(), w.historyModel);
    // The casts give the initializer list one element type; without them the two different view
    // pointer types would not deduce a single std::initializer_list.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(w.form.listViewTransmit),
                                    static_cast<QAbstractItemView *>(w.form.listViewReceive)}) {
        QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(view->editTriggers(),
                 QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    }
    for (QLCDNumber *display : {w.form.controlVRampSetLcdNumber, w.form.controlVMonitorLcdNumber,
                                w.form.controlVSetLcdNumber, w.form.controlIRampSetLcdNumber,
                                w.form.controlIMonitorLcdNumber, w.form.controlISetLcdNumber})
        QCOMPARE(display->contextMenuPolicy(), Qt::NoContextMenu);
    for (QComboBox *modes : {w.form.controlVRampModeComboBox, w.form.controlIRampModeComboBox}) {
        QVERIFY(modes->count() > 0);
        for (int item = 0; item < modes->count(); ++item)
            QCOMPARE(modes->itemData(item, Qt::ToolTipRole).toString(),
                     QString("Refer to the manual of the device for information about ramp modes"));
    }
    QVERIFY(w.form.controlVRampSupportLabel->isHidden());
    QVERIFY(w.form.controlIRampSupportLabel->isHidden());
    QVERIFY(w.form.controlDeviceCommunicationStartButton->isEnabled());
    QVERIFY(!w.form.controlDeviceCommunicationPauseButton->isEnabled());
    QVERIFY(!w.form.controlVGroupBox->isEnabled());
    QVERIFY(!w.form.controlIGroupBox->isEnabled());
    QVERIFY(!w.form.controlDeviceCommunicationAddressSpinBox->isEnabled());
    // The command timer is set to 100 ms but not started; polling begins only through the start
    // button, which is enabled while pause is not.
    QCOMPARE(w.commandTimer.interval(), 100);
    QVERIFY(!w.commandTimer.isActive());
    QVERIFY(qobject_cast<const QDoubleValidator *>(w.form.controlVChangeSetEdit->validator()));
    QVERIFY(qobject_cast<const QDoubleValidator *>(w.form.profibusSetS0Edit->validator()));
    // The boot test button of the update page is a null pointer in the customer form, so the
    // window must never dereference it.
    QVERIFY(!w.form.update_OtvBootTestButton);
}

void tst_Zol_Kundenterminal_QT::lanFieldsTakeAddressesAndShortPorts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("port");
    QTest::newRow("address") << "192.168.1.5" << true << false;
    QTest::newRow("number above 255") << "192.168.1.256" << false << false;
    QTest::newRow("four digits") << "2101" << false << true;
    QTest::newRow("five digits") << "10001" << false << false;
    QTest::newRow("letters") << "21a" << false << false;
}

void tst_Zol_Kundenterminal_QT::lanFieldsTakeAddressesAndShortPorts()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QFETCH(bool, port);
    Window w(folder->path());
    // The text is copied because QValidator::validate may change its input. A missing validator
    // and an Intermediate result both count as not accepted, so a row that expects acceptance
    // fails in either case.
    auto accepts = [&text](const QValidator *validator) {
        QString input = text;
        int position = 0;
        return validator && validator->validate(input, position) == QValidator::Acceptable;
    };
    QCOMPARE(accepts(w.form.hostIPEdit->validator()), address);
    // The local address list must accept exactly what the host field accepts.
    QCOMPARE(accepts(w.form.localIPComboBox->validator()), address);
    QCOMPARE(accepts(w.form.hostPortEdit->validator()), port);
}

// With "GpibLibrary" pointing at a file that does not exist, a rescan must list no instrument and
// write nothing about GPIB or instruments to the pane.
void tst_Zol_Kundenterminal_QT::rescanWithoutGpibLibraryListsNoInstrument()
{
    Window w(folder->path());
    w.form.dbgEdit->clear();
    w.form.refreshButton->click();
    QCOMPARE(w.form.gpibPadComboBox->count(), 0);
    QVERIFY2(!paneText(w).contains("GPIB") && !paneText(w).contains("instruments"),
             qPrintable(paneText(w)));
}

void tst_Zol_Kundenterminal_QT::pagesFollowTheProfibusLink_data()
{
    QTest::addColumn<bool>("profibusOpen");
    QTest::newRow("PROFIBUS open") << true;
    QTest::newRow("other link") << false;
}

void tst_Zol_Kundenterminal_QT::pagesFollowTheProfibusLink()
{
    QFETCH(bool, profibusOpen);
    Window w(folder->path());
    // true shows and enables the PROFIBUS page 4 and hides pages 1 and 2; false does the reverse.
    // Pages 5 and 6 stay hidden in both cases.
    w.toggleTabVisibility(profibusOpen);
    QCOMPARE(w.form.tabWidget->isTabVisible(4), profibusOpen);
    QCOMPARE(w.form.tabWidget->isTabEnabled(4), profibusOpen);
    for (int page : {1, 2}) {
        QCOMPARE(w.form.tabWidget->isTabVisible(page), !profibusOpen);
        QCOMPARE(w.form.tabWidget->isTabEnabled(page), !profibusOpen);
    }
    QVERIFY(!w.form.tabWidget->isTabVisible(5));
    QVERIFY(!w.form.tabWidget->isTabVisible(6));
}

void tst_Zol_Kundenterminal_QT::pageHeightFollowsThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("height");
    QTest::newRow("Connection") << 0 << 300;
    QTest::newRow("Control") << 1 << 520;
    QTest::newRow("Log") << 3 << 300;
    QTest::newRow("Profibus") << 4 << 400;
    QTest::newRow("Settings") << 7 << 300;
    QTest::newRow("Contact") << 8 << 550;
}

// The tab widget's minimum height follows the current page, starting at 300 on page 0. Page 4 is
// made visible first so that it can become the current page.
void tst_Zol_Kundenterminal_QT::pageHeightFollowsThePage()
{
    QFETCH(int, page);
    QFETCH(int, height);
    Window w(folder->path());
    QCOMPARE(w.form.tabWidget->minimumHeight(), 300);
    // For every page other than 4 this hides the PROFIBUS page again, so pages 1 and 2 stay
    // reachable.
    w.toggleTabVisibility(page == 4);
    w.form.tabWidget->setCurrentIndex(page);
    QCOMPARE(w.form.tabWidget->minimumHeight(), height);
}

// The settings box works in reverse: ticking it hides the message pane's frame and unticking shows
// it again.
void tst_Zol_Kundenterminal_QT::hideDebugOutputHidesTheMessagePane()
{
    Window w(folder->path());
    QVERIFY(!w.form.dbgEditFrame->isHidden());
    w.form.settingsDbgCheckBox->setChecked(true);
    QVERIFY(w.form.dbgEditFrame->isHidden());
    w.form.settingsDbgCheckBox->setChecked(false);
    QVERIFY(!w.form.dbgEditFrame->isHidden());
}

void tst_Zol_Kundenterminal_QT::checksumBoxSwitchesChecksums_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    QTest::newRow("ticked") << true << 1 << "Checksum mode enabled.";
    QTest::newRow("unticked again") << false << 0 << "Checksum mode disabled.";
}

// Ticking asks the user to switch the supply's checksums on too; unticking also sets the
// checksum kind back to none.
void tst_Zol_Kundenterminal_QT::checksumBoxSwitchesChecksums()
{
    QFETCH(bool, ticked);
    QFETCH(int, type);
    QFETCH(QString, line);
    Window w(folder->path());
    // For the unticked row the box is ticked first, so the following setChecked(false) is a real
    // state change and triggers the handler.
    if (!ticked)
        w.form.settings_checksumModeCHKBox->setChecked(true);
    // Cleared after the priming tick so that only dialogs from the change under test are counted:
    // one when ticking, none when unticking.
    dialogs->shown.clear();
    w.form.settings_checksumModeCHKBox->setChecked(ticked);
    QCOMPARE(w.receiveCutter.checksumType() != 0, ticked);
    QCOMPARE(w.receiveCutter.checksumType(), type);
    QCOMPARE(paneText(w).split('\n').last(), line);
    QCOMPARE(dialogs->shown.size(), ticked ? 1 : 0);
}

void tst_Zol_Kundenterminal_QT::missingManualIsReported()
{
    Window w(folder->path());
    // The manual is not in the temporary program folder, so asking for help must report that in
    // the pane rather than open anything.
    w.form.actionHelp->trigger();
    QVERIFY2(paneText(w).contains("qoterm_manual.pdf was not found"), qPrintable(paneText(w)));
}

void tst_Zol_Kundenterminal_QT::aboutBoxNamesTheVersion()
{
    Window w(folder->path());
    dialogs->shown.clear();
    // Exactly one dialog appears, and its HTML text carries the version followed by the release
    // marker.
    w.form.actionAbout->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].text.contains("Version: " + getApplicationVersion() + " <br>Release version"),
             qPrintable(dialogs->shown[0].text));
}

void tst_Zol_Kundenterminal_QT::closeDisconnectsAndWritesTheSettings()
{
    // Sending the close event directly runs the window's close handling without an event loop: it
    // must accept the event, disconnect and write "config.ini".
    Window w(folder->path());
    QCloseEvent event;
    QApplication::sendEvent(&w, &event);
    QVERIFY(event.isAccepted());
    // The closing message is capitalised, "Disconnected", unlike the start-up label's
    // "disconnected", so the two states can be told apart.
    QCOMPARE(w.connectionStatusLabel->text(), QString("  <font color='Red'>Disconnected</font>  "));
    QCOMPARE(paneText(w).split('\n').last(), QString("Disconnected"));
    QVERIFY(w.form.connectButton->isEnabled());
    QVERIFY(!w.form.disconnectButton->isEnabled());
    QSettings ini(folder->filePath("config.ini"), QSettings::IniFormat);
    // All 22 keys are written even though nothing was changed. "ext_USBIsConnected" is "true" here
    // although no link was ever opened, because it records the chosen interface page.
    QCOMPARE(ini.allKeys().size(), 22);
    QCOMPARE(ini.value("ext_USBIsConnected").toString(), QString("true"));
    QCOMPARE(ini.value("ext_Terminator").toString(), QString("Classic"));
    QCOMPARE(ini.value("ext_HostPort").toString(), QString("2101"));
}

// LAN, "Ostravel" and checksums come back; the checksum box asks the user to switch the
// supply's checksum on before the window shows.
void tst_Zol_Kundenterminal_QT::configIniRoundTrip()
{
    {
        // The first window lives only inside this block, so it is destroyed after writing the file
        // and before the second window reads it.
        Window w(folder->path());
        w.form.lanButton->click();
        w.form.hostIPEdit->setText("127.0.0.1");
        w.form.connect_terminatorComboBox->setCurrentText("Ostravel");
        w.form.settings_checksumModeCHKBox->setChecked(true);
        w.form.advancedSettingscheckBox->setChecked(true);
        w.WriteSettings();
    }
    // Cleared so that last() below can only be a dialog raised while the second window loads the
    // file.
    dialogs->shown.clear();
    Window w(folder->path());
    QVERIFY(w.form.lanButton->isChecked());
    QCOMPARE(w.form.connectStackedWidget->currentIndex(), 2);
    QCOMPARE(w.currentInterfaceName, QString("Ethernet"));
    QCOMPARE(w.form.hostIPEdit->text(), QString("127.0.0.1"));
    QCOMPARE(w.form.connect_terminatorComboBox->currentText(), QString("Ostravel"));
    QVERIFY(!w.classicCommandSet);
    // "Ostravel" switches the receive splitter to CR LF and clears classicCommandSet; loading the
    // file runs the same handling as choosing it by hand.
    QCOMPARE(w.receiveCutter.terminator(), QByteArray("\r\n"));
    QCOMPARE(w.deviceLabel->text(), QString("Ostravel"));
    QVERIFY(w.receiveCutter.checksumType() != 0);
    QCOMPARE(w.receiveCutter.checksumType(), 1);
    // The ticked advanced settings come back too, which is what enables the baud rate list.
    QVERIFY(w.form.ComBaudrateComboBox->isEnabled());
    QCOMPARE(dialogs->shown.last().icon, QMessageBox::Information);
    QVERIFY(paneText(w).contains("Checksum mode enabled."));
}

void tst_Zol_Kundenterminal_QT::configIniIgnoresUnknownValues_data()
{
    // Each row plants one value that the window must not take over. The lowercase "ostravel" fails
    // because the command set name must match the list item exactly.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("command set in other letter case") << "ext_Terminator" << "ostravel";
    QTest::newRow("serial port not present") << "ext_COMPort" << "ttyNOTHERE7";
    QTest::newRow("rate outside the list") << "ext_COMBaud" << "14400";
    QTest::newRow("unknown data bits") << "ext_COMDatabits" << "9";
}

void tst_Zol_Kundenterminal_QT::configIniIgnoresUnknownValues()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
        // The QSettings object is scoped so that it is destroyed, and its value written to disk,
        // before the window opens the file.
        QSettings ini(folder->filePath("config.ini"), QSettings::IniFormat);
        ini.setValue(key, value);
    }
    Window w(folder->path());
    QCOMPARE(w.form.connect_terminatorComboBox->currentText(), QString("Classic"));
    QVERIFY(w.classicCommandSet);
    QVERIFY(w.form.ComPortComboBox->currentText() != value);
    // A missing rate reads as "9600", which the list has; an unknown one keeps "115200".
    QCOMPARE(w.form.ComBaudrateComboBox->currentText(),
             QString(key == "ext_COMBaud" ? "115200" : "9600"));
    QCOMPARE(w.form.ComDataBitsComboBox->currentText(), QString("8"));
}

void tst_Zol_Kundenterminal_QT::configIniAddress_data()
{
    QTest::addColumn<bool>("mode");
    QTest::addColumn<int>("address");
    QTest::newRow("address mode on") << true << 7;
    // The address is taken even while it is not used; its field then cannot be edited.
    QTest::newRow("address mode off") << false << 12;
}

// The address is read into the window's fields and the address page, the spin box is enabled only
// in address mode, and WriteSettings returns both values unchanged.
void tst_Zol_Kundenterminal_QT::configIniAddress()
{
    QFETCH(bool, mode);
    QFETCH(int, address);
    {
        QSettings ini(folder->filePath("config.ini"), QSettings::IniFormat);
        ini.setValue("ext_AddressMode", mode);
        ini.setValue("ext_Address", address);
    }
    Window w(folder->path());
    QCOMPARE(w.addressMode, mode);
    QCOMPARE(w.deviceAddress, address);
    QCOMPARE(w.form.controlDeviceCommunicationAddressModeCheckBox->isChecked(), mode);
    QCOMPARE(w.form.controlDeviceCommunicationAddressSpinBox->value(), address);
    QCOMPARE(w.form.controlDeviceCommunicationAddressSpinBox->isEnabled(), mode);
    w.WriteSettings();
    QSettings ini(folder->filePath("config.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value("ext_AddressMode").toBool(), mode);
    QCOMPARE(ini.value("ext_Address").toInt(), address);
}

void tst_Zol_Kundenterminal_QT::configIniThatCannotBeWrittenIsReported()
{
    // A directory named "config.ini" makes every write fail. The second WriteSettings must add no
    // new report, so the failure is shown only once per window.
    QDir(folder->path()).mkdir("config.ini"); // a folder where the file should be
    Window w(folder->path());
    w.WriteSettings();
    QVERIFY2(paneText(w).contains("The settings could not be written"), qPrintable(paneText(w)));
    const int reports = paneText(w).count("could not be written");
    w.WriteSettings();
    QCOMPARE(paneText(w).count("could not be written"), reports);
}

void tst_Zol_Kundenterminal_QT::settingsTimerWritesConfigIni()
{
    Window w(folder->path());
    // 600000 ms is ten minutes. The timer runs from construction, yet no file exists until its
    // first timeout.
    QCOMPARE(w.settingsTimer.interval(), 600000);
    QVERIFY(w.settingsTimer.isActive());
    QVERIFY(!QFile::exists(folder->filePath("config.ini")));
    // QTimer::timeout takes a private tag argument; the braces build it so the signal can be
    // emitted from the test.
    emit w.settingsTimer.timeout({});
    QVERIFY(QFile::exists(folder->filePath("config.ini")));
}

void tst_Zol_Kundenterminal_QT::commandButtonListNotSavedIsReportedInThePane_data()
{
    // Paths are relative to the "TerminalData" folder in the home directory; an empty value queues
    // no file, so the scripted file dialog acts as cancelled.
    QTest::addColumn<QString>("chosenFile"); // relative to the data folder; empty: cancelled
    QTest::newRow("dialog cancelled") << "";
    QTest::newRow("folder missing") << "no_folder/bench.json";
}

// The button windows that start-up opens outlive the full form; saving from one of them must
// report into the customer's own message pane.
void tst_Zol_Kundenterminal_QT::commandButtonListNotSavedIsReportedInThePane()
{
    QFETCH(QString, chosenFile);
    // A window started while this list file exists opens one command button window for it. The
    // file is removed right after construction so later windows do not open it again.
    const QString dataFolder = QDir::homePath() + "/TerminalData/";
    QVERIFY(QDir().mkpath(dataFolder));
    QFile file(dataFolder + "bench.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"ListName": "Bench", "ButtonEntries": [{"ButtonName": "On", "ButtonText": ">DON 1"}]})");
    file.close();
    Window w(folder->path());
    QVERIFY(file.remove());
    // The full form's widgets go as the event loop would delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<CustomCommandButtonWindow *> buttonWindows
        = w.findChildren<CustomCommandButtonWindow *>();
    QCOMPARE(buttonWindows.size(), 1);
    if (!chosenFile.isEmpty())
        dialogs->files.enqueue(dataFolder + chosenFile);

    buttonWindows.first()->saveConfigurationButtonPressed();

    // Both a cancelled dialog and a folder that does not exist must end with this line in the
    // customer's pane, written in red as the HTML colour shows.
    QCOMPARE(paneText(w).split('\n').last(), QString("Unable to write file."));
    QVERIFY(w.form.dbgEdit->toHtml().contains("#ff0000"));
}


// A FIFO named config.ini made the start wait forever; a huge one is not read either. The
// window starts with the defaults, says why, and leaves the file alone.
void tst_Zol_Kundenterminal_QT::configIniThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("fifo") << "fifo" << "is no regular file";
    QTest::newRow("too large") << "large" << "is larger than";
}

// The unreadable "config.ini" is either a FIFO made with mode 0600 or a 5 MiB file sized by
// resize; either must leave the window on its USB and port 2101 defaults, with the path and the
// reason shown in the pane.
void tst_Zol_Kundenterminal_QT::configIniThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = QDir(folder->path()).filePath("config.ini");
    if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(5 * 1024 * 1024));
    }
    Window w(folder->path());
    QVERIFY(w.form.usbButton->isChecked());
    QCOMPARE(w.form.hostPortEdit->text(), QString("2101"));
    QVERIFY2(paneText(w).contains(path + " " + message), qPrintable(paneText(w)));
    // The two writes produce one report, and the size check below confirms the file was not
    // replaced: the FIFO still reports 0 bytes and the large file keeps its 5 MiB.
    w.WriteSettings();
    w.WriteSettings();
    QCOMPARE(paneText(w).count("could not be written to " + path), 1);
    QCOMPARE(QFileInfo(path).size(), kind == "fifo" ? 0 : 5 * 1024 * 1024);
}

// Pollers without a link add a line per row per tick; the pane keeps the newest lines.
void tst_Zol_Kundenterminal_QT::messagePaneKeepsTheNewestLines()
{
    // After 5005 appended lines the pane holds 5000 blocks ending with "5004", so the oldest lines
    // are dropped; any lines written at start-up are dropped the same way.
    Window w(folder->path());
    for (int i = 0; i < 5005; ++i)
        w.form.dbgEdit->append(QString::number(i));
    QCOMPARE(w.form.dbgEdit->document()->blockCount(), 5000);
    QCOMPARE(w.form.dbgEdit->document()->lastBlock().text(), QString("5004"));
}

// QTEST_MAIN builds the application object and runs the slots in their declared order. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_Zol_Kundenterminal_QT)
#include "tst_zol_kundenterminal_qt.moc"
