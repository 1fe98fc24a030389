// One register page on its own: its initial state, the commands it builds, the slider presets,
// rescale and event filter, and "Clear all fields".
#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"
#include "widgets/qkradiobutton.h"

#include <QtTest>
#include <qwt_slider.h>

// Each private slot is a Qt Test function. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its values with QFETCH or QTEST.
class TestConfPage : public QObject
{
    Q_OBJECT
private slots:
    void newPage();
    void builders();
    void autoRowWithClearedBoxIsNotPolled_data();
    void autoRowWithClearedBoxIsNotPolled();
    void addressPrefix_data();
    void addressPrefix();
    void presets_data();
    void presets();
    void rescale();
    void boundsNoSliderCarriesChangeNothing_data();
    void boundsNoSliderCarriesChangeNothing();
    void returnInValueEditMovesSlider();
    void sliderFilter();
    void clickByHeight_data();
    void clickByHeight();
    void notationAndPrecision();
    void clearAllFields();
};

void TestConfPage::newPage()
{
    QConfCalmanTab page;
    // A new page starts in 'G' notation with precision 6, and the precision box must agree with
    // the field. The notation combo holds three entries, with "Auto" current.
    QCOMPARE(page.notationFormat, QChar('G'));
    QCOMPARE(page.precision, 6);
    QCOMPARE(page.addressBase, 0);
    QCOMPARE(page.ui.ConfCalmanPrecisionSpinBox->value(), 6);
    QCOMPARE(page.ui.ConfCalmanPrecisionSpinBox->maximum(), 10);
    QCOMPARE(page.ui.ConfCalmanNotationComboBox->count(), 3);
    QCOMPARE(page.ui.ConfCalmanNotationComboBox->currentText(), QStringLiteral("Auto"));
    QVERIFY(!page.addressModeCheckBox->isChecked());
    // The address runs from 0 to 127 and starts shown in decimal, although addressBase itself
    // starts at 0 rather than 10.
    QCOMPARE(page.addressSpinBox->maximum(), 127);
    QCOMPARE(page.addressSpinBox->displayIntegerBase(), 10);
    QCOMPARE(page.ui.ConfTab1TabWidget->currentWidget(), page.ui.setupTab);
    QCOMPARE(page.setRegisterNameEdits[0]->text(), QStringLiteral("CS0T"));
    QCOMPARE(page.setRegisterNameEdits[1]->text(), QStringLiteral("CS0T"));
    QCOMPARE(page.sliders[1]->upperBound(), 1350.0);
    for (QKRadioButton *radio : page.caliRegisterButtons)
        QVERIFY(!radio->isChecked());
    for (QLineEdit *edit : page.autoRegisterEdits)
        QVERIFY(!edit->isEnabled());
    // Ticking row 2's enable box enables row 2's register edit, so each edit follows its own box
    // and starts disabled because every box starts clear.
    page.autoEnableBoxes[2]->setChecked(true);
    QVERIFY(page.autoRegisterEdits[2]->isEnabled());
    // The Get button must be parented to the page object itself, not to some inner widget.
    QCOMPARE(page.ui.ConfRegCali1GetButton->parent(), &page);
}

void TestConfPage::builders()
{
    QConfCalmanTab page;
    page.statusLeds[0]->command = QStringLiteral("DON");
    // A status LED query is ">", the LED's command, then " ?". LED 1 has no command and gives an
    // empty string, meaning nothing to send.
    QCOMPARE(page.statusLedQuery(0), QStringLiteral(">DON ?"));
    QCOMPARE(page.statusLedQuery(1), QString());
    page.sliderRegisterEdits[1]->setText(QStringLiteral("CS0T"));
    page.sliders[1]->setValue(1350);
    page.addressModeCheckBox->setChecked(true);
    page.addressSpinBox->setValue(3);
    // With address mode on and address 3, the command gets the prefix "#3 ". The value 1350 is
    // written as 1.350000E+03 in E notation with six decimals, even though the page notation is
    // still 'G'.
    QCOMPARE(page.sliderSetCommand(1), QStringLiteral("#3 >CS0T 1.350000E+03"));
    // Slider 0 has no register name yet, so it builds no command.
    QCOMPARE(page.sliderSetCommand(0), QString());
    page.addressModeCheckBox->setChecked(false);
    page.sliderRegisterEdits[0]->setText(QStringLiteral(" cs0t "));
    // The register text is used untrimmed. " cs0t " yields "> cs0t ", then the separating space,
    // then 0, where slider 0 still stands; hence the two spaces.
    QCOMPARE(page.sliderSetCommand(0), QStringLiteral("> cs0t  0.000000E+00"));
    page.setRegisterValueEdits[0]->setText(QStringLiteral("50000"));
    QCOMPARE(page.setRegisterCommand(0), QStringLiteral(">CS0T 5.000000E+04"));
    page.setRegisterValueEdits[1]->setText(QStringLiteral("abc"));
    // A value that is no number is sent as zero rather than refused.
    QCOMPARE(page.setRegisterCommand(1), QStringLiteral(">CS0T 0.000000E+00"));
    page.setRegisterNameEdits[1]->clear();
    // An empty register name gives no command, whatever the value edit holds.
    QCOMPARE(page.setRegisterCommand(1), QString());
    page.autoRegisterEdits[1]->setText(QStringLiteral("M0"));
    // Row 1 has a register but its box is clear, so there is no query.
    QCOMPARE(page.autoRegisterQuery(1), QString());
    page.autoEnableBoxes[2]->setChecked(true);
    // Row 2 is ticked but has no register, so there is still no query.
    QCOMPARE(page.autoRegisterQuery(2), QString());
    page.autoEnableBoxes[1]->setChecked(true);
    // Only a row with both a ticked box and a register name is polled.
    QCOMPARE(page.autoRegisterQuery(1), QStringLiteral(">M0 ?"));
    QCOMPARE(page.monitorQuery(0), QString());
    page.monitorRegisterEdits[1]->setText(QStringLiteral("M1"));
    QCOMPARE(page.monitorQuery(1), QStringLiteral(">M1 ?"));
}

// Each auto-update row in turn has its box cleared while the others are ticked: only that
// row gives no query, so a row that reads another row's box shows.
void TestConfPage::autoRowWithClearedBoxIsNotPolled_data()
{
    QTest::addColumn<int>("cleared");
    for (int row = 0; row < 4; ++row)
        QTest::newRow(qPrintable(QString("row %1").arg(row))) << row;
}

void TestConfPage::autoRowWithClearedBoxIsNotPolled()
{
    QFETCH(int, cleared);
    QConfCalmanTab page;
    for (int row = 0; row < 4; ++row) {
        page.autoRegisterEdits[row]->setText(QStringLiteral("R%1").arg(row));
        // Exactly one row is cleared per data row. A query that read a neighbour's box would show
        // up as a missing query on a ticked row or a present one on the cleared row.
        page.autoEnableBoxes[row]->setChecked(row != cleared);
    }
    for (int row = 0; row < 4; ++row)
        QCOMPARE(page.autoRegisterQuery(row),
                 row == cleared ? QString() : QStringLiteral(">R%1 ?").arg(row));
}

void TestConfPage::addressPrefix_data()
{
    QTest::addColumn<bool>("mode");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("query");
    // With address mode off, the address 5 is ignored and no prefix is added.
    QTest::newRow("off") << false << 5 << 0 << ">DON ?";
    // Address 0 still gets a prefix, so the prefix depends only on the mode box, not on a nonzero
    // address.
    QTest::newRow("address 0") << true << 0 << 0 << "#0 >DON ?";
    QTest::newRow("address 5") << true << 5 << 0 << "#5 >DON ?";
    QTest::newRow("shown in hex, sent in decimal") << true << 31 << 16 << "#31 >DON ?";
    QTest::newRow("three digits") << true << 100 << 0 << "#100 >DON ?";
}

void TestConfPage::addressPrefix()
{
    QFETCH(bool, mode);
    QFETCH(int, address);
    QFETCH(int, base);
    QConfCalmanTab page;
    page.statusLeds[3]->command = QStringLiteral("DON");
    page.addressModeCheckBox->setChecked(mode);
    page.addressSpinBox->setValue(address);
    // The test applies addressBase through setDisplayIntegerBase. A base of 0 is expected to show
    // as base 10.
    page.addressBase = base;
    page.setDisplayIntegerBase();
    QCOMPARE(page.addressSpinBox->displayIntegerBase(), base ? base : 10);
    QTEST(page.statusLedQuery(3), "query");
}

void TestConfPage::presets_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("value");
    // All rows use bounds 10 and 20, and each preset is a percentage of that span. For example, 1
    // % gives 10 + 0.01 × 10 = 10.1, and 50 % gives 15.
    QTest::newRow("50 %") << 0 << "ConfSet50Slider1Button" << 15.0;
    QTest::newRow("0 %") << 0 << "ConfSet0Slider1Button" << 10.0;
    QTest::newRow("1 %") << 1 << "ConfSet1Slider2Button" << 10.1;
    QTest::newRow("10 %") << 1 << "ConfSet10Slider2Button" << 11.0;
    QTest::newRow("100 %") << 1 << "ConfSet100Slider2Button" << 20.0;
}

void TestConfPage::presets()
{
    QFETCH(int, slider);
    QFETCH(QString, button);
    QFETCH(double, value);
    QConfCalmanTab page;
    page.sliderMinEdits[slider]->setText(QStringLiteral("10"));
    page.sliderMaxEdits[slider]->setText(QStringLiteral("20"));
    // Rescaling first puts the typed 10 and 20 onto the slider, so it spans them when the preset
    // button is clicked.
    slider ? page.RescaleSlider2ButtonClicked() : page.RescaleSlider1ButtonClicked();
    // The spy starts after the rescale, so it counts only the preset's move. A preset must emit
    // exactly one sliderMoved, carrying the new value.
    QSignalSpy moved(page.sliders[slider], &QwtSlider::sliderMoved);
    page.findChild<QPushButton *>(button)->click();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toDouble(), value);
    QCOMPARE(page.sliders[slider]->value(), value);
}

void TestConfPage::rescale()
{
    QConfCalmanTab page;
    page.sliderMinEdits[0]->setText(QStringLiteral("5"));
    page.sliderMaxEdits[0]->setText(QStringLiteral("1"));
    // Bounds are applied as typed, even reversed. Min 5 and max 1 give a scale running down from 5
    // to 1, with a step of −0.4, a tenth of the signed span 1 − 5.
    page.ui.ConfRescale1Button->click();
    QCOMPARE(page.sliders[0]->lowerBound(), 5.0);
    QCOMPARE(page.sliders[0]->upperBound(), 1.0);
    QCOMPARE(page.sliders[0]->scaleStepSize(), -0.4);
    page.sliderMaxEdits[1]->setText(QStringLiteral("x"));
    page.ui.ConfRescale2Button->click();
    // A maximum of "x" is read as 0 and applied, unlike inf or nan in the next test, which leave
    // the scale untouched.
    QCOMPARE(page.sliders[1]->upperBound(), 0.0);
}

// Bounds typed or loaded from a register-set file that no slider can carry leave the scale
// as it is and turn their edits red; a value that is no finite number moves nothing.
void TestConfPage::boundsNoSliderCarriesChangeNothing_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("infinite top") << "0" << "inf";
    QTest::newRow("nan bottom") << "nan" << "10";
    QTest::newRow("1e308") << "0" << "1e308";
    QTest::newRow("beyond any supply") << "-1e12" << "0";
}

void TestConfPage::boundsNoSliderCarriesChangeNothing()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QConfCalmanTab page;
    // The scale is set to a known 0..2000 first, so any change made by the rejected bounds would
    // show.
    page.sliders[0]->setScale(0, 2000);
    page.sliderMinEdits[0]->setText(minimum);
    page.sliderMaxEdits[0]->setText(maximum);
    page.ui.ConfRescale1Button->click();
    QCOMPARE(page.sliders[0]->lowerBound(), 0.0);
    QCOMPARE(page.sliders[0]->upperBound(), 2000.0);
    // The maximum edit turns red even in rows where only the minimum is bad, as with a nan bottom
    // or −1e12.
    QVERIFY(page.sliderMaxEdits[0]->styleSheet().contains(QLatin1String("255, 0, 0")));

    QSignalSpy moved(page.sliders[0], &QwtSlider::sliderMoved);
    // The value edit gets inf in the infinite-top row and nan otherwise. Return on it must not
    // move the slider.
    page.ui.ConfSlider1ValueEdit->setText(maximum == QLatin1String("inf") ? maximum : "nan");
    QTest::keyClick(page.ui.ConfSlider1ValueEdit, Qt::Key_Return);
    QCOMPARE(moved.count(), 0);

    page.sliderMinEdits[0]->setText(QStringLiteral("0"));
    page.sliderMaxEdits[0]->setText(QStringLiteral("100"));
    page.ui.ConfRescale1Button->click();
    QCOMPARE(page.sliders[0]->upperBound(), 100.0);
    // Valid bounds afterwards are applied, and the red style sheet is removed entirely, not just
    // recoloured.
    QVERIFY(page.sliderMaxEdits[0]->styleSheet().isEmpty());
}

// Return sets the slider and counts as the user's change of it: one sliderMoved.
void TestConfPage::returnInValueEditMovesSlider()
{
    QConfCalmanTab page;
    page.sliders[1]->setScale(0, 2000);
    QSignalSpy moved(page.sliders[1], &QwtSlider::sliderMoved);
    page.ui.ConfSlider2ValueEdit->setText(QStringLiteral("1e3"));
    // A plain key does not apply the text. Only Return or Enter does.
    QTest::keyClick(page.ui.ConfSlider2ValueEdit, Qt::Key_A);
    QCOMPARE(moved.count(), 0);
    // The text is set again because the A key press appended a letter to it.
    page.ui.ConfSlider2ValueEdit->setText(QStringLiteral("1e3"));
    QTest::keyClick(page.ui.ConfSlider2ValueEdit, Qt::Key_Return);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(page.sliders[1]->value(), 1000.0);
    // Keypad Enter counts as Return. Sending the same value again still emits a second
    // sliderMoved.
    QTest::keyClick(page.ui.ConfSlider2ValueEdit, Qt::Key_Enter);
    QCOMPARE(moved.count(), 2);
}

// Sends a left-button mouse event straight to the widget with sendEvent. The event is handled
// synchronously, and any event filter installed on the slider sees it before the slider does.
static void sendMouse(QWidget *target, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The filter is on from construction, though "auto update on" starts unchecked; from the
// first toggle on it follows the box.
void TestConfPage::sliderFilter()
{
    QConfCalmanTab page;
    QwtSlider *slider = page.sliders[1];
    slider->setScale(0, 100);
    slider->resize(60, 200);
    // (58, 0) on a 60×200 slider is the top of the right-hand edge, where a release maps to the
    // top of the scale.
    const QPoint top(58, 0);
    sendMouse(slider, QEvent::MouseButtonRelease, top);
    // The filter already acts although the update box was never ticked: the release jumps the
    // value to 100.
    QCOMPARE(slider->value(), 100.0);
    slider->setValue(0);
    page.sliderUpdateBoxes[1]->setChecked(true);
    // Ticking and then clearing the box turns the filter off, so the same release afterwards
    // leaves the value at 0.
    page.sliderUpdateBoxes[1]->setChecked(false);
    sendMouse(slider, QEvent::MouseButtonRelease, top);
    QCOMPARE(slider->value(), 0.0);
}

void TestConfPage::clickByHeight_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("moves");
    // The right slider's scale trails it: clicks count within handle width + 5 of its right edge.
    QTest::newRow("top") << 58 << 0 << 1000.0 << 1;
    // The expected value falls as y grows. The top pixel gives the scale maximum of 1000, and y =
    // 50 of 200 gives 750.
    QTest::newRow("quarter down") << 58 << 50 << 750.0 << 1;
    QTest::newRow("bottom") << 58 << 199 << 10.0 << 1;
    // x = 2 is on the side away from the handle, so the release is ignored: the value stays 500
    // and no sliderMoved is emitted.
    QTest::newRow("away from the handle side") << 2 << 50 << 500.0 << 0;
}

void TestConfPage::clickByHeight()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QConfCalmanTab page;
    QwtSlider *slider = page.sliders[1];
    slider->setScale(0, 1000);
    // The value starts at 500 so that an ignored click is visible. The box is ticked so the filter
    // follows it and is on.
    slider->setValue(500);
    slider->resize(60, 200);
    page.sliderUpdateBoxes[1]->setChecked(true);
    QSignalSpy moved(slider, &QwtSlider::sliderMoved);
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(x, y));
    QTEST(slider->value(), "value");
    // Each accepted click emits exactly one sliderMoved.
    QTEST(moved.count(), "moves");
}

void TestConfPage::notationAndPrecision()
{
    QConfCalmanTab page;
    // Combo index 1 selects 'E' and index 2 selects 'f'. Index 0, "Auto", is the 'G' a new page
    // starts with.
    page.ui.ConfCalmanNotationComboBox->setCurrentIndex(1);
    QCOMPARE(page.notationFormat, QChar('E'));
    page.ui.ConfCalmanNotationComboBox->setCurrentIndex(2);
    QCOMPARE(page.notationFormat, QChar('f'));
    // A format value outside the combo's three entries falls back to 'G'.
    page.setNotation(QConfCalmanTab::NotationFormats(7));
    QCOMPARE(page.notationFormat, QChar('G'));
    page.ui.ConfCalmanPrecisionSpinBox->setValue(3);
    QCOMPARE(page.precision, 3);
}

void TestConfPage::clearAllFields()
{
    QConfCalmanTab page;
    page.addressModeCheckBox->setChecked(true);
    page.addressSpinBox->setValue(9);
    page.addressBase = 16;
    page.caliRegisterButtons[4]->command = QStringLiteral("CS0GP");
    page.caliRegisterButtons[4]->setText(QStringLiteral("gain"));
    page.caliRegisterButtons[4]->setChecked(true);
    page.autoEnableBoxes[0]->setChecked(true);
    page.autoRegisterEdits[0]->setText(QStringLiteral("M0"));
    page.autoValueEdits[0]->setText(QStringLiteral("1.5"));
    page.statusLeds[2]->command = QStringLiteral("DON");
    page.statusLeds[2]->colorChecked = 3;
    page.statusLeds[2]->setChecked(true);
    page.monitorRegisterEdits[0]->setText(QStringLiteral("M0"));
    page.sliderRegisterEdits[1]->setText(QStringLiteral("S1"));
    page.sliderUpdateBoxes[1]->setChecked(true);
    page.setRegisterValueEdits[0]->setText(QStringLiteral("7"));
    page.notationFormat = QLatin1Char('E');
    // Clearing resets address, calibration choices, auto rows, LEDs, monitors and sliders, but
    // leaves the set-register rows and the notation alone.
    page.ui.ConfClearAllFieldsButton->click();
    QVERIFY(!page.addressModeCheckBox->isChecked());
    QCOMPARE(page.addressSpinBox->value(), 0);
    QCOMPARE(page.addressBase, 0);
    QVERIFY(page.caliRegisterButtons[4]->command.isEmpty());
    QVERIFY(page.caliRegisterButtons[4]->text().isEmpty());
    // The checked calibration radio stays checked. Only its command and caption are emptied.
    QVERIFY(page.caliRegisterButtons[4]->isChecked());
    QVERIFY(!page.autoEnableBoxes[0]->isChecked());
    QVERIFY(page.autoRegisterEdits[0]->text().isEmpty());
    QVERIFY(page.autoValueEdits[0]->text().isEmpty());
    QVERIFY(!page.statusLeds[2]->isChecked());
    QVERIFY(page.statusLeds[2]->command.isEmpty());
    // LED colours return to 1 when on and 0 when off, the same defaults the register-set reader
    // gives.
    QCOMPARE(page.statusLeds[2]->colorChecked, 1);
    QCOMPARE(page.statusLeds[2]->colorUnchecked, 0);
    QVERIFY(page.monitorRegisterEdits[0]->text().isEmpty());
    QVERIFY(page.sliderRegisterEdits[1]->text().isEmpty());
    QVERIFY(!page.sliderUpdateBoxes[1]->isChecked());
    for (int i = 0; i < 2; ++i) {
        // Both sliders get the minimum text "0.0" and collapse to a 0..0 scale with value 0.
        QCOMPARE(page.sliderMinEdits[i]->text(), QStringLiteral("0.0"));
        QCOMPARE(page.sliders[i]->lowerBound(), 0.0);
        QCOMPARE(page.sliders[i]->upperBound(), 0.0);
        QCOMPARE(page.sliders[i]->value(), 0.0);
    }
    // The set-register value 7, the default CS0T name and notation 'E' all survive the clear.
    QCOMPARE(page.setRegisterValueEdits[0]->text(), QStringLiteral("7"));
    QCOMPARE(page.setRegisterNameEdits[0]->text(), QStringLiteral("CS0T"));
    QCOMPARE(page.notationFormat, QChar('E'));
}

// When widgets are built in, QTEST_MAIN creates a QApplication, which the page widgets need.
QTEST_MAIN(TestConfPage)
#include "tst_confpage.moc"
