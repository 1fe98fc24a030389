/*
 * Tests the LCD monitor, whose right-click menu opens the value settings dialog to switch between
 * fixed and exponential notation and to set the digits after the decimal point. After OK the
 * current value is shown again in the new format. The test compares the LCD's pixels with a stock
 * QLCDNumber displaying the expected text, and checks that the value reads back as that text
 * parsed. Cancel leaves both the format fields and the drawing as they were.
 */
#include "modalprobe.h"
#include "widgets/qklcdnumber.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>

namespace {

// Room for every text of the tests, so none overflows.
void makeRoom(QLCDNumber &lcd)
{
    // Twelve digits hold the longest expected text, "-1.230E-03", which is ten characters.
    lcd.setDigitCount(12);
    lcd.resize(240, 40);
}

// What the LCD draws, to compare it with a stock LCD given the expected text.
QImage drawn(QLCDNumber &lcd)
{
    return lcd.grab().toImage();
}

// The reference LCD has the same size and digit count as the tested one, so the two grabs compare
// pixel for pixel.
QImage drawnText(const QString &text)
{
    QLCDNumber reference;
    makeRoom(reference);
    reference.display(text);
    return drawn(reference);
}

} // namespace

class TestQKLcdNumber : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QKLcdNumber lcd;
        // A fresh LCD is exponential with 0 digits, which the dialog later shows as a ticked box
        // and 0.
        QCOMPARE(lcd.fixedNotation, false);
        QCOMPARE(lcd.decimals, 0);
        QCOMPARE(lcd.contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void contextMenu()
    {
        ModalProbe probe;
        QKLcdNumber lcd;
        ModalProbe::requestContextMenu(&lcd, QPoint(2, 2));
        QCOMPARE(probe.menuTitle, QString("Context menu"));
        QCOMPARE(probe.entryTexts(), QStringList{"Settings"});
        QCOMPARE(probe.dialogs, 0);
    }

    void okRedisplaysInNewFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("exponential, 2") << 1234.5 << false << 2 << "1.23E+03";
        QTest::newRow("fixed, 2") << 1234.5 << true << 2 << "1234.50";
        QTest::newRow("exponential, small negative") << -0.00123 << false << 3 << "-1.230E-03";
        QTest::newRow("fixed, no decimals") << 7.25 << true << 0 << "7";
    }
    void okRedisplaysInNewFormat()
    {
        QFETCH(double, value);
        QFETCH(bool, fixed);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QKLcdNumber lcd;
        makeRoom(lcd);
        lcd.display(value);
        // The raw value is held before the format changes.
        QCOMPARE(lcd.value(), value);
        ModalProbe probe;
        probe.choose = "Settings";
        probe.answer = [&](QDialog &dialog) {
            auto *expBox = dialog.findChild<QCheckBox *>("monFloatExpCheckBox");
            auto *digits = dialog.findChild<QSpinBox *>("posAfterDecPointSpinBox");
            // Preset from the LCD's own format: exponential, 0 digits.
            QVERIFY(expBox->isChecked());
            QCOMPARE(digits->value(), 0);
            expBox->setChecked(!fixed);
            digits->setValue(decimals);
            ModalProbe::press(dialog, QDialogButtonBox::Ok);
        };
        ModalProbe::requestContextMenu(&lcd, QPoint(1, 1));
        QCOMPARE(probe.dialogs, 1);
        QCOMPARE(lcd.fixedNotation, fixed);
        QCOMPARE(lcd.decimals, decimals);
        // The value becomes the rounded text: 1234.5 in exponential with 2 digits reads back as
        // 1230, and 7.25 fixed with no decimals reads back as 7.
        QCOMPARE(lcd.value(), text.toDouble());
        QCOMPARE(drawn(lcd), drawnText(text));
    }

    void cancelKeepsFormatAndDisplay()
    {
        QKLcdNumber lcd;
        lcd.fixedNotation = true; // as an owner wrote it
        lcd.decimals = 4;
        makeRoom(lcd);
        lcd.display("12.3456");
        const QImage before = drawn(lcd);
        ModalProbe probe;
        probe.answer = [](QDialog &dialog) {
            QVERIFY(!dialog.findChild<QCheckBox *>("monFloatExpCheckBox")->isChecked());
            // The dialog is preset from the fields: fixed notation leaves the exponential box
            // unticked, with 4 digits.
            QCOMPARE(dialog.findChild<QSpinBox *>("posAfterDecPointSpinBox")->value(), 4);
            dialog.findChild<QCheckBox *>("monFloatExpCheckBox")->setChecked(true);
            dialog.findChild<QSpinBox *>("posAfterDecPointSpinBox")->setValue(1);
            ModalProbe::press(dialog, QDialogButtonBox::Cancel);
        };
        // No menu entry is chosen here; setCmdForButton opens the dialog directly.
        lcd.setCmdForButton();
        QCOMPARE(probe.dialogs, 1);
        QCOMPARE(lcd.fixedNotation, true);
        QCOMPARE(lcd.decimals, 4);
        QCOMPARE(lcd.value(), 12.3456);
        // The drawing is unchanged pixel for pixel.
        QCOMPARE(drawn(lcd), before);
    }
};

QTEST_MAIN(TestQKLcdNumber)
#include "tst_qklcdnumber.moc"
