// The control page against the simulated supply over a pseudo-terminal: the status poll in
// both command sets, its pause and restart, the set values from presets, slider, percentage,
// edits and ramp controls with their number forms and the address prefix, and the displays
// filled from the supply's answers.
#include "controlwindow.h"

#include "support/scripteddialogs.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>
#include <functional>

namespace {

// Converts each expected command to bytes with Latin-1 and keeps the order, so a list written as
// strings compares directly with the lines the simulated supply records.
QList<QByteArray> toLines(const QStringList &texts)
{
    QList<QByteArray> lines;
    for (const QString &text : texts)
        lines.append(text.toLatin1());
    return lines;
}

// Reads the supply's type values the way the poll does, so both columns are open.
void learnNominalValues(ControlBench &bench, const QString &voltage, const QString &current)
{
    // Both type values are set on the simulated supply before the ticks, since the answers to the
    // two queries carry them.
    bench.device.setValue(QStringLiteral("CS0T"), voltage);
    bench.device.setValue(QStringLiteral("CS1T"), current);
    // From a fresh window the first two ticks send the cycle's first two queries, >CS0T? and
    // >CS1T? (see pollOrder_data), so two ticks learn both values.
    bench.window.pollTick();
    bench.window.pollTick();
    // The current answer comes second, so once its group is open the voltage group, filled
    // earlier, can be checked without waiting.
    QTRY_VERIFY(bench.window.form.controlIGroupBox->isEnabled());
    QVERIFY(bench.window.form.controlVGroupBox->isEnabled());
    // Discards the two queries so callers see only the lines their own action sends.
    bench.device.takeReceivedLines();
}

using Action = std::function<void(ControlWindow &)>;

// The steps of a user at an edit, as a string: "t<text>" types the text over what the edit
// holds, "R" presses Return, "E" the keypad's Enter, "F" moves the focus elsewhere, "P" clicks
// the column's 50 % preset.
void actAt(ControlWindow &w, QLineEdit *edit, const QStringList &steps)
{
    // Steps run in order, and a step that matches none of the forms has no effect.
    for (const QString &step : steps) {
        if (step.startsWith('t')) {
            // Selecting first makes the typed text replace the edit's content, so "t1000" then
            // "t1200" leaves 1200, not 10001200.
            edit->selectAll();
            QTest::keyClicks(edit, step.mid(1));
        } else if (step == "R") {
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (step == "E") {
            // Sent with the keypad modifier, the way a keypad's Enter key arrives, as distinct
            // from Return.
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (step == "F") {
            // The focus-out event goes straight to the edit instead of moving the focus to another
            // widget, so the step does not depend on which widget could take the focus.
            QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(edit, &focusOut);
        } else if (step == "P") {
            (edit == w.form.controlIChangeSetEdit ? w.form.controlISliderPercent50Button
                                                : w.form.controlVSliderPercent50Button)
                ->click();
        }
    }
}

// The lines the supply received up to a query sent last, which marks the end: nothing that
// the steps sent can still be on its way.
QList<QByteArray> linesBeforeMarker(ControlBench &bench, int expected)
{
    // Sent through TransmitMsg outside the poll and after the steps, so waiting for the expected
    // count plus one means every line the steps sent is already in.
    bench.window.TransmitMsg(QStringLiteral(">DON?"));
    QList<QByteArray> lines = bench.device.waitForReceivedLines(expected + 1);
    // value() gives an empty array for index -1, so an empty result does not assert. The marker is
    // removed only when it came last; otherwise the whole list goes back and the caller's
    // comparison shows what arrived.
    if (lines.value(lines.size() - 1) == ">DON?")
        lines.removeLast();
    return lines;
}

} // namespace

// Registers the std::function type with the meta-type system so it can be a QTest data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class TestCustomerControl : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every bench and window below is created with
    // the scripted dialogs already in place.
    void initTestCase() { ScriptedDialogs::install(); }

    // Each _data function fills the rows for the slot of the same name, and QtTest runs that slot
    // once per row.
    void pollOrder_data();
    void pollOrder();
    void pauseAndRestartContinueWithTheNextStep();
    void startNeedsAnOpenLink();
    void setValues_data();
    void setValues();
    void percentageGoesOutOnEnterAndOnEachStep();
    void setValueBeyondNominalTurnsTheEditRed();
    void editsSendOnReturnAndOnFocusLossAfterAChange_data();
    void editsSendOnReturnAndOnFocusLossAfterAChange();
    void setValueEditShowsTheRangeOfItsNewValue_data();
    void setValueEditShowsTheRangeOfItsNewValue();
    void displaysShowTheSuppliesValues();
};

void TestCustomerControl::pollOrder_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("sent");
    // Queries that both command sets share, in the order the poll sends them from step 0.
    const QStringList common{">CS0T?", ">CS1T?", ">S0?", ">S1?", ">S0A?",
                             ">S1A?",  ">M0?",   ">M1?", ">DVR?", ">DIR?"};
    // Classic appends five queries and Ostravel three, so one cycle sends 15 or 13 queries. The
    // sixteen-tick cycle then leaves one or three idle ticks before step 0 comes round again.
    QStringList classic = common + QStringList{">DX?", ">DON?", ">DSD?", ">DSA?", ">DCAL?"};
    QStringList ostravel = common + QStringList{">DMAINS?", ">DHWR?", ">DLOC?"};
    QStringList addressed;
    // In address mode each query carries the "#7 " prefix.
    for (const QString &query : ostravel)
        addressed << "#7 " + query;
    // Each expected list ends with the first query again, showing that the seventeenth tick starts
    // the next cycle.
    QTest::newRow("Classic") << true << -1 << classic + QStringList{">CS0T?"};
    QTest::newRow("Ostravel") << false << -1 << ostravel + QStringList{">CS0T?"};
    QTest::newRow("Ostravel, address 7") << false << 7 << addressed + QStringList{"#7 >CS0T?"};
}

// Seventeen ticks from step 0: one cycle of queries, the idle ticks, then the first again.
void TestCustomerControl::pollOrder()
{
    QFETCH(bool, classic);
    QFETCH(int, address);
    QFETCH(QStringList, sent);
    ControlBench bench;
    // Classic runs pass 2 and Ostravel runs pass 0, the same values the receive tests give
    // SaveTerminator for the two command sets.
    QVERIFY(bench.start(classic ? 2 : 0));
    // -1 leaves the simulated supply without an address.
    bench.device.setAddress(address);
    bench.window.classicCommandSet = classic;
    // Only the addressed row turns on the address mode, so the other rows expect queries without a
    // prefix.
    if (address >= 0) {
        bench.window.form.controlDeviceCommunicationAddressModeCheckBox->setChecked(true);
        bench.window.form.controlDeviceCommunicationAddressSpinBox->setValue(address);
    }
    // Ticks are called directly rather than from the timer, so the number of commands sent is
    // exact.
    for (int tick = 0; tick < 17; ++tick)
        bench.window.pollTick();
    // Waits for as many lines as the row lists and compares them in order.
    QCOMPARE(bench.device.waitForReceivedLines(sent.size()), toLines(sent));
    // After 17 ticks, step 0 has gone out a second time and the step has moved on to 1.
    QCOMPARE(bench.window.commandStep, 1);
}

void TestCustomerControl::pauseAndRestartContinueWithTheNextStep()
{
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &window = bench.window;
    // Start arms the command timer at 100 ms and swaps which of the two buttons can be used.
    window.form.controlDeviceCommunicationStartButton->click();
    QVERIFY(window.commandTimer.isActive());
    QCOMPARE(window.commandTimer.interval(), 100);
    QVERIFY(window.form.controlDeviceCommunicationPauseButton->isEnabled());
    QVERIFY(!window.form.controlDeviceCommunicationStartButton->isEnabled());
    // The four manual ticks send steps 0 to 3. They run without returning to the event loop, so
    // the running timer cannot add a tick in between.
    for (int tick = 0; tick < 4; ++tick)
        window.pollTick();
    window.form.controlDeviceCommunicationPauseButton->click();
    QVERIFY(!window.commandTimer.isActive());
    QVERIFY(!window.form.controlDeviceCommunicationPauseButton->isEnabled());
    QVERIFY(window.form.controlDeviceCommunicationStartButton->isEnabled());
    // >S1? is the fourth query of the common list, which shows that the manual ticks were the only
    // ones sent.
    QCOMPARE(bench.device.waitForReceivedLines(4).last(), QByteArray(">S1?"));

    // Start and pause run back to back, again without the event loop, so no timer tick fires. The
    // manual tick then sends step 4, >S0A?, which shows that a restart continues the cycle instead
    // of resetting it to step 0.
    window.form.controlDeviceCommunicationStartButton->click();
    window.form.controlDeviceCommunicationPauseButton->click();
    window.pollTick();
    QCOMPARE(bench.device.waitForReceivedLines(1), QList<QByteArray>{">S0A?"});
}

void TestCustomerControl::startNeedsAnOpenLink()
{
    // A bare window, without a bench, has no link open.
    QTemporaryDir folder;
    ControlWindow window(folder.path());
    // Both clicks are refused and each one writes the message again, so the count is 2.
    window.form.controlDeviceCommunicationStartButton->click();
    window.form.controlDeviceCommunicationStartButton->click();
    QCOMPARE(window.output().count(QStringLiteral("Connect to device first!")), 2);
    // The message is written in red, which the HTML form of the output carries as #ff0000.
    QVERIFY(window.outputHtml().contains(QStringLiteral("#ff0000")));
    // A refused start leaves the timer off and both buttons as they were.
    QVERIFY(!window.commandTimer.isActive());
    QVERIFY(window.form.controlDeviceCommunicationStartButton->isEnabled());
    QVERIFY(!window.form.controlDeviceCommunicationPauseButton->isEnabled());
}

void TestCustomerControl::setValues_data()
{
    QTest::addColumn<QString>("nominalVoltage");
    QTest::addColumn<QString>("nominalCurrent");
    // -1 means no address mode; any other value puts the "#n " prefix on the command.
    QTest::addColumn<int>("address");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("editShown"); // the set-value edit of the column afterwards
    QTest::addColumn<int>("percentShown");

    // Presets are percentages of the nominal value, so 50 % of 100 sends 50.
    QTest::newRow("50 % of 100")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) { w.form.controlVSliderPercent50Button->click(); })
        << QByteArray(">S0 50") << "50" << 50;
    QTest::newRow("0 %") << "100" << "20" << -1
                         << Action([](ControlWindow &w) {
                                w.form.controlVSliderPercent0Button->click();
                            })
                         << QByteArray(">S0 0") << "0" << 0;
    // 20 % of 3000 gives 600, sent with the prefix for address 7.
    QTest::newRow("20 % of 3000, address 7")
        << "3000" << "20" << 7
        << Action([](ControlWindow &w) { w.form.controlVSliderPercent20Button->click(); })
        << QByteArray("#7 >S0 600") << "600" << 20;
    // 10 % of 0.0025 gives 0.00025, so small values go out in full rather than rounded to zero.
    QTest::newRow("10 % of 0.0025")
        << "100" << "0.0025" << -1
        << Action([](ControlWindow &w) { w.form.controlISliderPercent10Button->click(); })
        << QByteArray(">S1 0.00025") << "0.00025" << 10;
    QTest::newRow("100 % current")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) { w.form.controlISliderPercent100Button->click(); })
        << QByteArray(">S1 20") << "20" << 100;
    // The slider's signal carries the value itself, and 0.001 of a nominal 0.0025 is 40 %.
    QTest::newRow("slider released at 0.001 of 0.0025")
        << "100" << "0.0025" << -1
        << Action([](ControlWindow &w) { emit w.form.controlISlider->valueChanged(0.001); })
        << QByteArray(">S1 0.001") << "0.001" << 40;
    QTest::newRow("percentage 33")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) { w.form.controlVSliderPercentSpinBox->setValue(33); })
        << QByteArray(">S0 33") << "33" << 33;
    // A negative value within the nominal range goes out as typed, while the percentage shows 0.
    QTest::newRow("edit -80 within 100")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) {
               w.form.controlVChangeSetEdit->setText(QStringLiteral("-80"));
               emit w.form.controlVChangeSetEdit->editingFinished();
           })
        << QByteArray(">S0 -80") << "-80" << 0;
    // The command keeps six significant digits, so 12345.678 becomes 12345.7, while the edit shows
    // 12346. The percentage is 12345.678 / 60000 = 20.6 %, shown as 21.
    QTest::newRow("edit, six significant digits")
        << "60000" << "20" << -1
        << Action([](ControlWindow &w) {
               w.form.controlVChangeSetEdit->setText(QStringLiteral("12345.678"));
               emit w.form.controlVChangeSetEdit->editingFinished();
           })
        << QByteArray(">S0 12345.7") << "12346" << 21;
    // Exponent notation is read, so 1.5e1 becomes 15, which is 75 % of 20.
    QTest::newRow("edit with exponent")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) {
               w.form.controlIChangeSetEdit->setText(QStringLiteral("1.5e1"));
               emit w.form.controlIChangeSetEdit->editingFinished();
           })
        << QByteArray(">S1 15") << "15" << 75;
    // Ramp rows expect an empty edit text, so setValues skips the column checks for them.
    QTest::newRow("ramp mode 3")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) { w.form.controlVRampModeComboBox->setCurrentIndex(3); })
        << QByteArray(">S0B 3") << "" << 0;
    // Ramp rates go out unrounded and carry the address prefix, as set values do.
    QTest::newRow("ramp rate 12.5")
        << "100" << "20" << 12
        << Action([](ControlWindow &w) {
               w.form.controlVRampRateEdit->setText(QStringLiteral("12.5"));
               emit w.form.controlVRampRateEdit->editingFinished();
           })
        << QByteArray("#12 >S0R 12.5") << "" << 0;
    // A zero ramp rate is still sent.
    QTest::newRow("current ramp rate 0")
        << "100" << "20" << -1
        << Action([](ControlWindow &w) {
               w.form.controlIRampRateEdit->setText(QStringLiteral("0"));
               emit w.form.controlIRampRateEdit->editingFinished();
           })
        << QByteArray(">S1R 0") << "" << 0;
}

// Each control sends exactly one command, and its column's slider, percentage and edit show
// the new set value afterwards without a second command.
void TestCustomerControl::setValues()
{
    QFETCH(QString, nominalVoltage);
    QFETCH(QString, nominalCurrent);
    QFETCH(int, address);
    QFETCH(Action, action);
    QFETCH(QByteArray, sent);
    QFETCH(QString, editShown);
    QFETCH(int, percentShown);

    ControlBench bench;
    QVERIFY(bench.start());
    // Nominal values are learned first, which opens the groups and gives the percentages a base.
    learnNominalValues(bench, nominalVoltage, nominalCurrent);
    // The address is set only after learning, so the learning queries go out and are answered
    // without a prefix.
    if (address >= 0) {
        bench.device.setAddress(address);
        bench.window.form.controlDeviceCommunicationAddressModeCheckBox->setChecked(true);
        bench.window.form.controlDeviceCommunicationAddressSpinBox->setValue(address);
    }
    action(bench.window);
    // The action's single command is compared first. The pause after it then catches any second
    // command that updating the slider, percentage or edit might cause.
    QCOMPARE(bench.device.waitForReceivedLines(1), QList<QByteArray>{sent});
    QTest::qWait(50);
    QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>{});

    if (editShown.isEmpty())
        return;
    // The command picks the column: ">S0", with or without a prefix, means voltage and ">S1" means
    // current. The ramp commands also contain ">S0", but those rows have already returned.
    const bool voltage = sent.contains(">S0");
    ControlWindow &w = bench.window;
    QLineEdit *edit = voltage ? w.form.controlVChangeSetEdit : w.form.controlIChangeSetEdit;
    QSpinBox *percent
        = voltage ? w.form.controlVSliderPercentSpinBox : w.form.controlISliderPercentSpinBox;
    QCOMPARE(edit->text(), editShown);
    QCOMPARE(percent->value(), percentShown);
}

// Typing 50 sends 50 % once, on Enter, not 5 % on the way; each arrow step sends one.
void TestCustomerControl::percentageGoesOutOnEnterAndOnEachStep()
{
    ControlBench bench;
    QVERIFY(bench.start());
    learnNominalValues(bench, "100", "20");
    QSpinBox *percent = bench.window.form.controlVSliderPercentSpinBox;
    // Selecting first makes the typed digits replace the current value instead of adding to it.
    percent->selectAll();
    QTest::keyClicks(percent, QStringLiteral("50"));
    // While typing, "5" and then "50" stay in the box only, and nothing goes out before Return.
    QTest::qWait(50);
    QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>{});
    QTest::keyClick(percent, Qt::Key_Return);
    QCOMPARE(bench.device.waitForReceivedLines(1), QList<QByteArray>{">S0 50"});

    // Each arrow step sends at once, and the set edit follows along to 52.
    percent->stepUp();
    percent->stepUp();
    QCOMPARE(bench.device.waitForReceivedLines(2), (QList<QByteArray>{">S0 51", ">S0 52"}));
    QCOMPARE(bench.window.form.controlVChangeSetEdit->text(), QStringLiteral("52"));
}

void TestCustomerControl::setValueBeyondNominalTurnsTheEditRed()
{
    ControlBench bench;
    QVERIFY(bench.start());
    learnNominalValues(bench, "100", "20");
    QLineEdit *edit = bench.window.form.controlVChangeSetEdit;
    // 120 is beyond the nominal 100, so the edit turns red and nothing is sent; the next wait
    // shows that the first line received is the -100 command.
    edit->setText(QStringLiteral("120"));
    emit edit->editingFinished();
    QVERIFY(edit->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
    // -100 is accepted because its size equals the nominal value. It is sent and the edit goes
    // back to white.
    edit->setText(QStringLiteral("-100"));
    emit edit->editingFinished();
    QCOMPARE(bench.device.waitForReceivedLines(1), QList<QByteArray>{">S0 -100"});
    QVERIFY(edit->styleSheet().contains(QStringLiteral("rgb(255, 255, 255)")));
    // Neither value causes a second line.
    QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>{});
    // The refusal writes nothing to the output.
    QCOMPARE(bench.window.output(), QString());
}

void TestCustomerControl::editsSendOnReturnAndOnFocusLossAfterAChange_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QByteArray>>("sent");

    // A focus loss after Return, with the same text, sends nothing more.
    QTest::newRow("Return, then focus loss")
        << "controlVChangeSetEdit" << QStringList{"t1000", "R", "F"}
        << QList<QByteArray>{">S0 1000"};
    // Return and keypad Enter each send, even when the text is unchanged.
    QTest::newRow("Return again with the same text")
        << "controlVChangeSetEdit" << QStringList{"t1000", "R", "R", "E"}
        << QList<QByteArray>{">S0 1000", ">S0 1000", ">S0 1000"};
    // The preset puts 1500, which is 50 % of 3000, into the edit and sends it. The later focus
    // loss sends nothing, because the window put that text there rather than the user typing it.
    QTest::newRow("Return, preset, focus loss")
        << "controlVChangeSetEdit" << QStringList{"t1000", "R", "P", "F"}
        << QList<QByteArray>{">S0 1000", ">S0 1500"};
    // A typed change goes out on the first focus loss only.
    QTest::newRow("changed, then focus loss twice")
        << "controlIChangeSetEdit" << QStringList{"t2.5", "F", "F"}
        << QList<QByteArray>{">S1 2.5"};
    // Text typed after Return counts as a change, so it goes out on focus loss.
    QTest::newRow("changed after Return, then focus loss")
        << "controlVChangeSetEdit" << QStringList{"t1000", "R", "t1200", "F"}
        << QList<QByteArray>{">S0 1000", ">S0 1200"};
    // The ramp-rate edits follow the same rule.
    QTest::newRow("ramp rate: Return, then focus loss")
        << "controlVRampRateEdit" << QStringList{"t12.5", "R", "F"}
        << QList<QByteArray>{">S0R 12.5"};
    QTest::newRow("ramp rate: changed, then focus loss twice")
        << "controlIRampRateEdit" << QStringList{"t2", "F", "F"}
        << QList<QByteArray>{">S1R 2"};
}

// Return or Enter always sends; losing the focus sends only a text the edit has not sent yet,
// so an earlier value never goes out again on a click elsewhere.
void TestCustomerControl::editsSendOnReturnAndOnFocusLossAfterAChange()
{
    QFETCH(QString, editName);
    QFETCH(QStringList, steps);
    QFETCH(QList<QByteArray>, sent);
    ControlBench bench;
    QVERIFY(bench.start());
    // A nominal 3000 keeps 1000, 1200 and the preset's 1500 within range, so none of them is
    // refused.
    learnNominalValues(bench, "3000", "20");
    // The edit is looked up by object name, so the row names must match the form's names; QVERIFY
    // catches a name that finds nothing.
    auto *edit = bench.window.findChild<QLineEdit *>(editName);
    QVERIFY(edit);

    actAt(bench.window, edit, steps);

    // The wait covers the expected count plus the marker.
    QCOMPARE(linesBeforeMarker(bench, sent.size()), sent);
}

void TestCustomerControl::setValueEditShowsTheRangeOfItsNewValue_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("background");
    // The preset, the slider and the percentage each put in a value within range, so the edit goes
    // back to white.
    QTest::newRow("preset") << Action([](ControlWindow &w) {
        w.form.controlVSliderPercent50Button->click();
    }) << "rgb(255, 255, 255)";
    QTest::newRow("slider") << Action([](ControlWindow &w) {
        emit w.form.controlVSlider->valueChanged(20);
    }) << "rgb(255, 255, 255)";
    QTest::newRow("percentage") << Action([](ControlWindow &w) {
        w.form.controlVSliderPercentSpinBox->setValue(70);
    }) << "rgb(255, 255, 255)";
    // 150 placed directly into the voltage controls is beyond the nominal 100, so the edit stays
    // red.
    QTest::newRow("shown value beyond nominal") << Action([](ControlWindow &w) {
        w.updateVoltageControls(150, 150);
    }) << "rgb(255, 0, 0)";
}

// A value refused as beyond the nominal one turns the edit red; a value the window puts in
// afterwards shows its own range.
void TestCustomerControl::setValueEditShowsTheRangeOfItsNewValue()
{
    QFETCH(Action, action);
    QFETCH(QString, background);
    ControlBench bench;
    QVERIFY(bench.start());
    learnNominalValues(bench, "100", "20");
    QLineEdit *edit = bench.window.form.controlVChangeSetEdit;
    // Refusing 120 first makes the edit red, so each row shows whether its new value changes that.
    edit->setText(QStringLiteral("120"));
    emit edit->editingFinished();
    QVERIFY(edit->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));

    action(bench.window);

    // On failure, the message shows the actual style sheet.
    QVERIFY2(edit->styleSheet().contains(background), qPrintable(edit->styleSheet()));
}

// One poll cycle against the supply fills both columns: type values, set, ramp and monitor
// displays and the status lamps.
void TestCustomerControl::displaysShowTheSuppliesValues()
{
    ControlBench bench;
    SimulatedDevice &device = bench.device;
    // These values are set before start, so the first poll cycle answers with them. The type, set
    // and monitor values checked below are not set here; they come from the simulated supply as it
    // starts.
    for (const auto &[name, value] : {std::pair<const char *, const char *>{"S0A", "300.5"},
                                      {"S1A", "0.25"}, {"DX", "1"}, {"DON", "1"}, {"DSD", "0"},
                                      {"DSA", "1"}, {"DCAL", "0"}, {"DVR", "1"}, {"DIR", "0"}})
        device.setValue(QString::fromLatin1(name), QString::fromLatin1(value));
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    // Sixteen ticks from step 0 make one full cycle.
    for (int tick = 0; tick < 16; ++tick)
        w.pollTick();
    // QTRY waits until the answers have been handled, so the checks after it can read without
    // waiting.
    QTRY_COMPARE(w.form.controlStatusCajCheckBox->checkState(), Qt::Unchecked);
    QTRY_COMPARE(w.form.controlStatusSelACheckBox->checkState(), Qt::Checked);
    QCOMPARE(w.form.controlVTypeValueEdit->text(), QStringLiteral("60000"));
    QCOMPARE(w.form.controlITypeValueEdit->text(), QStringLiteral("20"));
    // The nominal values are stored as numbers, not only shown in the edits.
    QCOMPARE(w.nominalVoltage, 60000.0);
    QCOMPARE(w.nominalCurrent, 20.0);
    QCOMPARE(w.form.controlVSetLcdNumber->value(), 12.5);
    QCOMPARE(w.form.controlISetLcdNumber->value(), 1.0);
    QCOMPARE(w.form.controlVRampSetLcdNumber->value(), 300.5);
    QCOMPARE(w.form.controlIRampSetLcdNumber->value(), 0.25);
    QCOMPARE(w.form.controlVMonitorLcdNumber->value(), 12.48);
    QCOMPARE(w.form.controlIMonitorLcdNumber->value(), 0.998);
    QVERIFY(w.form.controlStatusVRegCheckBox->isChecked());
    QVERIFY(!w.form.controlStatusIRegCheckBox->isChecked());
    QVERIFY(w.form.controlStatusXStatCheckBox->isChecked());
    QCOMPARE(w.form.controlStatusXStatCheckBox->text(), QStringLiteral("X-Stat (-)"));
    QVERIFY(w.form.controlStatusOnStatusCheckBox->isChecked());
    QVERIFY(!w.form.controlStatusSelDCheckBox->isChecked());
    // The whole cycle writes nothing to the output.
    QCOMPARE(w.output(), QString());
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot.
QTEST_MAIN(TestCustomerControl)
#include "tst_customercontrol.moc"
