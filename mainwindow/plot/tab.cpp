// The plot tab: plot windows in the tab's document area, shown as tabs or tiled; their
// commands go out through the send path and the answers routed to the tab reach them all.
#include "mainwindow/zol_terminal_qt.h"

#include "plot/zolplotwidget.h"
#include "widgets/wheelfocusfilter.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// Wires the tab's three buttons, then opens the first plot and tiles it, so the tab starts with
// one plot filling the area.
void Zol_Terminal_QT::plot_initTab()
{
    WheelFocusFilter::guardControlsIn(ui.plotTab);
    connect(ui.plotAddPlotPushButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::addPlotWindow);
    connect(ui.plotTabPushButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::onTabPushButtonClicked);
    connect(ui.plotTilePushButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::onTilePushButtonClicked);
    addPlotWindow();
    onTilePushButtonClicked();
}

void Zol_Terminal_QT::addPlotWindow()
{
    auto *plot = new ZolPlotWidget(*commandRegExp, nullptr);
    plot->setParent(ui.plotMdiArea);
    // The number is the count of open sub-windows plus one: with two open, the new one is Plot 3.
    // Closed windows leave the list, so after closing Plot 1 of three the next one is again Plot
    // 3.
    plot->setWindowTitle(tr("Plot %1").arg(ui.plotMdiArea->subWindowList().size() + 1));
    QMdiSubWindow *window = ui.plotMdiArea->addSubWindow(plot);
    // Closing a sub-window deletes it together with its plot, so later answers no longer reach
    // that plot.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    connect(plot, &ZolPlotWidget::sendCommand, this, &Zol_Terminal_QT::sendCommand,
            Qt::UniqueConnection);
}

void Zol_Terminal_QT::onTabPushButtonClicked()
{
    ui.plotMdiArea->setViewMode(QMdiArea::TabbedView);
}

void Zol_Terminal_QT::onTilePushButtonClicked()
{
    ui.plotMdiArea->setViewMode(QMdiArea::SubWindowView);
    ui.plotMdiArea->tileSubWindows();
}

void Zol_Terminal_QT::parsePlotTabReceivedData(int address, const QString &registerName,
                                               double value)
{
    // Without the full form, the answers routed to this tab are dropped here.
    if (!fullForm)
        return;
    // The plots are looked up again for each answer, and every plot under the frame gets every
    // answer, whichever register it names.
    const QList<ZolPlotWidget *> plots = ui.plotAreaFrame->findChildren<ZolPlotWidget *>();
    for (ZolPlotWidget *plot : plots)
        plot->parseKirnetResponse(registerName, address, value);
}
