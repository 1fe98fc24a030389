/*
 * Exercises the command-button settings dialog directly, without a modal loop. init builds a fresh
 * dialog and finds its command edit, caption edit and caption checkbox by object name. The tests
 * type into the edits, press buttons through ModalProbe::press and then read the dialog's name and
 * command fields, which change only when the dialog is accepted. The cancel test checks that each
 * way of rejecting restores both the fields and the edits to the last accepted values.
 */
#include "modalprobe.h"
#include "widgets/confbuttonmenudlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

class TestConfButtonMenuDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dialog = std::make_unique<ConfButtonMenuDlg>();
        cmdEdit = dialog->findChild<QLineEdit *>("kbuttonCmdEdit");
        nameEdit = dialog->findChild<QLineEdit *>("kbuttonNameEdit");
        ownCaption = dialog->findChild<QCheckBox *>("CmdNotNameCheckBox");
        // If an object name in the form changed, every test would fail at this point.
        QVERIFY(cmdEdit && nameEdit && ownCaption);
    }
    void cleanup() { dialog.reset(); }

    void startsEmptyWithCaptionTiedToCommand()
    {
        QCOMPARE(dialog->windowTitle(), QString("Settings"));
        QVERIFY(dialog->isModal());
        // Application modality blocks input to all other windows while the dialog runs.
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->name.isEmpty());
        QVERIFY(dialog->command.isEmpty());
        QVERIFY(!ownCaption->isChecked());
        QVERIFY(!nameEdit->isEnabled());
    }

    void captionFollowsCommandWhileTyping()
    {
        // An empty command is loaded first, so each key is typed into an empty command edit.
        dialog->setButtonData("Old caption", "");
        QString typed;
        for (const QChar c : QString(">DON?")) {
            QTest::keyClick(cmdEdit, c.toLatin1());
            typed += c;
            QCOMPARE(cmdEdit->text(), typed);
            // While the box is unticked, the caption edit mirrors the command after every key.
            QCOMPARE(nameEdit->text(), typed);
        }
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        // press sets the result to -1 first, so Accepted here can only come from the OK click.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->command, QString(">DON?"));
        QCOMPARE(dialog->name, QString(">DON?"));
    }

    // Without a key typed the name edit keeps its text, but OK still ties caption to command.
    void okTiesCaptionToCommandWhenUnticked()
    {
        dialog->setButtonData("Caption", ">S0 1");
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        // On accept, the stored caption "Caption" is replaced by the command.
        QCOMPARE(dialog->name, QString(">S0 1"));
    }

    void ownCaptionIsKept()
    {
        ownCaption->setChecked(true);
        QVERIFY(nameEdit->isEnabled());
        QTest::keyClicks(nameEdit, "Output");
        // Typing a command after the box is ticked leaves the caption edit unchanged.
        QTest::keyClicks(cmdEdit, ">DON 1");
        QCOMPARE(nameEdit->text(), QString("Output"));
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog->command, QString(">DON 1"));
        QCOMPARE(dialog->name, QString("Output"));
        ownCaption->setChecked(false);
        // Unticking the box disables the caption edit again.
        QVERIFY(!nameEdit->isEnabled());
    }

    void presetChangesOnlyTheEdits()
    {
        ownCaption->setChecked(true);
        dialog->setButtonData("Caption", ">S1");
        QCOMPARE(nameEdit->text(), QString("Caption"));
        QCOMPARE(cmdEdit->text(), QString(">S1"));
        // setButtonData fills only the edits; name and command change only on OK.
        QVERIFY(dialog->name.isEmpty());
        QVERIFY(dialog->command.isEmpty());
        // Loading new values does not untick the caption box.
        QVERIFY(ownCaption->isChecked());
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
        dialog->setButtonData("", ">S0 5");
        // This accept makes >S0 5 the last accepted state, and the empty name also becomes >S0 5
        // because the box is unticked.
        ModalProbe::press(*dialog, QDialogButtonBox::Ok);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        ownCaption->setChecked(true);
        cmdEdit->setText(">S0 9");
        nameEdit->setText("Other");
        // The result is reset so that the Rejected check reflects this cancel, not the earlier
        // accept.
        dialog->setResult(-1);
        if (way == "cancel")
            ModalProbe::press(*dialog, QDialogButtonBox::Cancel);
        else if (way == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->command, QString(">S0 5"));
        QCOMPARE(dialog->name, QString(">S0 5"));
        // The edits are also reset to the accepted values, so the next showing starts from them.
        QCOMPARE(cmdEdit->text(), QString(">S0 5"));
        QCOMPARE(nameEdit->text(), QString(">S0 5"));
    }

private:
    std::unique_ptr<ConfButtonMenuDlg> dialog;
    QLineEdit *cmdEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QCheckBox *ownCaption = nullptr;
};

QTEST_MAIN(TestConfButtonMenuDlg)
#include "tst_confbuttonmenudlg.moc"
