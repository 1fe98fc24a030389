// Custom command-button windows and their rows: which buttons show, configuration mode,
// what Send, Stop and Save hand on, and the stored geometry.
#include "widgets/customcommandbutton.h"
#include "widgets/customcommandbuttonwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Which of Send, Stop, Config each row shows, as "S..", ".T." letters.
QStringList shownButtons(const CustomCommandButtonWindow &window)
{
    // Each row becomes three characters in Send, Stop, Config order, with a dot for a hidden
    // button; a row showing only Send and Config gives "S.C".
    QStringList rows;
    for (const CustomCommandButton *row : window.buttons)
        rows << QString("%1%2%3")
                    .arg(row->sendMacroButton->isHidden() ? '.' : 'S')
                    .arg(row->stopMacroButton->isHidden() ? '.' : 'T')
                    .arg(row->configMacroButton->isHidden() ? '.' : 'C');
    return rows;
}

} // namespace

class TestCustomCommandButtonWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyWindowToggles();
    void windowFromListShowsNamedSendButtons();
    void windowWithoutRowsIgnoresToggles();
    void moreRowsThanEntriesGiveEmptyRows();
    void renameThroughConfigMode_data();
    void renameThroughConfigMode();
    void sendAndStopReachTheWindowSignals();
    void saveHandsOnMacroNamePairs();
    void geometryStoredOnlyOnCommonClose();

private:
    // The template puts the directory under /tmp, and initTestCase points HOME at it, so nothing
    // the tests store through QSettings lands in the real home directory.
    QTemporaryDir home{"/tmp/custom_XXXXXX"};
};

void TestCustomCommandButtonWindow::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    // With XDG_CONFIG_HOME unset, Qt on Unix derives the config location from HOME, which is why
    // both variables are set before any test runs.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestCustomCommandButtonWindow::emptyWindowToggles()
{
    // buttonCount must be set before buildEmptyButtons, because it decides how many rows are made;
    // here 3 gives three rows, and an empty window starts with Config shown and Stop hidden.
    CustomCommandButtonWindow window(QString(), {QString()});
    window.buttonCount = 3;
    window.buildEmptyButtons();
    QCOMPARE(shownButtons(window), (QStringList{"S.C", "S.C", "S.C"}));
    window.toggleStopButton->click();
    QCOMPARE(shownButtons(window), (QStringList{"STC", "STC", "STC"}));
    window.toggleStopButton->click();
    QCOMPARE(shownButtons(window), (QStringList{"S.C", "S.C", "S.C"}));
    // Leaving configuration mode hides Config on every row, and also each row's macro and name
    // editors.
    window.toggleConfigButton->click();
    QCOMPARE(shownButtons(window), (QStringList{"S..", "S..", "S.."}));
    for (const CustomCommandButton *row : window.buttons) {
        QVERIFY(row->macroEdit->isHidden());
        QVERIFY(row->macroNameEdit->isHidden());
    }
}

void TestCustomCommandButtonWindow::windowFromListShowsNamedSendButtons()
{
    // The list alternates name and macro, so row 0 is labelled "A" with ">S0 1" and row 1 is "B"
    // with ">DOF"; rows built from a list start with Config hidden, the reverse of an empty
    // window.
    CustomCommandButtonWindow window("Bench", {"A", ">S0 1", "B", ">DOF"});
    window.buttonCount = 2;
    window.buildButtonsFromList();
    QCOMPARE(window.listNameEdit->text(), QString("Bench"));
    QCOMPARE(shownButtons(window), (QStringList{"S..", "S.."}));
    QCOMPARE(window.buttons[0]->sendMacroButton->text(), QString("A"));
    QCOMPARE(window.buttons[1]->sendMacroButton->text(), QString("B"));
    QCOMPARE(window.buttons[1]->macroEdit->toPlainText(), QString(">DOF"));
    window.toggleConfigButton->click();
    QCOMPARE(shownButtons(window), (QStringList{"S.C", "S.C"}));
}

void TestCustomCommandButtonWindow::windowWithoutRowsIgnoresToggles()
{
    // No buttonCount is set and the list is empty, so there are no rows; the toggles must not
    // fail, and Save still emits once, with an empty macro list.
    CustomCommandButtonWindow window(QString(), {});
    window.buildButtonsFromList();
    window.toggleConfigButton->click();
    window.toggleStopButton->click();
    QSignalSpy save(&window, &CustomCommandButtonWindow::saveConfigurationList);
    window.saveButton->click();
    QCOMPARE(save.count(), 1);
    // The second signal argument carries the list; the first carries the list name.
    QCOMPARE(save.at(0).at(1).toStringList(), QStringList());
}

void TestCustomCommandButtonWindow::moreRowsThanEntriesGiveEmptyRows()
{
    // With only a name and buttonCount 2, row 0 gets label "A" and an empty macro, and row 1 is
    // left blank.
    CustomCommandButtonWindow window("Bench", {"A"});
    window.buttonCount = 2;
    window.buildButtonsFromList();
    QCOMPARE(window.buttons.size(), 2);
    QCOMPARE(window.buttons[0]->sendMacroButton->text(), QString("A"));
    QCOMPARE(window.buttons[0]->macroEdit->toPlainText(), QString());
    QCOMPARE(window.buttons[1]->sendMacroButton->text(), QString());
}

void TestCustomCommandButtonWindow::renameThroughConfigMode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("name typed") << "Ramp up" << "Ramp up";
    // Clearing the name and leaving configuration mode keeps the previous label rather than
    // leaving the button empty.
    QTest::newRow("name cleared keeps the label") << "" << "Old";
}

void TestCustomCommandButtonWindow::renameThroughConfigMode()
{
    QFETCH(QString, typed);
    QFETCH(QString, label);
    CustomCommandButton row;
    row.sendMacroButton->setText("Old");
    // Both editors are hidden first, so the first click is seen to show them and the second to
    // hide them again and apply the typed name.
    row.macroEdit->hide();
    row.macroNameEdit->hide();
    row.configMacroButton->click();
    QVERIFY(!row.macroEdit->isHidden());
    QVERIFY(!row.macroNameEdit->isHidden());
    row.macroNameEdit->setText(typed);
    row.configMacroButton->click();
    QVERIFY(row.macroEdit->isHidden());
    QVERIFY(row.macroNameEdit->isHidden());
    QCOMPARE(row.sendMacroButton->text(), label);
}

void TestCustomCommandButtonWindow::sendAndStopReachTheWindowSignals()
{
    // The macro holds embedded newlines; the test checks they reach the signal unchanged as its
    // first argument.
    CustomCommandButtonWindow window("Bench", {"A", ">S0 1\n%500\n>S0 2"});
    window.buttonCount = 1;
    window.buildButtonsFromList();
    QSignalSpy macro(&window, &CustomCommandButtonWindow::ccBtransmitMacroToInterface);
    QSignalSpy stop(&window, &CustomCommandButtonWindow::ccBtransmitStopCommandToInterface);
    window.buttons[0]->sendMacroButton->click();
    QCOMPARE(macro.count(), 1);
    QCOMPARE(macro.at(0).at(0).toString(), QString(">S0 1\n%500\n>S0 2"));
    window.buttons[0]->stopMacroButton->click();
    QCOMPARE(stop.count(), 1);
}

void TestCustomCommandButtonWindow::saveHandsOnMacroNamePairs()
{
    CustomCommandButtonWindow window(QString(), {QString()});
    window.buttonCount = 2;
    window.buildEmptyButtons();
    window.listNameEdit->setText("Bench");
    window.buttons[0]->macroEdit->setPlainText(">S0 1");
    window.buttons[0]->macroNameEdit->setText("A");
    window.buttons[1]->macroEdit->setPlainText(">DOF");
    window.buttons[1]->macroNameEdit->setText("B");
    QSignalSpy save(&window, &CustomCommandButtonWindow::saveConfigurationList);
    window.saveButton->click();
    QCOMPARE(save.count(), 1);
    QCOMPARE(save.at(0).at(0).toString(), QString("Bench"));
    // Save hands on macro first, then name, for each row, the reverse of the name-then-macro order
    // the constructor list takes.
    QCOMPARE(save.at(0).at(1).toStringList(), (QStringList{">S0 1", "A", ">DOF", "B"}));
}

void TestCustomCommandButtonWindow::geometryStoredOnlyOnCommonClose()
{
    QSettings store("Zol Plenavi GmbH", "Zol_Terminal");
    // Clearing removes keys left by earlier runs, which would otherwise make the contains checks
    // pass.
    store.clear();
    auto *single = new CustomCommandButtonWindow("Single", {});
    single->show();
    QPointer<CustomCommandButtonWindow> singleGuard(single);
    single->close();
    // The window is gone after close, so it deletes itself on close; QTRY_VERIFY waits for the
    // deferred deletion.
    QTRY_VERIFY(singleGuard.isNull());
    store.sync();
    // A plain close stores no geometry; the key is "ccbwTestGeometry" followed by the list name.
    QVERIFY(!store.contains("ccbwTestGeometrySingle"));

    auto *window = new CustomCommandButtonWindow("Bench", {});
    window->show();
    window->move(140, 160);
    const QRect placed = window->geometry();
    QPointer<CustomCommandButtonWindow> guard(window);
    // Only this close path writes the geometry, here under "ccbwTestGeometryBench".
    window->closeCCBWCWidgetsOnClose();
    QTRY_VERIFY(guard.isNull());
    store.sync();
    QVERIFY(store.contains("ccbwTestGeometryBench"));

    CustomCommandButtonWindow again("Bench", {});
    again.restoreGeometrySettings();
    // A new window with the same list name is moved back to the stored top-left corner.
    QCOMPARE(again.geometry().topLeft(), placed.topLeft());
    CustomCommandButtonWindow unknown("Unknown", {});
    const QRect before = unknown.geometry();
    unknown.restoreGeometrySettings();
    // With no key stored for its name, restoring leaves the window geometry untouched.
    QCOMPARE(unknown.geometry(), before);
}

QTEST_MAIN(TestCustomCommandButtonWindow)
#include "tst_customcommandbuttonwindow.moc"
