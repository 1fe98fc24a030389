// The forms place the configurable widgets as promoted widgets: uic creates them with
// their parent and sets texts through the stock setters.
#include "ui_qkpromotedwidgets.h"

#include "widgets/qktabbar.h"

#include <QtTest>

class TestPromotedWidgets : public QObject
{
    Q_OBJECT

private slots:
    void formBuildsOurClasses()
    {
        QWidget form;
        Ui::PromotedWidgets ui;
        ui.setupUi(&form);

        QCOMPARE(ui.K1Button->parentWidget(), &form);
        QCOMPARE(ui.K1Button->text(), QString("Start"));
        QVERIFY(ui.K1Button->command.isEmpty());
        QCOMPARE(ui.Custom1Button->toolTip(), QString("tip"));
        QVERIFY(!ui.ConfLED1CheckBox->isEnabled());
        QCOMPARE(ui.ConfLED1CheckBox->colorChecked, 1);
        QCOMPARE(ui.OtvLcdNumber->digitCount(), 8);
        QCOMPARE(ui.OtvLcdNumber->decimals, 0);
        QVERIFY(qobject_cast<QKTabBar *>(ui.ConfTabWidgetLeft->tabBar()));
        QCOMPARE(ui.ConfTabWidgetLeft->tabText(1), QString("Page 2"));
        QCOMPARE(ui.ruvCommandRow->getGridColumnCount(), 5);
    }
};

QTEST_MAIN(TestPromotedWidgets)
#include "tst_qkpromotedwidgets.moc"
