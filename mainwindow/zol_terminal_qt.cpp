#include "mainwindow/zol_terminal_qt.h"

#include "link/lineprotocol.h"
#include "mainwindow/viewlinelimits.h"
#include "mainwindow/zolversionstringvalidator.h"
#include "platform/windowmessage.h"
#include "resources/registerresources.h"
#include "widgets/dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>
#include <QStringListModel>

bool windowConstructed = false;

Zol_Terminal_QT::Zol_Terminal_QT(QWidget *parent) : Zol_Terminal_QT(parent, Form::Full) {}

// Without the full form the pointers of its struct stay null (value-initialised): a step that
// would reach one of its widgets fails at once instead of writing into freed memory.
Zol_Terminal_QT::Zol_Terminal_QT(QWidget *parent, Form form)
    : QMainWindow(parent),
      replyPatternAddressed(LineProtocol::replyPatternAddressed()),
      replyPattern(LineProtocol::replyPattern()),
      commandPattern(LineProtocol::commandPattern()),
      errorReplyPattern(LineProtocol::errorReplyPattern()),
      ui()
{
    const bool fullFormWanted = form == Form::Full;
    registerResources();
    // The window's name in both editions: a form names the window only while it has none.
    setObjectName(QStringLiteral("Zol_Terminal_QTClass"));
    if (fullFormWanted) {
        ui.setupUi(this);
        fullForm = ui.centralWidget;
    }
    connectionBarLoggedIn = false;
    versionValidator = new ZolVersionStringValidator(this);
    replyRegExpAddressed = std::make_unique<QRegExp>(replyPatternAddressed);
    commandRegExp = std::make_unique<QRegExp>(commandPattern);
    errorReplyRegExp = std::make_unique<QRegExp>(errorReplyPattern);
    createModels();
    if (fullFormWanted)
        setUpFullFormViews();
    initShortcuts();
    for (QTimer *timer : {&periodTimer, &textFileTimer, &stressTestTimer, &blockTimer})
        timer->setTimerType(Qt::PreciseTimer);
    rxTxLabelTimer.start(1000);
    connectSharedTimers();
    if (fullFormWanted)
        setUpFullFormPages();
    else
        createDeleteListItemsAction();
    rawReceiveLogActive = false;
    morvelFlashSteps = {0, 6, 1, 3, 4, 2, 8, 7, 5, 10};
    loadDeviceCustomNotesFile();
    Zol_Terminal_QT::initInternExternModifications();
    settingsTimer.start(600000);
    if (fullFormWanted)
        ui.dbgSplitter->setSizes({620, 100});
    warnWhenUsbDriverMissing();
    // The reconnect box belongs to the full form; an edition with its own form connects itself.
    if (fullFormWanted)
        scheduleAutoConnect();
    windowConstructed = true;
}

// The full form's views: models, lists, scroll bars, event filters, tool bar and the
// connection widgets.
void Zol_Terminal_QT::setUpFullFormViews()
{
    ui.dbgEdit->document()->setMaximumBlockCount(ViewLineLimits::OutputPane);
    setUpModels();
    coupleListScrollBars();
    installEventFilters();
    ui.mainToolBar->hide();
    InitConnectionTab();
}

// The full form's pages, status bar and wiring, its device tabs and the interface scans into
// its port boxes.
void Zol_Terminal_QT::setUpFullFormPages()
{
    setUpPages();
    setUpTerminalPage();
    // The File menu keeps only its exit action.
    for (QAction *action : {ui.actionNew, ui.action_Open, ui.actionSave, ui.actionPrint})
        ui.menu_File->removeAction(action);
    Zol_Terminal_QT::InitStatusBar();
    ConnectSignalsSlots();
    connectCalManPage();
    connectCalibrationEditing();
    connectCalibrationTransfers();
    setUpConfTab();
    trivo_initTab();
    morvel_initTab();
    setUpProfibusTester();
    setUpHexTester();
    plot_initTab();
    InitOtvTab();
    ruv_initTab();
    setUpInterfaceWidgets();
    InitTransmitFields();
}

// The full form's "Delete all items" is an action of the window, not of a page: the lists'
// context menu offers it in every edition, so one without the full form gets it too.
void Zol_Terminal_QT::createDeleteListItemsAction()
{
    auto *action = new QAction(
        QIcon(QStringLiteral(":/images/images/icon_delete.png")),
        QCoreApplication::translate("Zol_Terminal_QTClass", "Delete all items"), this);
    action->setObjectName(QStringLiteral("actionDeleteListItems"));
    action->setToolTip(action->text());
    connect(action, &QAction::triggered, this, &Zol_Terminal_QT::DeleteAllListItems);
    ui.actionDeleteListItems = action;
}

void Zol_Terminal_QT::appendToFullPane(const QString &html)
{
    if (fullForm)
        ui.dbgEdit->append(html);
}

// Connects shortly after construction when the reconnect box is ticked; through the
// meta-object, so the edition's own Connect runs.
void Zol_Terminal_QT::scheduleAutoConnect()
{
    if (ui.autoConnectCheckBox->isChecked())
        QTimer::singleShot(200, this, [this] { QMetaObject::invokeMethod(this, "Connect"); });
}

// The receive window has no parent, so it is not deleted with this window.
Zol_Terminal_QT::~Zol_Terminal_QT()
{
    delete receiveWindow.data();
}

// The item models behind the lists and the port and history combo boxes.
void Zol_Terminal_QT::createModels()
{
    rxModel = newListModel();
    txModel = newListModel();
    historyModel = new QStringListModel(this);
    localIpModel = new QStringListModel(this);
    usbPortModel = new QStringListModel(this);
    comPortModel = new QStringListModel(this);
    gpibModel = new QStringListModel(this);
    txRowCounter = 0;
    rxRowCounter = 0;
}

// The full form's boxes and lists show the models.
void Zol_Terminal_QT::setUpModels()
{
    for (QComboBox *box :
         {ui.transmitComboBox, ui.connectionTabLocalIPComboBox, ui.ConnectBarLocalIPComboBox,
          ui.connectionTabUsbPortComboBox, ui.connectionTabComPortComboBox,
          ui.ConnectBarComPortComboBox, ui.connectionTabGpibPadComboBox,
          ui.ConnectBarGpibPadComboBox}) {
        box->setDuplicatesEnabled(false);
        box->setInsertPolicy(QComboBox::InsertAtTop);
    }
    ui.listViewReceive->setModel(rxModel);
    ui.listViewTransmit->setModel(txModel);
    ui.transmitComboBox->setModel(historyModel);
    // An editable box completes inline from its list: ">S0 1" would go out as ">S0 1000".
    ui.transmitComboBox->setCompleter(nullptr);
    // Bar and tab offer the same ports: each pair shares one model.
    ui.connectionTabLocalIPComboBox->setModel(localIpModel);
    ui.ConnectBarLocalIPComboBox->setModel(localIpModel);
    ui.connectionTabUsbPortComboBox->setModel(usbPortModel);
    ui.ConnectBarUsbPortComboBox->setModel(usbPortModel);
    ui.connectionTabComPortComboBox->setModel(comPortModel);
    ui.ConnectBarComPortComboBox->setModel(comPortModel);
    ui.connectionTabGpibPadComboBox->setModel(gpibModel);
    ui.ConnectBarGpibPadComboBox->setModel(gpibModel);
    // Both options are read when a row or a log entry is written; an edition with its own
    // form has neither box.
    connect(ui.loadSendReceiveTimestampsSettingCheckBox, &QCheckBox::toggled, this,
            [this](bool hideTime) {
                txModel->setTimeColumnShown(!hideTime);
                rxModel->setTimeColumnShown(!hideTime);
            });
    connect(ui.logTimeStampCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { logTimeStamped = on; });
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui.listViewTransmit),
                                    static_cast<QAbstractItemView *>(ui.listViewReceive)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    }
}

// The transmit and receive lists scroll together; the three bars beside them mirror them.
void Zol_Terminal_QT::coupleListScrollBars()
{
    QScrollBar *t = ui.listViewTransmit->verticalScrollBar();
    QScrollBar *r = ui.listViewReceive->verticalScrollBar();
    connect(t, &QScrollBar::valueChanged, r, &QScrollBar::setValue);
    connect(r, &QScrollBar::valueChanged, t, &QScrollBar::setValue);
    connect(t, &QScrollBar::rangeChanged, this, &Zol_Terminal_QT::setTransmitReceiveScrollbarRange);
    connect(r, &QScrollBar::rangeChanged, this, &Zol_Terminal_QT::setTransmitReceiveScrollbarRange);
    connect(t, &QScrollBar::rangeChanged, ui.transmitScrollbar, &QScrollBar::setRange);
    connect(r, &QScrollBar::rangeChanged, ui.receiveScrollbar, &QScrollBar::setRange);
    connect(t, &QScrollBar::valueChanged, ui.transmitScrollbar, &QScrollBar::setValue);
    connect(r, &QScrollBar::valueChanged, ui.receiveScrollbar, &QScrollBar::setValue);
    connect(ui.transmitScrollbar, &QScrollBar::valueChanged, ui.transmitReceiveScrollbar,
            &QScrollBar::setValue);
    connect(ui.receiveScrollbar, &QScrollBar::valueChanged, ui.transmitReceiveScrollbar,
            &QScrollBar::setValue);
    connect(ui.transmitScrollbar, &QScrollBar::valueChanged, this,
            &Zol_Terminal_QT::setTransmitScrollbarValue);
    connect(ui.receiveScrollbar, &QScrollBar::valueChanged, this,
            &Zol_Terminal_QT::setReceiveScrollbarValue);
    connect(ui.transmitReceiveScrollbar, &QScrollBar::valueChanged, t, &QScrollBar::setValue);
    connect(ui.transmitReceiveScrollbar, &QScrollBar::valueChanged, r, &QScrollBar::setValue);
    for (QScrollBar *bar : {ui.transmitScrollbar, ui.receiveScrollbar, ui.transmitReceiveScrollbar})
        bar->setRange(0, 0);
}

// Initial pages of the tab widgets.
void Zol_Terminal_QT::setUpPages()
{
    ui.TabWidget->setMinimumHeight(220);
    ui.TabWidget->setCurrentIndex(0);
    ui.connectionTabStackedWidget->setCurrentIndex(2);
}

// Port lists filled afresh by the interface scans; connect possible, disconnect not; the
// checksum modes in the order of their numbers.
void Zol_Terminal_QT::setUpInterfaceWidgets()
{
    Zol_Terminal_QT::InitDialog();
    ui.checkSumComboBox->addItems({QStringLiteral("NONE"), QStringLiteral("2-BYTE"),
                                   QStringLiteral("XOR")});
}

int Zol_Terminal_QT::mainTabIndex(int tabWithoutBar) const
{
    return connectionBarActive ? tabWithoutBar - 1 : tabWithoutBar;
}

bool Zol_Terminal_QT::event(QEvent *event)
{
    if (event->type() == platform::WindowMessageEvent::eventType()) {
        const auto *message = static_cast<platform::WindowMessageEvent *>(event);
        if (!deferLinkMessage(message->message, message->wParam, message->lParam))
            handleWindowMessage(message->message, message->wParam, message->lParam);
        return true;
    }
    return QMainWindow::event(event);
}

// Closing the full window closes the custom command-button windows; it neither writes the
// settings nor disconnects.
void Zol_Terminal_QT::closeEvent(QCloseEvent *event)
{
    emit signalCloseCCBWCWidgetsOnClose();
    event->accept();
}

// Without the converter's driver library the USB scan lists nothing; say so once at start.
void Zol_Terminal_QT::warnWhenUsbDriverMissing()
{
    if (driver.isFtdiDriverInstalled())
        return;
    Dialogs::current().message(nullptr, QMessageBox::Warning, tr("USB driver"),
                tr("FTDI driver for USB-connection not found. You can download them here: ")
                    + QStringLiteral("https://ftdichip.com/drivers/d2xx-drivers/"),
                QMessageBox::Ok | QMessageBox::Ignore);
}
