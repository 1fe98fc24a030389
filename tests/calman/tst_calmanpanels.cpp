// The calibration page's answers, set-value panels, switch boxes and ppm monitor against the
// simulated device: no answer ever leads to a command; a set value goes out once, on the
// user's act.
#include "calmanwindow.h"

#include <QLCDNumber>
#include <QtTest>
#include <qwt_slider.h>

// Qt Test slots that each build a fresh CalManBench, feed device answers through window.receive or
// act on the page's widgets, then check widget state and the lines sent to the simulated device.
// The tests read receivedUpToMarker as the commands sent since its previous call. An empty list
// after a step therefore means that step sent nothing, and repeated calls split one test into
// checked stages. Each _data slot fills a QTest table whose rows the slot of the same name reads
// with QFETCH, and each row runs on its own bench.
class TestCalManPanels : public QObject
{
    Q_OBJECT
private slots:
    void answersSendNothing();
    void answersOnlyOnTheCalibrationTab();
    void nominalValueThatIsNoNumberKeepsRange();
    void typedValues_data();
    void typedValues();
    void presetsAndSwitches();
    void registerAnswers_data();
    void registerAnswers();
    void statusAnswerMovesOnlyItsBoxes_data();
    void statusAnswerMovesOnlyItsBoxes();
    void ppmMonitor_data();
    void ppmMonitor();
};

// Answers must move read-outs, slider ranges and boxes without one command going out; only the
// button click at the end may send.
void TestCalManPanels::answersSendNothing()
{
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    // The spies require that the BON answer below ticks both boxes without emitting toggled at
    // all.
    QSignalSpy bonToggles(ui.bonreg_CheckBox, &QCheckBox::toggled);
    QSignalSpy fxToggles(ui.Fx_SetCheckBox, &QCheckBox::toggled);
    // With the unipolar box unticked, the nominal 2000 gives the slider the range 0 to 2000, and
    // the read-out shows the bare number.
    bench.window.receive(QStringLiteral("CS0T:2000"));
    QCOMPARE(ui.cs0t_read_Edit->text(), QStringLiteral("2000"));
    QCOMPARE(ui.s0_USlider->upperBound(), 2000.0);
    QCOMPARE(ui.s0_USlider->lowerBound(), 0.0);
    bench.window.receive(QStringLiteral("S0:E5")); // an error in value form aligns nothing
    // The first valid S0 answer after the error sets both the actual-value edit and the slider to
    // 1500.
    bench.window.receive(QStringLiteral("S0:1500"));
    QCOMPARE(ui.S0act_Edit->text(), QStringLiteral("1500"));
    QCOMPARE(ui.s0_USlider->value(), 1500.0);
    // A later answer, here with an address prefix, still updates the actual-value edit to 1200.
    bench.window.receive(QStringLiteral("#4 >S0:1200"));
    QCOMPARE(ui.S0act_Edit->text(), QStringLiteral("1200"));
    QCOMPARE(ui.s0_USlider->value(), 1500.0); // aligned once only
    // The edit shows the whole answer line, while the box follows its value 1.
    bench.window.receive(QStringLiteral("B0:1"));
    QVERIFY(ui.b0reg_CheckBox->isChecked());
    QCOMPARE(ui.b0_Edit->text(), QStringLiteral("B0:1"));
    // The answer value 10 shows as "1" in the edit and ticks both the BON box and the Fx box.
    bench.window.receive(QStringLiteral("BON:10"));
    QCOMPARE(ui.bon_Edit->text(), QStringLiteral("1"));
    QVERIFY(ui.bonreg_CheckBox->isChecked());
    QVERIFY(ui.Fx_SetCheckBox->isChecked());
    QCOMPARE(bonToggles.count(), 0);
    QCOMPARE(fxToggles.count(), 0);
    // A nominal of 5 with an answer of 2.5 checks that the current slider takes a fractional value
    // unrounded.
    bench.window.receive(QStringLiteral("CS1T:5"));
    bench.window.receive(QStringLiteral("S1:2.5"));
    QCOMPARE(ui.s1_ISlider->value(), 2.5);
    // Every step so far was an answer, so nothing may have been sent.
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    // The slider is live now: a user act sends, once.
    ui.S0_p10Button->click();
    // The value sent, 200, does not build on the 1500 shown before: the button sets a value from
    // the nominal 2000, and presetsAndSwitches shows the same with a nominal of 10000.
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0 200"});
    QCOMPARE(ui.s0_AutoActEdit->text(), QStringLiteral("200"));
}

// Answers are applied only on the page that showCalibrationPage(0) shows: with calibration page 3
// shown, or with another outer tab current, a DVR or M0I answer changes nothing.
void TestCalManPanels::answersOnlyOnTheCalibrationTab()
{
    CalManBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    bench.window.showCalibrationPage(3);
    // Received while calibration page 3 is shown; the unticked vregCheckBox below covers it.
    bench.window.receive(QStringLiteral("DVR:1"));
    ui.TabWidget->setCurrentIndex(1);
    // Received while outer tab 1 is current; the empty integration-time edit below covers it.
    bench.window.receive(QStringLiteral("M0I:7"));
    QVERIFY(!ui.vregCheckBox->isChecked());
    QVERIFY(ui.m0_intergTimeGetEdit->text().isEmpty());
    bench.window.showCalibrationPage(0);
    // An address prefix with no space before ">" is still taken as an answer.
    bench.window.receive(QStringLiteral("#7>DVR:1"));
    QVERIFY(ui.vregCheckBox->isChecked());
}

// A nominal answer that is no number leaves the slider range of the previous nominal and sends
// nothing.
void TestCalManPanels::nominalValueThatIsNoNumberKeepsRange()
{
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    ui.s0_unipolarCheckBox->setChecked(true); // bipolar
    bench.window.receive(QStringLiteral("CS0T:1000"));
    QCOMPARE(ui.s0_USlider->lowerBound(), -1000.0);
    // The range stays at ±1000 instead of following the unreadable value.
    bench.window.receive(QStringLiteral("CS0T:abc"));
    QCOMPARE(ui.s0_USlider->lowerBound(), -1000.0);
    QCOMPARE(ui.s0_USlider->upperBound(), 1000.0);
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

void TestCalManPanels::typedValues_data()
{
    // Columns: the range box state, the text typed, the commands expected after Return, the
    // entry's text afterwards, and whether the entry turns red.
    QTest::addColumn<bool>("bipolar");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("refused");
    // A decimal comma is read as a point, both in the command and in the rewritten entry.
    QTest::newRow("decimal comma") << false << "12,5" << QStringList{">S0 12.5"} << "12.5" << false;
    // The nominal itself is the largest value accepted.
    QTest::newRow("nominal itself") << false << "1000" << QStringList{">S0 1000"} << "1000" << false;
    // Just 0.001 above the nominal is refused: nothing is sent and the typed text stays.
    QTest::newRow("above nominal") << false << "1000.001" << QStringList() << "1000.001" << true;
    // A negative value is refused with the box unticked and sent with it ticked.
    QTest::newRow("negative unipolar") << false << "-5" << QStringList() << "-5" << true;
    QTest::newRow("negative bipolar") << true << "-5" << QStringList{">S0 -5"} << "-5" << false;
    // Text that is no number is taken as 0 and sent.
    QTest::newRow("no number is 0") << false << "x" << QStringList{">S0 0"} << "0" << false;
}

// Return in the entry sends; leaving the entry does not.
void TestCalManPanels::typedValues()
{
    QFETCH(bool, bipolar);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    QFETCH(QString, entry);
    QFETCH(bool, refused);
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    // The row's bipolar flag ticks the box; "negative bipolar" shows that a ticked box admits
    // negative values.
    ui.s0_unipolarCheckBox->setChecked(bipolar);
    // Nominal 1000 bounds the entry, and the value 300 differs from every typed row, so each
    // accepted entry is a real change.
    bench.window.receive(QStringLiteral("CS0T:1000"));
    bench.window.receive(QStringLiteral("S0:300"));
    ui.s0_actEdit->setText(typed);
    // Tab moves the focus away, and leaving the entry must not send.
    QTest::keyClick(ui.s0_actEdit, Qt::Key_Tab);
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    QTest::keyClick(ui.s0_actEdit, Qt::Key_Return);
    QCOMPARE(bench.receivedUpToMarker(), sent);
    // The entry is rewritten to the value used: "12,5" becomes "12.5" and "x" becomes "0", while a
    // refused entry keeps its text.
    QCOMPARE(ui.s0_actEdit->text(), entry);
    // Refused entries get a style sheet with the colour 255, 0, 0; accepted ones must not.
    QCOMPARE(ui.s0_actEdit->styleSheet().contains(QLatin1String("255, 0, 0")), refused);
    if (!refused) {
        // The same value again: the slider reports it itself, so it goes out once more.
        QTest::keyClick(ui.s0_actEdit, Qt::Key_Enter);
        // Exactly one more copy of the command, since receivedUpToMarker holds only the lines sent
        // after the Return check.
        QCOMPARE(bench.receivedUpToMarker(), sent);
    }
}

// Preset buttons and the user preset send values computed from the nominal. The range box sends
// only when it moves the value, and the switch boxes send their own commands with the address
// prefix when address mode is on.
void TestCalManPanels::presetsAndSwitches()
{
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    ui.S0_m10Button->click(); // disabled while unipolar
    // Nominal 10000 is the base for every preset below.
    bench.window.receive(QStringLiteral("CS0T:10000"));
    ui.S0_pUserSetSpinBox->setValue(33);
    // The user preset 33 with nominal 10000 sends 3300.
    ui.S0_pUserSetButton->click();
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0 3300"});
    ui.s0_unipolarCheckBox->setChecked(true); // the value stays, so nothing is sent
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    // Ticking the range box enables S0_m10Button, which was disabled before, and the label reads
    // "bipolar".
    QVERIFY(ui.S0_m10Button->isEnabled());
    QCOMPARE(ui.UniPolar0Label->text(), QStringLiteral("bipolar"));
    ui.S0_m10Button->click();
    ui.S0_m10Button->click();
    // Each click sends -1000 with nominal 10000; the second click repeats the value instead of
    // going to -2000, and the repeated value still goes out.
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 -1000", ">S0 -1000"}));
    ui.s0_unipolarCheckBox->setChecked(false); // the range switch moves the value to 0
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0 0"});
    // Address mode with address 3 puts "#3 " before each switch command below.
    bench.window.calMan.setAddressMode(true);
    bench.window.calMan.setAddress(3);
    ui.b1reg_CheckBox->click();
    ui.b1reg_CheckBox->click();
    ui.Fx_SetCheckBox->click();
    ui.bonreg_CheckBox->click();
    // A box clicked twice sends 1 and then 0; the Fx box sends "F1" with no ">" before it.
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{"#3 >B1 1", "#3 >B1 0", "#3 F1", "#3 >BON 1"}));
    // After the close the two box clicks below leave "No active connection found." in the debug
    // pane once, not once per click.
    bench.window.close();
    ui.b0reg_CheckBox->click();
    ui.bxreg_CheckBox->click();
    QVERIFY(!ui.dbgEdit->toPlainText().isEmpty());
    QCOMPARE(ui.dbgEdit->toPlainText().count(QStringLiteral("No active connection found.")), 1);
}

// Each row feeds one answer and reads one property of one widget on the CalMan page, so rows with
// the same answer check different widgets.
void TestCalManPanels::registerAnswers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // DX answers set the box text, "NEG" for 1 and "POS" for 2, and DX:1 also ticks the lamp box.
    QTest::newRow("DX set") << "DX:1" << "dxreg_CheckBox" << "text" << QVariant("NEG");
    QTest::newRow("DX set lamp") << "DX:1" << "xstatCheckBox" << "checked" << QVariant(true);
    QTest::newRow("DX 2") << "DX:2" << "dxreg_CheckBox" << "text" << QVariant("POS");
    QTest::newRow("DSD") << "DSD:1" << "seldCheckBox" << "text" << QVariant("Digital");
    QTest::newRow("DCAL") << "DCAL:0" << "dcalCheckBox" << "text" << QVariant("CAL close");
    // Integration-time answers: 7 is shown, 8 and -1 show "err", and text that is no number shows
    // "0".
    QTest::newRow("M0I 7") << "M0I:7" << "m0_intergTimeGetEdit" << "text" << QVariant("7");
    QTest::newRow("M0I 8") << "M0I:8" << "m0_intergTimeGetEdit" << "text" << QVariant("err");
    QTest::newRow("M1I -1") << "M1I:-1" << "m1_intergTimeGetEdit" << "text" << QVariant("err");
    QTest::newRow("M0I x") << "M0I:x" << "m0_intergTimeGetEdit" << "text" << QVariant("0");
    // A register answer of -300.8 enters the set edit as "-300", cut toward zero rather than
    // rounded to -301. The get edit shows the whole line, and the set edit turns red for the
    // negative value.
    QTest::newRow("calibration register") << "CS0OP:-300.8" << "setCalRegEdit" << "text" << QVariant("-300");
    QTest::newRow("calibration register shown") << "CS0OP:-300.8" << "getCalRegEdit" << "text"
                                                << QVariant("CS0OP:-300.8");
    QTest::newRow("negative is red") << "CS0OP:-300.8" << "setCalRegEdit" << "styleSheet"
                                     << QVariant("QLineEdit#setCalRegEdit  { color: red }");
    // CS0GP is not the register chosen on the page, so its answer leaves the get edit empty.
    QTest::newRow("unchosen register") << "CS0GP:5" << "getCalRegEdit" << "text" << QVariant("");
    // A monitor row shows 1234.5678 as "1234.568" in its output edit and as "1.235E+03" in its
    // context edit; an answer that is no number is shown as it came.
    QTest::newRow("monitor row") << "M0:1234.5678" << "m0_CalmanOutputEdit" << "text" << QVariant("1234.568");
    QTest::newRow("monitor row exponent") << "M0:1234.5678" << "m0_ContextEdit" << "text"
                                          << QVariant("1.235E+03");
    QTest::newRow("monitor row no number") << "M1:abc" << "m1_ContextEdit" << "text" << QVariant("abc");
    QTest::newRow("BONA") << "BONA:1" << "bona_Edit" << "text" << QVariant("BONA:1");
    // Rows 2 and 3 start switched off: their answers change nothing.
    QTest::newRow("monitor row 2 off") << "M2:5" << "m2_CalmanOutputEdit" << "text" << QVariant("");
    QTest::newRow("monitor row 3 off") << "M3:5" << "m3_ContextEdit" << "text" << QVariant("");
}

// Every status and switch box of the page is set to the opposite first; the answer then
// moves its own boxes only, to 1 or to 0.
void TestCalManPanels::statusAnswerMovesOnlyItsBoxes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("boxes");
    // Each key with the boxes its answer must move: DX and BON move two boxes each, every other
    // key one.
    QTest::newRow("DVR") << "DVR" << QStringList{"vregCheckBox"};
    QTest::newRow("DIR") << "DIR" << QStringList{"iregCheckBox"};
    QTest::newRow("D3R") << "D3R" << QStringList{"reg3CheckBox"};
    QTest::newRow("DX") << "DX" << QStringList{"xstatCheckBox", "dxreg_CheckBox"};
    QTest::newRow("DON") << "DON" << QStringList{"onstatCheckBox"};
    QTest::newRow("DSD") << "DSD" << QStringList{"seldCheckBox"};
    QTest::newRow("DSA") << "DSA" << QStringList{"selaCheckBox"};
    QTest::newRow("DCAL") << "DCAL" << QStringList{"dcalCheckBox"};
    QTest::newRow("B0") << "B0" << QStringList{"b0reg_CheckBox"};
    QTest::newRow("B1") << "B1" << QStringList{"b1reg_CheckBox"};
    QTest::newRow("B2") << "B2" << QStringList{"b2reg_CheckBox"};
    QTest::newRow("BX") << "BX" << QStringList{"bxreg_CheckBox"};
    QTest::newRow("BON") << "BON" << QStringList{"bonreg_CheckBox", "Fx_SetCheckBox"};
}

// For each key there are two passes: every box is first set against the coming value, then a ":1"
// or ":0" answer must move exactly the row's boxes.
void TestCalManPanels::statusAnswerMovesOnlyItsBoxes()
{
    QFETCH(QString, key);
    QFETCH(QStringList, boxes);
    // All fifteen status and switch boxes; each one not in the row's list must keep the state it
    // was given.
    const QStringList all{"vregCheckBox", "iregCheckBox", "reg3CheckBox", "xstatCheckBox",
                          "dxreg_CheckBox", "onstatCheckBox", "seldCheckBox", "selaCheckBox",
                          "dcalCheckBox", "b0reg_CheckBox", "b1reg_CheckBox", "b2reg_CheckBox",
                          "bxreg_CheckBox", "bonreg_CheckBox", "Fx_SetCheckBox"};
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    // Lookups go under the "calmanTab" page, so same-named widgets elsewhere in the window are not
    // found.
    QWidget *page = bench.window.findChild<QWidget *>("calmanTab");
    // Pass true unticks all boxes and sends ":1"; pass false ticks them and sends ":0". A box that
    // ignores the answer therefore fails in one pass or the other.
    for (const bool set : {true, false}) {
        for (const QString &name : all) {
            auto *box = page->findChild<QCheckBox *>(name);
            QVERIFY2(box, qPrintable(name));
            // Blocking signals while preparing keeps the boxes from acting on the change;
            // presetsAndSwitches shows that clicking them sends commands, which would spoil the
            // final check of sent lines.
            const QSignalBlocker blocker(box);
            box->setChecked(!set);
        }
        bench.window.receive(key + (set ? ":1" : ":0"));
        for (const QString &name : all) {
            const bool moved = boxes.contains(name);
            QVERIFY2(page->findChild<QCheckBox *>(name)->isChecked() == (moved ? set : !set),
                     qPrintable(name + (set ? " after 1" : " after 0")));
        }
    }
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

// Applies one answer from the table and reads the named property through QObject::property. A
// wrong property name yields an invalid QVariant, which fails the compare.
void TestCalManPanels::registerAnswers()
{
    QFETCH(QString, line);
    QFETCH(QString, widget);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    bench.window.receive(line);
    // The RUV page's register stepper has inner widgets of the same names; take the page's own.
    QObject *target = bench.window.findChild<QWidget *>("calmanTab")->findChild<QObject *>(widget);
    QVERIFY(target);
    QCOMPARE(target->property(qPrintable(property)), value);
    // No answer may cause a command.
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

// Each reading follows an earlier one ("before") that ticked a sign box or not, so a box that
// a reading should clear shows; the colour changes at 100 and 2000 ppm.
void TestCalManPanels::ppmMonitor_data()
{
    // before is an earlier reading, and nominal is the text put into cs0t_read_Edit. measured is
    // the reading checked, and shown is the LCD's integer. colour is a piece of its style sheet,
    // and negative and positive are the sign boxes.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("positive");
    const QString green = "rgba(  0, 255, 0, 1)";
    const QString yellow = "rgba(255, 255, 0, 1)";
    const QString red = "rgba(255,   0, 0, 1)";
    const QString none = "1000.00005";   // 0 ppm, no box
    const QString above = "1000.5";      // -500 ppm, negative box
    const QString below = "999.5";       // 499 ppm, positive box
    // By the shown magnitude, 100 is still green, 101 and 1999 are yellow and 2000 is red, for
    // either sign. A reading above the nominal ticks the negative box, and one below ticks the
    // positive box.
    QTest::newRow("-80 green") << none << "1000" << "1000.08" << 80 << green << true << false;
    QTest::newRow("499 yellow") << none << "1000" << "999.5" << 499 << yellow << false << true;
    QTest::newRow("2000 red") << none << "1000" << "998" << 2000 << red << false << true;
    // A reading equal to the nominal ticks neither box.
    QTest::newRow("0 green") << none << "1000" << "1000" << 0 << green << false << false;
    // A zero reading clears whichever box the earlier reading ticked.
    QTest::newRow("0 after positive") << below << "1000" << "1000" << 0 << green << false << false;
    QTest::newRow("0 after negative") << above << "1000" << "1000" << 0 << green << false << false;
    // A 1 ppm reading of the other sign moves the tick from one box to the other.
    QTest::newRow("-1 after positive") << below << "1000" << "1000.00105" << 1 << green << true
                                       << false;
    QTest::newRow("1 after negative") << above << "1000" << "999.99895" << 1 << green << false
                                      << true;
    QTest::newRow("100 green") << none << "1000" << "999.89995" << 100 << green << false << true;
    QTest::newRow("-100 green") << none << "1000" << "1000.10005" << 100 << green << true << false;
    QTest::newRow("101 yellow") << none << "1000" << "999.89895" << 101 << yellow << false << true;
    QTest::newRow("1999 yellow") << none << "1000" << "998.00095" << 1999 << yellow << false
                                 << true;
    QTest::newRow("-2000 red") << none << "1000" << "1002.00005" << 2000 << red << true << false;
    // No nominal value: the LCD shows "ERROR" and keeps its colour and bar.
    QTest::newRow("no nominal") << none << "0" << "999" << 0 << green << false << false;
}

void TestCalManPanels::ppmMonitor()
{
    QFETCH(QString, before);
    QFETCH(QString, nominal);
    QFETCH(QString, measured);
    QFETCH(int, shown);
    QFETCH(QString, colour);
    QFETCH(bool, negative);
    QFETCH(bool, positive);
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    // The monitor takes its nominal from cs0t_read_Edit, so the test sets that edit directly
    // instead of sending a CS0T answer; both edits hold 1000 for the earlier reading.
    ui.cs0t_read_Edit->setText(QStringLiteral("1000"));
    ui.s0_AutoActEdit->setText(QStringLiteral("1000"));
    bench.window.receive(QStringLiteral("M0:") + before);
    // Only now does the row's nominal take effect, so the "no nominal" row still had 1000 for its
    // earlier reading.
    ui.cs0t_read_Edit->setText(nominal);
    bench.window.receive(QStringLiteral("M0:") + measured);
    QCOMPARE(ui.ppmLcdNumber->intValue(), shown);
    QVERIFY2(ui.ppmLcdNumber->styleSheet().contains(colour), qPrintable(ui.ppmLcdNumber->styleSheet()));
    QCOMPARE(ui.negPpmValueCheckBox->isChecked(), negative);
    QCOMPARE(ui.posPpmValueCheckBox->isChecked(), positive);
    // The bar shows the magnitude, e.g. 80 for the "-80 green" row; with nominal "0" it keeps the
    // 0 of the earlier reading.
    QCOMPARE(int(ui.ppmSliderQWT->value()), nominal == QLatin1String("0") ? 0 : shown);
}

QTEST_MAIN(TestCalManPanels)
#include "tst_calmanpanels.moc"
