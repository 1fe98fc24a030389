// Set-up and wiring of the Timed, Log, Bin, Profibus, Update and Contact pages, and the list
// context menus.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/linelistmodel.h"

#include <QFileInfo>

namespace {

// The firmware image the program carries for the update page.
const char *const firmwareResource = ":/firmware/firmware/KVB10_Ostravel_V0_55.bin";

} // namespace

void Zol_Kundenterminal_QT::initPages()
{
    // Logging starts switched off with a zeroed clock, in the same format incrementLogTime writes.
    loggingActive = false;
    logElapsedTime = QTime(0, 0, 0);
    form.log_elapsed->setText(logElapsedTime.toString(QStringLiteral("hh:mm:ss")));
    // The update page carries no test loop: its test button goes.
    form.update_OtvTabLayout->removeWidget(form.update_OtvBootTestButton);
    // The button is taken out of its layout before it is deleted, and the cleared pointer leaves
    // nothing in the form pointing at it.
    delete form.update_OtvBootTestButton;
    form.update_OtvBootTestButton = nullptr;
    // The update page starts with the image built into the program's resources, and its label
    // shows only the file name.
    otvFirmwarePath = QLatin1String(firmwareResource);
    form.update_selectedFileTextLabel->setText(QFileInfo(otvFirmwarePath).fileName());
    // One validator, parented to the window, serves all six Profibus number fields, so they take
    // only number text.
    auto *numbers = new QDoubleValidator(this);
    for (QLineEdit *edit :
         {form.profibusSettingsTypeValue0Edit, form.profibusSettingsTypeValue1Edit,
          form.profibusSetS0Edit, form.profibusSetS1Edit, form.profibusRampRate0Edit,
          form.profibusRampRate1Edit})
        edit->setValidator(numbers);
    // The Contact page is set up last, after the other pages.
    initContactPage();
}

void Zol_Kundenterminal_QT::connectPages()
{
    using W = Zol_Kundenterminal_QT;
    connect(form.settings_BinaryModeCheckBox, &QCheckBox::toggled, this, &W::enableBinaryMode);
    connect(form.log_SearchButton, &QPushButton::clicked, this, &W::searchLogFilePath);
    connect(form.log_StopButton, &QPushButton::clicked, this, &W::stopLogging);
    // The clock, chunk, command and line timers are members, wired once here, and their handlers
    // run on each timeout.
    connect(&logClockTimer, &QTimer::timeout, this, &W::incrementLogTime);
    connect(form.log_OpenFileButton, &QPushButton::clicked, this, &W::openLogFile);
    connect(form.bin_SearchButton, &QPushButton::clicked, this, &W::searchBinFileToSend);
    connect(form.bin_StartButton, &QPushButton::clicked, this, &W::sendBinFile);
    connect(&binaryChunkTimer, &QTimer::timeout, this, &W::SendBinaryTimer);
    connect(&timedCommandTimer, &QTimer::timeout, this, &W::sendTimerCommand);
    connect(form.timed_startButton, &QPushButton::clicked, this, &W::startTimedSendCommand);
    connect(form.timed_stopButton, &QPushButton::clicked, this, &W::stopTimedSendCommand);
    connect(&textLineTimer, &QTimer::timeout, this, &W::sendTextLines);
    connect(form.timed_sendButton, &QPushButton::clicked, this, &W::sendTimerTextLines);
    connect(form.timed_pathButton, &QPushButton::clicked, this, &W::searchFileToSend);
    connect(form.profibusSendButton, &QPushButton::clicked, this, &W::TransmitMsgProfibus);
    // The confirm box enables the start button directly, with no slot of this window involved.
    connect(form.update_OtvBootConfirmCheckBox, &QCheckBox::toggled, form.update_OtvBootStartButton,
            &QWidget::setEnabled);
    connect(form.tabWidget, &QTabWidget::currentChanged, this, &W::openContactPage);
    connect(form.zolLogo, &QAbstractButton::clicked, this, &W::zolLogoHyperlink);
    // Each text of printOtvBootloaderMessage becomes one line in the message pane.
    connect(this, &W::printOtvBootloaderMessage, form.dbgEdit, &QTextEdit::append);
    // Emptying the lists gives the window new models; the customer lists must show them too,
    // with the customer rows' two cells (counter and text, no time).
    connect(Zol_Terminal_QT::ui.actionDeleteListItems, &QAction::triggered, this, [this] {
        txModel->setTimeColumnShown(false);
        rxModel->setTimeColumnShown(false);
        // Both models are assigned again because emptying the lists leaves the views showing the
        // old ones.
        form.listViewTransmit->setModel(txModel);
        form.listViewReceive->setModel(rxModel);
    });
}

void Zol_Kundenterminal_QT::showContextMenuForWidgetTX(const QPoint &position)
{
    // The position arrives in view coordinates, and mapToGlobal turns it into screen coordinates
    // for the shared menu.
    showListContextMenu(form.listViewTransmit->mapToGlobal(position));
}

void Zol_Kundenterminal_QT::showContextMenuForWidgetRX(const QPoint &position)
{
    // The same mapping as the transmit list, here from the receive view.
    showListContextMenu(form.listViewReceive->mapToGlobal(position));
}
