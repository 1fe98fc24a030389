// The calibration page's register editor: the choice of register, the write field with its
// step buttons, the clamp of the set-value gains and the odd-register line. A value is
// written only on the user's press, once.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calregisteredit.h"

#include <QRadioButton>

namespace {

// The table holds a pointer to a member of the ui struct rather than the widget itself, so it is
// built without reading ui; "ui.*step.button" resolves it when connecting.
struct StepButton
{
    QPushButton *Ui::Zol_Terminal_QTClass::*button;
    void (Zol_Terminal_QT::*slot)();
};

} // namespace

void Zol_Terminal_QT::connectCalibrationEditing()
{
    // The fourteen fixed choices and the seven user choices share one slot. toggled fires for the
    // button switched off as well as the one switched on.
    for (QRadioButton *choice :
         {ui.cs0op_Button, ui.cs0on_Button, ui.cs0gp_Button, ui.cs0gn_Button, ui.cm0o_Button,
          ui.cm0gp_Button, ui.cm0gn_Button, ui.cs1op_Button, ui.cs1on_Button, ui.cs1gp_Button,
          ui.cs1gn_Button, ui.cm1o_Button, ui.cm1gp_Button, ui.cm1gn_Button})
        connect(choice, &QRadioButton::toggled, this,
                &Zol_Terminal_QT::CSRegisterRadioButtonChanged);
    for (QKRadioButton *custom :
         {ui.Custom1Button, ui.Custom2Button, ui.Custom3Button, ui.Custom4Button, ui.Custom5Button,
          ui.Custom6Button, ui.Custom7Button})
        connect(custom, &QRadioButton::toggled, this,
                &Zol_Terminal_QT::CSRegisterRadioButtonChanged);
    const StepButton steps[] = {
        {&Ui::Zol_Terminal_QTClass::plus10000_Button, &Zol_Terminal_QT::CaliPlus10000},
        {&Ui::Zol_Terminal_QTClass::plus1000_Button, &Zol_Terminal_QT::CaliPlus1000},
        {&Ui::Zol_Terminal_QTClass::plus100_Button, &Zol_Terminal_QT::CaliPlus100},
        {&Ui::Zol_Terminal_QTClass::plus10_Button, &Zol_Terminal_QT::CaliPlus10},
        {&Ui::Zol_Terminal_QTClass::plus1_Button, &Zol_Terminal_QT::CaliPlus1},
        {&Ui::Zol_Terminal_QTClass::minus10000_Button, &Zol_Terminal_QT::CaliMinus10000},
        {&Ui::Zol_Terminal_QTClass::minus1000_Button, &Zol_Terminal_QT::CaliMinus1000},
        {&Ui::Zol_Terminal_QTClass::minus100_Button, &Zol_Terminal_QT::CaliMinus100},
        {&Ui::Zol_Terminal_QTClass::minus10_Button, &Zol_Terminal_QT::CaliMinus10},
        {&Ui::Zol_Terminal_QTClass::minus1_Button, &Zol_Terminal_QT::CaliMinus1},
    };
    for (const StepButton &step : steps)
        connect(ui.*step.button, &QPushButton::clicked, this, step.slot);
    connect(ui.setCalRegButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetCalRegValue);
    // "get" asks for the register now; its answers may then fill the write field again.
    connect(ui.getCalRegButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::SetRedValueOfCaliRegister);
    connect(ui.calOddReg_setButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetCalOddReg);
    connect(ui.cs0t_setButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetCs0tRegister);
    connect(ui.cs1t_setButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetCs1tRegister);
    connect(ui.m0iSetIButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetM0IntegrTime);
    connect(ui.taster10Button, &QAbstractButton::clicked, this,
            &Zol_Terminal_QT::SetTaster10Function);
    connect(ui.taster11Button, &QAbstractButton::clicked, this,
            &Zol_Terminal_QT::SetTaster11Function);
    connect(ui.taster20Button, &QAbstractButton::clicked, this,
            &Zol_Terminal_QT::SetTaster20Function);
    connect(ui.taster21Button, &QAbstractButton::clicked, this,
            &Zol_Terminal_QT::SetTaster21Function);
    connect(ui.getManufacturerNbButton, &QPushButton::clicked, this, &Zol_Terminal_QT::GetCFN);
    connect(ui.setManufacturerNbButton, &QPushButton::clicked, this, &Zol_Terminal_QT::SetCFN);
    connect(ui.calmanAddrSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Zol_Terminal_QT::SetCalManAddress);
    connect(ui.calmanAddrModeCheckBox, &QCheckBox::toggled, this,
            &Zol_Terminal_QT::SetCalmanAddrModeEnab);
}

// On a switch this runs twice, once for each button, and both calls clear the fields. Only the
// call for the newly checked button resets the copy count.
void Zol_Terminal_QT::CSRegisterRadioButtonChanged(bool checked)
{
    ui.getCalRegEdit->clear();
    ui.setCalRegEdit->clear();
    if (checked)
        calMan.calRegCopyCount = 0;
}

// Each of the ten step slots passes its signed amount to stepCalRegister, from +10000 down to -1.
void Zol_Terminal_QT::CaliPlus10000()
{
    stepCalRegister(10000);
}
void Zol_Terminal_QT::CaliPlus1000()
{
    stepCalRegister(1000);
}
void Zol_Terminal_QT::CaliPlus100()
{
    stepCalRegister(100);
}
void Zol_Terminal_QT::CaliPlus10()
{
    stepCalRegister(10);
}
void Zol_Terminal_QT::CaliPlus1()
{
    stepCalRegister(1);
}
void Zol_Terminal_QT::CaliMinus10000()
{
    stepCalRegister(-10000);
}
void Zol_Terminal_QT::CaliMinus1000()
{
    stepCalRegister(-1000);
}
void Zol_Terminal_QT::CaliMinus100()
{
    stepCalRegister(-100);
}
void Zol_Terminal_QT::CaliMinus10()
{
    stepCalRegister(-10);
}
void Zol_Terminal_QT::CaliMinus1()
{
    stepCalRegister(-1);
}

// A field that holds no integer is refused: stepping from a guessed 0 would write a value
// the user never saw.
void Zol_Terminal_QT::stepCalRegister(int step)
{
    int value = 0;
    if (!CalRegisterEdit::parse(ui.setCalRegEdit->text(), &value)) {
        printErrorMessage(tr("The register value \"%1\" is no integer: nothing written.")
                              .arg(ui.setCalRegEdit->text().toHtmlEscaped()));
        return;
    }
    // The stepped value is put in the field before the write, so SetCalRegValue parses it again
    // and applies the same connection check and clamp as the set button. Without a link the field
    // still shows the stepped value, but nothing is sent.
    ui.setCalRegEdit->setText(QString::number(CalRegisterEdit::stepped(value, step)));
    SetCalRegValue();
}

// A link error after the write is reported by the send path itself.
void Zol_Terminal_QT::SetCalRegValue()
{
    // The link is checked before the field is parsed, so without a connection only the connection
    // error appears.
    if (!driver.IsConnected()) {
        printErrorMessage(tr("No active connection found."));
        return;
    }
    int value = 0;
    if (!CalRegisterEdit::parse(ui.setCalRegEdit->text(), &value)) {
        printErrorMessage(tr("The register value \"%1\" is no integer: nothing written.")
                              .arg(ui.setCalRegEdit->text().toHtmlEscaped()));
        return;
    }
    const QString name = checkedCalRegister();
    // No register chosen, or a user register with a blank command: nothing is sent and no message
    // is shown.
    if (name.isEmpty())
        return;
    const int written = CalRegisterEdit::writable(name, value);
    // When writable returns a different value, the field is rewritten so that it shows the value
    // that actually goes out.
    if (written != value)
        ui.setCalRegEdit->setText(QString::number(written));
    TransmitMsg(calMan.withAddress6(CalRegisterEdit::command(name, written)));
}

// The register of the checked choice, in the fixed order; a user register is the command
// its button carries. Empty when no choice (or an unconfigured user register) is checked.
QString Zol_Terminal_QT::checkedCalRegister() const
{
    // The fixed choices are searched first in this order and the first checked one wins. User
    // buttons are checked only after that.
    const std::pair<QRadioButton *, const char *> fixed[] = {
        {ui.cs0op_Button, "cs0op"}, {ui.cs0on_Button, "cs0on"}, {ui.cs0gp_Button, "cs0gp"},
        {ui.cs0gn_Button, "cs0gn"}, {ui.cs1op_Button, "cs1op"}, {ui.cs1on_Button, "cs1on"},
        {ui.cs1gp_Button, "cs1gp"}, {ui.cs1gn_Button, "cs1gn"}, {ui.cm0o_Button, "cm0o"},
        {ui.cm0gp_Button, "cm0gp"}, {ui.cm0gn_Button, "cm0gn"}, {ui.cm1o_Button, "cm1o"},
        {ui.cm1gp_Button, "cm1gp"}, {ui.cm1gn_Button, "cm1gn"},
    };
    for (const auto &choice : fixed) {
        if (choice.first->isChecked())
            return QLatin1String(choice.second);
    }
    for (QKRadioButton *custom :
         {ui.Custom1Button, ui.Custom2Button, ui.Custom3Button, ui.Custom4Button, ui.Custom5Button,
          ui.Custom6Button, ui.Custom7Button}) {
        // The first checked user button returns its command even when that command is blank, which
        // ends the search with an empty name.
        if (custom->isChecked())
            return custom->command.trimmed();
    }
    return QString();
}

void Zol_Terminal_QT::SetRedValueOfCaliRegister()
{
    // This only resets the copy count, the same reset that choosing a register does.
    calMan.calRegCopyCount = 0;
}

// An empty line sends nothing, not even a bare address prefix.
void Zol_Terminal_QT::SetCalOddReg()
{
    const QString line = ui.calOddRegEdit->text();
    // Only the emptiness test trims; a non-blank line is sent with its own spacing.
    if (line.trimmed().isEmpty())
        return;
    TransmitMsg(calMan.withAddress5(line));
}
