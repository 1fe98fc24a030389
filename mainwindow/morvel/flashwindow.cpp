// Morvel tab: the flash window, the firmware file, the address choice and the firmware texts
// of the four controllers.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelflashanswer.h"
#include "mainwindow/morvel/morvelflashtool.h"
#include "widgets/dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

// Creates the window once as a separate top-level window owned by the main window, wires its
// controls and resets the flash state.
void Zol_Terminal_QT::morvelSetUpFlashWindow()
{
    flashWindow = new MorvelFlashtool(this);
    flashWindow->setWindowFlag(Qt::Window);
    morvelConnectFlashWindow();
    frmw_initFirmwareFlashTab();
}

void Zol_Terminal_QT::morvelConnectFlashWindow()
{
    MorvelFlashtool *w = flashWindow;
    connectChecked(w->fileButton, SIGNAL(clicked()), this, SLOT(frmw_selectFileButtonClicked()));
    connectChecked(w->targetAddressButton, SIGNAL(toggled(bool)), this,
                   SLOT(frmw_flashTargetAddress(bool)));
    connectChecked(w->allAddressesButton, SIGNAL(toggled(bool)), this,
                   SLOT(frmw_flashAllAddresses(bool)));
    connectChecked(w->addressBox, SIGNAL(valueChanged(int)), this, SLOT(frmw_setFlashAddress(int)));
    connectChecked(w->restartButton, SIGNAL(clicked()), this,
                   SLOT(frmw_restartToBootloaderButtonClicked()));
    connectChecked(w->startButton, SIGNAL(clicked()), this,
                   SLOT(frmw_startFlashingDeviceButtonClicked()));
    connectChecked(w->versionButton, SIGNAL(clicked()), this,
                   SLOT(frmw_queryFWVersionButtonClicked()));
    connectChecked(w->clearButton, SIGNAL(clicked()), this,
                   SLOT(frmw_clearAndResetButtonClicked()));
    // The window's close control ends in frmw_flashWindowClosed instead of closing the window.
    connectChecked(w, SIGNAL(onClose()), this, SLOT(frmw_flashWindowClosed()));
}

void Zol_Terminal_QT::frmw_initFirmwareFlashTab()
{
    flashWindow->messageView->setReadOnly(true);
    frmw_initBootloaderValues();
}

// Resets the per-flash state: not active, no CRC match, step index -1, no device CRC, counter and
// progress bar at 0. The send buffer is refilled from the loaded image, so each flash starts at
// its first byte.
void Zol_Terminal_QT::frmw_initBootloaderValues()
{
    morvelFlashCheckActive = false;
    crc32Matches = false;
    flashStepIndex = -1;
    flashDeviceCrc.clear();
    frmw_setTotalBytesSentValue(0);
    firmwareSendBuffer = firmwareImage;
}

// Toggles the window and is refused while a flash runs. Hiding calls initiateMorvelTimer(true).
// Showing first queries all firmware texts, then calls initiateMorvelTimer(false), and takes over
// the all-addresses choice if that box is ticked.
void Zol_Terminal_QT::triggerMorvelFlashtool()
{
    if (morvelFlashCheckActive) {
        frmw_printMessageToStatusWindow(tr("Flashprocess still running!"), 3);
        return;
    }
    frmw_initBootloaderValues();
    if (flashWindow->isVisible()) {
        morvelFlashtoolVisible = false;
        flashWindow->hide();
        initiateMorvelTimer(true);
        return;
    }
    frmw_queryFWVersionButtonClicked();
    const bool all = flashWindow->allAddressesButton->isChecked();
    initiateMorvelTimer(false);
    if (all) {
        flashAddress = 0;
        flashAllAddressesMode = true;
        flashWindow->addressBox->setEnabled(false);
    }
    activateWindow();
    flashWindow->show();
    morvelFlashtoolVisible = true;
}

// The window's own close control hides it the way the Flashtool button does.
void Zol_Terminal_QT::frmw_flashWindowClosed()
{
    // Only a visible window is toggled, so a close signal can never show the window.
    if (flashWindow->isVisible())
        triggerMorvelFlashtool();
}

// Refused during a flash. Otherwise it sends twelve queries: each register in turn to #0, #1, #2
// and #3.
void Zol_Terminal_QT::frmw_queryFWVersionButtonClicked()
{
    if (morvelFlashCheckActive) {
        ui.dbgEdit->append(tr("<font color='black'>Stopping communication for flashing.</font>"));
        return;
    }
    for (const char *name : {"CFN", "CFV", "CFR"}) {
        for (int address = 0; address <= 3; ++address)
            TransmitMsg(formatAddressedQuery(address, QLatin1String(name)));
    }
}

void Zol_Terminal_QT::frmw_clearAndResetButtonClicked()
{
    frmw_resetFlashFirmwareUI();
}

void Zol_Terminal_QT::frmw_resetFlashFirmwareUI()
{
    flashWindow->messageView->clear();
    for (QLineEdit *crc : {flashWindow->fileCrcEdit, flashWindow->deviceCrcEdit}) {
        crc->clear();
        crc->setStyleSheet(QString());
    }
    for (auto &row : flashWindow->versionLabels) {
        for (QLabel *label : row)
            label->setText(QStringLiteral("-"));
    }
    ui.dbgEdit->append(tr("<font color='black'>Firmware Flash debug window cleared.</font>"));
}

void Zol_Terminal_QT::morvelStoreFirmwareText(int address, const QString &registerName,
                                              const QString &text)
{
    // The address indexes four rows and is not checked here. Any register other than CFN or CFV
    // goes to the CFR column.
    MorvelFirmwareTexts &texts = controllerFirmwareTexts[address];
    const int column = registerName == QLatin1String("CFN")   ? 0
                       : registerName == QLatin1String("CFV") ? 1
                                                              : 2;
    (column == 0 ? texts.cfn : column == 1 ? texts.cfv : texts.cfr) = text;
    flashWindow->versionLabels[address][column]->setText(text);
}

void Zol_Terminal_QT::frmw_printMessageToStatusWindow(const QString &text)
{
    flashWindow->messageView->append(text);
}

void Zol_Terminal_QT::frmw_printMessageToStatusWindow(const QString &text, int colour)
{
    // Colour 0 is black, 1 green, 2 blue and 3 red; any other value falls back to black.
    static const char *const openers[] = {"<font color='black'>", "<font color='green'>",
                                          "<font color='blue' >", "<font color='red' >"};
    const char *opener = colour >= 0 && colour <= 3 ? openers[colour] : openers[0];
    flashWindow->messageView->append(QLatin1String(opener) + text + QStringLiteral("</font>"));
}

void Zol_Terminal_QT::frmw_setTotalBytesSentValue(int value)
{
    totalBytesSent = value;
    flashWindow->progressBar->setValue(value);
}

void Zol_Terminal_QT::frmw_addValueToTotalBytesSent(int value)
{
    frmw_setTotalBytesSentValue(totalBytesSent + value);
}

// Only file, restart and start are locked during a flash; version and clear stay usable.
void Zol_Terminal_QT::setFWFlashCommunication(bool running)
{
    for (QPushButton *button :
         {flashWindow->fileButton, flashWindow->restartButton, flashWindow->startButton})
        button->setEnabled(!running);
}

void Zol_Terminal_QT::frmw_selectFileButtonClicked()
{
    // A cancelled dialog gives an empty path, which the load refuses. The old image and file name
    // then stay, and the separator line is printed either way.
    const QString path = Dialogs::current().openFileName(flashWindow, tr(".bin file"), QString(),
                                                         tr("BIN (*.bin)"));
    const bool loaded = frmw_loadFirmwareFile(path);
    frmw_printMessageToStatusWindow(QStringLiteral("-----------------------------\n"), 0);
    if (loaded)
        flashWindow->fileEdit->setText(path);
}

// A file is refused when it is empty or larger than the controllers can hold.
bool Zol_Terminal_QT::frmw_loadFirmwareFile(const QString &fileName)
{
    QFile file(fileName);
    // A FIFO or a device would make the open or the read wait; the size is checked below.
    const QFileInfo info(fileName);
    // Only a path that exists but is neither a regular file nor a directory counts as special; a
    // missing path is left for the open to refuse.
    const bool special = info.exists() && !info.isFile() && !info.isDir();
    if (special)
        printErrorMessage(
            tr("%1 is no regular file; it was not read.").arg(fileName.toHtmlEscaped()));
    if (fileName.isEmpty() || special || !file.open(QIODevice::ReadOnly)) {
        ui.dbgEdit->append(tr("<font color='red'>Unable to open firmware file.</font>"));
        return false;
    }
    if (file.size() <= 0) {
        ui.dbgEdit->append(tr("<font color='red'>Error: Filesize &lt;= 0.</font>"));
        return false;
    }
    if (file.size() > morvelFirmwareSizeLimit) {
        ui.dbgEdit->append(
            tr("<font color='red'>Error: Filesize &gt; %1 Byte.</font>").arg(morvelFirmwareSizeLimit));
        return false;
    }
    firmwareImage = file.readAll();
    // The size also sets the progress bar's range. The CRC is shown as eight hex digits with
    // leading zeros, so a result of 0x1a2b shows "00001a2b".
    firmwareSize = quint32(firmwareImage.size());
    firmwareSendBuffer = firmwareImage;
    flashWindow->progressBar->setRange(0, int(firmwareSize));
    frmw_printMessageToStatusWindow(QStringLiteral("Filesize:%1 Byte").arg(firmwareSize));
    const QString crc = QStringLiteral("%1").arg(
        frmw_calculateCrc32Checksum(firmwareImage.constData(), firmwareSize, 0xFFFFFFFFu), 8, 16,
        QLatin1Char('0'));
    flashWindow->fileCrcEdit->setText(crc);
    frmw_printMessageToStatusWindow(QStringLiteral("CRC32: ") + crc, 0);
    return true;
}

void Zol_Terminal_QT::frmw_flashAllAddresses(bool on)
{
    // Unticking does nothing, because the exclusive group ticks the other box and that handler
    // takes over.
    if (!on)
        return;
    flashAddress = 0;
    flashAllAddressesMode = true;
    flashWindow->addressBox->setEnabled(false);
}

void Zol_Terminal_QT::frmw_flashTargetAddress(bool on)
{
    if (!on)
        return;
    // The spin box value goes through frmw_setFlashAddress, so an invalid value keeps the previous
    // address.
    frmw_setFlashAddress(flashWindow->addressBox->value());
    flashAllAddressesMode = false;
    flashWindow->addressBox->setEnabled(true);
}

void Zol_Terminal_QT::frmw_setFlashAddress(int address)
{
    // Only 0..3 is taken, although the spin box allows -1..99. A value of 7 logs an error and the
    // box is reset to the current address without calling this slot again.
    if (address >= 0 && address <= 3) {
        flashAddress = address;
        return;
    }
    frmw_printMessageToStatusWindow(
        tr("Error getting address! Wrong address is %1. Cannot compare new FW-Version, stoping.")
            .arg(address),
        3);
    // The box shows the address that stays in use.
    const QSignalBlocker blocker(flashWindow->addressBox);
    flashWindow->addressBox->setValue(flashAddress);
}
