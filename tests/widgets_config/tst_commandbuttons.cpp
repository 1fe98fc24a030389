// The push button and the radio button carry a command and caption the same way; they
// differ in their context-menu entry.
#include "modalprobe.h"
#include "widgets/qkpushbutton.h"
#include "widgets/qkradiobutton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

namespace {

// Gives both button kinds one shape: the owned widget and a pointer into its command field.
struct CommandButton
{
    std::unique_ptr<QAbstractButton> widget;
    // This points into the widget, so it is valid only while widget lives.
    QString *command;
};

// Any kind other than "push" yields a radio button.
CommandButton makeButton(const QString &kind)
{
    if (kind == "push") {
        auto *button = new QKPushButton;
        return {std::unique_ptr<QAbstractButton>(button), &button->command};
    }
    auto *button = new QKRadioButton;
    return {std::unique_ptr<QAbstractButton>(button), &button->command};
}

// Each data-driven test below adds one row per kind in this list.
const QStringList kinds = {"push", "radio"};

} // namespace

class TestCommandButtons : public QObject
{
    Q_OBJECT

private slots:
    void contextMenu_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        // The two kinds show different texts for their single entry, German for the push button.
        QTest::newRow("push") << "push" << "Lege das Kommando fest...";
        QTest::newRow("radio") << "radio" << "Commando to send...";
    }
    void contextMenu()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        // The probe is created before the menu is requested so that its menu runner catches the
        // menu; because choose is empty, the menu is dismissed.
        ModalProbe probe;
        CommandButton button = makeButton(kind);
        QVERIFY(button.command->isEmpty());
        // With this policy Qt emits customContextMenuRequested instead of showing a default menu,
        // and the button's menu comes from its reaction to that signal.
        QCOMPARE(button.widget->contextMenuPolicy(), Qt::CustomContextMenu);
        ModalProbe::requestContextMenu(button.widget.get(), QPoint(5, 6));
        QCOMPARE(probe.menus, 1);
        QCOMPARE(probe.menuTitle, QString("Context menu"));
        QCOMPARE(probe.entryTexts(), QStringList{entry});
        // The menu is placed at the click position mapped to global coordinates.
        QCOMPARE(probe.menuPos, button.widget->mapToGlobal(QPoint(5, 6)));
        QCOMPARE(probe.dialogs, 0); // nothing chosen, no dialog
    }

    void edit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typedCommand");
        QTest::addColumn<bool>("ownCaption");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        // The settings reader has written "Old" and ">S1" before; the tool tip is still empty.
        for (const QString &kind : kinds) {
            const QByteArray k = kind.toLatin1();
            QTest::addRow("%s: caption follows command", k.data())
                << kind << ">DON 1" << false << true << ">DON 1" << ">DON 1" << ">DON 1";
            QTest::addRow("%s: own caption", k.data())
                << kind << ">DON 1" << true << true << ">DON 1" << "Output on" << ">DON 1";
            QTest::addRow("%s: empty command", k.data())
                << kind << "" << false << true << "" << "" << "";
            QTest::addRow("%s: cancel", k.data())
                << kind << ">DON 1" << true << false << ">S1" << "Old" << "";
        }
    }
    void edit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typedCommand);
        QFETCH(bool, ownCaption);
        QFETCH(bool, ok);
        CommandButton button = makeButton(kind);
        // These values stand for what was read from settings before the dialog runs.
        button.widget->setText("Old");
        *button.command = ">S1";

        ModalProbe probe;
        probe.answer = [&](QDialog &dialog) {
            auto *cmdEdit = dialog.findChild<QLineEdit *>("kbuttonCmdEdit");
            auto *nameEdit = dialog.findChild<QLineEdit *>("kbuttonNameEdit");
            // The dialog is filled from the button's current values before the answer changes
            // anything.
            QCOMPARE(cmdEdit->text(), QString(">S1"));
            QCOMPARE(nameEdit->text(), QString("Old"));
            dialog.findChild<QCheckBox *>("CmdNotNameCheckBox")->setChecked(ownCaption);
            cmdEdit->clear();
            QTest::keyClicks(cmdEdit, typedCommand);
            if (ownCaption) {
                nameEdit->clear();
                QTest::keyClicks(nameEdit, "Output on");
            }
            ModalProbe::press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        };
        // setCmdForButton is called by name as a slot, and it runs the dialog through the probe's
        // dialog runner.
        QVERIFY(QMetaObject::invokeMethod(button.widget.get(), "setCmdForButton"));
        QCOMPARE(probe.dialogs, 1);
        // QTEST compares against the column with the same name in the current row.
        QTEST(*button.command, "command");
        QTEST(button.widget->text(), "caption");
        QTEST(button.widget->toolTip(), "toolTip");
    }

    // The dialog lives as long as the button: a ticked "Caption not equal to command" stays
    // ticked on the next use, so the caption the dialog is given is kept.
    void dialogRemembersCaptionChoice_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kinds)
            QTest::newRow(kind.toLatin1()) << kind;
    }
    void dialogRemembersCaptionChoice()
    {
        QFETCH(QString, kind);
        CommandButton button = makeButton(kind);
        ModalProbe probe;
        probe.answer = [](QDialog &dialog) {
            dialog.findChild<QCheckBox *>("CmdNotNameCheckBox")->setChecked(true);
            dialog.findChild<QLineEdit *>("kbuttonNameEdit")->setText("Ramp");
            dialog.findChild<QLineEdit *>("kbuttonCmdEdit")->setText(">R0");
            ModalProbe::press(dialog, QDialogButtonBox::Ok);
        };
        QVERIFY(QMetaObject::invokeMethod(button.widget.get(), "setCmdForButton"));
        // The second run changes only the command; the box ticked in the first run is still ticked
        // in the same dialog.
        probe.answer = [](QDialog &dialog) {
            QVERIFY(dialog.findChild<QCheckBox *>("CmdNotNameCheckBox")->isChecked());
            auto *cmdEdit = dialog.findChild<QLineEdit *>("kbuttonCmdEdit");
            cmdEdit->clear();
            QTest::keyClicks(cmdEdit, ">R1");
            ModalProbe::press(dialog, QDialogButtonBox::Ok);
        };
        QVERIFY(QMetaObject::invokeMethod(button.widget.get(), "setCmdForButton"));
        QCOMPARE(*button.command, QString(">R1"));
        // Ramp survives because the caption box stayed ticked between the two runs.
        QCOMPARE(button.widget->text(), QString("Ramp"));
    }

    // Uses the same rows as contextMenu: each kind with its menu entry text.
    void menuEntryRunsDialog_data() { contextMenu_data(); }
    void menuEntryRunsDialog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        CommandButton button = makeButton(kind);
        ModalProbe probe;
        // The probe triggers the entry with this text, which opens the dialog.
        probe.choose = entry;
        probe.answer = [](QDialog &dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit *>("kbuttonCmdEdit"), ">DOFF");
            ModalProbe::press(dialog, QDialogButtonBox::Ok);
        };
        ModalProbe::requestContextMenu(button.widget.get(), QPoint(1, 1));
        QCOMPARE(probe.dialogs, 1);
        QCOMPARE(*button.command, QString(">DOFF"));
        // No own caption was ticked, so the caption follows the typed command.
        QCOMPARE(button.widget->text(), QString(">DOFF"));
    }
};

QTEST_MAIN(TestCommandButtons)
#include "tst_commandbuttons.moc"
