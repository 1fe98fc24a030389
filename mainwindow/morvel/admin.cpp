// Morvel tab: network settings, error logs, resets, test mode, user-class login and the two
// answer options.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelsecrets.h"
#include "devicetabs/morvelvalues.h"
#include "mainwindow/logintokens.h"
#include "widgets/dialogs.h"

#include <QTextEdit>
#include <QTimer>

namespace {
// Shared label styles: green marks test mode on and the open user class, gray marks test mode off,
// and red marks every other known user class.
const QString greenStyle = QStringLiteral("QLabel { background-color : green; color : black; }");
const QString grayStyle = QStringLiteral("QLabel { background-color : gray; color : white; }");
const QString redStyle = QStringLiteral("QLabel { background-color : red; color : black; }");
} // namespace

void Zol_Terminal_QT::morvelSend(int address, const QString &registerName, const QString &value)
{
    // The address picks which controller gets the register command; the error-log pages and the
    // login loop use addresses 0 to 3.
    TransmitMsg(formatAddressedCommand(address, registerName, value));
}

// A network setting goes out only as a dotted address of four numbers 0..255.
void Zol_Terminal_QT::morvelSendNetworkAddress(QLineEdit *edit, const QString &registerName)
{
    // Trimmed first, so leading or trailing spaces neither fail the check nor reach the device.
    const QString text = edit->text().trimmed();
    if (!MorvelValues::isNetworkAddress(text)) {
        ui.dbgEdit->append(tr("<font color='red'>Not sent: %1 needs four numbers 0..255 "
                              "separated by dots.</font>")
                               .arg(registerName));
        return;
    }
    // Network settings always go to address 0.
    morvelSend(0, registerName, text);
}

void Zol_Terminal_QT::onClickIPButton()
{
    morvelSendNetworkAddress(ui.MorvelNetworkSettingsIPLineEdit, QStringLiteral("IP"));
}

void Zol_Terminal_QT::onClickNetmaskButton()
{
    morvelSendNetworkAddress(ui.MorvelNetworkSettingsNetmaskLineEdit, QStringLiteral("MASK"));
}

void Zol_Terminal_QT::onClickGatewayButton()
{
    morvelSendNetworkAddress(ui.MorvelNetworkSettingsGatewayLineEdit, QStringLiteral("CGW"));
}

void Zol_Terminal_QT::onClickDefaultIPButton()
{
    morvelSendNetworkAddress(ui.MorvelNetworkSettingsDefaultIPLineEdit, QStringLiteral("CIP"));
}

void Zol_Terminal_QT::onClickDefaultNetmaskButton()
{
    morvelSendNetworkAddress(ui.MorvelNetworkSettingsDefaultNetmaskLineEdit,
                             QStringLiteral("CMASK"));
}

int Zol_Terminal_QT::morvelErrorLogPage() const
{
    // The page index doubles as the controller address; -1 means no usable page, as with an empty
    // tab widget or a page past 3, and every caller then does nothing.
    const int page = ui.MorvelErrorLogOutputTabWidget->currentIndex();
    return page >= 0 && page <= 3 ? page : -1;
}

QTextEdit *Zol_Terminal_QT::morvelErrorLogView(int address) const
{
    // Looks the view up by name, so address 2 finds MorvelErrorLogOutputTextEdit2; the result is
    // null when no such view exists.
    return ui.MorvelErrorLogOutputTabWidget->findChild<QTextEdit *>(
        QStringLiteral("MorvelErrorLogOutputTextEdit%1").arg(address));
}

void Zol_Terminal_QT::onMorvelErrorLogOutputTabSwitch(int index)
{
    // The captions carry the page index because it is the address these buttons act on.
    ui.MorvelErrorLayoutReadErrorLogButton->setText(tr("Read #") + QString::number(index));
    ui.MorvelErrorLayoutClearErrorLogButton->setText(tr("Clear Output #") + QString::number(index));
    ui.MorvelErrorLayoutDeleteErrorLogButton->setText(tr("Delete Devicelog #")
                                                      + QString::number(index));
}

void Zol_Terminal_QT::sendReadErrorLog()
{
    const int page = morvelErrorLogPage();
    // The reply arrives later through the HIS answer row, which writes into the view of the
    // answering address.
    if (page >= 0)
        TransmitMsg(formatAddressedQuery(page, QStringLiteral("HIS")));
}

void Zol_Terminal_QT::clearErrorLog()
{
    const int page = morvelErrorLogPage();
    if (QTextEdit *view = page >= 0 ? morvelErrorLogView(page) : nullptr)
        view->clear();
}

void Zol_Terminal_QT::sendDeleteErrorLog()
{
    const int page = morvelErrorLogPage();
    if (page < 0)
        return;
    morvelSend(page, QStringLiteral("HISD"), QString());
    // The local view is cleared right away, without waiting for the device to confirm the delete.
    clearErrorLog();
}

void Zol_Terminal_QT::printErrorLogOutput(const QString &text, int address)
{
    if (QTextEdit *view = morvelErrorLogView(address))
        view->append(text);
}

void Zol_Terminal_QT::resetController()
{
    morvelSend(ui.MorvelStatusResetuCAdressSpinBox->value(), QStringLiteral("RES"), QString());
}

// A factory reset wipes a controller's settings: it needs the device's confirmation word
// from the settings and the user's yes.
void Zol_Terminal_QT::factoryDefaultController()
{
    const QString word = MorvelSecrets::factoryResetWord();
    // An empty word counts as unset, and the refusal comes before any question to the user.
    if (word.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>Factory reset refused: the confirmation word "
                              "is not configured (setting Morvel/factoryResetWord).</font>"));
        return;
    }
    const int address = ui.MorvelStatusFactoryDefaultuCAdressSpinBox->value();
    // No is the default button, so a hasty Enter does not reset the controller.
    if (Dialogs::current().question(
            this, tr("Factory Default"),
            tr("Reset controller #%1 to its factory defaults?").arg(address), QString(),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The confirmation word travels as the value of RESF.
    morvelSend(address, QStringLiteral("RESF"), word);
}

void Zol_Terminal_QT::sendARCResetCommand()
{
    morvelSend(0, QStringLiteral("ARC"), QStringLiteral("0"));
}

void Zol_Terminal_QT::sendResetHardwareCommand()
{
    // A pulse: B0 goes to 1 now and back to 0 after morvelHardwareResetPulseMs; the timer is bound
    // to this window, so it is dropped if the window is destroyed first.
    morvelSend(0, QStringLiteral("B0"), QStringLiteral("1"));
    QTimer::singleShot(morvelHardwareResetPulseMs, this,
                       &Zol_Terminal_QT::sendUnsetHardwareResetCommand);
}

void Zol_Terminal_QT::sendUnsetHardwareResetCommand()
{
    morvelSend(0, QStringLiteral("B0"), QStringLiteral("0"));
}

void Zol_Terminal_QT::toggleTestModeCommand(bool on)
{
    // The label follows the local switch at once; the B1 answer row later sets it again from the
    // device's report.
    morvelSend(0, QStringLiteral("B1"), on ? QStringLiteral("1") : QStringLiteral("0"));
    toggleTestModeCommandUI(on);
}

void Zol_Terminal_QT::toggleTestModeCommandUI(bool on)
{
    ui.MorvelInfoBarTestmodeLabel->setStyleSheet(on ? greenStyle : grayStyle);
    ui.MorvelInfoBarTestmodeLabel->setEnabled(on);
}

namespace {

// The tokens of the classes 0 logout .. 5 open.
QStringList userClassTokens()
{
    // The order matches the class numbers and the words in updateAccessLevelLabel; each call reads
    // the tokens from the settings again.
    return {LoginTokens::logout(), LoginTokens::security(), LoginTokens::admin(),
            LoginTokens::user(),   LoginTokens::service(),  LoginTokens::open()};
}

} // namespace

QString Zol_Terminal_QT::loginCommandForUserClass(int userClass) const
{
    // A class outside 0 to 5 gets an empty token, so only "LOGIN " is sent.
    return QStringLiteral("LOGIN ") + userClassTokens().value(userClass);
}

// -1 for a text that is no login token.
int Zol_Terminal_QT::userClassFromName(const QString &token) const
{
    // Exact comparison; if two settings hold the same token, the lower class wins.
    return userClassTokens().indexOf(token);
}

void Zol_Terminal_QT::toggleServiceLogCommand(bool on)
{
    // Switching on logs addresses 0 to 3 in as service, each with its own LOGIN; switching off
    // drops them back to open.
    const int userClass = on ? UserService : UserOpen;
    for (int address = 0; address <= 3; ++address)
        TransmitMsg(formatAddressedCommandNoValue(address, loginCommandForUserClass(userClass)));
    // The screen changes at once, without waiting for the LOGIN answers.
    toggleServiceLogCommandUI(userClass);
}

void Zol_Terminal_QT::toggleServiceLogCommandUI(int userClass)
{
    QPushButton *calibration = ui.MorvelStatusDeviceCalibrationButton;
    if (userClass == UserService) {
        calibration->setEnabled(true);
    } else {
        // toggle() emits toggled, so unticking here runs the calibration button's own handlers,
        // unlike the blocked path in morvelApplyCalibrationAnswer.
        if (calibration->isChecked())
            calibration->toggle();
        calibration->setEnabled(false);
    }
    updateAccessLevelLabel(userClass);
}

// A class the device reported with an unknown token shows as "UNKNOWN".
void Zol_Terminal_QT::updateAccessLevelLabel(int userClass)
{
    QLabel *label = ui.MorvelStatusDevice0AccessLevelLabel;
    static const QStringList words = {"LOGOUT", "SECURITY", "ADMIN", "USER", "SERVICE", "OPEN"};
    // value() yields an empty word for a class of 6 or more, for example 7; the next check handles
    // that case.
    const QString word = userClass < 0 ? QStringLiteral("UNKNOWN") : words.value(userClass);
    label->setText(word);
    // An empty word leaves the label blank and greyed, with its previous style kept.
    if (word.isEmpty()) {
        label->setEnabled(false);
        return;
    }
    label->setEnabled(true);
    // Only the open class shows green; -1 shows UNKNOWN in red.
    label->setStyleSheet(userClass == UserOpen ? greenStyle : redStyle);
}

void Zol_Terminal_QT::enableRangeCheck(bool on)
{
    morvelRangeCheckEnabled = on;
}

void Zol_Terminal_QT::enableSetOverwrite(bool on)
{
    // Read by the S0, S1, S2 and KMIO answer rows, which copy device set points into the input
    // widgets only while it is true.
    morvelSetOverwriteEnabled = on;
}

void Zol_Terminal_QT::disableMorvelScrollPanel()
{
    ui.MorvelScrollArea->setAttribute(Qt::WA_NoMousePropagation);
}

void Zol_Terminal_QT::enableMorvelScrollPanel()
{
    ui.MorvelScrollArea->setAttribute(Qt::WA_MouseTracking);
}
