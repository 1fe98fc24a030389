/*
 * Tests the command box row: a title field, a command field, a Send button, an answer label and an
 * on/off switch laid out in one grid row, plus the base ZolCommandBoxRow that the custom row
 * extends. Switching the row on enables its fields. The answer label is enabled only while the row
 * is active and its command is a query with '?', and setAnswerText writes text only in that state.
 * Send emits sendCommand with a non-empty command for the owner to pass on. The right-click menu
 * toggles activation and, on the custom row, opens a non-blocking settings window for auto-send
 * mode, which renames Send to Auto.
 */
#include "modalprobe.h"
#include "resources/registerresources.h"
#include "widgets/zolcustomcommandboxrow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The row's parts, found the way a user sees them.
struct RowParts
{
    explicit RowParts(ZolCommandBoxRow &row)
    {
        for (QLineEdit *edit : row.findChildren<QLineEdit *>()) {
            if (edit->placeholderText() == "Title")
                title = edit;
            else if (edit->placeholderText() == "Command")
                command = edit;
        }
        // Only direct children are searched, so the check box and buttons inside the nested
        // settings window are never taken for the row's own.
        onOff = row.findChild<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly);
        send = row.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        answer = row.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    QLineEdit *title = nullptr;
    QLineEdit *command = nullptr;
    QCheckBox *onOff = nullptr;
    QPushButton *send = nullptr;
    QLabel *answer = nullptr;
};

QWidget *settingsWindow(ZolCustomCommandBoxRow &row)
{
    // Finds the settings window by object name among the row's descendants; the result is null
    // when there is no such window.
    return row.findChild<QWidget *>("autoSendSettings");
}

} // namespace

class TestZolCustomCommandBoxRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerResources(); }

    void startsInactive()
    {
        ZolCustomCommandBoxRow row;
        RowParts parts(row);
        QVERIFY(parts.title && parts.command && parts.onOff && parts.send && parts.answer);
        QVERIFY(!row.isActive());
        // An inactive row leaves every part disabled except the switch.
        for (QWidget *w : QList<QWidget *>{parts.title, parts.command, parts.send, parts.answer})
            QVERIFY(!w->isEnabled());
        QCOMPARE(parts.send->text(), QString("Send"));
        QCOMPARE(row.getGridColumnCount(), 5);
        auto *grid = qobject_cast<QGridLayout *>(row.layout());
        // Grid columns from left to right: title, command, Send, answer, switch.
        const QList<QWidget *> columns = {parts.title, parts.command, parts.send, parts.answer,
                                          parts.onOff};
        for (int column = 0; column < columns.size(); ++column)
            QCOMPARE(grid->itemAtPosition(0, column)->widget(), columns[column]);
        // The switch's style sheet names both switch images.
        QVERIFY(parts.onOff->styleSheet().contains("icon_Offon.png"));
        QVERIFY(parts.onOff->styleSheet().contains("icon_Onoff.png"));
    }

    // The switch images fit the 44 by 24 indicator the style sheet gives them.
    void switchImagesExist()
    {
        for (const char *image : {":/images/images/icon_Offon.png", ":/images/images/icon_Onoff.png"}) {
            const QImage picture(image);
            QVERIFY2(!picture.isNull(), image);
            QVERIFY(picture.width() <= 44 && picture.height() <= 24);
        }
    }

    // The owner plays the device: it sends what the row emits and hands back the answer.
    void sendsCommandAndShowsAnswer()
    {
        ZolCustomCommandBoxRow row;
        RowParts parts(row);
        QStringList sent;
        // The row is the context object, so the connection ends with the row. The answer is set
        // inside the handler, before the click returns.
        connect(&row, &ZolCommandBoxRow::sendCommand, &row, [&](const QString &command) {
            sent << command;
            row.setAnswerText("S0:12.5");
        });
        row.setTitleText("Voltage");
        row.setCommandText(">S0?");
        row.setActive(true);
        QTest::mouseClick(parts.send, Qt::LeftButton);
        QCOMPARE(sent, QStringList{">S0?"});
        QCOMPARE(parts.answer->text(), QString("S0:12.5"));
        QCOMPARE(row.getTitleText(), QString("Voltage"));
        QCOMPARE(row.getCommandText(), QString(">S0?"));
    }

    void sendEmitsOnlyANonEmptyCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("emitted");
        QTest::newRow("set command") << ">S0 12.5" << 1;
        // An empty command sends nothing.
        QTest::newRow("empty") << "" << 0;
    }
    void sendEmitsOnlyANonEmptyCommand()
    {
        QFETCH(QString, command);
        ZolCustomCommandBoxRow row;
        QSignalSpy spy(&row, &ZolCommandBoxRow::sendCommand);
        row.setActive(true);
        row.setCommandText(command);
        QTest::mouseClick(RowParts(row).send, Qt::LeftButton);
        QTEST(spy.count(), "emitted");
        // The signal carries the command text unchanged.
        if (!spy.isEmpty())
            QCOMPARE(spy[0][0].toString(), command);
    }

    void answerOnlyForActiveQuery_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("shown");
        QTest::newRow("active query") << ">DON?" << true << true;
        // A set command without '?' keeps the answer disabled even while the row is active.
        QTest::newRow("active set command") << ">DON 1" << true << false;
        QTest::newRow("inactive query") << ">DON?" << false << false;
    }
    void answerOnlyForActiveQuery()
    {
        QFETCH(QString, command);
        QFETCH(bool, active);
        QFETCH(bool, shown);
        ZolCustomCommandBoxRow row;
        QLabel *answer = RowParts(row).answer;
        // The preset text shows whether setAnswerText was ignored.
        answer->setText("before");
        row.setCommandText(command);
        row.setActive(active);
        QCOMPARE(answer->isEnabled(), shown);
        row.setAnswerText("DON:1");
        // Where the label is disabled, the answer is dropped and "before" stays.
        QCOMPARE(answer->text(), shown ? QString("DON:1") : QString("before"));
    }

    void typingQueryTogglesAnswerField()
    {
        ZolCustomCommandBoxRow row;
        RowParts parts(row);
        row.setActive(true);
        QTest::keyClicks(parts.command, ">DON");
        QVERIFY(!parts.answer->isEnabled());
        // The answer field follows the command as it is typed: it is enabled once '?' is added and
        // disabled again when the '?' is deleted.
        QTest::keyClick(parts.command, '?');
        QVERIFY(parts.answer->isEnabled());
        QTest::keyClick(parts.command, Qt::Key_Backspace);
        QVERIFY(!parts.answer->isEnabled());
    }

    void switchingOffAndOn()
    {
        ZolCustomCommandBoxRow row;
        RowParts parts(row);
        row.setCommandText(">DON?");
        // Ticking the switch has the same effect as activating the row.
        parts.onOff->setChecked(true);
        QVERIFY(parts.title->isEnabled() && parts.command->isEnabled() && parts.send->isEnabled());
        QVERIFY(parts.answer->isEnabled());
        parts.onOff->setChecked(false);
        for (QWidget *w : QList<QWidget *>{parts.title, parts.command, parts.send, parts.answer})
            QVERIFY(!w->isEnabled());
        parts.onOff->setChecked(true);
        // Switching back on enables the answer again because the command is still a query.
        QVERIFY(parts.answer->isEnabled());
    }

    void answersReachRowInDisabledPanel()
    {
        QWidget panel;
        auto *row = new ZolCustomCommandBoxRow(&panel);
        row->setCommandText(">DON?");
        row->setActive(true);
        // Disabling the panel makes Qt report the label as disabled too, yet the answer still
        // lands, so a disabled parent does not block answers.
        panel.setEnabled(false);
        row->setAnswerText("DON:0");
        QCOMPARE(RowParts(*row).answer->text(), QString("DON:0"));
    }

    void contextMenu_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("entry");
        // The first entry is checkable, checked while the row is active, and labelled for the
        // action it will take.
        QTest::newRow("inactive row") << false << "Activate";
        QTest::newRow("active row") << true << "Deactivate";
    }
    void contextMenu()
    {
        QFETCH(bool, active);
        QFETCH(QString, entry);
        ZolCustomCommandBoxRow row;
        row.setActive(active);
        ModalProbe probe;
        probe.choose = entry;
        ModalProbe::requestContextMenu(&row, QPoint(4, 4));
        QCOMPARE(probe.menuTitle, QString("Context menu"));
        QCOMPARE(probe.entryTexts(), (QStringList{entry, "Settings"}));
        QVERIFY(probe.entries[0].checkable);
        QCOMPARE(probe.entries[0].checked, active);
        QCOMPARE(probe.menuPos, row.mapToGlobal(QPoint(4, 4)));
        // Taking the entry flips activation, and the Send button follows.
        QCOMPARE(row.isActive(), !active);
        QCOMPARE(RowParts(row).send->isEnabled(), !active);
    }

    void baseRowMenuAndFields()
    {
        ZolCommandBoxRow row;
        RowParts parts(row);
        ModalProbe probe;
        probe.choose = "Activate";
        ModalProbe::requestContextMenu(&row, QPoint(1, 1));
        // The base row's menu has only the activation entry; Settings belongs to the custom row.
        QCOMPARE(probe.entryTexts(), QStringList{"Activate"});
        QVERIFY(row.isActive());
        // The base row also owns the title and command fields that activation enables.
        QVERIFY(parts.title->isEnabled() && parts.command->isEnabled());
        QCOMPARE(row.getGridColumnCount(), 1); // the base row places nothing
    }

    void autoSendSettings_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // Only OK with the box ticked switches to auto-send, which shows as the Send button
        // captioned "Auto".
        QTest::newRow("ok ticked") << true << "OK" << "Auto";
        QTest::newRow("cancel ticked") << true << "Cancel" << "Send";
        QTest::newRow("ok unticked") << false << "OK" << "Send";
    }
    void autoSendSettings()
    {
        QFETCH(bool, tick);
        QFETCH(QString, button);
        ZolCustomCommandBoxRow row;
        ModalProbe probe;
        probe.choose = "Settings";
        ModalProbe::requestContextMenu(&row, QPoint(1, 1));
        QWidget *window = settingsWindow(row);
        QVERIFY(window);
        QVERIFY(window->isVisible()); // shown without blocking
        QCOMPARE(window->windowFlags() & Qt::Tool, Qt::Tool);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->size(), QSize(250, 150));
        QCOMPARE(window->windowTitle(), QString("Settings"));
        QVERIFY(window->findChild<QLabel *>()->text() == "Auto Send Mode:");
        auto *modeBox = window->findChild<QCheckBox *>();
        // A new row starts with auto-send off.
        QVERIFY(!modeBox->isChecked());
        modeBox->setChecked(tick);
        // Clicks the button whose text matches the row's chosen button.
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == button)
                b->click();
        // Either button hides the window.
        QVERIFY(!window->isVisible());
        QTEST(RowParts(row).send->text(), "caption");

        // Closed windows go; the next one shows the stored mode.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!settingsWindow(row));
        // Calling showSettingstMenu directly opens a new window, which must tick its box only when
        // the stored mode is auto.
        row.showSettingstMenu();
        QCOMPARE(settingsWindow(row)->findChild<QCheckBox *>()->isChecked(),
                 RowParts(row).send->text() == "Auto");
    }
};

QTEST_MAIN(TestZolCustomCommandBoxRow)
#include "tst_zolcustomcommandboxrow.moc"
