/*
 * Tests the LED check box. The user cannot toggle it with the left mouse button, it shows its
 * state through the LED style sheet, and its right-click menu opens an editor for its command,
 * caption and two colours. ReadOnlyFilter is tested on its own by passing it synthetic events and
 * reading whether eventFilter swallows them. The menu tests go through ModalProbe: they set choose
 * to the entry to take and answer to the code that fills in the dialog, then read its menu and
 * dialog counters. Every edit starts from values an owner wrote into the public fields.
 */
#include "modalprobe.h"
#include "resources/registerresources.h"
#include "widgets/qkcheckbox.h"
#include "widgets/readonlyfilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

class TestQKCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerResources(); }

    void construction()
    {
        QKCheckBox box;
        QVERIFY(box.command.isEmpty());
        QCOMPARE(box.colorChecked, 1);
        QCOMPARE(box.colorUnchecked, 0);
        // With the custom policy, a right click raises a request that the box handles itself
        // instead of showing a default menu.
        QCOMPARE(box.contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void filterSwallowsOnlyLeftButton_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("swallowed");
        // This makes nine rows, one for each of the three button event types with left, right and
        // middle, named for example "press left".
        const QList<QPair<const char *, int>> types = {{"press", QEvent::MouseButtonPress},
                                                       {"release", QEvent::MouseButtonRelease},
                                                       {"double", QEvent::MouseButtonDblClick}};
        for (const auto &type : types) {
            QTest::addRow("%s left", type.first) << type.second << int(Qt::LeftButton) << true;
            QTest::addRow("%s right", type.first) << type.second << int(Qt::RightButton) << false;
            QTest::addRow("%s middle", type.first) << type.second << int(Qt::MiddleButton) << false;
        }
        // A move carries no button of its own even while left is held (the buttons mask below adds
        // LeftButton to every event), so the filter lets it through.
        QTest::newRow("move with left held") << int(QEvent::MouseMove) << int(Qt::NoButton) << false;
    }
    void filterSwallowsOnlyLeftButton()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(bool, swallowed);
        ReadOnlyFilter filter;
        QObject watched;
        QMouseEvent event(QEvent::Type(type), QPointF(2, 2), Qt::MouseButton(button),
                          Qt::MouseButtons(button) | Qt::LeftButton, Qt::NoModifier);
        // A true result from eventFilter means the event stops there and the check box never
        // receives it.
        QCOMPARE(filter.eventFilter(&watched, &event), swallowed);
    }

    void filterPassesKeys()
    {
        ReadOnlyFilter filter;
        QObject watched;
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        // Key presses pass, so the filter on its own does not stop Space from reaching the box.
        QVERIFY(!filter.eventFilter(&watched, &event));
    }

    void leftClicksNeverToggle_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("unchecked") << false;
        QTest::newRow("checked") << true;
    }
    void leftClicksNeverToggle()
    {
        QFETCH(bool, checked);
        QKCheckBox box;
        box.setText("LED");
        box.adjustSize(); // so a click lands on the box, not beside it
        box.setChecked(checked);
        QSignalSpy toggled(&box, &QCheckBox::toggled);
        // Each left-button path must leave the state alone and emit no toggled signal: a single
        // click, a separate press and release, and a double click with its trailing release.
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mousePress(&box, Qt::LeftButton);
        QTest::mouseRelease(&box, Qt::LeftButton);
        QTest::mouseDClick(&box, Qt::LeftButton);
        QTest::mouseRelease(&box, Qt::LeftButton);
        QCOMPARE(box.isChecked(), checked);
        QCOMPARE(toggled.count(), 0);
        // The owner still sets the state.
        box.setChecked(!checked);
        QCOMPARE(box.isChecked(), !checked);
    }

    void rightClickOpensMenuWithoutToggling()
    {
        ModalProbe probe;
        QKCheckBox box;
        // The right click alone must not toggle the box; the request on the next line then drives
        // the menu.
        QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(3, 4));
        ModalProbe::requestContextMenu(&box, QPoint(3, 4));
        QVERIFY(!box.isChecked());
        QCOMPARE(probe.menus, 1);
        QCOMPARE(probe.menuTitle, QString("Context menu"));
        QCOMPARE(probe.entryTexts(), QStringList{"Commando to send..."});
        // The menu opens at the request point mapped to screen coordinates.
        QCOMPARE(probe.menuPos, box.mapToGlobal(QPoint(3, 4)));
        // With no entry chosen, no dialog follows.
        QCOMPARE(probe.dialogs, 0);
    }

    void editFromMenu_data()
    {
        QTest::addColumn<QString>("typedCommand");
        QTest::addColumn<int>("checkedIndex");
        QTest::addColumn<int>("uncheckedIndex");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("colorChecked");
        QTest::addColumn<int>("colorUnchecked");
        QTest::addColumn<QString>("toolTip");
        // The box starts with what the register-set loader wrote: "Cap", ">OLD?", 4 and 5.
        QTest::newRow("ok") << ">DON?" << 3 << 2 << true << ">DON?" << ">DON?" << 3 << 2
                            << ">DON?";
        // On OK the typed command also becomes the caption and the tool tip. An empty command also
        // resets both colours to 0, even though indexes 3 and 2 were picked.
        QTest::newRow("ok, empty command") << "" << 3 << 2 << true << "" << "" << 0 << 0 << "";
        // Cancel keeps all five values exactly as the loader set them.
        QTest::newRow("cancel") << ">DON?" << 3 << 2 << false << ">OLD?" << "Cap" << 4 << 5
                                << "loader tip";
    }
    void editFromMenu()
    {
        QFETCH(QString, typedCommand);
        QFETCH(int, checkedIndex);
        QFETCH(int, uncheckedIndex);
        QFETCH(bool, ok);
        QKCheckBox box;
        box.setText("Cap");
        box.setToolTip("loader tip");
        box.command = ">OLD?";
        box.colorChecked = 4;
        box.colorUnchecked = 5;
        // Saved so that the cancel row can prove the style sheet was left untouched.
        const QString styleBefore = box.styleSheet();

        ModalProbe probe;
        probe.choose = "Commando to send...";
        probe.answer = [&](QDialog &dialog) {
            // The dialog shows what the box carries.
            auto *cmdEdit = dialog.findChild<QLineEdit *>("kbuttonCmdEdit");
            auto *checkedBox = dialog.findChild<QComboBox *>("kCheckedColorComboBox");
            auto *uncheckedBox = dialog.findChild<QComboBox *>("kUncheckedColorComboBox");
            QCOMPARE(cmdEdit->text(), QString(">OLD?"));
            QCOMPARE(dialog.findChild<QLineEdit *>("kbuttonNameEdit")->text(), QString("Cap"));
            // The colour numbers show up as the current indexes of the two combo boxes, 4 and 5.
            QCOMPARE(checkedBox->currentIndex(), 4);
            QCOMPARE(uncheckedBox->currentIndex(), 5);
            cmdEdit->clear();
            // The field is cleared and then typed into key by key, so the text goes through the
            // line edit as a user's would.
            QTest::keyClicks(cmdEdit, typedCommand);
            checkedBox->setCurrentIndex(checkedIndex);
            uncheckedBox->setCurrentIndex(uncheckedIndex);
            ModalProbe::press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        };
        ModalProbe::requestContextMenu(&box, QPoint(1, 1));
        // Exactly one dialog opened from the menu.
        QCOMPARE(probe.dialogs, 1);

        QTEST(box.command, "command");
        QTEST(box.text(), "caption");
        QTEST(box.colorChecked, "colorChecked");
        QTEST(box.colorUnchecked, "colorUnchecked");
        QTEST(box.toolTip(), "toolTip");
        // After OK the sheet is rebuilt from whatever colours the box ended with, which is
        // ledStyleSheet(0, 0) in the empty-command row.
        QCOMPARE(box.styleSheet(),
                 ok ? ledStyleSheet(box.colorChecked, box.colorUnchecked) : styleBefore);
    }

    void applyLedStyleSheetUsesOwnersColours()
    {
        QKCheckBox box;
        box.colorChecked = 9; // written by an owner, outside the known colours
        box.colorUnchecked = 3;
        box.applyLedStyleSheet();
        QCOMPARE(box.styleSheet(), ledStyleSheet(9, 3));
        // Colour 9 is out of range, so the checked image falls back to green.
        QVERIFY(box.styleSheet().contains("indicator:checked  {\n    image: "
                                          "url(:/images/images/icon_ledgreen.png)"));
    }
};

QTEST_MAIN(TestQKCheckBox)
#include "tst_qkcheckbox.moc"
