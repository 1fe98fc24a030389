// The customer edition's update page: the command-set check, the refusals of the shared
// start, and what reaches the page from the transfer.
#include "customer/zol_kundenterminal_qt.h"

#include "devicetabs/otvconfirmationwords.h"
#include "support/scripteddialogs.h"
#include "transfer/ptypair.h"
#include "transfer/scriptedymodemreceiver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Exposes the customer window's protected members to the tests and adds small helpers for the
// debug pane, the command set and the start button.
class Window : public Zol_Kundenterminal_QT
{
public:
    // The default layout disables the page; these tests enable it, as a caller would.
    explicit Window(const QString &folder)
        : Zol_Kundenterminal_QT(nullptr, folder)
    {
        form.updateWidget->setEnabled(true);
    }
    // The debug pane is where the update page reports refusals and transfer messages.
    QString pane() const { return form.dbgEdit->toPlainText(); }
    // Picks a command set by its text. findText gives -1 for an unknown name, which leaves the
    // combo box with no current item.
    void chooseCommandSet(const QString &name)
    {
        form.connect_terminatorComboBox->setCurrentIndex(
            form.connect_terminatorComboBox->findText(name));
    }
    // The confirmation box is ticked first because the start button is enabled only while it is
    // ticked, as confirmationEnablesStart shows.
    void clickStart()
    {
        form.update_OtvBootConfirmCheckBox->setChecked(true);
        form.update_OtvBootStartButton->click();
    }
    using Zol_Kundenterminal_QT::bootTransfer;
    using Zol_Kundenterminal_QT::comPortModel;
    using Zol_Kundenterminal_QT::driver;
    using Zol_Kundenterminal_QT::otvBootInProgress;
    using Zol_Kundenterminal_QT::otvBootJumpDelayMs;
    using Zol_Kundenterminal_QT::otvBootLastResult;
    using Zol_Kundenterminal_QT::otvFirmwarePath;
    using Zol_Kundenterminal_QT::otvPostFlashDelayMs;
    using Zol_Kundenterminal_QT::statusLabel2;
    using Zol_Kundenterminal_QT::form;
};

} // namespace

class TestCustomerUpdatePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void confirmationEnablesStart();
    void wrongCommandSetIsRefused();
    void missingImageIsRefused();
    void startWithoutLinkEndsInTheRefusalBox();
    void transferReportsOnThePage();
    void updateOverRs232();

private:
    QTemporaryDir folder;
    QTemporaryDir images;
    ScriptedDialogs *dialogs = nullptr;
};

void TestCustomerUpdatePage::init()
{
    // Scripted dialogs are installed for every test, and dialogs->shown records the boxes that
    // appear. A Boot word is stored so the start is not refused for lack of one.
    dialogs = ScriptedDialogs::install();
    QSettings().setValue(OtvConfirmationWords::key(OtvConfirmationWords::Boot), "ABCDEFGHIJKLMNOP");
}

void TestCustomerUpdatePage::cleanup()
{
    // Removing the group also clears the ResetInitial word that updateOverRs232 stores.
    QSettings().remove("Ostravel");
}

void TestCustomerUpdatePage::confirmationEnablesStart()
{
    Window w(folder.path());
    QVERIFY(!w.form.update_OtvBootStartButton->isEnabled());
    w.form.update_OtvBootConfirmCheckBox->setChecked(true);
    QVERIFY(w.form.update_OtvBootStartButton->isEnabled());
    w.form.update_OtvBootConfirmCheckBox->setChecked(false);
    QVERIFY(!w.form.update_OtvBootStartButton->isEnabled());
}

void TestCustomerUpdatePage::wrongCommandSetIsRefused()
{
    Window w(folder.path());
    w.chooseCommandSet("Classic");
    w.form.update_OtvBootProgressBar->setValue(40);
    w.clickStart();
    QVERIFY(w.pane().contains("Error: Wrong ending symbol set! Please change appropriate "
                              "setting to Ostravel."));
    QVERIFY(!w.otvBootInProgress);
    // The wrong command set is refused before anything else happens, so the bar keeps the 40 set
    // earlier.
    QCOMPARE(w.form.update_OtvBootProgressBar->value(), 40);
}

// The test build carries no image under the resource path.
void TestCustomerUpdatePage::missingImageIsRefused()
{
    Window w(folder.path());
    if (QFile::exists(w.otvFirmwarePath))
        QSKIP("this build carries a firmware image");
    QVERIFY(w.form.update_selectedFileTextLabel->text().contains("is not included"));
    w.chooseCommandSet("Ostravel");
    w.clickStart();
    // The file check comes before the jump to the bootloader, so "Not connected!" never appears.
    QVERIFY(w.pane().contains("Bootloader: FILE_NOT_FOUND_ERROR"));
    QVERIFY(!w.pane().contains("Not connected!")); // no jump was tried
    QVERIFY(!w.otvBootInProgress);
}

void TestCustomerUpdatePage::startWithoutLinkEndsInTheRefusalBox()
{
    Window w(folder.path());
    const QString image = images.filePath("KVB10_Ostravel_V0_55.bin");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    w.otvFirmwarePath = image;
    // A short jump delay keeps the wait for the refusal brief.
    w.otvBootJumpDelayMs = 50;
    w.chooseCommandSet("Ostravel");
    w.form.update_OtvBootProgressBar->setValue(40);
    w.clickStart();
    QVERIFY(w.pane().contains("Not connected!"));
    // The start clears the bar to 0 and tries the jump before the missing link is reported.
    QCOMPARE(w.form.update_OtvBootProgressBar->value(), 0);
    // The update still counts as in progress until the "Connection failed." box has been shown.
    QVERIFY(w.otvBootInProgress);
    QTRY_COMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.first().title, QString("Connection failed."));
    QVERIFY(!w.otvBootInProgress);
}

void TestCustomerUpdatePage::transferReportsOnThePage()
{
    Window w(folder.path());
    // Emitting the transfer's signals by hand shows they reach the page without any real transfer.
    emit w.bootTransfer->progress(42);
    QCOMPARE(w.form.update_OtvBootProgressBar->value(), 42);
    emit w.bootTransfer->message("Serialport opened.");
    QCOMPARE(w.pane().split('\n').last(), QString("Serialport opened."));
}

// The whole update from the customer page over an RS232 link on a pseudo-terminal whose far
// end plays the supply's bootloader.
void TestCustomerUpdatePage::updateOverRs232()
{
    // This 18-letter word is the one sent as ">RESI" after flashing.
    QSettings().setValue(OtvConfirmationWords::key(OtvConfirmationWords::ResetInitial),
                         "ABCDEFGHIJKLMNOPQR");
    PtyPair pty;
    QVERIFY(pty.isOpen());
    // The receiver plays the bootloader on the test's end of the pseudo-terminal. It collects the
    // image in received and other bytes in otherBytes.
    ScriptedYmodemReceiver receiver(pty.masterFd(), {});
    Window w(folder.path());
    // The port list holds only the slave path, so index 0 selects it before connecting over RS232.
    w.comPortModel->setStringList({pty.slavePath()});
    w.form.ComPortComboBox->setCurrentIndex(0);
    w.form.rs232Button->click();
    w.form.connectButton->click();
    QVERIFY(w.driver.IsConnected());
    const QString image = images.filePath("KVB10_Ostravel_V0_55.bin");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(5000, 'x');
    file.write(bytes);
    file.close();
    w.otvFirmwarePath = image;
    // Shortening the jump delay, the post-flash delay and the YMODEM sync wait keeps the whole
    // update within the 60 s wait below.
    w.otvBootJumpDelayMs = 50;
    w.otvPostFlashDelayMs = 50;
    YMODEM::Timing timing;
    timing.syncWaitMs = 100;
    w.bootTransfer->setTiming(timing);
    w.chooseCommandSet("Ostravel");
    w.clickStart();
    QVERIFY(QTest::qWaitFor([&] { return w.pane().contains("Firmware flash finished."); }, 60000));
    QCOMPARE(w.otvBootLastResult, 0);
    QCOMPARE(receiver.received, bytes);
    QCOMPARE(w.form.update_OtvBootProgressBar->value(), 100);
    QVERIFY(w.statusLabel2->text().contains("Bootloader: SUCCESS"));
    // The link is open again after the update's reconnect.
    QVERIFY(w.driver.IsConnected());
    // ">RESI" is the last line sent, so waiting for it means all three lines have arrived.
    QVERIFY(QTest::qWaitFor([&] { return receiver.otherBytes.contains(">RESI"); }));
    QByteArrayList lines;
    // Splitting on CR and dropping blank pieces leaves the sent commands in order.
    for (const QByteArray &line : receiver.otherBytes.split('\r')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    QCOMPARE(lines, QByteArrayList({">BOOT ABCDEFGHIJKLMNOP", ">LOGIN QEV_DRINKAL",
                                    ">RESI ABCDEFGHIJKLMNOPQR"}));
    // Neither stored word appears in the pane; both begin with "ABCDEFGH".
    QVERIFY(!w.pane().contains("ABCDEFGH"));
    // Closes the link while the pseudo-terminal is still open.
    w.Disconnect();
}

QTEST_MAIN(TestCustomerUpdatePage)
#include "tst_customerupdatepage.moc"
