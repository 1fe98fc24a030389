// The Ostravel page's senders against the simulated supply: set values and outputs, the
// configuration and network registers, calibration with its register editor and ppm monitor.
#include "otvwindow.h"

#include <QtTest>

// Checks what each sender puts on the wire and how the page shows its state, against the simulated
// supply.
class TestOtvSetValues : public QObject
{
    Q_OBJECT
private slots:
    void typedValuesGoOutOnReturnOnly();
    void presetsAndPercentBoxes();
    void doubleClickBesideTheHandleSetsTheValue();
    void readBackBecomesTheSetValue();
    void limitFramesTurnRedAboveTheLimit();
    void outputCommands();
    void configurationRegisters_data();
    void configurationRegisters();
    void editingStateCopiesTheReadValues();
    void nominalValuesNeedBothFieldsAndCalibrationMode();
    void registerEditorFillsThreeTimesThenSteps();
    void registerSetNeedsAReadRegisterAndAnInteger();
    void ppmMonitorComparesMonitorWithSetValue();
    void ppmSignBoxesFollowEachReading_data();
    void ppmSignBoxesFollowEachReading();
};

void TestOtvSetValues::typedValuesGoOutOnReturnOnly()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // The sliders need their ranges before typed values are taken; the later tests here show that
    // S0 runs to 5000 and S1 to 0.5 A.
    bench.rangeSliders();
    ui.otvS0SetEdit->setText(QStringLiteral("250"));
    ui.otvS0SetEdit->setFocus();
    // Losing focus sends nothing; only Return or Enter does.
    ui.otvS1SetEdit->setFocus(); // focus loss sends nothing
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    QTest::keyClick(ui.otvS0SetEdit, Qt::Key_Return);
    QCOMPARE(ui.otvS0Edit->text(), QStringLiteral("250.0"));
    // The same value again does not count as a change, so the expected list holds a single S0.
    QTest::keyClick(ui.otvS0SetEdit, Qt::Key_Enter); // the same value: no change, nothing sent
    ui.otvS1SetEdit->setText(QStringLiteral("250"));
    // S1 is typed in milliamperes: 250 goes out as 0.250000 and shows as "250.00".
    QTest::keyClick(ui.otvS1SetEdit, Qt::Key_Return);
    QCOMPARE(ui.otvS1Edit->text(), QStringLiteral("250.00"));
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 250.000000", ">S1 0.250000"}));
    // −6000 lies outside the range: the edit turns red, the slider keeps 250 and nothing is sent.
    ui.otvS0SetEdit->setText(QStringLiteral("-6000"));
    QTest::keyClick(ui.otvS0SetEdit, Qt::Key_Return);
    QVERIFY(ui.otvS0SetEdit->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")));
    QCOMPARE(ui.OtvS0Slider->value(), 250.0);
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    ui.OtvSetS0_0Button->click();
    QVERIFY(ui.otvS0SetEdit->styleSheet().contains(QLatin1String("rgb(255, 255, 255)")));
    // An empty edit sent with Return counts as 0.
    ui.otvS1SetEdit->clear();
    QTest::keyClick(ui.otvS1SetEdit, Qt::Key_Return);
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 0.000000", ">S1 0.000000"}));
}

void TestOtvSetValues::presetsAndPercentBoxes()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    bench.rangeSliders();
    // The 0.1 % preset of the 5000 range gives 5.0.
    ui.OtvSetS0_01Button->click();
    QCOMPARE(ui.otvS0Edit->text(), QStringLiteral("5.0"));
    // 37 % of 0.5 A is 0.185; the 50 % button gives 0.25, and the set button sends the spin box's
    // 37 % again.
    ui.OtvSetS1_SpinBox->setValue(37);
    QTest::keyClick(ui.OtvSetS1_SpinBox, Qt::Key_Return);
    ui.OtvSetS1_50Button->click();
    ui.OtvSetS1setButton->click(); // 37 % again
    ui.OtvSetS0_100Button->click();
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">S0 5.000000", ">S1 0.185000", ">S1 0.250000", ">S1 0.185000",
                          ">S0 5000.000000"}));
}

// Half way up the slider's height is half its range; a slider without its range takes nothing.
void TestOtvSetValues::doubleClickBesideTheHandleSetsTheValue()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    ZolSlider *slider = bench.window.ui.OtvS0Slider;
    // A double click at y = 100 on a 200-pixel-high slider lies half way up, so with a range of
    // 5000 it selects 2500.
    slider->resize(60, 200);
    const auto doubleClick = [slider] {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(30, 100), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &click);
    };
    doubleClick();
    QCOMPARE(slider->value(), 0.0);
    bench.rangeSliders();
    doubleClick();
    QCOMPARE(slider->value(), 2500.0);
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0 2500.000000"});
}

void TestOtvSetValues::readBackBecomesTheSetValue()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    bench.window.receive("S0:100");
    bench.window.receive("S1:0.02");
    // Read-back is refused until the sliders have ranges; afterwards S1 0.02 A shows as "20.00" mA
    // and both values are sent.
    ui.OtvGetS0S1Button->click(); // no ranges yet: nothing moves
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    bench.rangeSliders();
    ui.OtvGetS0S1Button->click();
    QCOMPARE(ui.otvS0SetEdit->text(), QStringLiteral("100.0"));
    QCOMPARE(ui.otvS1SetEdit->text(), QStringLiteral("20.00"));
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 100.000000", ">S1 0.020000"}));
}

void TestOtvSetValues::limitFramesTurnRedAboveTheLimit()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // The voltage limit has not been read yet, so it counts as 0 and any S0 above it turns the
    // frame red.
    bench.window.receive("S0:10"); // limit still "-": reads as 0
    QVERIFY(ui.OtvVoltageLimitFrame->styleSheet().contains(QLatin1String("3px solid red")));
    bench.window.receive("S0L:10");
    // A value equal to the limit is not above it. The voltage frame returns to 1px, while the
    // current frame below uses 0px.
    QVERIFY(ui.OtvVoltageLimitFrame->styleSheet().contains(QLatin1String("1px solid white")));
    bench.window.receive("S1L:0.01");
    bench.window.receive("S1:0.011");
    QVERIFY(ui.OtvCurrentLimitFrame->styleSheet().contains(QLatin1String("3px solid red")));
    bench.window.receive("S1L:0.02");
    QVERIFY(ui.OtvCurrentLimitFrame->styleSheet().contains(QLatin1String("0px solid white")));
}

void TestOtvSetValues::outputCommands()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // Each click sends its command, even when it repeats the one before.
    ui.OtvSetBonONButton->click();
    ui.OtvSetBonONButton->click();
    ui.OtvSetBonOFFButton->click();
    ui.OtvSetErcoButton->click();
    ui.OtvSetCaliONButton->click();
    ui.OtvSetCaliOFFButton->click();
    // invokeMethod returns false for a slot it cannot find, so QVERIFY fails if one of these slot
    // names changes.
    QVERIFY(QMetaObject::invokeMethod(&bench.window, "OtvSetCADRMONClicked"));
    QVERIFY(QMetaObject::invokeMethod(&bench.window, "OtvSetLocalOFFClicked"));
    QVERIFY(QMetaObject::invokeMethod(&bench.window, "OtvSetPARSER", Q_ARG(uint, 2)));
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">BON 1", ">BON 1", ">BON 0", ">ERCO", ">CALI 1", ">CALI 0",
                          ">CADRM 1", ">CDLOC 0", ">PARS 2"}));
}

void TestOtvSetValues::configurationRegisters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    // CFN goes out as typed, blanks included, after the one blank that separates the command.
    // Blank-only text sends nothing, and polarity is trimmed.
    QTest::newRow("text as typed") << "OtvCFNSetEdit" << "  ABC " << "OtvCFNSetButton"
                                   << QStringList{">CFN   ABC "};
    QTest::newRow("blank text") << "OtvCFNSetEdit" << "   " << "OtvCFNSetButton" << QStringList();
    QTest::newRow("polarity trimmed") << "OtvPLRTYSetEdit" << " 1 " << "OtvPLRTYSetButton"
                                      << QStringList{">CPLRTY 1"};
    QTest::newRow("network IP") << "OtvIPEdit" << "  10.0.0.2  " << "OtvSetIPButton"
                                << QStringList{">IP 10 0 0 2"};
    QTest::newRow("network mask") << "OtvMaskEdit" << "255.255.255.0" << "OtvSetMaskButton"
                                  << QStringList{">MASK 255 255 255 0"};
    QTest::newRow("no address") << "OtvIPEdit" << "abc" << "OtvSetIPButton" << QStringList();
    QTest::newRow("address out of range") << "OtvMaskEdit" << "255.255.256.0"
                                          << "OtvSetMaskButton" << QStringList();
    // The masked field is typed digit by digit. Each group keeps its leading zeros on the wire,
    // for example "001".
    QTest::newRow("masked IP") << "OtvCIPSetEdit" << "192168001005" << "OtvCIPSetButton"
                               << QStringList{">IP 192 168 001 005"};
    QTest::newRow("empty masked IP") << "OtvCIPSetEdit" << "" << "OtvCIPSetButton"
                                     << QStringList();
    QTest::newRow("common mask") << "OtvCMASKSetEdit" << "255.0.0.0" << "OtvCMASKSetButton"
                                 << QStringList{">MASK 255 0 0 0"};
    QTest::newRow("CLOGIN") << "OtvCLOGINSetEdit" << "x1" << "OtvCLOGINSetButton"
                            << QStringList{">CLOGIN x1"};
}

void TestOtvSetValues::configurationRegisters()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QStringList, sent);
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // Outside the editing state the send buttons do nothing, so every row first turns editing on.
    ui.OtvSetGetCaliValCheckBox->click(); // editing state: the send buttons work
    auto *edit = bench.window.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // A masked field is filled by typing so that the mask places each digit; plain fields take the
    // text directly.
    if (edit->inputMask().isEmpty()) {
        edit->setText(text);
    } else {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    bench.window.findChild<QPushButton *>(button)->click();
    QCOMPARE(bench.receivedUpToMarker(), sent);
    // Only a refused non-blank address writes the notice; blank rows send nothing and log nothing.
    if (sent.isEmpty() && !text.trimmed().isEmpty())
        QVERIFY(ui.dbgEdit->toPlainText().contains(QLatin1String("Not an IPv4 address")));
}

void TestOtvSetValues::editingStateCopiesTheReadValues()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    QCOMPARE(ui.OtvSetGetCaliValCheckBox->text(), QStringLiteral("-> calibrate"));
    QVERIFY(!ui.OtvCADRSetButton->isEnabled());
    QVERIFY(ui.OtvCADRSetSpin->isHidden());
    bench.window.receive("CADR:127");
    bench.window.receive("CCS:0");
    bench.window.receive("CTIME:42");
    // Entering the editing state swaps the read spin for the set spin and copies the last read
    // values into the set widgets.
    ui.OtvSetGetCaliValCheckBox->click();
    QCOMPARE(ui.OtvSetGetCaliValCheckBox->text(), QStringLiteral("-> stop calibration"));
    QVERIFY(ui.OtvCADRSpin->isHidden());
    QCOMPARE(ui.OtvCADRSetSpin->value(), 127);
    QCOMPARE(ui.OtvCTIMESetEdit->text(), QStringLiteral("42"));
    ui.OtvCADRSetButton->click();
    ui.OtvCCSSetButton->click();
    ui.OtvCTIMESetButton->click();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CADR 127", ">CCS 0", ">CTIME 42"}));
    // Leaving the editing state disables the send buttons again.
    ui.OtvSetGetCaliValCheckBox->click();
    QVERIFY(!ui.OtvCTIMESetButton->isEnabled());
}

void TestOtvSetValues::nominalValuesNeedBothFieldsAndCalibrationMode()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    ui.OtvCS0TEdit->setText(QStringLiteral("5000"));
    // With CS1T empty, the click logs an error and queries ">CS1T ?" instead of sending; with both
    // fields filled but calibration off, it queries ">CALI ?".
    bench.window.OtvSetCS01TButtonClicked();
    QVERIFY(ui.dbgEdit->toPlainText().contains(QLatin1String("Error CS1T value is missing!")));
    ui.OtvCS1TEdit->setText(QStringLiteral("0.02"));
    bench.window.OtvSetCS01TButtonClicked();
    QVERIFY(ui.dbgEdit->toPlainText().contains(QLatin1String("Error cali mode is off!")));
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CS1T ?", ">CALI ?"}));
    bench.window.receive("CALI:1");
    ui.OtvSetCS01TButton->click();
    // With calibration on, each nominal value goes to both its CS and CM registers. The sliders
    // take it as their upper bound, with a step of one tenth: 5000 steps by 500, and 0.02 A shows
    // as 20 mA and steps by 2.
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">CS0T 5000.000000", ">CM0T 5000.000000", ">CS1T 0.020000",
                          ">CM1T 0.020000"}));
    QCOMPARE(ui.OtvS0Slider->upperBound(), 5000.0);
    QCOMPARE(ui.OtvS0Slider->scaleStepSize(), 500.0);
    QCOMPARE(ui.OtvS1Slider->upperBound(), 20.0);
    QCOMPARE(ui.OtvS1Slider->scaleStepSize(), 2.0);
    QVERIFY(ui.OtvSetS1_100Button->isEnabled());
}

void TestOtvSetValues::registerEditorFillsThreeTimesThenSteps()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // Picking a register stores its name in lower case and clears the other register buttons.
    ui.OtvCs0gp_Button->click();
    QVERIFY(!ui.OtvCs0op_Button->isChecked());
    QCOMPARE(bench.window.otvCaliRegister, QStringLiteral("cs0gp"));
    // The first three answers fill the set edit. The fourth only updates the read edit, so the set
    // edit keeps 12350.
    for (const QByteArray value : {"12345", "12346", "12350"}) {
        bench.window.receive("CS0GP:" + value);
        QCOMPARE(ui.OtvSetCalRegEdit->text(), QString::fromLatin1(value));
    }
    bench.window.receive("CS0GP:12360");
    QCOMPARE(ui.OtvGetCalRegEdit->text(), QStringLiteral(">CS0GP:12360"));
    QCOMPARE(ui.OtvSetCalRegEdit->text(), QStringLiteral("12350"));
    // The read button arms the editor again, so the next answer fills the set edit.
    ui.OtvGetCalRegButton->click();
    bench.window.receive("CS0GP:12345");
    QCOMPARE(ui.OtvSetCalRegEdit->text(), QStringLiteral("12345"));
    // The step buttons change the value and send it: 12345 + 100 = 12445, then 12445 − 10000 =
    // 2445.
    ui.OtvPlus100_Button->click();
    QCOMPARE(ui.OtvSetCalRegEdit->text(), QStringLiteral("12445"));
    ui.OtvMinus10000_Button->click();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CS0GP 12445", ">CS0GP 2445"}));
    // Picking another register clears both edits.
    ui.OtvCs1on_Button->click();
    QCOMPARE(ui.OtvGetCalRegEdit->text(), QString());
    QCOMPARE(ui.OtvSetCalRegEdit->text(), QString());
}

void TestOtvSetValues::registerSetNeedsAReadRegisterAndAnInteger()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // Nothing is sent without a read register, without a colon in the read text, or with a value
    // that is not an integer. A negative integer is accepted.
    ui.OtvSetCalRegButton->click(); // nothing read yet
    ui.OtvGetCalRegEdit->setText(QStringLiteral(">CS0OP"));
    ui.OtvSetCalRegButton->click(); // no colon
    ui.OtvGetCalRegEdit->setText(QStringLiteral(">CS0OP:100"));
    ui.OtvSetCalRegEdit->setText(QStringLiteral("12.5"));
    ui.OtvSetCalRegButton->click(); // no integer
    ui.OtvSetCalRegEdit->setText(QStringLiteral("-7"));
    ui.OtvSetCalRegButton->click();
    // A custom button names its register by its configured command.
    ui.OtvCustom2Button->command = QStringLiteral(">CX9");
    ui.OtvCustom2Button->click();
    QCOMPARE(bench.window.otvCaliRegister, QStringLiteral("CX9"));
    bench.window.receive("CX9:55");
    QCOMPARE(ui.OtvGetCalRegEdit->text(), QStringLiteral(">CX9:55"));
    ui.OtvPlus1_Button->click();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CS0OP -7", ">CX9 56"}));
}

// 1000 of a 5000 full scale: a monitor of 999.5 lies 100 ppm below, 990 lies 2000 below.
void TestOtvSetValues::ppmMonitorComparesMonitorWithSetValue()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    bench.rangeSliders("5000", "0.5");
    ui.otvS0SetEdit->setText(QStringLiteral("1000"));
    QTest::keyClick(ui.otvS0SetEdit, Qt::Key_Return);
    bench.window.receive("M0:999.5");
    // The LCD shows the magnitude of the reading: −99 for 1000.5 shows as 99. The sign goes to the
    // check boxes: a monitor below the set value ticks the positive box.
    QCOMPARE(ui.OtvPpmLcdNumber->intValue(), 100);
    QVERIFY(ui.OtvPpmLcdNumber->styleSheet().contains(QLatin1String("rgba(  0, 255, 0, 1)")));
    QVERIFY(ui.OtvPosPpmValueCheckBox->isChecked());
    QVERIFY(!ui.OtvNegPpmValueCheckBox->isChecked());
    QCOMPARE(ui.OtvPpmSliderQWT->value(), 100.0);
    bench.window.receive("M0:990");
    QCOMPARE(ui.OtvPpmLcdNumber->intValue(), 2000);
    QVERIFY(ui.OtvPpmLcdNumber->styleSheet().contains(QLatin1String("rgba(255,   0, 0, 1)")));
    bench.window.receive("M0:1000.5");
    QCOMPARE(ui.OtvPpmLcdNumber->intValue(), 99);
    QVERIFY(ui.OtvNegPpmValueCheckBox->isChecked());
    // The current channel compares in milliamperes, whatever the LCD's notation.
    ui.OtvPpmM0M1ComboBox->setCurrentIndex(1);
    ui.otvS1SetEdit->setText(QStringLiteral("250"));
    QTest::keyClick(ui.otvS1SetEdit, Qt::Key_Return);
    // Switching the M1 LCD away from fixed notation must not change the comparison.
    ui.OtvM1LcdNumber->fixedNotation = false;
    bench.window.receive("M1:0.125");
    QCOMPARE(ui.OtvPpmLcdNumber->intValue(), 250000);
    QVERIFY(ui.OtvPosPpmValueCheckBox->isChecked());
}

// Each reading sets both sign boxes, clearing what the reading before had ticked; a reading
// of exactly the set value ticks neither.
void TestOtvSetValues::ppmSignBoxesFollowEachReading_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("positive");
    // A monitor equal to the set value gives 0 and clears whichever box the earlier reading
    // ticked.
    QTest::newRow("0 after below") << "999.5" << "1000" << 0 << false << false;
    QTest::newRow("0 after above") << "1000.5" << "1000" << 0 << false << false;
    QTest::newRow("below after above") << "1000.5" << "999.5" << 100 << false << true;
    QTest::newRow("above after below") << "999.5" << "1000.5" << 99 << true << false;
}

void TestOtvSetValues::ppmSignBoxesFollowEachReading()
{
    QFETCH(QString, before);
    QFETCH(QString, monitor);
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    bench.rangeSliders("5000", "0.5");
    ui.otvS0SetEdit->setText(QStringLiteral("1000"));
    QTest::keyClick(ui.otvS0SetEdit, Qt::Key_Return);
    // The earlier reading ticks one box first, so the checks show that the second reading resets
    // both boxes.
    bench.window.receive(("M0:" + before).toLatin1());
    bench.window.receive(("M0:" + monitor).toLatin1());
    QTEST(ui.OtvPpmLcdNumber->intValue(), "shown");
    QTEST(ui.OtvNegPpmValueCheckBox->isChecked(), "negative");
    QTEST(ui.OtvPosPpmValueCheckBox->isChecked(), "positive");
}

QTEST_MAIN(TestOtvSetValues)
#include "tst_otvsetvalues.moc"
