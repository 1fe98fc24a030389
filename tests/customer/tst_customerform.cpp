/*
 * Checks the customer window form, built by the FormTableTest base from the registered page
 * tables, against what its set-up must give. It covers the member pointers, list view headers and
 * models, window size, the message pane's first paragraph, retranslation, tab order, the interface
 * radio buttons and the PROFIBUS tool tips. initTestCase builds the form once into ui and window,
 * so every later slot works on the same widgets, in declaration order. Slots that change shared
 * state, such as tab titles or checked buttons, put it back before returning, so the slots after
 * them see the set-up's state.
 */
#include "forms/formtabletest.h"
#include "forms/kundenterminalform.h"
#include "resources/registerresources.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QStackedWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// Checks the built customer window form against the tables of its pages (table_*.cpp here).
class tst_CustomerForm : public FormTableTest {
    Q_OBJECT

private slots:
    // Runs once before all other slots; each of them relies on the form it builds.
    void initTestCase();

    void membersAreTheNamedObjects();
    void tableViewHeaders();
    void windowHasTheFormSize();
    void messagePaneStartsWithOneEmptyParagraph();
    void fixedTabTitlesSurviveRetranslation();
    void namedWindowKeepsItsName();
    void tabOrderRunsFromCommandLineToMessagePane();
    void interfaceChoicesInPageOrder();
    void secondaryAddressButtonsAreAGroupOfTheirOwn();
    void profibusToolTipsAreRichText_data();
    void profibusToolTipsAreRichText();

private:
    // Filled once by buildForm and shared by every slot; its pointers must name objects of the
    // shown window.
    Ui_Zol_Kundenterminal_QTClass ui;
};

void tst_CustomerForm::initTestCase()
{
    buildForm(ui);
    // A failure here fails initTestCase, and QtTest then runs none of the other slots.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_CustomerForm::membersAreTheNamedObjects()
{
    QCOMPARE(ui.centralWidget, window->centralWidget());
    QCOMPARE(ui.menuBar, window->menuBar());
    QCOMPARE(ui.statusBar, window->statusBar());
    QCOMPARE(ui.tabWidget, widget("tabWidget"));
    QCOMPARE(ui.dbgEdit, widget("dbgEdit"));
    QCOMPARE(ui.contactWidget, widget("contactWidget"));
    // The contact page is an empty widget without a layout; the settings widget likewise has no
    // layout of its own.
    QVERIFY(ui.contactWidget->children().isEmpty());
    QVERIFY(!ui.contactWidget->layout());
    QVERIFY(!ui.settingsWidget->layout());
}

void tst_CustomerForm::tableViewHeaders()
{
    checkListViewHeaders(ui.listViewTransmit, ui.listViewReceive);
    // The set-up leaves both views without a model.
    for (QTableView *view : {ui.listViewTransmit, ui.listViewReceive})
        QVERIFY(!view->model());
    QVERIFY(!ui.listViewReceive->verticalHeader()->stretchLastSection());
}

void tst_CustomerForm::windowHasTheFormSize()
{
    // sizeBeforeLayout is the size the base recorded before any layout pass could change it, so
    // this checks the form's own 1152 by 768.
    QCOMPARE(sizeBeforeLayout, QSize(1152, 768));
}

void tst_CustomerForm::messagePaneStartsWithOneEmptyParagraph()
{
    QTextDocument *doc = ui.dbgEdit->document();
    QCOMPARE(doc->blockCount(), 1);
    // One block with no text, whose character format still carries the pane's font family and 7.8
    // point size.
    const QTextCharFormat format = doc->firstBlock().charFormat();
    QCOMPARE(format.fontFamily(), QString("MS Shell Dlg 2"));
    QCOMPARE(format.fontPointSize(), 7.8);
    QVERIFY(doc->firstBlock().text().isEmpty());
}

// "Connection" and "Settings" are set once by the set-up; the text operation leaves them.
void tst_CustomerForm::fixedTabTitlesSurviveRetranslation()
{
    // Every title and the send button are overwritten first. After retranslateUi, only the texts
    // it sets differ from "changed": tabs 1 and 8 and the button come back, while tabs 0 and 7 do
    // not.
    for (int i = 0; i < ui.tabWidget->count(); ++i)
        ui.tabWidget->setTabText(i, "changed");
    ui.sendButton->setText("changed");
    ui.retranslateUi(window);
    QCOMPARE(ui.tabWidget->tabText(0), QString("changed"));
    QCOMPARE(ui.tabWidget->tabText(7), QString("changed"));
    QCOMPARE(ui.tabWidget->tabText(1), QString("Control"));
    QCOMPARE(ui.tabWidget->tabText(8), QString("Contact"));
    QCOMPARE(ui.sendButton->text(), QString("Send"));
    // Tabs 0 and 7 are restored by hand because the later slots share this window.
    ui.tabWidget->setTabText(0, "Connection");
    ui.tabWidget->setTabText(7, "Settings");
}

// Built over a window that already has a name (the full window's), the form keeps that name.
void tst_CustomerForm::namedWindowKeepsItsName()
{
    QCOMPARE(nameAfterSetUp<Ui_Zol_Kundenterminal_QTClass>("Zol_Terminal_QTClass"),
             QString("Zol_Terminal_QTClass"));
}

// Tab leads from the command line (through its own line edit) to the send button and on to
// the message pane (whose viewport stands for it).
void tst_CustomerForm::tabOrderRunsFromCommandLineToMessagePane()
{
    QList<QWidget *> order;
    QWidget *w = ui.transmitComboBox;
    while (order.size() < 3) {
        QWidget *owner = w;
        // A widget inside a scroll area, such as the message pane's viewport, is climbed up to the
        // outermost scroll area, which then stands for it.
        while (qobject_cast<QAbstractScrollArea *>(owner->parentWidget()))
            owner = owner->parentWidget();
        const bool takesTab = owner->focusPolicy() & Qt::TabFocus;
        // A tab-taking widget is added unless it repeats the last entry or lies inside it, which
        // skips the combo box's own line edit. The walk goes: transmitComboBox, its line edit
        // (skipped), sendButton, then dbgEdit's viewport counted as dbgEdit.
        if (takesTab && (order.isEmpty() || (owner != order.last() && !order.last()->isAncestorOf(owner))))
            order << owner;
        // The focus chain is circular, so the walk ends only once three widgets have been
        // collected.
        w = w->nextInFocusChain();
    }
    QCOMPARE(order, (QList<QWidget *>{ui.transmitComboBox, ui.sendButton, ui.dbgEdit}));
}

// Top to bottom the interface buttons stand in the order of the link pages they stand for.
void tst_CustomerForm::interfaceChoicesInPageOrder()
{
    const QList<QRadioButton *> buttons{ui.rs232Button, ui.usbButton, ui.lanButton,
                                        ui.profibusButton, ui.ieee488Button};
    const QStringList pages{"rs232Page", "usbPage", "lanPage", "profibusPage", "ieeePage"};
    QCOMPARE(ui.connectStackedWidget->count(), pages.size());
    for (int i = 0; i < buttons.size(); ++i) {
        // Button i must stand in row i, column 0 of the interfaces grid, and page i of the stack
        // must carry the matching name, so button order and page order agree.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        ui.interfacesLayout->getItemPosition(ui.interfacesLayout->indexOf(buttons[i]), &row,
                                             &column, &rowSpan, &columnSpan);
        QCOMPARE(row, i);
        QCOMPARE(column, 0);
        QCOMPARE(ui.connectStackedWidget->widget(i)->objectName(), pages[i]);
    }
}

// Choosing an interface unchecks the one before; the secondary-address buttons do not
// take part.
void tst_CustomerForm::secondaryAddressButtonsAreAGroupOfTheirOwn()
{
    ui.usbButton->click();
    QVERIFY(!ui.rs232Button->isChecked());
    ui.noSAD_Button->click();
    // Clicking a secondary-address button leaves the chosen interface checked; the last click
    // below shows the reverse.
    QVERIFY(ui.usbButton->isChecked());
    ui.allSAD_Button->click();
    QVERIFY(!ui.noSAD_Button->isChecked());
    QVERIFY(ui.usbButton->isChecked());
    ui.rs232Button->click();
    QVERIFY(ui.allSAD_Button->isChecked());
    // Back to the set-up's state: no secondary-address button checked.
    ui.allSAD_Button->setAutoExclusive(false);
    // An auto-exclusive checked button cannot be unchecked directly, so exclusivity is lifted
    // around setChecked(false).
    ui.allSAD_Button->setChecked(false);
    ui.allSAD_Button->setAutoExclusive(true);
}

void tst_CustomerForm::profibusToolTipsAreRichText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // fromUtf8 keeps the non-ASCII letters of the expected text intact.
    QTest::newRow("slave address")
        << "PBSlaveAddrSpinBox"
        << QString::fromUtf8("Nach einer Änderung an der Konfiguration muss der Netzschalter des "
                             "Netzgerätes für mind. 5 Sekunden ausgeschaltet und erst dann wieder "
                             "eingeschaltet werden.");
    QTest::newRow("master baud rate")
        << "PBMasterBaudrateComboBox"
        << "default 1.5 MBaud\nMaster baud rate is the intern baud rate of USB to profibus "
           "converter, not of ZEMOK!";
}

void tst_CustomerForm::profibusToolTipsAreRichText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString tip = widget(name)->toolTip();
    // The tool tip must be flagged as rich text. Its HTML is then rendered to plain text and, once
    // trimmed, compared with the expected wording.
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument document;
    document.setHtml(tip);
    QCOMPARE(document.toPlainText().trimmed(), text);
}

// QTEST_MAIN supplies main with the application object the widgets need; the moc include supplies
// the Q_OBJECT code for the class declared in this .cpp.
QTEST_MAIN(tst_CustomerForm)
#include "tst_customerform.moc"
