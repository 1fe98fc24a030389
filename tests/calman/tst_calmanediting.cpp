// The calibration tab's single writes against the simulated module: the register editor,
// nominal values and integration times, the pulses, the manufacturer string, the CalMan
// address and the monitor dialog. Each act sends once; no answer sends anything.
#include "calibrationbench.h"

#include <QElapsedTimer>
#include <QSpinBox>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// These are page indexes passed to bench.onPage().
constexpr int manufacturerPage = 0;
constexpr int calibrationPage = 2;

} // namespace

class TestCalManEditing : public QObject
{
    Q_OBJECT
private slots:
    void registerEditor_data();
    void registerEditor();
    void changeOfChoiceEmptiesFields();
    void registerEditorInAddressModeAndOddLine();
    void nominalValues_data();
    void nominalValues();
    void integrationTimes();
    void pulseResetsTheRegisterItSwitched();
    void manufacturerString();
    void addressChange();
    void monitorDialog();
};

// Each row picks a register radio button, types a field, presses a step or set button, and gives
// the text the field shows afterwards and the commands sent. A clamped value is written back into
// the field. A refused entry stays as typed and sends nothing.
void TestCalManEditing::registerEditor_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("gain clamped") << "cs0gp_Button"
                                  << "60000"
                                  << "plus10000_Button"
                                  << "65535" << QStringList{">cs0gp 65535"};
    QTest::newRow("negative gain clamped") << "cs1gn_Button"
                                           << "-65536"
                                           << "setCalRegButton"
                                           << "-65535" << QStringList{">cs1gn -65535"};
    QTest::newRow("offset not clamped") << "cs0op_Button"
                                        << "60000"
                                        << "plus10000_Button"
                                        << "70000" << QStringList{">cs0op 70000"};
    QTest::newRow("monitor step down") << "cm1o_Button"
                                       << "0"
                                       << "minus100_Button"
                                       << "-100" << QStringList{">cm1o -100"};
    QTest::newRow("letters refused") << "cs0op_Button"
                                     << "abc"
                                     << "plus1_Button"
                                     << "abc" << QStringList();
    QTest::newRow("decimal refused") << "cs0op_Button"
                                     << "12.5"
                                     << "setCalRegButton"
                                     << "12.5" << QStringList();
    QTest::newRow("empty refused") << "cs0op_Button"
                                   << ""
                                   << "setCalRegButton"
                                   << "" << QStringList();
}

void TestCalManEditing::registerEditor()
{
    QFETCH(QString, choice);
    QFETCH(QString, field);
    QFETCH(QString, button);
    CalibrationBench bench;
    QVERIFY(bench.onPage(calibrationPage));
    auto &ui = bench.window.ui;
    // The radio button and the push button are looked up by the object names given in the row.
    ui.calmanTab->findChild<QRadioButton *>(choice)->setChecked(true);
    ui.setCalRegEdit->setText(field);
    ui.calmanTab->findChild<QPushButton *>(button)->click();
    QTEST(ui.setCalRegEdit->text(), "shown");
    QTEST(bench.receivedUpToMarker(), "sent");
    QFETCH(QStringList, sent);
    // A red error line (#ff0000) appears in the output exactly when the row expects nothing to be
    // sent.
    QCOMPARE(bench.window.outputHtml().contains(QStringLiteral("#ff0000")), sent.isEmpty());
}

void TestCalManEditing::changeOfChoiceEmptiesFields()
{
    // No page is opened here, so emptying the fields does not depend on a connection.
    CalibrationBench bench;
    auto &ui = bench.window.ui;
    ui.getCalRegEdit->setText(QStringLiteral("CS0OP:5"));
    ui.setCalRegEdit->setText(QStringLiteral("5"));
    bench.window.calMan.calRegCopyCount = 3;
    // Choosing another register empties the read and write fields and resets calRegCopyCount.
    // Pressing the read button resets the count again.
    ui.cm1o_Button->setChecked(true);
    QVERIFY(ui.getCalRegEdit->text().isEmpty());
    QVERIFY(ui.setCalRegEdit->text().isEmpty());
    QCOMPARE(bench.window.calMan.calRegCopyCount, 0);
    bench.window.calMan.calRegCopyCount = 3;
    ui.getCalRegButton->click();
    QCOMPARE(bench.window.calMan.calRegCopyCount, 0);
}

void TestCalManEditing::registerEditorInAddressModeAndOddLine()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(calibrationPage));
    auto &ui = bench.window.ui;
    // A custom radio button carries its own register name in command, and that name is used as
    // typed.
    ui.Custom3Button->command = QStringLiteral("CS0R");
    ui.Custom3Button->setChecked(true);
    ui.setCalRegEdit->setText(QStringLiteral("5"));
    ui.setCalRegButton->click();
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">CS0R 5"});
    ui.calmanAddrSpinBox->setValue(3);
    ui.calmanAddrModeCheckBox->setChecked(true);
    // Only the two unaddressed S0/S1 queries from the address change arrive. Turning on address
    // mode sends nothing more.
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 ?", ">S1 ?"}));
    ui.cs0op_Button->setChecked(true);
    ui.setCalRegEdit->setText(QStringLiteral("100"));
    ui.setCalRegButton->click();
    ui.calOddRegEnabCheckBox->setChecked(true);
    ui.calOddRegEdit->setText(QStringLiteral(">b0 1"));
    ui.calOddReg_setButton->click();
    ui.calOddRegEdit->clear();
    ui.calOddReg_setButton->click(); // no bare prefix
    // In address mode every write gets the "#3 " prefix, including the odd line, which is sent as
    // typed. The empty odd line sends nothing.
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{"#3 >cs0op 100", "#3 >b0 1"}));
}

void TestCalManEditing::nominalValues_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("bipolar");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // The nominal value goes to both cs1t and cm1t with six decimals. The slider is rescaled to
    // 0..n, or to -n..n when s1_unipolarCheckBox is checked.
    QTest::newRow("unipolar") << "5000" << false
                              << QStringList{">cs1t 5000.000000", ">cm1t 5000.000000"} << 0.0
                              << 5000.0;
    QTest::newRow("bipolar") << "5000" << true
                             << QStringList{">cs1t 5000.000000", ">cm1t 5000.000000"} << -5000.0
                             << 5000.0;
    // A decimal comma is accepted as a point. Text that does not parse sends nothing and leaves
    // the 0..100 scale unchanged.
    QTest::newRow("decimal comma")
        << "1,5" << false << QStringList{">cs1t 1.500000", ">cm1t 1.500000"} << 0.0 << 1.5;
    QTest::newRow("no number") << "1.5x" << false << QStringList() << 0.0 << 100.0;
    QTest::newRow("empty") << "" << false << QStringList() << 0.0 << 100.0;
}

void TestCalManEditing::nominalValues()
{
    QFETCH(QString, entry);
    QFETCH(bool, bipolar);
    CalibrationBench bench;
    QVERIFY(bench.onPage(calibrationPage));
    auto &ui = bench.window.ui;
    ui.s1_unipolarCheckBox->setChecked(bipolar);
    ui.s1_ISlider->setScale(0.0, 100.0);
    ui.s1_ISlider->setValue(50.0);
    ui.cs1t_Edit->setText(entry);
    ui.cs1t_setButton->click();
    QTEST(bench.receivedUpToMarker(), "sent"); // the rescaled slider sends no set value
    QTEST(ui.s1_ISlider->lowerBound(), "lower");
    QTEST(ui.s1_ISlider->upperBound(), "upper");
}

void TestCalManEditing::integrationTimes()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(calibrationPage));
    auto &ui = bench.window.ui;
    ui.m0_intergTimespinBox->setValue(3);
    ui.m1_intergTimespinBox->setValue(7);
    // One press sends both integration times, taken from the two spin boxes.
    ui.m0iSetIButton->click();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">M0I 3", ">M1I 7"}));
}

// The query and the reset are timer steps: the press returns at once, and the reset sends
// the command of the register that the press switched.
void TestCalManEditing::pulseResetsTheRegisterItSwitched()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    auto &ui = bench.window.ui;
    ui.taster1Edit->setText(QStringLiteral(">b0"));
    QElapsedTimer clock;
    clock.start();
    ui.taster11Button->click();
    // The set half of the pulse goes out at once.
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">b0 1"});
    // Changing the edit after the press does not change the later reset, which still switches b0.
    ui.taster1Edit->setText(QStringLiteral(">b2"));
    QStringList later;
    QVERIFY(QTest::qWaitFor([&] {
        later += bench.received();
        return later.contains(QStringLiteral(">b0 0"));
    }));
    QVERIFY(clock.elapsed() >= 400); // the reset waits about 500 ms
    // The query comes first and the reset after it, both driven by timer steps.
    QCOMPARE(later, (QStringList{">b0 ?", ">b0 0"}));

    ui.addressCFNCheckBox->setChecked(true);
    ui.adressSpinBox->setValue(12);
    ui.taster2Edit->setText(QStringLiteral(">b1"));
    ui.taster20Button->setEnabled(true);
    // taster20 pulses the other way, 0 then 1, and in address mode both commands carry "#12 ".
    ui.taster20Button->click();
    QVERIFY(QTest::qWaitFor([&] {
        later += bench.received();
        return later.contains(QStringLiteral("#12 >b1 1"));
    }));
    // The first two entries belong to the b0 pulse above.
    QCOMPARE(later.mid(2), (QStringList{"#12 >b1 0", "#12 >b1 1"}));
}

void TestCalManEditing::manufacturerString()
{
    CalibrationBench bench;
    auto &ui = bench.window.ui;
    // Pressing before connecting only prints a message.
    ui.setManufacturerNbButton->click();
    QVERIFY(bench.window.output().contains(QStringLiteral("You have to connect first!")));
    QVERIFY(bench.onPage(manufacturerPage));
    const QStringList fields = {"ZOL", "TQX", "3", "5", "7", "A"};
    const QList<QLineEdit *> edits
        = {ui.zolEdit, ui.tqxEdit, ui.wanrEdit, ui.posEdit, ui.deviceNbEdit, ui.addTextEdit};
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(fields[i]);
    // The set is sent unaddressed, because address mode is turned on only afterwards. It sends the
    // composed string and the number as two commands.
    ui.setManufacturerNbButton->click();
    ui.addressCFNCheckBox->setChecked(true);
    ui.adressSpinBox->setValue(12);
    // With the address on, the read asks for both CFN and CFNNUM with "#12 ".
    ui.getManufacturerNbButton->click();
    // "ZOL TQX 3-5-7_" has 14 characters, and 37 x's take it to 51, one over the limit, so nothing
    // is sent and the message below is printed.
    ui.addTextEdit->setText(QString(37, QLatin1Char('x'))); // 51 characters
    ui.setManufacturerNbButton->click();
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">CFN ZOL TQX 3-5-7_A", ">CFNNUM 357", "#12 >CFN ?", "#12 >CFNNUM ?"}));
    QVERIFY(bench.window.output().contains(QStringLiteral("Trim the number and try it again!")));
}

void TestCalManEditing::addressChange()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(calibrationPage));
    auto &ui = bench.window.ui;
    ui.s0_USlider->setScale(0.0, 100.0);
    ui.s0_USlider->setValue(40.0);
    ui.calmanAddrSpinBox->setValue(5);
    // Changing the address sets s0_USlider back to 0 and stores the new address.
    QCOMPARE(ui.s0_USlider->value(), 0.0);
    QCOMPARE(bench.window.calMan.address, 5);
    QVERIFY(!bench.window.calMan.addressMode);
    ui.calmanAddrModeCheckBox->setChecked(true);
    QVERIFY(bench.window.calMan.addressMode);
    // nextSQuery() first returns an empty string and then the addressed S0 query.
    QCOMPARE(bench.window.calMan.nextSQuery(), QString());
    QCOMPARE(bench.window.calMan.nextSQuery(), QStringLiteral("#5 >S0?"));
    ui.calmanAddrSpinBox->setValue(6);
    // The register fields are asked for, never set: a value typed into one asks nothing.
    ui.s1_Edit->setText(QStringLiteral("S1 0.5"));
    ui.calmanAddrSpinBox->setValue(7);
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">S0 ?", ">S1 ?", "#6 >S0 ?", "#6 >S1 ?", "#7 >S0 ?"}));
}

void TestCalManEditing::monitorDialog()
{
    CalibrationBench bench;
    QVERIFY(bench.onPage(manufacturerPage));
    CCalManMonitorDlg &dialog = bench.window.calManMonitorDlg;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Monitor Dialog"));
    for (int row = 0; row < CCalManMonitorDlg::RowCount; ++row) {
        // The row widgets are named by their index. Every row starts checked, and the answer
        // fields cannot be edited.
        QCOMPARE(dialog.checkBoxes[row]->objectName(), QStringLiteral("m%1checkBox").arg(row));
        QVERIFY(dialog.checkBoxes[row]->isChecked());
        QCOMPARE(dialog.commandEdits[row]->objectName(), QStringLiteral("m%1_Edit").arg(row));
        QVERIFY(dialog.answerEdits[row]->isReadOnly());
    }
    QCOMPARE(dialog.commandEdits[1]->placeholderText(), QStringLiteral(">M1"));
    dialog.commandEdits[0]->setText(QStringLiteral(">M0"));
    dialog.commandEdits[1]->setText(QStringLiteral(">M1"));
    dialog.commandEdits[2]->setText(QStringLiteral(">S0 30000")); // polled, so never sent
    bench.window.ui.actionCalmanMonitor->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Opening the dialog starts the 500 ms poll timer. Only the rows with commands are asked, each
    // with " ?" added, and the polling cycles back to M0 after M1.
    QVERIFY(bench.window.monitorTimer.isActive());
    QCOMPARE(bench.window.monitorTimer.interval(), 500);
    QStringList queries;
    QVERIFY(QTest::qWaitFor(
        [&] {
            queries += bench.received();
            return queries.size() >= 3;
        },
        10000));
    QCOMPARE(queries.mid(0, 3), (QStringList{">M0 ?", ">M1 ?", ">M0 ?"}));

    dialog.answerEdits[0]->clear();
    // An answer goes only to the row whose key matches it; the M0 row stays empty.
    bench.window.receive(QStringLiteral("M1:7.5"));
    QCOMPARE(dialog.answerEdits[1]->text(), QStringLiteral("M1:7.5"));
    QVERIFY(dialog.answerEdits[0]->text().isEmpty());
    dialog.checkBoxes[1]->setChecked(false);
    // Unchecking a row disables its command field.
    QVERIFY(!dialog.commandEdits[1]->isEnabled());

    dialog.close();
    QVERIFY(!bench.window.monitorTimer.isActive());
    // Anything already queued is drained first, so the 700 ms wait, longer than one 500 ms
    // interval, shows that the closed dialog sends nothing more.
    bench.received();
    QTest::qWait(700);
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

QTEST_MAIN(TestCalManEditing)
#include "tst_calmanediting.moc"
