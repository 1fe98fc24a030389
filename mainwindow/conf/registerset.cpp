// The Conf tab's widgets as a register set and back: page titles, page set-ups and the
// tab's own rows; live values stay out.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"
#include "widgets/qkradiobutton.h"

namespace {

// Keeps the caption, the command and both colours, the colours as plain numbers; applyLed turns
// those numbers back with ledColor, so a saved LED comes back with the same four values.
ConfLedSetting ledSetting(const QKCheckBox *led)
{
    return {led->text(), led->command, unsigned(led->colorChecked), unsigned(led->colorUnchecked)};
}

void applyLed(QKCheckBox *led, const ConfLedSetting &setting)
{
    led->setText(setting.caption);
    led->command = setting.command;
    led->colorChecked = ledColor(setting.colorOn);
    led->colorUnchecked = ledColor(setting.colorOff);
    // The style-sheet call comes after both colours are assigned, so it works from the loaded
    // colours rather than the old ones.
    led->applyLedStyleSheet();
}

// The page caption is not taken here: confRegisterSet fills it from the tab text, because the
// caption lives on the tab widget and not on the page.
ConfPageSetting pageSetting(const QConfCalmanTab *page)
{
    ConfPageSetting p;
    p.addressMode = page->addressModeCheckBox->isChecked();
    p.address = page->addressSpinBox->value();
    p.base = page->addressBase;
    // The notation character is stored as its UTF-16 code unit; applyPage turns it back with
    // QChar(ushort(...)), so a page saved with 'f' loads with 'f'.
    p.notation = page->notationFormat.unicode();
    p.precision = page->precision;
    // Index i ties monitor row i, slider i and set-register row i together, so each slider setting
    // carries the name and value of the set-register row with the same index.
    for (int i = 0; i < 2; ++i) {
        p.monitorRegisters[i] = page->monitorRegisterEdits[i]->text();
        ConfSliderSetting &slider = p.sliders[i];
        slider.command = page->sliderRegisterEdits[i]->text();
        slider.autoUpdate = page->sliderUpdateBoxes[i]->isChecked();
        slider.minValue = page->sliderMinEdits[i]->text();
        slider.maxValue = page->sliderMaxEdits[i]->text();
        slider.registerName = page->setRegisterNameEdits[i]->text();
        slider.registerValue = page->setRegisterValueEdits[i]->text();
    }
    for (int n = 0; n < 6; ++n)
        p.leds[n] = ledSetting(page->statusLeds[n]);
    // Only each radio's caption and command are kept; which radio is checked is not part of the
    // set.
    for (int n = 0; n < 10; ++n)
        p.caliRegisters[n]
            = {page->caliRegisterButtons[n]->text(), page->caliRegisterButtons[n]->command};
    for (int n = 0; n < 4; ++n)
        p.autoRows[n] = {page->autoEnableBoxes[n]->isChecked(), page->autoRegisterEdits[n]->text()};
    return p;
}

// In the order of the file's keys; each slider is rescaled from its bounds once they are in.
void applyPage(QConfCalmanTab *page, const ConfPageSetting &p)
{
    page->addressModeCheckBox->setChecked(p.addressMode);
    page->addressSpinBox->setValue(p.address);
    page->addressBase = p.base;
    // Runs after addressBase is assigned, so it works from the loaded base and not the page's
    // earlier one.
    page->setDisplayIntegerBase();
    page->notationFormat = QChar(ushort(p.notation));
    page->precision = p.precision;
    for (int i = 0; i < 2; ++i)
        page->monitorRegisterEdits[i]->setText(p.monitorRegisters[i]);
    for (int i = 0; i < 2; ++i) {
        const ConfSliderSetting &slider = p.sliders[i];
        page->sliderRegisterEdits[i]->setText(slider.command);
        page->sliderUpdateBoxes[i]->setChecked(slider.autoUpdate);
        page->sliderMinEdits[i]->setText(slider.minValue);
        page->sliderMaxEdits[i]->setText(slider.maxValue);
        page->setRegisterNameEdits[i]->setText(slider.registerName);
        page->setRegisterValueEdits[i]->setText(slider.registerValue);
        if (i == 0)
            page->RescaleSlider1ButtonClicked();
        else
            page->RescaleSlider2ButtonClicked();
    }
    for (int n = 0; n < 6; ++n)
        applyLed(page->statusLeds[n], p.leds[n]);
    // Setting a radio's text and command checks none of them, so no toggled or clicked signal
    // fires here; after a load, emitConfCaliChoice is what makes the tab take a choice.
    for (int n = 0; n < 10; ++n) {
        page->caliRegisterButtons[n]->setText(p.caliRegisters[n].caption);
        page->caliRegisterButtons[n]->command = p.caliRegisters[n].command;
    }
    for (int n = 0; n < 4; ++n) {
        page->autoEnableBoxes[n]->setChecked(p.autoRows[n].enabled);
        page->autoRegisterEdits[n]->setText(p.autoRows[n].registerName);
    }
}

} // namespace

// Pages 0 to 9 sit on the left tab widget and 10 to 19 on the right, each at tab page % 10: page
// 13 is the right widget's tab 3.
static QTabWidget *pageSide(const Ui::Zol_Terminal_QTClass &ui, int page)
{
    return page < 10 ? static_cast<QTabWidget *>(ui.ConfTabWidgetLeft)
                     : static_cast<QTabWidget *>(ui.ConfTabWidgetRight);
}

// Expects twenty pages in confPages, left tabs first, as fillConfLists appends them; with fewer,
// at() is called past the end.
ConfRegisterSet Zol_Terminal_QT::confRegisterSet() const
{
    ConfRegisterSet set;
    for (int page = 0; page < 20; ++page) {
        set.pages[page] = pageSetting(confPages.at(page));
        set.pages[page].caption = pageSide(ui, page)->tabText(page % 10);
    }
    for (int n = 0; n < 10; ++n) {
        set.bitRegisters[n] = confBitRegEdits.at(n)->text();
        set.setRegisters[n] = confSetRegEdits.at(n)->text();
    }
    for (int n = 0; n < 15; ++n)
        set.leds[n] = ledSetting(confLedBoxes.at(n));
    return set;
}

void Zol_Terminal_QT::applyConfRegisterSet(const ConfRegisterSet &set)
{
    // Each page maps to its tab the same way confRegisterSet reads it, so saving and then loading
    // puts every caption back on the tab it came from.
    for (int page = 0; page < 20; ++page) {
        pageSide(ui, page)->setTabText(page % 10, set.pages[page].caption);
        applyPage(confPages.at(page), set.pages[page]);
    }
    for (int n = 0; n < 10; ++n)
        confBitRegEdits.at(n)->setText(set.bitRegisters[n]);
    for (int n = 0; n < 10; ++n)
        confSetRegEdits.at(n)->setText(set.setRegisters[n]);
    // The get-register edits are not written: they show answers from the device, not set-up.
    for (int n = 0; n < 15; ++n)
        applyLed(confLedBoxes.at(n), set.leds[n]);
}
