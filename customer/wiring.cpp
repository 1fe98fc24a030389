// The customer window's wiring. The form makes no connection of its own; everything is
// connected here, after the set-up, by feature. Pages filled by other features add their
// rows in a function of their own, called from connectDeviceControls.
#include "customer/zol_kundenterminal_qt.h"

void Zol_Kundenterminal_QT::connectDeviceControls()
{
    initControlPage();
    connectControlPage();
    connectSettingsPage();
    connectConnectionPage();
    connectPages();
    connect(ui.sendButton, &QPushButton::clicked, this, &Zol_Kundenterminal_QT::sendButtonClicked);
    connect(ui.actionAbout, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionAbout);
    connect(ui.actionHelp, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionHelp);
    connect(ui.actionExit, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionExit);
    connect(ui.listViewTransmit, &QWidget::customContextMenuRequested, this,
            &Zol_Kundenterminal_QT::showContextMenuForWidgetTX);
    connect(ui.listViewReceive, &QWidget::customContextMenuRequested, this,
            &Zol_Kundenterminal_QT::showContextMenuForWidgetRX);
    // A double-clicked transmit row goes out again through this window's send path.
    connect(ui.listViewTransmit, &QAbstractItemView::doubleClicked, this,
            &Zol_Kundenterminal_QT::DoubleClickTransmitList);
}

void Zol_Kundenterminal_QT::connectSettingsPage()
{
    connect(ui.settings_resetConnectionSettingsButton, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::resetConnectionSettings);
    connect(ui.connect_terminatorComboBox, &QComboBox::currentTextChanged, this,
            &Zol_Kundenterminal_QT::saveTerminator);
    connect(ui.settingsDbgCheckBox, &QCheckBox::toggled, ui.dbgEditFrame, &QWidget::setHidden);
    connect(ui.settings_checksumModeCHKBox, &QCheckBox::toggled, this,
            &Zol_Kundenterminal_QT::toggleChecksumMode);
    connect(ui.advancedSettingscheckBox, &QCheckBox::toggled, this,
            &Zol_Kundenterminal_QT::toggleAdvancedSettings);
}

void Zol_Kundenterminal_QT::connectConnectionPage()
{
    for (QRadioButton *button : interfaceButtons())
        connect(button, &QRadioButton::clicked, this,
                qOverload<>(&Zol_Kundenterminal_QT::setConnectWidgetInterface));
    connect(ui.connectButton, &QPushButton::clicked, this, &Zol_Kundenterminal_QT::Connect);
    connect(ui.refreshButton, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::RefreshInterfaces);
    connect(ui.disconnectButton, &QPushButton::clicked, this, &Zol_Kundenterminal_QT::Disconnect);
}

// Made after "config.ini" is read, so only the user's page changes adapt the page height.
void Zol_Kundenterminal_QT::connectWindowFrame()
{
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &Zol_Kundenterminal_QT::ShowCalManTab);
}
