// The Conf tab's set actions: bit and set registers, the calibration register editor and the
// set rows and sliders of the register pages. Values go out only on these user actions.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calregisteredit.h"
#include "calibration/confregisterkey.h"
#include "widgets/qconfcalmantab.h"
#include "widgets/qkradiobutton.h"

#include <QRegularExpression>

// The row number in an object name such as "ConfBitReg3ONButton"; 0 when it has none.
static int rowInName(const QObject *object, const QString &pattern)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"))
              .match(object ? object->objectName() : QString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void Zol_Terminal_QT::ConfBitRegOffOnButtonClicked()
{
    const int onRow = rowInName(sender(), QStringLiteral("ConfBitReg(\\d+)ONButton"));
    const int offRow = rowInName(sender(), QStringLiteral("ConfBitReg(\\d+)OFFButton"));
    if (onRow >= 1 && onRow <= 10)
        SetConfBitRegOnOff(unsigned(onRow - 1), 1);
    else if (offRow >= 1 && offRow <= 10)
        SetConfBitRegOnOff(unsigned(offRow - 1), 0);
}

void Zol_Terminal_QT::SetConfBitRegOnOff(unsigned uiRegNb, unsigned uiValue)
{
    if (uiRegNb >= unsigned(confBitRegEdits.size()))
        return;
    const QString text = confBitRegEdits.at(int(uiRegNb))->text();
    if (!text.isEmpty())
        confSend(QStringLiteral("%1 %2").arg(text).arg(uiValue));
}

void Zol_Terminal_QT::ConfSetRegButtonClicked()
{
    const int row = rowInName(sender(), QStringLiteral("ConfSetReg(\\d+)Button"));
    if (row >= 1 && row <= 10)
        confSend(confSetRegEdits.at(row - 1)->text());
}

void Zol_Terminal_QT::ConfTabCaliRegisterChanged(bool checked)
{
    if (confCaliRegister.isEmpty())
        return;
    ui.ConfGetCalRegEdit->clear();
    ui.CongSetCalRegEdit->clear();
    if (checked)
        confCaliAnswerCount = 0;
}

void Zol_Terminal_QT::ConfTabRegCaliGetButtonClicked()
{
    auto *radio = qobject_cast<QKRadioButton *>(sender());
    if (!radio)
        return;
    confCaliRegister = radio->command;
    if (confCaliRegister.isEmpty())
        return;
    if (QConfCalmanTab *page = confPageOf(radio))
        confCaliRegister = page->addressedCommand(confCaliRegister);
    ui.ConfGetCalRegEdit->clear();
    ui.CongSetCalRegEdit->clear();
    confCaliAnswerCount = 0;
}

void Zol_Terminal_QT::ConfGetCaliRegisterClicked()
{
    confCaliAnswerCount = 0;
}

// The value field holds what the answers or the steps put there; a write of anything else
// is refused rather than sent as 0.
void Zol_Terminal_QT::ConfSetCaliRegisterClicked()
{
    bool integer = false;
    const int value = ui.CongSetCalRegEdit->text().trimmed().toInt(&integer);
    if (!integer) {
        printErrorMessage(tr("The value %1 is no integer; nothing was written.")
                              .arg(ui.CongSetCalRegEdit->text().toHtmlEscaped()));
        return;
    }
    const QString line = ui.ConfGetCalRegEdit->text();
    const int colon = line.indexOf(QLatin1Char(':'));
    confSend(QStringLiteral("%0 %1").arg(colon < 0 ? line : line.left(colon)).arg(value));
}

// A field that holds no integer is refused, as a write of it is: a step from a guessed 0
// would write a value the user never saw.
void Zol_Terminal_QT::ConfCaliRegPlusMinusValue(int newValue)
{
    int current = 0;
    if (!CalRegisterEdit::parse(ui.CongSetCalRegEdit->text(), &current)) {
        printErrorMessage(tr("The register value \"%1\" is no integer: nothing written.")
                              .arg(ui.CongSetCalRegEdit->text().toHtmlEscaped()));
        return;
    }
    const int value = CalRegisterEdit::stepped(current, newValue);
    ui.CongSetCalRegEdit->setText(QString::number(value));
    confCaliRegister = confCaliRegister.trimmed().toUpper();
    confSend(QStringLiteral("%1 %2").arg(confCaliCommandHead(confCaliRegister)).arg(value));
}

void Zol_Terminal_QT::ConfPlus10000_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(10000);
}
void Zol_Terminal_QT::ConfPlus1000_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(1000);
}
void Zol_Terminal_QT::ConfPlus100_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(100);
}
void Zol_Terminal_QT::ConfPlus10_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(10);
}
void Zol_Terminal_QT::ConfPlus1_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(1);
}
void Zol_Terminal_QT::ConfMinus10000_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(-10000);
}
void Zol_Terminal_QT::ConfMinus1000_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(-1000);
}
void Zol_Terminal_QT::ConfMinus100_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(-100);
}
void Zol_Terminal_QT::ConfMinus10_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(-10);
}
void Zol_Terminal_QT::ConfMinus1_ButtonClicked()
{
    ConfCaliRegPlusMinusValue(-1);
}

void Zol_Terminal_QT::ConfTabSetRegLValueClicked()
{
    if (QConfCalmanTab *page = confPageOf(sender()))
        confSend(page->setRegisterCommand(0));
}

void Zol_Terminal_QT::ConfTabSetRegRValueClicked()
{
    if (QConfCalmanTab *page = confPageOf(sender()))
        confSend(page->setRegisterCommand(1));
}

// The builder reads the slider itself; the value passed is not used.
void Zol_Terminal_QT::ConfTabSliderLValueChanged(double)
{
    if (QConfCalmanTab *page = confPageOf(sender()))
        confSend(page->sliderSetCommand(0));
}

void Zol_Terminal_QT::ConfTabSliderRValueChanged(double)
{
    if (QConfCalmanTab *page = confPageOf(sender()))
        confSend(page->sliderSetCommand(1));
}
