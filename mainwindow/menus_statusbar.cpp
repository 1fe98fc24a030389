// Menu and tool-bar actions, the status bar, the window title, the about box and help.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/maintab.h"
#include "mainwindow/sourcerevision.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace {

const char *const txIdleText = "<font color='black'>TX";
const char *const rxIdleText = "<font color='black'>RX";

} // namespace

void Zol_Terminal_QT::InitStatusBar()
{
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    connectionStatusLabel = label(tr("  <font color='Red'> disconnected</font>  "));
    statusLabel2 = label(tr("                             "));
    statusSpacerLabel = label(tr("                             "));
    dataRateLabel = label(QString());
    dataRateLabel->hide();
    timerIconLabel = label(QStringLiteral("<img src=':/images/images/icon_timer_off16.png'>"));
    logIconLabel = label(QStringLiteral("<img src=':/images/images/icon_log_off16.png'>"));
    connectionIconLabel
        = label(QStringLiteral("<img src=':/images/images/icon_disconnect16.png'>"));
    txLabel = label(QLatin1String(txIdleText));
    rxLabel = label(QLatin1String(rxIdleText));
    deviceLabel = label(ui.deviceComboBox->currentText());
    deviceLabel->setFixedWidth(100);
    deviceLabel->setAlignment(Qt::AlignCenter);
    connect(ui.deviceComboBox, &QComboBox::currentTextChanged, deviceLabel.data(),
            &QLabel::setText, Qt::UniqueConnection);

    QStatusBar *bar = ui.statusBar;
    bar->addPermanentWidget(connectionStatusLabel);
    bar->addWidget(statusLabel2);
    bar->addWidget(statusSpacerLabel);
    for (QLabel *permanent : {dataRateLabel.data(), timerIconLabel.data(), logIconLabel.data(),
                              connectionIconLabel.data(), txLabel.data(), rxLabel.data(),
                              deviceLabel.data()})
        bar->addPermanentWidget(permanent);
}

void Zol_Terminal_QT::ClearStatusLabel2()
{
    if (statusLabel2)
        statusLabel2->setText(QStringLiteral("         "));
}

// Each indicator stays green for at most about a second after the last transfer.
void Zol_Terminal_QT::disableStatusLabelRxTimer()
{
    if (txLabel)
        txLabel->setText(QLatin1String(txIdleText));
    if (rxLabel)
        rxLabel->setText(QLatin1String(rxIdleText));
}

void Zol_Terminal_QT::SetWindowTitle(const QString &suffix)
{
    setWindowTitle(QStringLiteral("Zol Terminal v%1").arg(CZolTerminalDriver::ProgramVersion())
                   + suffix);
}

void Zol_Terminal_QT::OnActionAbout()
{
    const QString text
        = tr("<b> Zol Terminal</b>"
             "<p>Copyright (C) Brimwell. All rights reserved.</p>"
             "<p>https://www.brimwell.example</p>"
             "<p>The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE "
             "WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.</p>"
             "<p>Version: %1 %2<br>%3<br>Built with Qt %4, running on Qt %5</p>")
              .arg(CZolTerminalDriver::ProgramVersion(),
                   QStringLiteral("rev. ") + QLatin1String(ZOL_SOURCE_REVISION),
                   tr("Release version"), QLatin1String(QT_VERSION_STR), QLatin1String(qVersion()));
    Dialogs::current().message(this, QMessageBox::NoIcon, tr("Info Zol Terminal"), text);
}

// The full edition has no help file of its own, so its folder opens in the file manager.
void Zol_Terminal_QT::OnActionHelp()
{
    const QString helpFile;
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + helpFile));
}

// A page inside one of the main tabs: the main tab first, then its sub-page.
void Zol_Terminal_QT::showSubPage(int tab, QTabWidget *pages, int page)
{
    ui.TabWidget->setCurrentIndex(mainTabIndex(tab));
    pages->setCurrentIndex(page);
}

void Zol_Terminal_QT::OnActionTerminal()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 0);
}

void Zol_Terminal_QT::OnActionTimer()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 0);
}

void Zol_Terminal_QT::OnActionSendFile()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 1);
}

void Zol_Terminal_QT::OnActionLogging()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 2);
}

void Zol_Terminal_QT::OnActionStressTest()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 3);
}

void Zol_Terminal_QT::OnActionConfButtons()
{
    showSubPage(MainTab::Terminal, ui.terminalTabWidget, 4);
}

void Zol_Terminal_QT::OnActionCalmanManuf()
{
    showSubPage(MainTab::Calibration, ui.calibrationTabWidget, 0);
}

void Zol_Terminal_QT::OnActionCalmanFile()
{
    showSubPage(MainTab::Calibration, ui.calibrationTabWidget, 1);
}

void Zol_Terminal_QT::OnActionCalmanCAL()
{
    showSubPage(MainTab::Calibration, ui.calibrationTabWidget, 2);
}

void Zol_Terminal_QT::OnActionProfibus()
{
    ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::ProfibusTester));
}

void Zol_Terminal_QT::OnActionPlot()
{
    ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::Plot));
}

void Zol_Terminal_QT::OnActionOstravel()
{
    ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::Ostravel));
}

void Zol_Terminal_QT::OnActionSettings()
{
    ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::Settings));
}

void Zol_Terminal_QT::OnActionHex()
{
    if (hexDialog.isVisible())
        hexDialog.raise();
    else
        hexDialog.show();
}

// The monitor keeps its interval when it already runs; its queries restart at the first row.
void Zol_Terminal_QT::OnActionCalmanMonitor()
{
    calManMonitorDlg.setRequestTimer(&monitorTimer);
    if (calManMonitorDlg.isVisible())
        calManMonitorDlg.raise();
    else
        calManMonitorDlg.show();
    calManMonRequestIndex = 0;
    if (!monitorTimer.isActive())
        monitorTimer.start(500);
}

void Zol_Terminal_QT::OnActionConnect() {}

void Zol_Terminal_QT::OnActionExit()
{
    close();
}

void Zol_Terminal_QT::PBWriteLogFile(bool on)
{
    driver.SetWriteLogFile(on);
}

// Only the communication box of the calibration sub-page on screen stays ticked; the box is
// unticked first, so its page sees a toggle off and on and restarts from scratch.
void Zol_Terminal_QT::StartCalManCommunication()
{
    if (!fullForm)
        return;
    ui.activCalmanCheckBox->setChecked(false);
    ui.ConfStartComCheckBox->setChecked(false);
    ui.htH1RequestEnabCheckBox->setChecked(false);
    // A calibration transfer runs alone: no page switch starts a poller meanwhile.
    if (calibrationTransferRunning())
        return;
    if (ui.calibrationTabWidget->currentWidget() == ui.calmanTab)
        ui.activCalmanCheckBox->setChecked(true);
    if (ui.calibrationTabWidget->currentWidget() == ui.confCaliTab)
        ui.ConfStartComCheckBox->setChecked(true);
    if (ui.calibrationTabWidget->currentWidget() == ui.zemokHexTab)
        ui.htH1RequestEnabCheckBox->setChecked(true);
}

void Zol_Terminal_QT::checkForChangeToCalmanTab(int index)
{
    if (index == mainTabIndex(MainTab::Calibration))
        StartCalManCommunication();
    else
        ui.activCalmanCheckBox->setChecked(false);
}

// The script tester's file list is read afresh whenever its page is shown.
void Zol_Terminal_QT::changedTabWidgetTab()
{
    if (ui.terminalTabWidget->currentWidget() == ui.py_cmd_tester)
        py_cmd_test_load_test_file_list();
}

// Gives each main tab its share of the height: device pages hide the lists, the terminal
// and settings pages show them.
void Zol_Terminal_QT::ShowCalManTab()
{
    ui.activCalmanCheckBox->setChecked(false);
    ui.ConfStartComCheckBox->setChecked(false);
    ui.htH1RequestEnabCheckBox->setChecked(false);
    QList<int> tabSizes = ui.tabSplitter->sizes();
    QList<int> dbgSizes = ui.dbgSplitter->sizes();
    const int tab = ui.TabWidget->currentIndex() + (connectionBarActive ? 1 : 0);
    const int dbgFirst = dbgSizes.value(0);
    switch (tab) {
    case MainTab::Calibration:
        tabSizes = QList<int>{220, 0} + tabSizes;
        dbgSizes = QList<int>{dbgFirst, 0} + dbgSizes;
        break;
    case MainTab::ProfibusTester:
    case MainTab::Ostravel:
        tabSizes = QList<int>{220, 0} + tabSizes;
        dbgSizes = QList<int>{dbgFirst, 100} + dbgSizes;
        break;
    case MainTab::Plot:
    case MainTab::Morvel:
        tabSizes = QList<int>{220, 0} + tabSizes;
        break;
    case MainTab::Ruv:
        tabSizes = QList<int>{220, 50} + tabSizes;
        break;
    default:
        tabSizes = QList<int>{880, 400} + tabSizes;
        break;
    }
    ui.tabSplitter->setSizes(tabSizes);
    ui.dbgSplitter->setSizes(dbgSizes);
    if (tab == MainTab::Calibration)
        StartCalManCommunication();
}
