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
    connect(form.sendButton, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::sendButtonClicked);
    connect(form.actionAbout, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionAbout);
    connect(form.actionHelp, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionHelp);
    connect(form.actionExit, &QAction::triggered, this, &Zol_Kundenterminal_QT::OnActionExit);
    connect(form.listViewTransmit, &QWidget::customContextMenuRequested, this,
            &Zol_Kundenterminal_QT::showContextMenuForWidgetTX);
    connect(form.listViewReceive, &QWidget::customContextMenuRequested, this,
            &Zol_Kundenterminal_QT::showContextMenuForWidgetRX);
    // A double-clicked transmit row goes out again through this window's send path.
    connect(form.listViewTransmit, &QAbstractItemView::doubleClicked, this,
            &Zol_Kundenterminal_QT::DoubleClickTransmitList);
}

void Zol_Kundenterminal_QT::connectSettingsPage()
{
    connect(form.settings_resetConnectionSettingsButton, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::resetConnectionSettings);
    connect(form.connect_terminatorComboBox, &QComboBox::currentTextChanged, this,
            &Zol_Kundenterminal_QT::saveTerminator);
    connect(form.settingsDbgCheckBox, &QCheckBox::toggled, form.dbgEditFrame, &QWidget::setHidden);
    connect(form.settings_checksumModeCHKBox, &QCheckBox::toggled, this,
            &Zol_Kundenterminal_QT::toggleChecksumMode);
    connect(form.advancedSettingscheckBox, &QCheckBox::toggled, this,
            &Zol_Kundenterminal_QT::toggleAdvancedSettings);
}

void Zol_Kundenterminal_QT::connectConnectionPage()
{
    for (QRadioButton *button : interfaceButtons())
        connect(button, &QRadioButton::clicked, this,
                qOverload<>(&Zol_Kundenterminal_QT::setConnectWidgetInterface));
    connect(form.connectButton, &QPushButton::clicked, this, &Zol_Kundenterminal_QT::Connect);
    connect(form.refreshButton, &QPushButton::clicked, this,
            &Zol_Kundenterminal_QT::RefreshInterfaces);
    connect(form.disconnectButton, &QPushButton::clicked, this, &Zol_Kundenterminal_QT::Disconnect);
}

// Made after "config.ini" is read, so only the user's page changes adapt the page height.
void Zol_Kundenterminal_QT::connectWindowFrame()
{
    connect(form.tabWidget, &QTabWidget::currentChanged, this,
            &Zol_Kundenterminal_QT::ShowCalManTab);
}
