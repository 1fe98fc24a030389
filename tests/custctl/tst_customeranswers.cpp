// Received lines into the control page: answers by register name into type values, displays
// and lamps, the address filter, the supply without ramps, acknowledgements and the
// explanation of error replies in the message pane, with device text escaped.
#include "controlwindow.h"

#include "support/scripteddialogs.h"

#include <QtTest>

class TestCustomerAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void displays_data();
    void displays();
    void lamps_data();
    void lamps();
    void typeValues_data();
    void typeValues();
    void addressFilter_data();
    void addressFilter();
    void messages_data();
    void messages();
    void supplyWithoutRamps_data();
    void supplyWithoutRamps();

private:
    // Declared before the window so that it is destroyed after it; it holds the window's settings
    // folder for the whole run.
    QTemporaryDir folder;
    std::unique_ptr<ControlWindow> window;
};

void TestCustomerAnswers::initTestCase()
{
    ScriptedDialogs::install();
    // Built once for all tests, so each init has to undo what the previous case left behind.
    window = std::make_unique<ControlWindow>(folder.path());
}

// One window for all cases; each starts from a page with nothing learned yet.
void TestCustomerAnswers::init()
{
    auto &form = window->form;
    form.dbgEdit->clear();
    form.controlDeviceCommunicationAddressModeCheckBox->setChecked(false);
    // Zero is the value addressFilter expects when a line is refused.
    form.controlISetLcdNumber->display(0);
    // Both group boxes start disabled, so typeValues can see a type value enable its own box.
    form.controlVGroupBox->setEnabled(false);
    form.controlIGroupBox->setEnabled(false);
    // Ramp boxes enabled and support labels hidden: the state that supplyWithoutRamps expects to
    // change.
    form.controlVRampGroupBox->setEnabled(true);
    form.controlIRampGroupBox->setEnabled(true);
    form.controlVRampSupportLabel->hide();
    form.controlIRampSupportLabel->hide();
}

void TestCustomerAnswers::displays_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("display");
    QTest::addColumn<double>("value");
    // Exponent notation is parsed, so 1.23E+03 shows as 1230.
    QTest::newRow("set, exponent") << "S0:1.23E+03\n" << "controlVSetLcdNumber" << 1230.0;
    // A leading ">" or blank and a CR LF ending are accepted.
    QTest::newRow("monitor with >") << ">M0:12.5\n" << "controlVMonitorLcdNumber" << 12.5;
    QTest::newRow("leading blank") << " M1:0.004\r\n" << "controlIMonitorLcdNumber" << 0.004;
    QTest::newRow("current set") << "S1:2\n" << "controlISetLcdNumber" << 2.0;
    QTest::newRow("voltage ramp") << "S0A:300\n" << "controlVRampSetLcdNumber" << 300.0;
    QTest::newRow("current ramp") << "S1A:0.5\n" << "controlIRampSetLcdNumber" << 0.5;
    // A word after the number makes the whole value read as 0, and that 0 is still shown.
    QTest::newRow("trailing word reads 0") << "S0:12 V\n" << "controlVSetLcdNumber" << 0.0;
    // Register names match only in upper case; an unknown or lower-case name leaves the 3.0 set
    // below untouched.
    QTest::newRow("lower case name ignored") << "s0:7\n" << "controlVSetLcdNumber" << 3.0;
    QTest::newRow("unknown name ignored") << "XYZ:7\n" << "controlVSetLcdNumber" << 3.0;
}

void TestCustomerAnswers::displays()
{
    QFETCH(QString, line);
    QFETCH(QString, display);
    QFETCH(double, value);
    // A marker value that ignored lines leave in place.
    window->form.controlVSetLcdNumber->display(3.0);
    window->readControlAnswer(line);
    auto *lcd = window->findChild<QLCDNumber *>(display);
    QVERIFY(lcd);
    QCOMPARE(lcd->value(), value);
    // Ordinary answers write nothing to the message pane.
    QCOMPARE(window->output(), QString());
}

void TestCustomerAnswers::lamps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<bool>("lit");
    QTest::newRow("DVR 1") << "DVR:1\n" << "controlStatusVRegCheckBox" << true;
    // -1 leaves the voltage-regulation lamp dark, while 2 lights the select lamp.
    QTest::newRow("DVR -1") << "DVR:-1\n" << "controlStatusVRegCheckBox" << false;
    QTest::newRow("DIR 1") << "DIR:1\n" << "controlStatusIRegCheckBox" << true;
    QTest::newRow("DON 1") << "DON:1\n" << "controlStatusOnStatusCheckBox" << true;
    QTest::newRow("DON 0") << "DON:0\n" << "controlStatusOnStatusCheckBox" << false;
    QTest::newRow("DSD 1") << "DSD:1\n" << "controlStatusSelDCheckBox" << true;
    QTest::newRow("DSA 2") << "DSA:2\n" << "controlStatusSelACheckBox" << true;
    QTest::newRow("DCAL 1") << "DCAL:1\n" << "controlStatusCajCheckBox" << true;
    QTest::newRow("DMAINS 1") << "DMAINS:1\r\n" << "controlStatusOstravelMainsCheckBox" << true;
    QTest::newRow("DHWR 1") << "DHWR:1\r\n" << "controlStatusOstravelOutputOnCheckBox" << true;
    // The remote lamp is lit for any value but 1, which means local: 0 and 2 both light it.
    QTest::newRow("DLOC 1 is local")
        << "DLOC:1\r\n" << "controlStatusOstravelRemoteCheckBox" << false;
    QTest::newRow("DLOC 0") << "DLOC:0\r\n" << "controlStatusOstravelRemoteCheckBox" << true;
    QTest::newRow("DLOC 2") << "DLOC:2\r\n" << "controlStatusOstravelRemoteCheckBox" << true;
    QTest::newRow("DX 1") << "DX:1\n" << "controlStatusXStatCheckBox" << true;
    QTest::newRow("DX 0") << "DX:0\n" << "controlStatusXStatCheckBox" << false;
    QTest::newRow("DX -1") << "DX:-1\n" << "controlStatusXStatCheckBox" << false;
}

// Each lamp is set from the opposite state, so both directions show.
void TestCustomerAnswers::lamps()
{
    QFETCH(QString, line);
    QFETCH(QString, lamp);
    QFETCH(bool, lit);
    auto *box = window->findChild<QCheckBox *>(lamp);
    QVERIFY(box);
    // The lamp starts in the state opposite to the expected one.
    box->setCheckState(lit ? Qt::Unchecked : Qt::Checked);
    window->readControlAnswer(line);
    QCOMPARE(box->checkState(), lit ? Qt::Checked : Qt::Unchecked);
    // The X-Stat lamp also changes its text: lit shows "(-)", dark shows "(+)".
    if (lamp == QLatin1String("controlStatusXStatCheckBox"))
        QCOMPARE(box->text(), lit ? QStringLiteral("X-Stat (-)") : QStringLiteral("X-Stat (+)"));
}

void TestCustomerAnswers::typeValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("sliderMaximum");
    // The type value is shown in valueText's form: 6.0E+04 reads 60000, and 123456 becomes
    // 1.2346E+05.
    QTest::newRow("voltage 6.0E+04") << "CS0T:6.0E+04\n" << true << "60000" << 60000.0 << 60000.0;
    QTest::newRow("voltage 123456") << "CS0T:123456\n" << true << "1.2346E+05" << 123456.0
                                    << 123456.0;
    QTest::newRow("current 0.0025") << "CS1T:0.0025\r\n" << false << "0.0025" << 0.0025 << 0.0025;
    // A zero type value is stored but leaves the slider's range as it was.
    QTest::newRow("voltage 0 keeps the scale") << "CS0T:0\n" << true << "0" << 0.0 << 77.0;
}

void TestCustomerAnswers::typeValues()
{
    QFETCH(QString, line);
    QFETCH(bool, voltage);
    QFETCH(QString, shown);
    QFETCH(double, nominal);
    QFETCH(double, sliderMaximum);
    auto &form = window->form;
    ZolSlider *slider = voltage ? form.controlVSlider : form.controlISlider;
    // The 0 to 77 range shows whether the answer changed the scale.
    slider->setScale(0, 77);
    QVERIFY(!(voltage ? form.controlVGroupBox : form.controlIGroupBox)->isEnabled());
    window->readControlAnswer(line);
    QCOMPARE((voltage ? form.controlVTypeValueEdit : form.controlITypeValueEdit)->text(), shown);
    QCOMPARE(voltage ? window->nominalVoltage : window->nominalCurrent, nominal);
    QCOMPARE(slider->upperBound(), sliderMaximum);
    QCOMPARE(slider->lowerBound(), 0.0);
    // Only the group box of the channel answered is enabled.
    QVERIFY((voltage ? form.controlVGroupBox : form.controlIGroupBox)->isEnabled());
    QVERIFY(!(voltage ? form.controlIGroupBox : form.controlVGroupBox)->isEnabled());
    if (nominal != 0) {
        // The slider steps in tenths of the nominal value (6000 for 60000), with 100 steps in all
        // and aligned steps.
        QCOMPARE(slider->scaleStepSize(), nominal * 0.1);
        QCOMPARE(slider->totalSteps(), 100u);
        QVERIFY(slider->stepAlignment());
    }
}

void TestCustomerAnswers::addressFilter_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    // In address mode only lines with this device's address are taken; the zero-padded "#05" and a
    // blank instead of ">" both match 5.
    QTest::newRow("#05>") << true << "#05>S1:2\n" << true;
    QTest::newRow("#5 blank") << true << "#5 S1:2\n" << true;
    // Another address, or none at all, is dropped, so the display keeps the 0 set in init.
    QTest::newRow("#4 other device") << true << "#4>S1:2\n" << false;
    QTest::newRow("no address") << true << "S1:2\n" << false;
    // With the mode off, every line is taken, with or without an address.
    QTest::newRow("mode off, #4") << false << "#4>S1:2\n" << true;
    QTest::newRow("mode off, no address") << false << "S1:2\n" << true;
}

void TestCustomerAnswers::addressFilter()
{
    QFETCH(bool, addressMode);
    QFETCH(QString, line);
    QFETCH(bool, taken);
    window->form.controlDeviceCommunicationAddressSpinBox->setValue(5);
    window->form.controlDeviceCommunicationAddressModeCheckBox->setChecked(addressMode);
    // Checks that the check box and spin box feed the window's fields before the line is read.
    QCOMPARE(window->addressMode, addressMode);
    QCOMPARE(window->deviceAddress, 5);
    window->readControlAnswer(line);
    QCOMPARE(window->form.controlISetLcdNumber->value(), taken ? 2.0 : 0.0);
}

void TestCustomerAnswers::messages_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    // Known error codes are explained by code, description and troubleshooting text, all shown in
    // red.
    const QString e5 = "Error: E5 Description: argument out of range Troubleshooting: i.e. set "
                       "value higher than type value";
    QTest::newRow("E5") << false << "E5\n" << e5 << true;
    // Shown as rich text: the blanks around the empty texts collapse.
    QTest::newRow("E3") << false << "E3\r\n" << "Error: E3 Description: Troubleshooting:" << true;
    // An unknown code, or an answer with no value, is shown as unparsed.
    QTest::newRow("E19") << false << "E19\n" << "Can not parse error: E19" << true;
    QTest::newRow("empty value") << false << "S0:\n" << "Can not parse error: S0:" << true;
    // E0 is an acknowledgement and shows nothing.
    QTest::newRow("E0 acknowledges") << false << "E0\n" << "" << false;
    QTest::newRow("address mode, #3 E5") << true << "#3 E5\n" << e5 << true;
    QTest::newRow("address mode, #3 E0 acknowledges") << true << "#3 E0\n" << "" << false;
    // With the mode off, an addressed error is shown with the sender's address in front.
    QTest::newRow("another device's error") << false << "#3 E5\n" << "Address 3: " + e5 << true;
    // Markup in a device line is shown as its literal text and not rendered.
    QTest::newRow("markup stays text") << false << "<b>x</b><img src=x>\n"
                                       << "Can not parse error: <b>x</b><img src=x>" << true;
}

void TestCustomerAnswers::messages()
{
    QFETCH(bool, addressMode);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(bool, red);
    window->form.controlDeviceCommunicationAddressModeCheckBox->setChecked(addressMode);
    window->readControlAnswer(line);
    // The pane is compared as plain text, with surrounding blank lines trimmed.
    QCOMPARE(window->output().trimmed(), shown);
    // Errors are coloured #ff0000, which shows only in the HTML.
    QCOMPARE(window->outputHtml().contains(QStringLiteral("#ff0000")), red);
}

void TestCustomerAnswers::supplyWithoutRamps_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("line");
    // An E5 answer to a ramp query marks the supply as having no ramps.
    QTest::newRow("voltage ramp query") << false << ">S0A?: E5\n";
    QTest::newRow("current ramp query, addressed") << true << "#3 >S1A?: E5\r\n";
}

void TestCustomerAnswers::supplyWithoutRamps()
{
    QFETCH(bool, addressMode);
    QFETCH(QString, line);
    // Shown with tab 1 current so that isVisible can report the labels; hidden parents would make
    // it false.
    window->show();
    window->form.tabWidget->setCurrentIndex(1);
    window->form.controlDeviceCommunicationAddressModeCheckBox->setChecked(addressMode);
    QVERIFY(window->form.controlVRampGroupBox->isEnabled());
    QVERIFY(!window->form.controlVRampSupportLabel->isVisible());
    window->readControlAnswer(line);
    // One ramp query disables both ramp group boxes and shows both support labels.
    QVERIFY(!window->form.controlVRampGroupBox->isEnabled());
    QVERIFY(!window->form.controlIRampGroupBox->isEnabled());
    QVERIFY(window->form.controlVRampSupportLabel->isVisible());
    QVERIFY(window->form.controlIRampSupportLabel->isVisible());
    // This E5 writes nothing to the message pane, unlike the E5 answers in messages.
    QCOMPARE(window->output(), QString());
}

QTEST_MAIN(TestCustomerAnswers)
#include "tst_customeranswers.moc"
