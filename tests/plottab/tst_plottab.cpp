// The plot tab of the main window: its plot windows in the document area, the two views,
// and a plot window that polls the simulated device and draws its answers.
#include "mainwindow/maintab.h"
#include "mainwindow/zol_terminal_qt.h"

#include "plot/zolplot.h"
#include "plot/zolplotwidget.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <qwt_plot_curve.h>

namespace {

// Exposes the main window's protected driver, tab index lookup and form to the tests; open
// connects the driver to the given port with the window as its message target, and titles and plot
// read the document area's sub-windows in list order.
class PlotWindow : public Zol_Terminal_QT
{
public:
    bool open(const QString &port)
    {
        SaveTerminator(0);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    QStringList titles() const
    {
        QStringList list;
        for (QMdiSubWindow *window : ui.plotMdiArea->subWindowList())
            list << window->windowTitle();
        return list;
    }
    ZolPlotWidget *plot(int index) const
    {
        return qobject_cast<ZolPlotWidget *>(ui.plotMdiArea->subWindowList().at(index)->widget());
    }
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::mainTabIndex;
    using Zol_Terminal_QT::ui;
};

// Indices of the command and interval columns in a plot window's channel table.
enum Column { Command = 2, Interval = 5 };

// The first channel of the window polls register every 50 ms from Start on.
void startPolling(ZolPlotWidget *plot, const QString &command)
{
    auto *table = plot->findChild<QTableWidget *>("channelSettingsTableWidget");
    table->item(0, Command)->setText(command);
    table->item(0, Interval)->setText("50");
    plot->findChild<QToolButton *>("startToolButton")->click();
}

} // namespace

class TestPlotTab : public QObject
{
    Q_OBJECT

private slots:
    void freshWindowShowsPlot1Tiled();
    void windowsAreNumberedByCount();
    void viewButtons();
    void plotWindowDrawsTheDevicesAnswers();
};

void TestPlotTab::freshWindowShowsPlot1Tiled()
{
    PlotWindow w;
    QCOMPARE(w.titles(), QStringList{"Plot 1"});
    QCOMPARE(w.ui.plotMdiArea->viewMode(), QMdiArea::SubWindowView);
}

void TestPlotTab::windowsAreNumberedByCount()
{
    PlotWindow w;
    w.ui.plotAddPlotPushButton->click();
    w.ui.plotAddPlotPushButton->click();
    QCOMPARE(w.titles(), QStringList({"Plot 1", "Plot 2", "Plot 3"}));
    // A title's number is the window count after the addition, not a running serial: with "Plot 2"
    // gone two windows remain, so the next one is titled "Plot 3" again.
    QPointer<QMdiSubWindow> second = w.ui.plotMdiArea->subWindowList().at(1);
    second->close();
    // close() deletes the sub-window later, so the guarded pointer is polled until it turns null
    // before the next addition counts the windows.
    QTRY_VERIFY(second.isNull());
    w.ui.plotAddPlotPushButton->click();
    QCOMPARE(w.titles(), QStringList({"Plot 1", "Plot 3", "Plot 3"}));
}

void TestPlotTab::viewButtons()
{
    PlotWindow w;
    w.ui.plotTabPushButton->click();
    QCOMPARE(w.ui.plotMdiArea->viewMode(), QMdiArea::TabbedView);
    w.ui.plotTilePushButton->click();
    QCOMPARE(w.ui.plotMdiArea->viewMode(), QMdiArea::SubWindowView);
}

void TestPlotTab::plotWindowDrawsTheDevicesAnswers()
{
    // The device answers M0 with "12.500" and sits behind a pseudo-terminal whose slave path the
    // main window opens as its serial port.
    SimulatedDevice device;
    device.setValue("M0", "12.500");
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    PlotWindow w;
    QVERIFY(w.open(pty.slavePath()));
    w.ui.plotAddPlotPushButton->click();
    startPolling(w.plot(0), ">M0?");
    startPolling(w.plot(1), ">M0?");
    // Both windows poll ">M0?"; at least one line must reach the device within five seconds before
    // the tab switch is tried.
    QVERIFY(!device.waitForReceivedLines(1, 5000).isEmpty());

    // While another tab is shown the answers reach no plot window.
    w.ui.TabWidget->setCurrentIndex(w.mainTabIndex(MainTab::Terminal));
    // Three hundred milliseconds with the Terminal tab current leave the first window's curve
    // empty.
    QTest::qWait(300);
    QCOMPARE(int(w.plot(0)->plot()->curve(0)->dataSize()), 0);

    w.ui.TabWidget->setCurrentIndex(w.mainTabIndex(MainTab::Plot));
    // Back on the Plot tab, each of the two windows gets its own points from the shared ">M0?"
    // answers, starting with 12.5.
    for (int i : {0, 1}) {
        QwtPlotCurve *curve = w.plot(i)->plot()->curve(0);
        QTRY_VERIFY(curve->dataSize() >= 2);
        QCOMPARE(curve->sample(0).y(), 12.5);
    }
    w.driver.Disconnect();
    pty.stop();
}

QTEST_MAIN(TestPlotTab)
#include "tst_plottab.moc"
