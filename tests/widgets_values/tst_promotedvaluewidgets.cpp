// The widgets stand in designer forms as promoted widgets: the generated code includes their
// headers, constructs them with a parent and sets their designer properties.
#include "ui_promotedvaluewidgets.h"

#include <QtTest>

class TestPromotedValueWidgets : public QObject
{
    Q_OBJECT
private slots:
    void formBuildsThem()
    {
        QWidget host;
        Ui::PromotedValueWidgets ui;
        ui.setupUi(&host);
        QCOMPARE(ui.s1_ISlider->parentWidget(), &host);
        QCOMPARE(ui.s1_ISlider->upperBound(), 1250.0);
        QCOMPARE(ui.s1_ISlider->pageSteps(), 10u);
        QCOMPARE(ui.s1_ISlider->handleSize(), QSize(28, 16));
        QVERIFY(!ui.s1_ISlider->isTracking());
        // The form's name replaces the one the widget's own form gave it.
        QCOMPARE(ui.ruvColSetVSetValueControl->objectName(), QString("ruvColSetVSetValueControl"));
        QCOMPARE(ui.ruvCalibrateRegister->objectName(), QString("ruvCalibrateRegister"));
        QVERIFY(ui.ruvCalibrateRegister->findChild<QWidget *>("setCalRegEdit"));
    }
};

QTEST_MAIN(TestPromotedValueWidgets)
#include "tst_promotedvaluewidgets.moc"
