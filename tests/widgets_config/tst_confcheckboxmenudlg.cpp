/*
 * Exercises the checkbox settings dialog, which adds a checked and an unchecked colour combo to
 * the command and caption edits. init finds all five controls by object name on a fresh dialog.
 * The tests set the controls and then accept or reject through ModalProbe::press, Escape or close.
 * They compare the public command, name and colour fields, which keep their values until an
 * accept.
 */
#include "modalprobe.h"
#include "widgets/confcheckboxmenudlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

class TestConfCheckBoxMenuDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dialog = std::make_unique<ConfCheckBoxMenuDlg>();
        cmdEdit = dialog->findChild<QLineEdit *>("kbuttonCmdEdit");
        nameEdit = dialog->findChild<QLineEdit *>("kbuttonNameEdit");
        ownCaptionBox = dialog->findChild<QCheckBox *>("CmdNotNameCheckBox");
        checkedColor = dialog->findChild<QComboBox *>("kCheckedColorComboBox");
        uncheckedColor = dialog->findChild<QComboBox *>("kUncheckedColorComboBox");
        QVERIFY(cmdEdit && nameEdit && ownCaptionBox && checkedColor && uncheckedColor);
    }
    void cleanup() { dialog.reset(); }

    void colourChoices()
    {
        // Both combos offer the same six names in this order, and the colour fields hold indices
        // into this list.
        const QStringList names = {"gray", "green", "blue", "red", "yellow", "violet"};
        for (QComboBox *box : {checkedColor, uncheckedColor}) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, names);
        }
        // The checked combo starts at index 1 while colorChecked is still 0, because a combo index
        // reaches its field only on OK.
        QCOMPARE(checkedColor->currentIndex(), 1);
        QCOMPARE(uncheckedColor->currentIndex(), 0);
        QCOMPARE(dialog->colorChecked, 0);
        QCOMPARE(dialog->colorUnchecked, 0);
        QVERIFY(dialog->isModal());
    }

    void presetChangesOnlyTheControls()
    {
        // 3 and 5 are combo indices, for checked and for unchecked.
        dialog->setCheckBoxData("Caption", ">DON?", 3, 5);
        QCOMPARE(nameEdit->text(), QString("Caption"));
        QCOMPARE(cmdEdit->text(), QString(">DON?"));
        QCOMPARE(checkedColor->currentIndex(), 3);
        QCOMPARE(uncheckedColor->currentIndex(), 5);
        QVERIFY(dialog->command.isEmpty());
        // The colour fields stay 0 until OK.
        QCOMPARE(dialog->colorChecked, 0);
    }

    void ok_data()
    {
        QTest::addColumn<QString>("typedCommand");
        QTest::addColumn<bool>("ownCaption");
        QTest::addColumn<int>("checkedIndex");
        QTest::addColumn<int>("uncheckedIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("colorChecked");
        QTest::addColumn<int>("colorUnchecked");
        QTest::newRow("caption follows command") << ">DON?" << false << 2 << 4 << ">DON?" << 2 << 4;
        QTest::newRow("own caption") << ">DON?" << true << 5 << 3 << "Output" << 5 << 3;
        // With an empty command, both colours are stored as 0 whatever the combos show.
        QTest::newRow("empty command") << "" << false << 2 << 4 << "" << 0 << 0;
        // Ticking the own-caption box does not keep a caption when the command is empty.
        QTest::newRow("empty command, own caption") << "" << true << 2 << 4 << "" << 0 << 0;
    }
    void ok()
    {
        QFETCH(QString, typedCommand);
        QFETCH(int, checkedIndex);
        QFETCH(int, uncheckedIndex);
        QFETCH(bool, ownCaption);
        ownCaptionBox->setChecked(ownCaption);
        // The command is typed rather than set, so an unticked box makes the caption follow each
        // key.
        QTest::keyClicks(cmdEdit, typedCommand);
        if (ownCaption)
            nameEdit->setText("Output");
        // With the box unticked, the caption edit already mirrors the command before OK.
        QCOMPARE(nameEdit->text(), ownCaption ? QString("Output") : typedCommand);
        checkedColor->setCurrentIndex(checkedIndex);
        uncheckedColor->setCurrentIndex(uncheckedIndex);
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->command, typedCommand);
        QTEST(dialog->name, "name");
        QTEST(dialog->colorChecked, "colorChecked");
        QTEST(dialog->colorUnchecked, "colorUnchecked");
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
        // On OK the empty caption becomes >DON? because the box is unticked.
        dialog->setCheckBoxData("", ">DON?", 3, 2);
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        cmdEdit->setText(">DOFF?");
        nameEdit->setText("Other");
        checkedColor->setCurrentIndex(5);
        uncheckedColor->setCurrentIndex(4);
        // The result is cleared so that Rejected can only come from this cancel.
        dialog->setResult(-1);
        if (way == "cancel")
            ModalProbe::press(*dialog, QDialogButtonBox::Cancel);
        else if (way == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->command, QString(">DON?"));
        QCOMPARE(dialog->name, QString(">DON?"));
        // The colour fields keep the indices accepted earlier, 3 and 2.
        QCOMPARE(dialog->colorChecked, 3);
        QCOMPARE(dialog->colorUnchecked, 2);
        QCOMPARE(cmdEdit->text(), QString(">DON?"));
        QCOMPARE(nameEdit->text(), QString(">DON?"));
        // The combos are also put back to the accepted indices instead of being left at 5 and 4.
        QCOMPARE(checkedColor->currentIndex(), 3);
        QCOMPARE(uncheckedColor->currentIndex(), 2);
    }

private:
    // The dialog is recreated in init and destroyed in cleanup, so no state passes from one test
    // to the next.
    std::unique_ptr<ConfCheckBoxMenuDlg> dialog;
    QLineEdit *cmdEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QCheckBox *ownCaptionBox = nullptr;
    QComboBox *checkedColor = nullptr;
    QComboBox *uncheckedColor = nullptr;
};

QTEST_MAIN(TestConfCheckBoxMenuDlg)
#include "tst_confcheckboxmenudlg.moc"
