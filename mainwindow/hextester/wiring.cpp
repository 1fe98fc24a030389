// The hex frame tester's set-up: its buttons, boxes, timers and the page changes that start
// and stop its requests are connected here, once, when the window is built.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/spinboxcommitfilter.h"
#include "widgets/wheelfocusfilter.h"

namespace {

// Indices into htTimers; frame.cpp declares the same values, and the two must stay equal.
enum { H1RequestTimer = 0, StatusTimer = 1 };

} // namespace

// The page is wired in a fixed order: the interval is read first, then the widget filters are set,
// then the signals are connected.
void Zol_Terminal_QT::setUpHexTester()
{
    WheelFocusFilter::guardControlsIn(ui.zemokHexTab);
    // Read before the interval spin is connected, so the timers first start with the form's
    // interval; later changes arrive through htSetH1TimerInterval.
    htH1RequestInterval = ui.htH0RQIntervalSpinBox->value();
    // Parented to the window, which owns it.
    auto *commitFilter = new SpinBoxCommitFilter(this);
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *>{
             ui.htH0S0Spin, ui.htH0S1Spin, ui.htH0S0BSpinBox, ui.htH0S1BSpinBox,
             ui.htH0S0RSpinBox, ui.htH0S1RSpinBox, ui.htH0SYNCSpinBox,
             ui.htRamp0TypValDblSpinBox, ui.htRamp1TypValDblSpinBox})
        commitFilter->watch(box);
    // Return in a set-value edit applies the typed value to its slider.
    watchReturnKey(ui.htSetS0Value, [this] { htSetS0EditSlider(); });
    watchReturnKey(ui.htSetS1Value, [this] { htSetS1EditSlider(); });
    watchSlider(ui.htS0Slider);
    watchSlider(ui.htS1Slider);

    using T = Zol_Terminal_QT;
    // Ticking starts both the H1 timer and the status timer at the current interval; unticking
    // stops both.
    connect(ui.htH1RequestEnabCheckBox, &QCheckBox::toggled, this, &T::htToogleH1RequestTimer);
    connect(ui.htH0RQIntervalSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &T::htSetH1TimerInterval);
    connect(&htTimers[H1RequestTimer], &QTimer::timeout, this, &T::OnTimerH1Request);
    connect(&htTimers[StatusTimer], &QTimer::timeout, this, &T::OnTimerStatusRequest);
    // Either tab change reruns StartHexTesterCommunication. It unticks the request box and ticks
    // it again only while the hex tab inside Calibration is showing, and those toggles start or
    // stop the timers.
    connect(ui.TabWidget, &QTabWidget::currentChanged, this, &T::StartHexTesterCommunication);
    connect(ui.calibrationTabWidget, &QTabWidget::currentChanged, this,
            &T::StartHexTesterCommunication);
    connect(ui.htSendButton, &QPushButton::clicked, this, &T::htSendH0);
    connect(ui.htSetCSXTButton, &QPushButton::clicked, this, &T::htRescaleSetValuesSlider);
    connectHexTesterFrameSources();
    connectHexTesterSetValues();
    connectHexTesterSwitches();
}

void Zol_Terminal_QT::connectHexTesterFrameSources()
{
    using T = Zol_Terminal_QT;
    // qOverload picks the int form of the overloaded valueChanged signal.
    const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    // An empty change only rebuilds the frame: these widgets feed it directly and have no linked
    // widget to update.
    const auto build = [this] { changeHexTesterFrame([] {}); };
    for (QSpinBox *box : {ui.htH0S0BSpinBox, ui.htH0S1BSpinBox, ui.htH0SYNCSpinBox})
        connect(box, valueChanged, this, build);
    for (QCheckBox *box : {ui.htH0S0VorzeichenCheck, ui.htH0S1VorzeichenCheck})
        connect(box, &QCheckBox::toggled, this, build);
    // Counts and ramp counts go through their channel slots, which also update the linked slider
    // or value.
    connect(ui.htH0S0Spin, valueChanged, this, &T::htH0S0SpinChanged);
    connect(ui.htH0S1Spin, valueChanged, this, &T::htH0S1SpinChanged);
    connect(ui.htH0S0RSpinBox, valueChanged, this, &T::htH0S0RSpinBoxChanged);
    connect(ui.htH0S1RSpinBox, valueChanged, this, &T::htH0S1RSpinBoxChanged);
    const auto doubleChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(ui.htRamp0TypValDblSpinBox, doubleChanged, this,
            &T::htRamp0TypValDblSpinBoxChanged);
    connect(ui.htRamp1TypValDblSpinBox, doubleChanged, this,
            &T::htRamp1TypValDblSpinBoxChanged);
}

void Zol_Terminal_QT::connectHexTesterSetValues()
{
    using T = Zol_Terminal_QT;
    connect(ui.htS0Slider, &QwtSlider::valueChanged, this, &T::htS0SliderValueChanged);
    connect(ui.htS1Slider, &QwtSlider::valueChanged, this, &T::htS1SliderValueChanged);
    // Each preset button runs its own slot with a fixed channel and factor.
    const std::pair<QPushButton *, void (T::*)()> presets[] = {
        {ui.htS0_0Button, &T::htSetS0Values0Slider},
        {ui.htS0_01Button, &T::htSetS0Values01Slider},
        {ui.htS0_1Button, &T::htSetS0Values1Slider},
        {ui.htS0_10Button, &T::htSetS0Values10Slider},
        {ui.htS0_50Button, &T::htSetS0Values50Slider},
        {ui.htS0_100Button, &T::htSetS0Values100Slider},
        {ui.htS1_0Button, &T::htSetS1Values0Slider},
        {ui.htS1_01Button, &T::htSetS1Values01Slider},
        {ui.htS1_1Button, &T::htSetS1Values1Slider},
        {ui.htS1_10Button, &T::htSetS1Values10Slider},
        {ui.htS1_50Button, &T::htSetS1Values50Slider},
        {ui.htS1_100Button, &T::htSetS1Values100Slider},
    };
    for (const auto &row : presets)
        connect(row.first, &QPushButton::clicked, this, row.second);
}

void Zol_Terminal_QT::connectHexTesterSwitches()
{
    using T = Zol_Terminal_QT;
    const struct
    {
        QPushButton *on;
        QPushButton *off;
        void (T::*slot)();
    } rows[] = {
        {ui.htBONONButton, ui.htBONOFFButton, &T::htBONToggled},
        {ui.htCASMONButton, ui.htCASMOFFButton, &T::htCASMToggled},
        {ui.htBXONButton, ui.htBXOFFButton, &T::htBXToggled},
        {ui.htB0ONButton, ui.htB0OFFButton, &T::htB0Toggled},
        {ui.htB1ONButton, ui.htB1OFFButton, &T::htB1Toggled},
        {ui.htB2ONButton, ui.htB2OFFButton, &T::htB2Toggled},
    };
    // The ON and OFF buttons get the same slot; which one was clicked is settled in
    // switchHexTesterBit.
    for (const auto &row : rows) {
        connect(row.on, &QPushButton::clicked, this, row.slot);
        connect(row.off, &QPushButton::clicked, this, row.slot);
    }
}

// Each slot passes its state box and the OFF button of its pair.
void Zol_Terminal_QT::htBONToggled() { switchHexTesterBit(ui.htBONCheckBox, ui.htBONOFFButton); }
void Zol_Terminal_QT::htCASMToggled()
{
    switchHexTesterBit(ui.htCASMCheckBox, ui.htCASMOFFButton);
}
void Zol_Terminal_QT::htBXToggled() { switchHexTesterBit(ui.htBXCheckBox, ui.htBXOFFButton); }
void Zol_Terminal_QT::htB0Toggled() { switchHexTesterBit(ui.htB0CheckBox, ui.htB0OFFButton); }
void Zol_Terminal_QT::htB1Toggled() { switchHexTesterBit(ui.htB1CheckBox, ui.htB1OFFButton); }
void Zol_Terminal_QT::htB2Toggled() { switchHexTesterBit(ui.htB2CheckBox, ui.htB2OFFButton); }

// Both buttons of a pair come here: the OFF button clears the bit, the ON button sets it.
void Zol_Terminal_QT::switchHexTesterBit(QCheckBox *box, QObject *offButton)
{
    // The ON button, or a call that does not come from a signal (sender() is then null), ticks the
    // box. The change runs inside changeHexTesterFrame, so the frame is rebuilt and, with
    // auto-send on, sent.
    changeHexTesterFrame([&] { box->setChecked(sender() != offButton); });
}
