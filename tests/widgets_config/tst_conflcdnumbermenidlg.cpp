/*
 * Tests the monitor value settings dialog, which keeps a stored format (fixed or exponential
 * notation and a count of digits after the decimal point) apart from the check box and spin box
 * that edit it. init builds a fresh dialog for each test and finds both controls by object name,
 * so renaming either one in the form fails every test at init. setValues presets the controls, and
 * the stored format changes only when OK is pressed. Cancel, Escape and closing the window each
 * put the controls back to the stored format. The check box is ticked for exponential notation.
 */
#include "modalprobe.h"
#include "widgets/conflcdnumbermenidlg.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>

class TestConfLCDNumberMeniDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dialog = std::make_unique<ConfLCDNumberMeniDlg>();
        expBox = dialog->findChild<QCheckBox *>("monFloatExpCheckBox");
        digits = dialog->findChild<QSpinBox *>("posAfterDecPointSpinBox");
        // The tests dereference both pointers without further checks, so both lookups must succeed
        // here.
        QVERIFY(expBox && digits);
    }
    // Destroying the dialog here means the next init starts again from the stored defaults.
    void cleanup() { dialog.reset(); }

    void construction()
    {
        QCOMPARE(dialog->windowTitle(), QString("Monitor value settings"));
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(dialog->fixedNotation(), true);
        QCOMPARE(dialog->decimals(), 2);
        // The controls start as the form has them, not from the stored format.
        QVERIFY(!expBox->isChecked());
        QCOMPARE(digits->value(), 5);
        // The spin box allows 0 to 9 digits, and the OK rows below cover both ends of that range.
        QCOMPARE(digits->minimum(), 0);
        QCOMPARE(digits->maximum(), 9);
    }

    void okTakesPresetValues_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("decimals");
        // The rows cover the exponential case and both ends of the spin box range.
        QTest::newRow("exponential, 3") << false << 3;
        QTest::newRow("fixed, 0") << true << 0;
        QTest::newRow("fixed, 9") << true << 9;
    }
    void okTakesPresetValues()
    {
        QFETCH(bool, fixed);
        QFETCH(int, decimals);
        dialog->setValues(fixed, decimals);
        // A ticked box means exponential, so it is always the negation of fixed.
        QCOMPARE(expBox->isChecked(), !fixed);
        QCOMPARE(digits->value(), decimals);
        QCOMPARE(dialog->fixedNotation(), true); // stored only on OK
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->fixedNotation(), fixed);
        QCOMPARE(dialog->decimals(), decimals);
    }

    void everyWayOfCancellingRestores_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape key") << "escape";
        QTest::newRow("window closed") << "close";
    }
    void everyWayOfCancellingRestores()
    {
        QFETCH(QString, way);
        // Stores exponential with 4 digits first, so the stored format differs both from the
        // defaults and from the edits made next.
        dialog->setValues(false, 4);
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        // The dialog is shown and exposed so that Escape and close reach a visible window.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Unticking the box and choosing 7 both move away from the stored format, and the cancel
        // must undo both.
        expBox->setChecked(false);
        digits->setValue(7);
        // Resetting the result to -1 means the Rejected check below proves that this cancel set
        // it, and not the earlier OK, which left Accepted.
        dialog->setResult(-1);
        if (way == "cancel")
            ModalProbe::press(*dialog, QDialogButtonBox::Cancel);
        else if (way == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->fixedNotation(), false);
        QCOMPARE(dialog->decimals(), 4);
        QVERIFY(expBox->isChecked());
        QCOMPARE(digits->value(), 4);
    }

private:
    std::unique_ptr<ConfLCDNumberMeniDlg> dialog;
    QCheckBox *expBox = nullptr;
    QSpinBox *digits = nullptr;
};

QTEST_MAIN(TestConfLCDNumberMeniDlg)
#include "tst_conflcdnumbermenidlg.moc"
