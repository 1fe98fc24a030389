#include "formtabletest.h"
#include "forms/zolterminalform.h"
#include "resources/registerresources.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QSet>
#include <QTableView>
#include <QtTest>

// Checks the built main window form against the tables of every page (formtable.h).
class tst_MainForm : public FormTableTest {
    Q_OBJECT

private slots:
    void initTestCase();

    void membersAreTheNamedObjects();
    void tableViewHeaders();
    void namedWindowKeepsItsName();
    void windowHasTheFormSize();
    void retranslateRestoresTheTexts();
    void interfaceItemsShowTheConnectIcon();
    void windowRendersTheFrame();

private:
    Ui_Zol_Terminal_QTClass ui;
};

void tst_MainForm::initTestCase()
{
    buildForm(ui);
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// The struct's members are the objects the form names, so code can reach them either way.
void tst_MainForm::membersAreTheNamedObjects()
{
    QCOMPARE(ui.centralWidget, window->centralWidget());
    QCOMPARE(ui.menuBar, window->menuBar());
    QCOMPARE(ui.statusBar, window->statusBar());
    QCOMPARE(ui.sendButton, widget("sendButton"));
    QCOMPARE(ui.TabWidget, widget("TabWidget"));
    QCOMPARE(ui.actionHex, window->findChild<QAction *>("actionHex"));
    QCOMPARE(window->toolBarArea(ui.mainToolBar), Qt::TopToolBarArea);
}

void tst_MainForm::tableViewHeaders()
{
    checkListViewHeaders(ui.listViewTransmit, ui.listViewReceive);
}

void tst_MainForm::namedWindowKeepsItsName()
{
    QCOMPARE(nameAfterSetUp<Ui_Zol_Terminal_QTClass>("customerWindow"), QString("customerWindow"));
}

// Before the layouts first run (and perhaps grow it), the window has the size the form gives.
void tst_MainForm::windowHasTheFormSize()
{
    QCOMPARE(sizeBeforeLayout, QSize(1788, 1319));
}

// The text set-up may run again at any time: it rewrites the texts and adds no items.
void tst_MainForm::retranslateRestoresTheTexts()
{
    window->setWindowTitle("changed");
    ui.sendButton->setText("changed");
    ui.ConnectBarComParityComboBox->setItemText(1, "changed");
    ui.retranslateUi(window);
    QCOMPARE(window->windowTitle(), QString("Zol Terminal QT GUI"));
    QCOMPARE(ui.sendButton->text(), QString("&Send"));
    QCOMPARE(ui.ConnectBarComParityComboBox->itemText(1), QString("ODD"));
    QCOMPARE(ui.ConnectBarComParityComboBox->count(), 5);
}

// Each interface item carries the connect icon, for the active mode and the on state only.
void tst_MainForm::interfaceItemsShowTheConnectIcon()
{
    const QImage expected = QImage(":/images/images/icon_connect16.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    QComboBox *combo = ui.ConnectBarInterfacesComboBox;
    QCOMPARE(combo->count(), 5);
    for (int i = 0; i < combo->count(); ++i) {
        const QIcon icon = combo->itemIcon(i);
        QCOMPARE(icon.pixmap(QSize(16, 16), QIcon::Active, QIcon::On).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected);
        QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
    }
}

// A blank or half-drawn window has few colours; the frame shows icons, text and panels.
void tst_MainForm::windowRendersTheFrame()
{
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size()) + " colours"));

    // The tool bar shows its icons and the connection bar its white panel.
    const QImage bar = ui.mainToolBar->grab().toImage();
    QSet<QRgb> barColours;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            barColours.insert(bar.pixel(x, y));
    QVERIFY2(barColours.size() > 20, qPrintable(QString::number(barColours.size()) + " tool-bar colours"));
    const QImage connectBar = ui.ConnectBarFrame->grab().toImage();
    QCOMPARE(QColor(connectBar.pixel(3, connectBar.height() / 2)), QColor(Qt::white));
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
