// The customer window's view toggles and set-control helpers: the status row of the command
// set, the settings page's checksum and advanced-settings switches, and the helpers that put a
// set value into a column's slider, percentage and edit without sending anything.
#include "controlwindow.h"

#include "support/scripteddialogs.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Action = std::function<void(ControlWindow &)>;

// Reads the supply's type values the way the poll does; an empty text leaves that one unknown.
void learnNominalValues(ControlBench &bench, const QString &voltage, const QString &current)
{
    // With both texts empty no poll runs, so the type values stay unknown for the "value before
    // the type value is known" row.
    if (voltage.isEmpty() && current.isEmpty())
        return;
    // CS0T holds the voltage type value and CS1T the current type value on the simulated supply.
    bench.device.setValue(QStringLiteral("CS0T"), voltage);
    bench.device.setValue(QStringLiteral("CS1T"), current);
    // Two poll ticks are run; the wait below then holds until the current group box is enabled
    // before the test goes on.
    bench.window.pollTick();
    bench.window.pollTick();
    QTRY_VERIFY(bench.window.form.controlIGroupBox->isEnabled());
    // Drains the poll's requests, so the final check of the test sees only what the action itself
    // sends.
    bench.device.takeReceivedLines();
}

} // namespace

// Lets a std::function be stored in a data column and read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class TestCustomerViewToggles : public QObject
{
    Q_OBJECT

private slots:
    // Installed before every test; the returned pointer lets the checksum test count the message
    // boxes shown.
    void init() { dialogs = ScriptedDialogs::install(); }

    void statusRowFollowsTheCommandSet_data();
    void statusRowFollowsTheCommandSet();
    void checksumModeIsAnnouncedAndTakenOver();
    void advancedSettingsEnableTheirWidgets();
    void setControlsFollowWithoutSending_data();
    void setControlsFollowWithoutSending();

private:
    // One temporary folder for the whole object, shared by every window built without the bench.
    QTemporaryDir folder;
    ScriptedDialogs *dialogs = nullptr;
};

// Each action runs on a fresh window; classicShown says which of the two status rows must be
// visible afterwards. The classic row shows at start, the slot with false or the "Ostravel"
// command set swaps to the other row, and switching back restores it.
void TestCustomerViewToggles::statusRowFollowsTheCommandSet_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("classicShown");

    QTest::newRow("at start") << Action([](ControlWindow &) {}) << true;
    QTest::newRow("slot, product line")
        << Action([](ControlWindow &w) { w.toggleClassicOstravelControl(false); }) << false;
    QTest::newRow("slot, classic again") << Action([](ControlWindow &w) {
        w.toggleClassicOstravelControl(false);
        w.toggleClassicOstravelControl(true);
    }) << true;
    QTest::newRow("command set Ostravel") << Action([](ControlWindow &w) {
        w.form.connect_terminatorComboBox->setCurrentText(QStringLiteral("Ostravel"));
    }) << false;
    QTest::newRow("command set Classic again") << Action([](ControlWindow &w) {
        w.form.connect_terminatorComboBox->setCurrentText(QStringLiteral("Ostravel"));
        w.form.connect_terminatorComboBox->setCurrentText(QStringLiteral("Classic"));
    }) << true;
}

void TestCustomerViewToggles::statusRowFollowsTheCommandSet()
{
    QFETCH(Action, action);
    QFETCH(bool, classicShown);
    ControlWindow w(folder.path());
    action(w);
    // isHidden is used because the window is never shown, so isVisible would be false for every
    // child; exactly one of the two rows is unhidden in each case.
    QCOMPARE(!w.form.controlStatusZemokHorizontalWidget->isHidden(), classicShown);
    QCOMPARE(!w.form.controlStatusOstravelHorizontalWidget->isHidden(), !classicShown);
}

// Switching on asks the user to switch the supply's checksum on too; switching off only says
// so. Either way the receive handler checks the 2-byte sum exactly while the box is ticked.
void TestCustomerViewToggles::checksumModeIsAnnouncedAndTakenOver()
{
    ControlWindow w(folder.path());
    // Counted first, because building the window may already have shown boxes.
    const int boxesBefore = dialogs->shown.size();
    // Cleared so the outputs compared below begin with the toggle's own messages.
    w.form.dbgEdit->clear();

    w.form.settings_checksumModeCHKBox->setChecked(true);
    QCOMPARE(dialogs->shown.size(), boxesBefore + 1);
    QCOMPARE(dialogs->shown.last().icon, QMessageBox::Information);
    QCOMPARE(dialogs->shown.last().title, QString());
    QCOMPARE(dialogs->shown.last().text,
             QString("Terminal checksum mode enabled.\nPlease activate the checksum mode of "
                     "your Zol power supply via DIP-Switch (Zol Standard) or command '>CCS 1' "
                     "(Ostravel) and restart the device."));
    QCOMPARE(w.output(), QString("Checksum mode enabled."));
    QVERIFY(w.receiveCutter.checksumType() != 0);
    // Ticked, the receive handler expects checksum type 1.
    QCOMPARE(w.receiveCutter.checksumType(), 1);

    w.form.settings_checksumModeCHKBox->setChecked(false);
    // Unticking shows no further box; the count stays one above the start.
    QCOMPARE(dialogs->shown.size(), boxesBefore + 1);
    QCOMPARE(w.output(), QString("Checksum mode enabled.\nChecksum mode disabled."));
    // Unticked, the checksum type is back to 0.
    QVERIFY(w.receiveCutter.checksumType() == 0);
    QCOMPARE(w.receiveCutter.checksumType(), 0);
}

void TestCustomerViewToggles::advancedSettingsEnableTheirWidgets()
{
    ControlWindow w(folder.path());
    // All ten serial, USB, host, bus-master and GPIB widgets follow the advanced-settings box.
    const QList<QWidget *> advanced{
        w.form.ComBaudrateComboBox, w.form.ComDataBitsComboBox,      w.form.ComParityComboBox,
        w.form.ComStopBitsComboBox, w.form.ComFlowCtrlComboBox,      w.form.UsbBaudrateComboBox,
        w.form.hostPortEdit,        w.form.PBMasterBaudrateComboBox, w.form.gpibAddressSadFrame,
        w.form.gpibAddressFrame};
    // Checked on then off, so each widget is verified enabled when ticked and disabled when not; a
    // failure names the widget.
    for (bool on : {true, false}) {
        w.form.advancedSettingscheckBox->setChecked(on);
        for (QWidget *widget : advanced)
            QVERIFY2(widget->isEnabled() == on, qPrintable(widget->objectName()));
    }
}

void TestCustomerViewToggles::setControlsFollowWithoutSending_data()
{
    // Columns: the supply's type values read before the action, the action, which column (voltage
    // or current) is checked, and the slider value, percentage and edit text expected afterwards.
    QTest::addColumn<QString>("nominalVoltage"); // empty: not yet known
    QTest::addColumn<QString>("nominalCurrent");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("voltage"); // the column that changes
    QTest::addColumn<double>("slider"); // NaN: not checked
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("edit");

    // Type value 10000: value 1200 with percentage 12.01 shows 13 %, rounded up, and the edit
    // keeps "1200".
    QTest::newRow("percentage rounded up")
        << "10000" << "20"
        << Action([](ControlWindow &w) { w.updateVoltageControls(1200, 12.01); }) << true
        << 1200.0 << 13 << "1200";
    // Type value 100000: 123456 puts the slider at its 100000 end, 150 % shows as 100, and the
    // edit writes the value with five significant digits.
    QTest::newRow("beyond 100 %, five digits")
        << "100000" << "20"
        << Action([](ControlWindow &w) { w.updateVoltageControls(123456, 150); }) << true
        << 100000.0 << 100 << "1.2346E+05";
    // Current type value 20: 1234.5 leaves the slider at 20 and the percentage at the given 25,
    // while the edit shows 1234.5 unchanged.
    QTest::newRow("current value and percentage")
        << "100" << "20"
        << Action([](ControlWindow &w) { w.updateCurrentControls(1234.5, 25); }) << false
        << 20.0 << 25 << "1234.5";
    // 25 % of the type value 200 is 50, which goes to both the slider and the edit.
    QTest::newRow("voltage percentage")
        << "200" << "20"
        << Action([](ControlWindow &w) { w.voltageSliderPercentageChanged(25); }) << true
        << 50.0 << 25 << "50";
    // 50 of the type value 200 is 25 %.
    QTest::newRow("voltage value")
        << "200" << "20"
        << Action([](ControlWindow &w) { w.voltageSliderValueChanged(50); }) << true << 50.0
        << 25 << "50";
    // 50 % of the current type value 20 is 10.
    QTest::newRow("current percentage")
        << "100" << "20"
        << Action([](ControlWindow &w) { w.currentSliderPercentageChanged(50); }) << false
        << 10.0 << 50 << "10";
    // 0.001 of the type value 0.0025 is 40 %.
    QTest::newRow("current value")
        << "100" << "0.0025"
        << Action([](ControlWindow &w) { w.currentSliderValueChanged(0.001); }) << false
        << 0.001 << 40 << "0.001";
    // Without a type value the percentage stays 0 and the slider is not checked; the edit still
    // shows the value.
    QTest::newRow("value before the type value is known")
        << "" << ""
        << Action([](ControlWindow &w) { w.voltageSliderValueChanged(5); }) << true
        << std::nan("") << 0 << "5";
}

// The helpers fill the three controls with their signals blocked: none of the control's
// slots runs, so nothing reaches the supply.
void TestCustomerViewToggles::setControlsFollowWithoutSending()
{
    QFETCH(QString, nominalVoltage);
    QFETCH(QString, nominalCurrent);
    QFETCH(Action, action);
    QFETCH(bool, voltage);
    QFETCH(double, slider);
    QFETCH(int, percent);
    QFETCH(QString, edit);

    ControlBench bench;
    QVERIFY(bench.start());
    learnNominalValues(bench, nominalVoltage, nominalCurrent);
    ControlWindow &w = bench.window;
    // Picks the slider, percentage box and set edit of the voltage or the current column.
    ZolSlider *sliderWidget = voltage ? w.form.controlVSlider : w.form.controlISlider;
    QSpinBox *percentBox = voltage ? w.form.controlVSliderPercentSpinBox
                                   : w.form.controlISliderPercentSpinBox;
    QLineEdit *setEdit = voltage ? w.form.controlVChangeSetEdit : w.form.controlIChangeSetEdit;
    // One spy per control; the sum checked below must stay 0, since every control is filled with
    // its signals blocked.
    QSignalSpy sliderMoved(sliderWidget, &QwtSlider::valueChanged);
    QSignalSpy percentChanged(percentBox, qOverload<int>(&QSpinBox::valueChanged));
    QSignalSpy editChanged(setEdit, &QLineEdit::textChanged);

    action(w);
    if (!std::isnan(slider))
        QCOMPARE(sliderWidget->value(), slider);
    QCOMPARE(percentBox->value(), percent);
    QCOMPARE(setEdit->text(), edit);
    QCOMPARE(sliderMoved.count() + percentChanged.count() + editChanged.count(), 0);
    // Waits 50 ms so a send queued by a timer would also show up among the received lines.
    QTest::qWait(50);
    QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>{});
}

QTEST_MAIN(TestCustomerViewToggles)
#include "tst_customerviewtoggles.moc"
