// The common calibration values of the page "Manufacturer": the read of the module's
// calibration list into the page's register table and the write of the table into the
// module, both paced by calMan.comCaliTimer. Only one calibration transfer runs at a time.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calmananswer.h"
#include "calibration/commoncalitable.h"
#include "link/deviceanswer.h"
#include "widgets/dialogs.h"

#include <QSpinBox>

namespace {

constexpr int commonValuesReadMs = 200;
constexpr int commonValuesWriteMs = 50;

// The designer name of a register's widget on the page "Manufacturer".
QString commonValueWidgetName(const QString &name)
{
    if (name == QLatin1String("CFV"))
        return QStringLiteral("CFVEdit");
    if (name == QLatin1String("CFN") || name == QLatin1String("CFNNUM"))
        return name + QStringLiteral("MonEdit");
    const bool channel
        = name.startsWith(QLatin1String("CS")) || name.startsWith(QLatin1String("CM"));
    switch (CommonCaliTable::kind(name)) {
    case CommonCaliTable::Choice:
        return name + (channel ? QStringLiteral("_CaliCombo") : QStringLiteral("ComboBox"));
    case CommonCaliTable::Flag: return name + QStringLiteral("_CaliCheck");
    case CommonCaliTable::PulseTime: return name + QStringLiteral("_CaliSpinBox");
    default: return name + QStringLiteral("_CaliEdit");
    }
}

} // namespace

bool Zol_Terminal_QT::calibrationTransferRunning() const
{
    return caliListTimer.isActive() || calMan.caliFileTimer.isActive()
           || calMan.comCaliTimer.isActive() || calMan.listReadActive || calMan.fileWriteActive
           || calMan.comCaliReadActive;
}

// True (with the message) while a calibration transfer runs.
bool Zol_Terminal_QT::refuseDuringCalibrationTransfer()
{
    if (!calibrationTransferRunning())
        return false;
    printErrorMessage(tr("Another calibration transfer is running."));
    return true;
}

// While a transfer runs, the command line and the start buttons of every other transfer are
// disabled. The list groups stay disabled while the CalMan polling runs.
void Zol_Terminal_QT::setTransferControlsEnabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.transmitComboBox, ui.sendButton, ui.saveCaliValuesToFileButton,
             ui.readComCalValZEMOKButton, ui.writeComCalValZEMOKButton, ui.readComCalValFileButton,
             ui.writeComCalValFileButton})
        widget->setEnabled(enabled);
    const bool groups = enabled && !ui.activCalmanCheckBox->isChecked();
    ui.ZEMOK_ReadGroupBox->setEnabled(groups);
    ui.ZEMOK_WriteGroupBox->setEnabled(groups);
}

void Zol_Terminal_QT::resetCommonValuesPage()
{
    QStringList names = CommonCaliTable::writeOrder();
    names << QStringLiteral("CFV") << QStringLiteral("CFN") << QStringLiteral("CFNNUM");
    for (const QString &name : names) {
        QWidget *widget = fullForm->findChild<QWidget *>(commonValueWidgetName(name));
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            const bool number = CommonCaliTable::kind(name) == CommonCaliTable::Number;
            edit->setText(number ? CommonCaliTable::numberStartText(name) : QString());
        } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
            choice->setCurrentIndex(0);
        } else if (auto *flag = qobject_cast<QCheckBox *>(widget)) {
            flag->setChecked(false);
        } else if (auto *pulse = qobject_cast<QSpinBox *>(widget)) {
            pulse->setValue(0);
        }
    }
}

// A flag is ticked by 1 in an answer, by any number other than 0 in a file.
void Zol_Terminal_QT::setCommonValue(const QString &name, const QString &value, bool flagIsNonZero)
{
    QWidget *widget = fullForm->findChild<QWidget *>(commonValueWidgetName(name));
    const int number = CalManAnswer::integerReading(value);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(value);
    } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
        const int index = choice->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            choice->setCurrentIndex(index);
    } else if (auto *flag = qobject_cast<QCheckBox *>(widget)) {
        flag->setChecked(flagIsNonZero ? number != 0 : number == 1);
    } else if (auto *pulse = qobject_cast<QSpinBox *>(widget)) {
        pulse->setValue(number);
    }
}

QString Zol_Terminal_QT::commonValue(const QString &name) const
{
    QWidget *widget = fullForm->findChild<QWidget *>(commonValueWidgetName(name));
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *choice = qobject_cast<QComboBox *>(widget))
        return choice->currentText();
    if (auto *flag = qobject_cast<QCheckBox *>(widget))
        return flag->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *pulse = qobject_cast<QSpinBox *>(widget))
        return QString::number(pulse->value());
    return QString();
}

QString Zol_Terminal_QT::commonValuesPrefix() const
{
    return ui.addressCFNCheckBox->isChecked() ? QStringLiteral("#%1 ").arg(calMan.requestAddress)
                                              : QString();
}

// True when the manufacturer fields are filled or the user goes on without them.
bool Zol_Terminal_QT::confirmEmptyManufacturer()
{
    if (!ui.zolEdit->text().isEmpty() && !ui.tqxEdit->text().isEmpty())
        return true;
    return Dialogs::current().question(
               nullptr, QString(), tr("Manufacturer string/number is empty."),
               tr("Do you want to continue?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// Without a link the page keeps what it shows.
void Zol_Terminal_QT::ReadComCaliValuesFromZEMO()
{
    if (refuseDuringCalibrationTransfer())
        return;
    if (!driver.IsConnected()) {
        showWarning(this, tr("Info Zol Terminal"), tr("You have to connect first!"));
        return;
    }
    resetCommonValuesPage();
    commonValuesComplete = false;
    listPacer.reset();
    connect(&calMan.comCaliTimer, &QTimer::timeout, this, &Zol_Terminal_QT::RequestComCaliTimer,
            Qt::UniqueConnection);
    calMan.startRequestTimer(ui.adressSpinBox->text().toInt(), ui.addressCFNCheckBox->isChecked(),
                             commonValuesReadMs);
    setTransferControlsEnabled(false);
    ui.dbgEdit->append(tr("<font color='green'>Common calibration values timer started, "
                          "calibration values will be read.</font>"));
}

// One request per tick, and only when every earlier request has its answer line.
void Zol_Terminal_QT::RequestComCaliTimer()
{
    if (!calMan.comCaliReadActive) {
        endCommonValuesRead(false);
        return;
    }
    if (listPacer.mayRequest()) {
        TransmitMsg(listPacer.request(ui.addressCFNCheckBox->isChecked(), calMan.requestAddress));
        listPacer.requestSent();
        ++calMan.requestStep;
    } else {
        listPacer.silentTick();
    }
    if (listPacer.silenceExceeded(calMan.comCaliTimer.interval())) {
        calMan.comCaliReadActive = false;
        endCommonValuesRead(true);
    }
}

void Zol_Terminal_QT::endCommonValuesRead(bool timedOut)
{
    calMan.comCaliTimer.stop();
    disconnect(&calMan.comCaliTimer, &QTimer::timeout, this, &Zol_Terminal_QT::RequestComCaliTimer);
    listPacer.reset();
    setTransferControlsEnabled(true);
    if (timedOut)
        printErrorMessage(tr("Calibration timer stoped! The module did not answer for 25 s."));
    else
        ui.dbgEdit->append(tr("<font color='green'>Calibration timer stoped!</font>"));
}

// A register answer ("S0:12.500") is some poller's, not a line of the list.
void Zol_Terminal_QT::ParseComCaliValues(const QString &received, bool isError)
{
    if (!isError && DeviceAnswer::parse(received).isAnswer)
        return;
    QString line = received;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    QString name;
    QString value;
    if (CommonCaliTable::parseListLine(line, &name, &value))
        setCommonValue(name, value, false);
    listPacer.answerReceived();
    if (line.contains(QLatin1String(">*")) || isError)
        calMan.comCaliReadActive = false;
    // Only the list's end line makes the read complete; an error reply ends it incomplete.
    if (line.contains(QLatin1String(">*")) && !isError)
        commonValuesComplete = true;
    if (line.contains(QLatin1String(">CLIST?"))) {
        calMan.comCaliReadActive = false;
        printErrorMessage(tr("false address (?)"));
    }
}

// The page's start values after a read that did not complete are no values of this module:
// only what a complete read or a loaded *.ccv file put on the page is written.
void Zol_Terminal_QT::WriteComCaliValuesIntoZEMO()
{
    if (refuseDuringCalibrationTransfer())
        return;
    if (!commonValuesComplete) {
        printErrorMessage(tr("The common calibration values were not read: read them from the "
                             "module or load a *.ccv file first. Nothing was written."));
        return;
    }
    if (!confirmEmptyManufacturer()) {
        ui.dbgEdit->append(
            tr("<font color='red'>Common calibration values timer wasn't started.</font>"));
        return;
    }
    connect(&calMan.comCaliTimer, &QTimer::timeout, this, &Zol_Terminal_QT::SetComCaliValuesTimer,
            Qt::UniqueConnection);
    calMan.startRequestTimer2(ui.adressSpinBox->text().toInt(), ui.addressCFNCheckBox->isChecked(),
                              commonValuesWriteMs);
    setTransferControlsEnabled(false);
    ui.dbgEdit->append(tr("<font color='green'>Common calibration values timer started, "
                          "calibration values will be written.</font>"));
}

// Step 0 waits, steps 1 to 49 write one register each, the last step the manufacturer
// string and number. A register without a value is not written.
void Zol_Terminal_QT::SetComCaliValuesTimer()
{
    const QStringList &order = CommonCaliTable::writeOrder();
    const int step = calMan.requestStep;
    if (step >= 1 && step <= order.size()) {
        const QString name = order.at(step - 1);
        const QString value = commonValue(name);
        if (value.isEmpty())
            printErrorMessage(tr("%1 has no value and was not written.").arg(name));
        else
            TransmitMsg(commonValuesPrefix() + CommonCaliTable::command(name, value));
    } else if (step == order.size() + 1) {
        SetCFN();
    }
    if (++calMan.requestStep > order.size() + 1)
        endCommonValuesWrite();
}

void Zol_Terminal_QT::endCommonValuesWrite()
{
    calMan.comCaliTimer.stop();
    disconnect(&calMan.comCaliTimer, &QTimer::timeout, this,
               &Zol_Terminal_QT::SetComCaliValuesTimer);
    setTransferControlsEnabled(true);
    calMan.listReadActive = false;
    calMan.fileWriteActive = false;
    ui.dbgEdit->append(tr("<font color='green'>Calibration timer stoped!</font>"));
}
