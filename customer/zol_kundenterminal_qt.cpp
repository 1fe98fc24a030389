#include "customer/zol_kundenterminal_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardItemModel>
#include <QStringListModel>

Zol_Kundenterminal_QT::Zol_Kundenterminal_QT(QWidget *parent, const QString &programFolder)
    : Zol_Terminal_QT(parent),
      responseRegExp(replyPatternAddressed),
      programFolder(programFolder)
{
    // The full form gave the window a small font of its own; this form's widgets take the
    // program's font.
    setFont(QFont());
    // Replaces the full form's central widget, menu bar and status bar, and with them every
    // widget of the full form; from here on only this form's widgets exist.
    ui.setupUi(this);
    for (QComboBox *box : {ui.localIPComboBox, ui.UsbPortComboBox, ui.ComPortComboBox}) {
        box->setDuplicatesEnabled(false);
        box->setInsertPolicy(QComboBox::InsertAtTop);
    }
    ui.localIPComboBox->setModel(localIpModel);
    ui.UsbPortComboBox->setModel(usbPortModel);
    ui.ComPortComboBox->setModel(comPortModel);
    InitStatusBar();
    initGui();
    addCommandSets();
    connect(&settingsTimer, &QTimer::timeout, this, &Zol_Kundenterminal_QT::WriteSettings);
    ReadSettings();
    connectWindowFrame();
    SetWindowTitle(QString());

    ui.transmitComboBox->installEventFilter(this);
    ui.listViewReceive->setModel(rxModel);
    ui.transmitComboBox->setModel(historyModel);
    // The history stays in the list, but the typed command is never completed from it.
    ui.transmitComboBox->setCompleter(nullptr);
    ui.listViewTransmit->setModel(txModel);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui.listViewTransmit),
                                    static_cast<QAbstractItemView *>(ui.listViewReceive)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    }
    ui.tabWidget->setCurrentIndex(0);
    commandTimer.setInterval(100);
    toggleTabVisibility(false);
    ShowCalManTab();
}

Zol_Kundenterminal_QT::~Zol_Kundenterminal_QT() = default;

void Zol_Kundenterminal_QT::initGui()
{
    initPages();
    initConnectionPage();
    ui.gpibPadComboBox->setDuplicatesEnabled(false);
    ui.gpibPadComboBox->setInsertPolicy(QComboBox::InsertAtTop);
    ui.gpibPadComboBox->setModel(gpibModel);
    setConnectWidgetInterface();
    RefreshInterfaces();
    ui.dbgEdit->clear();
    makeDefaultLayout();
    setBaudRateItems();
    connectDeviceControls();
    ui.usbButton->setChecked(true);
    ui.connectStackedWidget->setCurrentIndex(1);
}

// The Bin and Update pages and the binary-mode switch stay out of the customer's reach.
void Zol_Kundenterminal_QT::makeDefaultLayout()
{
    binaryChunkTimer.stop();
    for (QWidget *w : {static_cast<QWidget *>(ui.listViewReceive),
                       static_cast<QWidget *>(ui.listViewTransmit),
                       static_cast<QWidget *>(ui.transmitComboBox),
                       static_cast<QWidget *>(ui.sendButton), ui.controlWidget, ui.timedWidget})
        w->setEnabled(true);
    ui.binWidget->setEnabled(false);
    ui.listViewTransmit->setMinimumWidth(60);
    ui.listViewReceive->setMinimumWidth(60);
    setFixedSize(1152, 768);
    for (int page : {6, 5}) {
        ui.tabWidget->setTabEnabled(page, false);
        ui.tabWidget->setTabVisible(page, false);
    }
    ui.settings_BinaryModeCheckBox->setEnabled(false);
    ui.settings_BinaryModeCheckBox->setVisible(false);
    ui.tabSplitter->setStretchFactor(0, 1);
    ui.tabSplitter->setStretchFactor(1, 10);
    ShowCalManTab();
}

void Zol_Kundenterminal_QT::initInternExternModifications()
{
    initGui();
    addCommandSets();
}

// Adding "Classic" to the empty box already applies it: LF and the status bar's label.
void Zol_Kundenterminal_QT::addCommandSets()
{
    ui.connect_terminatorComboBox->addItem(QStringLiteral("Classic"));
    ui.connect_terminatorComboBox->addItem(QStringLiteral("Ostravel"));
    ui.connect_terminatorComboBox->setCurrentIndex(0);
}

QString Zol_Kundenterminal_QT::programFile(const QString &name) const
{
    const QString folder
        = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    return QDir(folder).filePath(name);
}
