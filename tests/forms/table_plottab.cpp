// The plot tab: three tool buttons over the document area of the plot windows.
#include "formtable.h"

#include <QSize>

using namespace FormTable;

static Page plotTabPage()
{
    Page page;
    page.name = "plotTab";
    // The objects are defined inline: the status frame holds the three buttons and the area frame
    // holds the QMdiArea.
    page.objects = {
        {"plotTab", "QWidget", "TabWidget"},
        {"plotStatusFrame", "QFrame", "plotTab"},
        {"plotAddPlotPushButton", "QPushButton", "plotStatusFrame"},
        {"plotTabPushButton", "QPushButton", "plotStatusFrame"},
        {"plotTilePushButton", "QPushButton", "plotStatusFrame"},
        {"plotAreaFrame", "QFrame", "plotTab"},
        {"plotMdiArea", "QMdiArea", "plotAreaFrame"},
    };
    page.texts = {{"plotAddPlotPushButton", "toolTip", "Add new plot window"}};
    // This is index 4 of TabWidget, with an icon; the hex tester's index 4 belongs to
    // calibrationTabWidget, a different tab widget.
    page.tabs = {{"TabWidget", "plotTab", 4, "Plot", ":/images/images/icon_messkarte.png"}};
    page.icons = {
        {"plotAddPlotPushButton", ":/images/images/icon_add.png"},
        {"plotTabPushButton", ":/images/images/tab_plot_windows.png"},
        {"plotTilePushButton", ":/images/images/tiled_plot_windows.png"},
    };
    // Equal minimum and maximum sizes fix the add button at 30 × 30; only the tile button sets an
    // icon size.
    page.states = {
        {"plotAddPlotPushButton", "minimumSize", QSize(30, 30)},
        {"plotAddPlotPushButton", "maximumSize", QSize(30, 30)},
        {"plotTilePushButton", "iconSize", QSize(16, 16)},
        {"plotStatusFrame", "frameShape", "StyledPanel"},
        {"plotAreaFrame", "frameShadow", "Plain"},
    };
    return page;
}

// File-local static registration with plotTabPage.
static const Registration registration(plotTabPage);
