// The calibration page's answer evaluation: every received line, while the page's tab is on
// screen, moves register values into the page's widgets. Nothing here sends: the widgets
// that could send are filled with their signals blocked or are driven by clicks only.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calmananswer.h"
#include "link/usablenumber.h"
#include "mainwindow/maintab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_slider.h>

#include <cmath>

using namespace CalManAnswer;

namespace {

// Index of the calibration sub-tab whose answers are not evaluated here.
constexpr int confSubPage = 3;

} // namespace

void Zol_Terminal_QT::evaluateCalManAnswer(const QString &received)
{
    // Answers are evaluated only in the full form, while the calibration tab is shown and its
    // sub-tab is not confSubPage; empty lines are dropped.
    if (!fullForm || ui.TabWidget->currentIndex() != mainTabIndex(MainTab::Calibration)
        || ui.calibrationTabWidget->currentIndex() == confSubPage || received.isEmpty())
        return;
    QString line = received;
    // A leading '>' is cut off, so ">CFN:12" is read as "CFN:12".
    if (line.startsWith(QLatin1Char('>')))
        line.remove(0, 1);
    // The key needs its colon, so a "CFNNUM:" line does not match here; the two factory strings
    // are looked up before trimming.
    if (line.contains(QLatin1String("CFN:"))) {
        evaluateFactoryString(line, QStringLiteral("CFN:"), ui.CFNMonEdit);
        // A CFN answer resets devActivCount, but only while checkDevActivTimer runs.
        if (calMan.checkDevActivTimer.isActive())
            calMan.devActivCount = 0;
    }
    if (line.contains(QLatin1String("CFNNUM:")))
        evaluateFactoryString(line, QStringLiteral("CFNNUM:"), ui.CFNNUMMonEdit);
    // Every evaluator below gets the same trimmed line and checks its own keys, so one line can
    // fill widgets in several of them.
    line = line.trimmed();
    EvaluateDRegister(line);
    EvaluateMRegister(line);
    EvaluateCalRegister(line);
    EvaluateCsTRegister(line);
    EvaluateSRegister(line);
    EvaluateBRegister(line);
    ParsePpmMonitorReply(line);
    EvaluateFreeRegister(line);
}

// With the page's address box ticked only the chosen module's answer counts.
void Zol_Terminal_QT::evaluateFactoryString(const QString &line, const QString &key,
                                            QLineEdit *field)
{
    // With address 5 chosen, only lines starting with "#5" are taken.
    if (ui.addressCFNCheckBox->isChecked()
        && !line.startsWith(QStringLiteral("#%1").arg(ui.adressSpinBox->value())))
        return;
    field->setText(valueAfter(line, key));
}

void Zol_Terminal_QT::EvaluateDRegister(const QString &line)
{
    // key is the answer prefix to look for; setText and clearText, when given, relabel the box by
    // its new state.
    struct Row
    {
        const char *key;
        QCheckBox *box;
        const char *setText;
        const char *clearText;
    };
    // "DX:" drives two boxes, and only the second one is relabelled.
    const Row rows[] = {
        {"DVR:", ui.vregCheckBox, nullptr, nullptr},
        {"DIR:", ui.iregCheckBox, nullptr, nullptr},
        {"D3R:", ui.reg3CheckBox, nullptr, nullptr},
        {"DX:", ui.xstatCheckBox, nullptr, nullptr},
        {"DX:", ui.dxreg_CheckBox, "NEG", "POS"},
        {"DON:", ui.onstatCheckBox, nullptr, nullptr},
        {"DSD:", ui.seldCheckBox, "Digital", "Local"},
        {"DSA:", ui.selaCheckBox, "Analog", "Local"},
        {"DCAL:", ui.dcalCheckBox, "CAL open", "CAL close"},
    };
    for (const Row &row : rows) {
        const QString key = QLatin1String(row.key);
        if (!line.contains(key))
            continue;
        // The box is ticked only when the value reads as 1; any other reading clears it.
        const bool set = integerReading(valueAfter(line, key)) == 1;
        row.box->setChecked(set);
        if (row.setText)
            row.box->setText(QLatin1String(set ? row.setText : row.clearText));
    }
}

void Zol_Terminal_QT::EvaluateMRegister(const QString &line)
{
    if (line.contains(QLatin1String("M0I:")))
        ui.m0_intergTimeGetEdit->setText(
            integrationTimeText(integerReading(valueAfter(line, QStringLiteral("M0I:")))));
    if (line.contains(QLatin1String("M1I:")))
        ui.m1_intergTimeGetEdit->setText(
            integrationTimeText(integerReading(valueAfter(line, QStringLiteral("M1I:")))));
}

void Zol_Terminal_QT::EvaluateCalRegister(const QString &line)
{
    const std::pair<QRadioButton *, const char *> fixed[] = {
        {ui.cs0op_Button, "CS0OP:"}, {ui.cs0on_Button, "CS0ON:"}, {ui.cs0gp_Button, "CS0GP:"},
        {ui.cs0gn_Button, "CS0GN:"}, {ui.cs1op_Button, "CS1OP:"}, {ui.cs1on_Button, "CS1ON:"},
        {ui.cs1gp_Button, "CS1GP:"}, {ui.cs1gn_Button, "CS1GN:"}, {ui.cm0o_Button, "CM0O:"},
        {ui.cm0gp_Button, "CM0GP:"}, {ui.cm0gn_Button, "CM0GN:"}, {ui.cm1o_Button, "CM1O:"},
        {ui.cm1gp_Button, "CM1GP:"}, {ui.cm1gn_Button, "CM1GN:"},
    };
    QList<QPair<QRadioButton *, QString>> choices;
    for (const auto &choice : fixed)
        choices.append({choice.first, QLatin1String(choice.second)});
    // A custom button answers to its command, upper-cased and trimmed, with a colon added: " cs2x"
    // gives "CS2X:". Buttons without a command are left out.
    for (QKRadioButton *custom : {ui.Custom1Button, ui.Custom2Button, ui.Custom3Button,
                                  ui.Custom4Button, ui.Custom5Button, ui.Custom6Button,
                                  ui.Custom7Button}) {
        const QString name = custom->command.toUpper().trimmed();
        if (!name.isEmpty())
            choices.append({custom, name + QLatin1Char(':')});
    }
    // The first checked button whose key the line contains puts the whole line into the read
    // field.
    for (const auto &choice : qAsConst(choices)) {
        if (choice.first->isChecked() && line.contains(choice.second)) {
            ui.getCalRegEdit->setText(line);
            break;
        }
    }
    // The first answers after a new choice also fill the write field, until the user edits it.
    const QString shown = ui.getCalRegEdit->text();
    // This runs for every evaluated line, not only matching ones. calRegCopyCount rises on each
    // call while the field holds at least 3 characters, so after three calls the write field is
    // left alone.
    if (calMan.calRegCopyCount < 3 && shown.size() >= 3) {
        ++calMan.calRegCopyCount;
        // The text after the first ':' is taken; with no ':' indexOf gives -1 and the whole text
        // is used. "CS0OP:12.7" writes "12", and -3.9 writes "-3", because trunc cuts toward zero.
        const double value = numberReading(shown.mid(shown.indexOf(QLatin1Char(':')) + 1));
        ui.setCalRegEdit->setText(QString::number(qint64(std::trunc(value))));
    }
}

void Zol_Terminal_QT::NegPosValue(const QString &text)
{
    // Red for a negative integer reading, blue for zero and above.
    const QString colour = integerReading(text) < 0 ? QStringLiteral("red")
                                                    : QStringLiteral("blue");
    ui.setCalRegEdit->setStyleSheet(
        QStringLiteral("QLineEdit#setCalRegEdit  { color: %1 }").arg(colour));
}

void Zol_Terminal_QT::EvaluateCsTRegister(const QString &line)
{
    applyNominalValue(line, 0);
    applyNominalValue(line, 1);
}

// A new nominal value re-ranges the slider without a command: the slider's signals are
// blocked, and the next S0/S1 answer aligns it (again without a command).
void Zol_Terminal_QT::applyNominalValue(const QString &line, int channel)
{
    const QString key = channel == 0 ? QStringLiteral("CS0T:") : QStringLiteral("CS1T:");
    if (!line.contains(key))
        return;
    bool isNumber = false;
    const double value = numberReading(valueAfter(line, key), &isNumber);
    // A number beyond the scale is reported, and the edit and slider stay as they were.
    if (isNumber && !UsableNumber::fitsScale(value)) {
        printErrorMessage(tr("Error: Nominal value out of range: %1").arg(line.toHtmlEscaped()));
        return;
    }
    const SetValuePanel panel = setValuePanel(channel);
    // Up to 10 significant digits: 12.5 shows as "12.5".
    panel.nominalEdit->setText(QString::number(value, 'g', 10));
    // A reference to the flag of this channel, so the assignment below clears the right one.
    bool &refresh = channel == 0 ? s0RangeRefreshPending : s1RangeRefreshPending;
    // A value that is no number would collapse the range to 0..0.
    if (!isNumber || (value == panel.slider->upperBound() && !refresh))
        return;
    (channel == 0 ? s0SliderSyncPending : s1SliderSyncPending) = true;
    // The range is only redone when the value differs from the slider's upper bound or a refresh
    // was asked for. The next S answer then places the slider.
    refresh = false;
    {
        // Both sliders are blocked whichever channel is rescaled.
        const QSignalBlocker block0(ui.s0_USlider);
        const QSignalBlocker block1(ui.s1_ISlider);
        // Bipolar gives -value..value, otherwise 0..value: a value of 10 gives -10..10 or 0..10.
        panel.slider->setScale(panel.bipolarBox->isChecked() ? -value : 0.0, value);
    }
    // Called once both blockers have gone out of scope.
    connectSetValueSliders();
}

void Zol_Terminal_QT::EvaluateSRegister(const QString &line)
{
    for (int channel : {0, 1}) {
        const SetValuePanel panel = setValuePanel(channel);
        // The key follows the register named in the channel's edit, so changing that edit changes
        // which answers count.
        const QString key = setValueKey(panel.registerEdit->text());
        if (!line.contains(key))
            continue;
        const QString valueText = valueAfter(line, key);
        (channel == 0 ? ui.S0act_Edit : ui.S1act_Edit)->setText(valueText);
        bool &sync = channel == 0 ? s0SliderSyncPending : s1SliderSyncPending;
        bool isNumber = false;
        const double value = numberReading(valueText, &isNumber);
        // An error in value form ("S0:E5") says nothing of the set value: the slider waits
        // for a number instead of jumping to 0.
        if (sync && isNumber) {
            // Blocked so that moving the slider to the answered value emits no signals; the sync
            // flag is then spent until a new nominal value sets it again.
            const QSignalBlocker block(panel.slider);
            panel.slider->setValue(value);
            sync = false;
        }
    }
}

// The switch boxes write on clicks only, so answers may set them; BON and F are blocked all
// the same, as they mirror one register.
void Zol_Terminal_QT::EvaluateBRegister(const QString &line)
{
    // Each key fills its edit with the whole line and ticks its box only for a reading of 1. The
    // colon keeps "B0A:" lines out of the "B0:" row.
    const std::pair<const char *, std::pair<QLineEdit *, QCheckBox *>> switches[] = {
        {"B0:", {ui.b0_Edit, ui.b0reg_CheckBox}},
        {"B1:", {ui.b1_Edit, ui.b1reg_CheckBox}},
        {"B2:", {ui.b2_Edit, ui.b2reg_CheckBox}},
        {"BX:", {ui.bx_Edit, ui.bxreg_CheckBox}},
    };
    for (const auto &row : switches) {
        const QString key = QLatin1String(row.first);
        if (!line.contains(key))
            continue;
        row.second.first->setText(line);
        row.second.second->setChecked(integerReading(valueAfter(line, key)) == 1);
    }
    if (line.contains(QLatin1String("BON:"))) {
        // Only the first character after the key counts: "BON:1x" gives "1".
        const QString state = valueAfter(line, QStringLiteral("BON:")).left(1);
        ui.bon_Edit->setText(state);
        // Both boxes show the same BON state and are set with their signals blocked.
        const QSignalBlocker blockBon(ui.bonreg_CheckBox);
        const QSignalBlocker blockFx(ui.Fx_SetCheckBox);
        ui.bonreg_CheckBox->setChecked(integerReading(state) == 1);
        ui.Fx_SetCheckBox->setChecked(integerReading(state) == 1);
    }
    const std::pair<const char *, QLineEdit *> readBacks[] = {
        {"B0A:", ui.b0a_Edit}, {"B1A:", ui.b1a_Edit}, {"B2A:", ui.b2a_Edit},
        {"BXA:", ui.bxa_Edit}, {"BONA:", ui.bona_Edit},
    };
    // Read-back lines are shown whole, with no check of their value.
    for (const auto &row : readBacks) {
        if (line.contains(QLatin1String(row.first)))
            row.second->setText(line);
    }
}

// The field keeps the first matching answer after each send of the free command.
void Zol_Terminal_QT::EvaluateFreeRegister(const QString &line)
{
    const QString command = ui.addCmdCal1Edit->text().toUpper().trimmed();
    // Needs the box ticked and a command of at least 3 characters after upper-casing and trimming.
    if (!ui.addCal1CheckBox->isChecked() || command.size() < 3)
        return;
    // A filled field is never overwritten, so it must be emptied before a new answer can show.
    if (line.contains(freeCommandKey(command)) && ui.addResCal1Edit->text().isEmpty())
        ui.addResCal1Edit->setText(line);
}
