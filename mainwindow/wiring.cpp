// The window's signal and slot wiring: every connection of the form's widgets, the actions
// and the window's own timers and signals, by signature, one function per feature.
#include "mainwindow/zol_terminal_qt.h"

#include <QtGlobal>

void Zol_Terminal_QT::ConnectSignalsSlots()
{
    connectConnectionBar();
    connectActions();
    connectLists();
    connectIndicators();
}

// A failed connection leaves a control dead without any sign; name it in the log.
bool Zol_Terminal_QT::connectChecked(const QObject *sender, const char *signal,
                                     const QObject *receiver, const char *method,
                                     Qt::ConnectionType type)
{
    if (QObject::connect(sender, signal, receiver, method, type))
        return true;
    qWarning("Zol_Terminal_QT: cannot connect %s %s to %s %s",
             sender ? qPrintable(sender->objectName()) : "(none)", signal + 1,
             receiver ? qPrintable(receiver->objectName()) : "(none)", method + 1);
    return false;
}

void Zol_Terminal_QT::connectConnectionBar()
{
    connectChecked(ui.sendButton, SIGNAL(clicked()), this, SLOT(sendButtonClicked()));
    connectChecked(ui.ConnectBarInterfacesComboBox, SIGNAL(currentTextChanged(QString)), this,
                   SLOT(setConnectWidgetInterface(QString)));
    connectChecked(ui.ConnectBarInterfacesServiceLoginButton, SIGNAL(clicked()), this,
                   SLOT(onSendServiceCommand()));
    connectChecked(ui.ConnectBarInterfacesCaliLoginButton, SIGNAL(clicked()), this,
                   SLOT(onSendCaliCommand()));
    connectChecked(ui.ConnectBarConnectButton, SIGNAL(clicked()), this, SLOT(Connect()));
    connectChecked(ui.ConnectBarRefreshButton, SIGNAL(clicked()), this,
                   SLOT(RefreshInterfaces()));
    connectChecked(ui.ConnectBarDisconnectButton, SIGNAL(clicked()), this, SLOT(Disconnect()));
}

void Zol_Terminal_QT::connectActions()
{
    const struct
    {
        QAction *action;
        const char *slot;
    } rows[] = {
        {ui.actionAbout, SLOT(OnActionAbout())},
        {ui.actionHelp, SLOT(OnActionHelp())},
        {ui.actionConnect, SLOT(OnActionConnect())},
        {ui.actionLogging, SLOT(OnActionLogging())},
        {ui.actionSettings, SLOT(OnActionSettings())},
        {ui.actionSendFile, SLOT(OnActionSendFile())},
        {ui.actionTimer, SLOT(OnActionTimer())},
        {ui.actionTerminalMenue, SLOT(OnActionTimer())},
        {ui.action_Exit, SLOT(OnActionExit())},
        {ui.actionConfButtons, SLOT(OnActionConfButtons())},
        {ui.actionCalman, SLOT(OnActionCalmanManuf())},
        {ui.actionCalmanFile, SLOT(OnActionCalmanFile())},
        {ui.actionCalmanCAL, SLOT(OnActionCalmanCAL())},
        {ui.actionCalmanMenue, SLOT(OnActionCalmanCAL())},
        {ui.actionProfibus, SLOT(OnActionProfibus())},
        {ui.actionHex, SLOT(OnActionHex())},
        {ui.actionCalmanMonitor, SLOT(OnActionCalmanMonitor())},
        {ui.actionPlot, SLOT(OnActionPlot())},
        {ui.actionOstravel, SLOT(OnActionOstravel())},
        {ui.actionTerminal, SLOT(OnActionTerminal())},
        {ui.actionMenuProgrammeinstelllungen, SLOT(OnActionSettings())},
        {ui.actionMenuLog, SLOT(OnActionLogging())},
        {ui.actionMenuTextSenden, SLOT(OnActionSendFile())},
        {ui.actionMenuPeriodSenden, SLOT(OnActionTimer())},
        {ui.actionMenuStressTest, SLOT(OnActionStressTest())},
        {ui.actionDeleteListItems, SLOT(DeleteAllListItems())},
    };
    for (const auto &row : rows)
        connectChecked(row.action, SIGNAL(triggered()), this, row.slot);
    // The splitters follow the main tab.
    connectChecked(ui.TabWidget, SIGNAL(currentChanged(int)), this, SLOT(ShowCalManTab()));
}

void Zol_Terminal_QT::connectLists()
{
    connectChecked(ui.listViewTransmit, SIGNAL(customContextMenuRequested(QPoint)), this,
                   SLOT(showContextMenuForWidgetTX(QPoint)));
    connectChecked(ui.listViewReceive, SIGNAL(customContextMenuRequested(QPoint)), this,
                   SLOT(showContextMenuForWidgetRX(QPoint)));
}

void Zol_Terminal_QT::connectIndicators()
{
    connectChecked(ui.actionReveiceData_Window, SIGNAL(triggered()), this,
                   SLOT(openReceiveWindow()));
    connectChecked(&rxTxLabelTimer, SIGNAL(timeout()), this, SLOT(disableStatusLabelRxTimer()));
}
