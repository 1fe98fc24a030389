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
    loggingActive = false;
    logElapsedTime = QTime(0, 0, 0);
    ui.log_elapsed->setText(logElapsedTime.toString(QStringLiteral("hh:mm:ss")));
    // The update page carries no test loop: its test button goes.
    ui.update_OtvTabLayout->removeWidget(ui.update_OtvBootTestButton);
    delete ui.update_OtvBootTestButton;
    ui.update_OtvBootTestButton = nullptr;
    otvFirmwarePath = QLatin1String(firmwareResource);
    const QString imageName = QFileInfo(otvFirmwarePath).fileName();
    ui.update_selectedFileTextLabel->setText(
        otvFirmwareAvailable() ? imageName : tr("%1 is not included in this program.").arg(imageName));
    auto *numbers = new QDoubleValidator(this);
    for (QLineEdit *edit : {ui.profibusSettingsTypeValue0Edit, ui.profibusSettingsTypeValue1Edit,
                            ui.profibusSetS0Edit, ui.profibusSetS1Edit, ui.profibusRampRate0Edit,
                            ui.profibusRampRate1Edit})
        edit->setValidator(numbers);
    initContactPage();
}

void Zol_Kundenterminal_QT::connectPages()
{
    using W = Zol_Kundenterminal_QT;
    connect(ui.settings_BinaryModeCheckBox, &QCheckBox::toggled, this, &W::enableBinaryMode);
    connect(ui.log_SearchButton, &QPushButton::clicked, this, &W::searchLogFilePath);
    connect(ui.log_StopButton, &QPushButton::clicked, this, &W::stopLogging);
    connect(&logClockTimer, &QTimer::timeout, this, &W::incrementLogTime);
    connect(ui.log_OpenFileButton, &QPushButton::clicked, this, &W::openLogFile);
    connect(ui.bin_SearchButton, &QPushButton::clicked, this, &W::searchBinFileToSend);
    connect(ui.bin_StartButton, &QPushButton::clicked, this, &W::sendBinFile);
    connect(&binaryChunkTimer, &QTimer::timeout, this, &W::SendBinaryTimer);
    connect(&timedCommandTimer, &QTimer::timeout, this, &W::sendTimerCommand);
    connect(ui.timed_startButton, &QPushButton::clicked, this, &W::startTimedSendCommand);
    connect(ui.timed_stopButton, &QPushButton::clicked, this, &W::stopTimedSendCommand);
    connect(&textLineTimer, &QTimer::timeout, this, &W::sendTextLines);
    connect(ui.timed_sendButton, &QPushButton::clicked, this, &W::sendTimerTextLines);
    connect(ui.timed_pathButton, &QPushButton::clicked, this, &W::searchFileToSend);
    connect(ui.profibusSendButton, &QPushButton::clicked, this, &W::TransmitMsgProfibus);
    connect(ui.update_OtvBootConfirmCheckBox, &QCheckBox::toggled, ui.update_OtvBootStartButton,
            &QWidget::setEnabled);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &W::openContactPage);
    connect(ui.zolLogo, &QAbstractButton::clicked, this, &W::zolLogoHyperlink);
    connect(this, &W::printOtvBootloaderMessage, ui.dbgEdit, &QTextEdit::append);
    connect(ui.update_OtvBootStartButton, &QPushButton::clicked, this,
            &W::otvBootStartButtonClicked);
    connect(bootTransfer, &YMODEM::progress, ui.update_OtvBootProgressBar,
            &QProgressBar::setValue);
    connect(bootTransfer, &YMODEM::message, ui.dbgEdit, &QTextEdit::append);
    // Emptying the lists gives the window new models; the customer lists must show them too,
    // with the customer rows' two cells (counter and text, no time).
    connect(Zol_Terminal_QT::ui.actionDeleteListItems, &QAction::triggered, this, [this] {
        txModel->setTimeColumnShown(false);
        rxModel->setTimeColumnShown(false);
        ui.listViewTransmit->setModel(txModel);
        ui.listViewReceive->setModel(rxModel);
    });
}

// The update needs the Ostravel command set; the shared start refuses while an update runs,
// without the image and without the bootloader's confirmation word.
void Zol_Kundenterminal_QT::otvBootStartButtonClicked()
{
    if (ui.connect_terminatorComboBox->currentText() != QLatin1String("Ostravel")) {
        emit printOtvBootloaderMessage(tr("<font color='red'>Error: Wrong ending symbol set! "
                                          "Please change appropriate setting to "
                                          "Ostravel.</font>"));
        return;
    }
    if (startOtvFirmwareUpdate())
        ui.update_OtvBootProgressBar->setValue(0);
}

void Zol_Kundenterminal_QT::showContextMenuForWidgetTX(const QPoint &position)
{
    showListContextMenu(ui.listViewTransmit->mapToGlobal(position));
}

void Zol_Kundenterminal_QT::showContextMenuForWidgetRX(const QPoint &position)
{
    showListContextMenu(ui.listViewReceive->mapToGlobal(position));
}
