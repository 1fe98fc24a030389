/*
 * Builds the customer window on the shared terminal base: it sets up its single form, fixes how
 * received bytes are cut into lines, binds the port lists and the transmit, receive and history
 * views to their models, then runs the page set-up, command sets, settings and frame wiring in a
 * fixed order. initGui fills the pages, scans the ports, narrows the layout with makeDefaultLayout
 * and connects the controls. programFile places files beside the program unless a folder was
 * given.
 */
#include "customer/zol_kundenterminal_qt.h"

#include "mainwindow/viewlinelimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardItemModel>
#include <QStringListModel>

// With an empty folder, programFile falls back to the application's own directory.
Zol_Kundenterminal_QT::Zol_Kundenterminal_QT(QWidget *parent, const QString &folder)
    : Zol_Terminal_QT(parent, Form::EditionsOwn),
      responseRegExp(replyPatternAddressed),
      programFolder(folder)
{
    // The full form is never built: this form is the window's only one.
    form.setupUi(this);
    // The message pane drops its oldest lines once the limit is reached.
    form.dbgEdit->document()->setMaximumBlockCount(ViewLineLimits::OutputPane);
    // The command set fixes the terminator: no detection. The control page reads error
    // replies itself.
    receiveCutter.setTerminatorFixed(true);
    receiveCutter.setErrorReplyCheck(false);
    for (QComboBox *box : {form.localIPComboBox, form.UsbPortComboBox, form.ComPortComboBox}) {
        box->setDuplicatesEnabled(false);
        box->setInsertPolicy(QComboBox::InsertAtTop);
    }
    // The models are set before initGui, whose port scan appends to them; the combo boxes count
    // entries only through these models.
    form.localIPComboBox->setModel(localIpModel);
    form.UsbPortComboBox->setModel(usbPortModel);
    form.ComPortComboBox->setModel(comPortModel);
    // The status bar labels exist before addCommandSets, so the device label follows the
    // terminator box from its first item.
    InitStatusBar();
    initGui();
    addCommandSets();
    // Each timeout of settingsTimer writes the settings.
    connect(&settingsTimer, &QTimer::timeout, this, &Zol_Kundenterminal_QT::WriteSettings);
    ReadSettings();
    connectWindowFrame();
    SetWindowTitle(QString());

    // Lets eventFilter take Return and Enter before the box sees them.
    form.transmitComboBox->installEventFilter(this);
    form.listViewReceive->setModel(rxModel);
    form.transmitComboBox->setModel(historyModel);
    // The history stays in the list, but the typed command is never completed from it.
    form.transmitComboBox->setCompleter(nullptr);
    // Both lists get a custom context menu, served by the handlers connected in
    // connectDeviceControls.
    form.listViewTransmit->setModel(txModel);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(form.listViewTransmit),
                                    static_cast<QAbstractItemView *>(form.listViewReceive)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    }
    form.tabWidget->setCurrentIndex(0);
    commandTimer.setInterval(100);
    // Hides the Profibus page and shows the control and timed pages, then sizes the tab widget for
    // page 0.
    toggleTabVisibility(false);
    ShowCalManTab();
}

Zol_Kundenterminal_QT::~Zol_Kundenterminal_QT() = default;

void Zol_Kundenterminal_QT::initGui()
{
    initPages();
    initConnectionPage();
    form.gpibPadComboBox->setDuplicatesEnabled(false);
    form.gpibPadComboBox->setInsertPolicy(QComboBox::InsertAtTop);
    form.gpibPadComboBox->setModel(gpibModel);
    setConnectWidgetInterface();
    // The scan's port messages are cleared on the next line, so the pane starts empty.
    RefreshInterfaces();
    form.dbgEdit->clear();
    makeDefaultLayout();
    setBaudRateItems();
    connectDeviceControls();
    // setChecked emits no clicked signal, so the interface slot connected to clicked does not run
    // here.
    form.usbButton->setChecked(true);
    form.connectStackedWidget->setCurrentIndex(1);
}

// The Bin and Update pages and the binary-mode switch stay out of the customer's reach.
void Zol_Kundenterminal_QT::makeDefaultLayout()
{
    binaryChunkTimer.stop();
    for (QWidget *w :
         {static_cast<QWidget *>(form.listViewReceive),
          static_cast<QWidget *>(form.listViewTransmit),
          static_cast<QWidget *>(form.transmitComboBox), static_cast<QWidget *>(form.sendButton),
          form.controlWidget, form.timedWidget})
        w->setEnabled(true);
    form.binWidget->setEnabled(false);
    form.listViewTransmit->setMinimumWidth(60);
    form.listViewReceive->setMinimumWidth(60);
    setFixedSize(1152, 768);
    // Pages 6 and 5 are both disabled and hidden, so they can neither be shown nor reached.
    for (int page : {6, 5}) {
        form.tabWidget->setTabEnabled(page, false);
        form.tabWidget->setTabVisible(page, false);
    }
    form.settings_BinaryModeCheckBox->setEnabled(false);
    form.settings_BinaryModeCheckBox->setVisible(false);
    form.tabSplitter->setStretchFactor(0, 1);
    form.tabSplitter->setStretchFactor(1, 10);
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
    form.connect_terminatorComboBox->addItem(QStringLiteral("Classic"));
    form.connect_terminatorComboBox->addItem(QStringLiteral("Ostravel"));
    form.connect_terminatorComboBox->setCurrentIndex(0);
}

QString Zol_Kundenterminal_QT::programFile(const QString &name) const
{
    const QString folder
        = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    // Joins folder and name: folder "tools" and "qoterm_manual.pdf" give
    // "tools/qoterm_manual.pdf".
    return QDir(folder).filePath(name);
}
