// The Conf tab's set-up: the lists of its rows and pages and every connection of its widgets
// and timers, made once when the window is built.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"
#include "widgets/qkradiobutton.h"
#include "widgets/wheelfocusfilter.h"

#include <qwt_slider.h>

// The order matters: the lists must be filled before any connect step walks them, and the file
// list is filled last, so the combo box shows the folder's "*.ini" files as soon as the window
// opens.
void Zol_Terminal_QT::setUpConfTab()
{
    WheelFocusFilter::guardControlsIn(ui.confCaliTab);
    // connectConfPages walks confPages, and the pollers and the parser index the row lists; if the
    // lists were filled later, those loops would find nothing to connect.
    fillConfLists();
    connectConfTimers();
    connectConfActions();
    connectConfPages();
    connectConfFiles();
    confSearchIniFileButtonClicked();
}

// Appends without clearing, so it must run once. Pages are added left tabs first, then right; that
// order is what gives the right side the first page index 10 used by pageSide and the pollers.
void Zol_Terminal_QT::fillConfLists()
{
    for (QTabWidget *side : {static_cast<QTabWidget *>(ui.ConfTabWidgetLeft),
                             static_cast<QTabWidget *>(ui.ConfTabWidgetRight)}) {
        // findChild searches the tab's whole subtree and returns the first QConfCalmanTab it
        // finds, or a null pointer if the tab holds none; the result is appended either way.
        for (int tab = 0; tab < side->count(); ++tab)
            confPages.append(side->widget(tab)->findChild<QConfCalmanTab *>());
    }
    // This order is the LED index used by the LED poller's fifteen rows and by the register set's
    // leds entries.
    confLedBoxes
        = {ui.ConfLED1CheckBox,  ui.ConfLED2CheckBox,  ui.ConfLED3CheckBox,  ui.ConfLED4CheckBox,
           ui.ConfLED5CheckBox,  ui.ConfLED6CheckBox,  ui.ConfLED7CheckBox,  ui.ConfLED8CheckBox,
           ui.ConfLED9CheckBox,  ui.ConfLED10CheckBox, ui.ConfLED11CheckBox, ui.ConfLED12CheckBox,
           ui.ConfLED13CheckBox, ui.ConfLED14CheckBox, ui.ConfLED15CheckBox};
    // Set, get and bit rows share one index: the parser writes the answer to set row n into get
    // row n.
    confSetRegEdits
        = {ui.ConfSetReg1Edit, ui.ConfSetReg2Edit, ui.ConfSetReg3Edit, ui.ConfSetReg4Edit,
           ui.ConfSetReg5Edit, ui.ConfSetReg6Edit, ui.ConfSetReg7Edit, ui.ConfSetReg8Edit,
           ui.ConfSetReg9Edit, ui.ConfSetReg10Edit};
    confGetRegEdits
        = {ui.ConfGetReg1Edit, ui.ConfGetReg2Edit, ui.ConfGetReg3Edit, ui.ConfGetReg4Edit,
           ui.ConfGetReg5Edit, ui.ConfGetReg6Edit, ui.ConfGetReg7Edit, ui.ConfGetReg8Edit,
           ui.ConfGetReg9Edit, ui.ConfGetReg10Edit};
    confBitRegEdits
        = {ui.ConfBitReg1Edit, ui.ConfBitReg2Edit, ui.ConfBitReg3Edit, ui.ConfBitReg4Edit,
           ui.ConfBitReg5Edit, ui.ConfBitReg6Edit, ui.ConfBitReg7Edit, ui.ConfBitReg8Edit,
           ui.ConfBitReg9Edit, ui.ConfBitReg10Edit};
}

// confTimers holds the pollers in the order of their interval spin boxes below; until the
// first "set" the timers take the intervals the spin boxes show.
void Zol_Terminal_QT::connectConfTimers()
{
    using Poller = void (Zol_Terminal_QT::*)();
    // The LED poller is first and the set-register poller last, matching the spin-box list in
    // ConfSetTimerIntervalClicked entry by entry; the array has nine entries, one for each timer
    // in confTimers.
    const Poller pollers[] = {
        &Zol_Terminal_QT::OnTimerUpdateLED,           &Zol_Terminal_QT::OnTimerUpdateTabCali,
        &Zol_Terminal_QT::OnTimerUpdateTabRegLedsL,   &Zol_Terminal_QT::OnTimerUpdateTabRegLedsR,
        &Zol_Terminal_QT::OnTimerUpdateTabAutoRegsL,  &Zol_Terminal_QT::OnTimerUpdateTabAutoRegsR,
        &Zol_Terminal_QT::OnTimerUpdateTabMonValuesL, &Zol_Terminal_QT::OnTimerUpdateTabMonValuesR,
        &Zol_Terminal_QT::OnTimerUpdateSetReg,
    };
    for (std::size_t i = 0; i < confTimers.size(); ++i)
        connect(&confTimers[i], &QTimer::timeout, this, pollers[i]);
    // Applies the intervals the spin boxes show when the window is built, before polling can
    // start.
    ConfSetTimerIntervalClicked();
    // The check state goes straight to ConfCalmanStartCommunication, so each toggle also sends
    // every poller back to its first row.
    connect(ui.ConfStartComCheckBox, &QCheckBox::toggled, this,
            &Zol_Terminal_QT::ConfCalmanStartCommunication);
    connect(ui.ConfSetTimerIntButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ConfSetTimerIntervalClicked);
}

void Zol_Terminal_QT::connectConfActions()
{
    // Builds names such as "ConfBitReg3ONButton" and "ConfSetReg3Button" for rows 1 to 10; all
    // twenty OFF and ON buttons share one slot, and so do the ten set buttons.
    for (int row = 1; row <= 10; ++row) {
        for (const char *state : {"OFF", "ON"}) {
            const QString name = QStringLiteral("ConfBitReg%1%2Button").arg(row).arg(state);
            connect(ui.confCaliTab->findChild<QPushButton *>(name), &QPushButton::clicked, this,
                    &Zol_Terminal_QT::ConfBitRegOffOnButtonClicked);
        }
        connect(
            ui.confCaliTab->findChild<QPushButton *>(QStringLiteral("ConfSetReg%1Button").arg(row)),
            &QPushButton::clicked, this, &Zol_Terminal_QT::ConfSetRegButtonClicked);
    }
    connect(ui.ConfGetCalRegButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ConfGetCaliRegisterClicked);
    connect(ui.ConfSetCalRegButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ConfSetCaliRegisterClicked);
    // Each of the ten step buttons gets its own slot, from plus 10000 down to minus 1.
    const std::pair<QPushButton *, void (Zol_Terminal_QT::*)()> steps[] = {
        {ui.ConfPlus10000_Button, &Zol_Terminal_QT::ConfPlus10000_ButtonClicked},
        {ui.ConfPlus1000_Button, &Zol_Terminal_QT::ConfPlus1000_ButtonClicked},
        {ui.ConfPlus100_Button, &Zol_Terminal_QT::ConfPlus100_ButtonClicked},
        {ui.ConfPlus10_Button, &Zol_Terminal_QT::ConfPlus10_ButtonClicked},
        {ui.ConfPlus1_Button, &Zol_Terminal_QT::ConfPlus1_ButtonClicked},
        {ui.ConfMinus10000_Button, &Zol_Terminal_QT::ConfMinus10000_ButtonClicked},
        {ui.ConfMinus1000_Button, &Zol_Terminal_QT::ConfMinus1000_ButtonClicked},
        {ui.ConfMinus100_Button, &Zol_Terminal_QT::ConfMinus100_ButtonClicked},
        {ui.ConfMinus10_Button, &Zol_Terminal_QT::ConfMinus10_ButtonClicked},
        {ui.ConfMinus1_Button, &Zol_Terminal_QT::ConfMinus1_ButtonClicked},
    };
    for (const auto &step : steps)
        connect(step.first, &QPushButton::clicked, this, step.second);
}

// The page sliders send on sliderMoved only: drags and presets, and the page's own Return and
// click by height. A value set from an answer moves no slider that way.
void Zol_Terminal_QT::connectConfPages()
{
    for (QConfCalmanTab *page : confPages) {
        // Both signals are connected: toggled fires on the radio that loses the check as well as
        // the one that gains it, while clicked fires on a user click and on emitConfCaliChoice's
        // emitted clicked(false).
        for (QKRadioButton *radio : page->caliRegisterButtons) {
            connect(radio, &QRadioButton::toggled, this,
                    &Zol_Terminal_QT::ConfTabCaliRegisterChanged);
            connect(radio, &QRadioButton::clicked, this,
                    &Zol_Terminal_QT::ConfTabRegCaliGetButtonClicked);
        }
        // Button 0 of each page sets its left value and button 1 its right value.
        connect(page->setRegisterButtons[0], &QPushButton::clicked, this,
                &Zol_Terminal_QT::ConfTabSetRegLValueClicked);
        connect(page->setRegisterButtons[1], &QPushButton::clicked, this,
                &Zol_Terminal_QT::ConfTabSetRegRValueClicked);
        connect(page->sliders[0], &QwtSlider::sliderMoved, this,
                &Zol_Terminal_QT::ConfTabSliderLValueChanged);
        connect(page->sliders[1], &QwtSlider::sliderMoved, this,
                &Zol_Terminal_QT::ConfTabSliderRValueChanged);
    }
}

void Zol_Terminal_QT::connectConfFiles()
{
    // Six file buttons, each with its own handler in files.cpp.
    const std::pair<QPushButton *, void (Zol_Terminal_QT::*)()> buttons[] = {
        {ui.confSearchIniFileButton, &Zol_Terminal_QT::confSearchIniFileButtonClicked},
        {ui.confLoadIniFileButton, &Zol_Terminal_QT::confLoadIniFileButtonClicked},
        {ui.confSaveIniFileButton, &Zol_Terminal_QT::confSaveIniFileButtonClicked},
        {ui.confDeleteIniFileButton, &Zol_Terminal_QT::confDeleteIniFileButtonClicked},
        {ui.confOpenIniFileButton, &Zol_Terminal_QT::confOpenIniFileButtonClicked},
        {ui.confSearchLoadIniFileButton, &Zol_Terminal_QT::confSearchLoadIniFileButtonClicked},
    };
    for (const auto &button : buttons)
        connect(button.first, &QPushButton::clicked, this, button.second);
}

void Zol_Terminal_QT::confSend(const QString &command)
{
    // Every Conf poll and query passes through here to TransmitMsg, always with true as the second
    // argument.
    TransmitMsg(command, true);
}

// Set buttons and sliders lie in the page's inner tab widget; radios are the page's children.
QConfCalmanTab *Zol_Terminal_QT::confPageOf(QObject *widget) const
{
    // Starts at the widget itself and climbs through its parents; a null widget, or one with no
    // QConfCalmanTab above it, gives a null pointer.
    for (QObject *at = widget; at; at = at->parent()) {
        if (auto *page = qobject_cast<QConfCalmanTab *>(at))
            return page;
    }
    return nullptr;
}
