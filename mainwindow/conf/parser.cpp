// The Conf tab's answer parser: every line, while polling runs, goes to the tab's LEDs and
// set-register rows, the chosen calibration register and the rows of all twenty pages.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/confregisterkey.h"
#include "link/usablenumber.h"
#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"

#include <QSignalBlocker>
#include <qwt_slider.h>

bool Zol_Terminal_QT::confPollingActive() const
{
    return fullForm && ui.ConfStartComCheckBox->isChecked();
}

void Zol_Terminal_QT::confParseReceivedData(const QString &line)
{
    const ConfAnswerLine answer(line);
    confParseTabRows(answer);
    confParseCaliRegister(answer);
    confParsePages(answer);
}

// A row whose command holds "$" shows the next line with a "%" and ends the set-register pass.
void Zol_Terminal_QT::confParseTabRows(const ConfAnswerLine &answer)
{
    for (QKCheckBox *led : confLedBoxes) {
        const QString key = ConfRegisterKey::fromCommand(led->command).answerKey();
        if (answer.holds(key))
            led->setChecked(answer.ledOn(key));
    }
    for (int row = 0; row < confSetRegEdits.size(); ++row) {
        const QString command = confSetRegEdits.at(row)->text();
        if (command.isEmpty())
            continue;
        if (command.contains(QLatin1Char('$'))) {
            if (answer.text().contains(QLatin1Char('%')))
                confGetRegEdits.at(row)->setText(answer.text());
            return;
        }
        if (answer.holds(ConfRegisterKey::fromCommand(command).answerKey()))
            confGetRegEdits.at(row)->setText(answer.text());
    }
}

// The register must stand as a whole name before a colon: "CS0G" does not take "CS0GP:".
void Zol_Terminal_QT::confParseCaliRegister(const ConfAnswerLine &answer)
{
    if (confCaliRegister.isEmpty()
        || !answer.holds(confCaliRegister.trimmed().toUpper() + QLatin1Char(':')))
        return;
    ui.ConfGetCalRegEdit->setText(answer.text());
    if (confCaliAnswerCount < 3) {
        ui.CongSetCalRegEdit->setText(QString::number(answer.truncatedValue()));
        ++confCaliAnswerCount;
    }
}

static QString pageKey(const QConfCalmanTab *page, const QString &name)
{
    const int address = page->addressModeCheckBox->isChecked() ? page->addressSpinBox->value() : -1;
    return ConfRegisterKey::fromName(name, address).answerKey();
}

// Pass by pass over all pages: LEDs, auto-update rows, sliders, monitor values. A slider
// follows an answer without signals, so no answer becomes a write.
void Zol_Terminal_QT::confParsePages(const ConfAnswerLine &answer)
{
    for (QConfCalmanTab *page : confPages) {
        for (QKCheckBox *led : page->statusLeds) {
            const QString key = pageKey(page, led->command);
            if (!led->command.isEmpty() && answer.holds(key))
                led->setChecked(answer.ledOn(key));
        }
    }
    for (QConfCalmanTab *page : confPages) {
        for (int row = 0; row < 4; ++row) {
            const QString name = page->autoRegisterEdits[row]->text();
            const QString key = pageKey(page, name);
            if (!name.isEmpty() && page->autoEnableBoxes[row]->isChecked() && answer.holds(key))
                page->autoValueEdits[row]->setText(answer.after(key));
        }
    }
    for (QConfCalmanTab *page : confPages) {
        for (int index = 0; index < 2; ++index) {
            const QString name = page->sliderRegisterEdits[index]->text();
            const QString key = pageKey(page, name);
            if (name.isEmpty() || !page->sliderUpdateBoxes[index]->isChecked()
                || !answer.holds(key))
                continue;
            const std::optional<double> value = UsableNumber::fromText(answer.after(key));
            if (!value)
                continue;
            const QSignalBlocker quiet(page->sliders[index]);
            page->sliders[index]->setValue(*value);
            page->sliders[index]->update();
        }
    }
    for (QConfCalmanTab *page : confPages) {
        for (int row = 0; row < 2; ++row) {
            const QString name = page->monitorRegisterEdits[row]->text();
            const QString key = pageKey(page, name);
            if (!name.isEmpty() && answer.holds(key))
                page->monitorValueEdits[row]->setText(confFormattedValue(
                    answer.after(key).toDouble(), page->notationFormat, page->precision));
        }
    }
}
