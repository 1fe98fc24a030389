// The statistics panel: value, minimum, maximum and delta per channel column.
#include "plot/zolplotinfowidget.h"

#include "widgets/conflcdnumbermenidlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

// Each private slot runs as one Qt test, and a slot ending in _data supplies the rows for the slot
// of the same name without that suffix; every test builds its own panel on the stack, so nothing
// carries over between tests.
class TestZolPlotInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void newColumnReadsZero();
    void statistics_data();
    void statistics();
    void unknownColumnIgnored();
    void numberFormat();
    void numberFormatDialog_data();
    void numberFormatDialog();
    void removeColumnsStartsAgain();
};

namespace {
// Rows of the panel's grid holding the four figures.
enum Row { ValueRow = 2, MinRow, MaxRow, DeltaRow };
}

void TestZolPlotInfoWidget::newColumnReadsZero()
{
    // Before any value arrives a column shows "0.0000" in all four rows, with four decimals, while
    // values set later are shown with two, as numberFormat and the delta row check in statistics
    // expect.
    ZolPlotInfoWidget panel;
    panel.addColumn("Voltage", Qt::red);
    QCOMPARE(panel.columnCount(), 1);
    for (int row = ValueRow; row <= DeltaRow; ++row)
        QCOMPARE(panel.valueText(0, row), QString("0.0000"));
    // The title is found by scanning every child label for the column name in the given text
    // colour, so the check does not depend on where in the grid that label sits.
    const QList<QLabel *> labels = panel.findChildren<QLabel *>();
    const bool titled = std::any_of(labels.begin(), labels.end(), [](QLabel *l) {
        return l->text() == "Voltage" && l->palette().color(QPalette::WindowText) == Qt::red;
    });
    QVERIFY(titled);
}

using Values = QVector<double>;

void TestZolPlotInfoWidget::statistics_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("delta");

    // A single value is both minimum and maximum, so the delta is 3.5 - 3.5 = 0.
    QTest::newRow("one value") << Values{3.5} << 3.5 << 3.5 << 3.5 << 0.0;
    QTest::newRow("rising") << Values{1, 2, 5} << 5.0 << 1.0 << 5.0 << 4.0;
    // The delta is |maximum| - |minimum|, not maximum - minimum.
    QTest::newRow("negative values") << Values{-5, -3, -4} << -4.0 << -5.0 << -3.0 << -2.0;
    // Here the delta is |2| - |-6| = -4, whereas maximum minus minimum would give 8.
    QTest::newRow("across zero") << Values{-6, 2} << 2.0 << -6.0 << 2.0 << -4.0;
}

void TestZolPlotInfoWidget::statistics()
{
    QFETCH(Values, values);
    ZolPlotInfoWidget panel;
    panel.addColumn("a", Qt::black);
    for (double v : values)
        panel.setValue(0, v);
    const ZolPlotInfoWidget::Statistics s = panel.statistics(0);
    QTEST(s.value, "value");
    QTEST(s.minimum, "minimum");
    QTEST(s.maximum, "maximum");
    QTEST(s.delta, "delta");
    QFETCH(double, delta);
    // The delta row text uses two decimals, so a delta of -4 must read "-4.00".
    QCOMPARE(panel.valueText(0, DeltaRow), QString::number(delta, 'f', 2));
}

void TestZolPlotInfoWidget::unknownColumnIgnored()
{
    ZolPlotInfoWidget panel;
    panel.addColumn("a", Qt::black);
    // Index 1 is one past the only column and -1 is below it; both calls are expected to leave
    // column 0 at zero.
    panel.setValue(1, 7);
    panel.setValue(-1, 7);
    QCOMPARE(panel.statistics(0).value, 0.0);
    QCOMPARE(panel.valueText(0, ValueRow), QString("0.0000"));
}

void TestZolPlotInfoWidget::numberFormat()
{
    ZolPlotInfoWidget panel;
    panel.addColumn("a", Qt::black);
    panel.addColumn("b", Qt::black);
    panel.setValue(0, 1234.5678);
    panel.setValue(1, -2);
    QCOMPARE(panel.valueText(0, ValueRow), QString("1234.57"));
    // A false first argument selects exponent form, here with three decimals: 1234.5678 becomes
    // "1.235E+03". True, further down, returns to fixed form.
    panel.applyNumberFormat(false, 3);
    QCOMPARE(panel.valueText(0, ValueRow), QString("1.235E+03"));
    // Column b's only value, -2, is also its minimum, so the format reaches every column and row,
    // not only the value row of column 0.
    QCOMPARE(panel.valueText(1, MinRow), QString("-2.000E+00"));
    panel.applyNumberFormat(true, 1);
    QCOMPARE(panel.valueText(0, MaxRow), QString("1234.6"));
}

void TestZolPlotInfoWidget::numberFormatDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("text");
    // With the exponent box checked and four decimals, OK turns 1234.5678 into "1.2346E+03";
    // Cancel leaves the default "1234.57".
    QTest::newRow("OK applies the format") << true << "1.2346E+03";
    QTest::newRow("Cancel keeps the format") << false << "1234.57";
}

void TestZolPlotInfoWidget::numberFormatDialog()
{
    QFETCH(bool, accept);
    ZolPlotInfoWidget panel;
    panel.addColumn("a", Qt::black);
    panel.setValue(0, 1234.5678);
    QCOMPARE(panel.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(panel.actions().size(), 1);
    QAction *action = panel.actions().first();
    QCOMPARE(action->text(), QString("Number Format"));
    // trigger returns with the dialog still open as a child of the panel, so the test can find it
    // and set its controls before closing it either way.
    action->trigger();
    auto *dialog = panel.findChild<ConfLCDNumberMeniDlg *>();
    QVERIFY(dialog);
    QVERIFY(!dialog->findChild<QCheckBox *>("monFloatExpCheckBox")->isChecked());
    QCOMPARE(dialog->findChild<QSpinBox *>("posAfterDecPointSpinBox")->value(), 2);
    dialog->findChild<QCheckBox *>("monFloatExpCheckBox")->setChecked(true);
    dialog->findChild<QSpinBox *>("posAfterDecPointSpinBox")->setValue(4);
    if (accept)
        dialog->accept();
    else
        dialog->reject();
    QTEST(panel.valueText(0, ValueRow), "text");
}

void TestZolPlotInfoWidget::removeColumnsStartsAgain()
{
    ZolPlotInfoWidget panel;
    panel.addColumn("a", Qt::black);
    panel.addColumn("b", Qt::black);
    panel.setValue(0, 9);
    // After removal, column 0 no longer exists and reads as an empty string; a new column then
    // starts again at zero instead of taking over the 9 set before.
    panel.removeColumns();
    QCOMPARE(panel.columnCount(), 0);
    QCOMPARE(panel.valueText(0, ValueRow), QString());
    panel.addColumn("c", Qt::blue);
    QCOMPARE(panel.columnCount(), 1);
    QCOMPARE(panel.valueText(0, ValueRow), QString("0.0000"));
    QCOMPARE(panel.statistics(0).value, 0.0);
}

QTEST_MAIN(TestZolPlotInfoWidget)
#include "tst_zolplotinfowidget.moc"
