/*
 * Builds the flash window from top to bottom: file row, address choice, action buttons, progress
 * bar, CRC fields, a grid of firmware texts for four controllers and the message view. Every
 * widget hangs below the central widget, and the button group belongs to the window, so Qt deletes
 * them all with the window. The main window reads and drives the public widget pointers. A close
 * request becomes onClose instead of a close.
 */
#include "mainwindow/morvel/morvelflashtool.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

MorvelFlashtool::MorvelFlashtool(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Morvel Flashtool"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *fileRow = new QHBoxLayout;
    fileEdit = new QLineEdit(central);
    fileEdit->setReadOnly(true);
    fileButton = new QPushButton(tr("Select *.bin"), central);
    fileRow->addWidget(fileEdit);
    fileRow->addWidget(fileButton);
    layout->addLayout(fileRow);

    auto *addressRow = new QHBoxLayout;
    targetAddressButton = new QCheckBox(tr("Address #"), central);
    addressBox = new QSpinBox(central);
    // The range is wider than the valid addresses 0..3; frmw_setFlashAddress resets the box when
    // an invalid value is chosen.
    addressBox->setRange(-1, 99);
    allAddressesButton = new QCheckBox(tr("All addresses #0 to #3"), central);
    // One choice at a time, and always one: what is ticked is what a flash or restart uses.
    auto *addressChoice = new QButtonGroup(this);
    addressChoice->setExclusive(true);
    addressChoice->addButton(targetAddressButton);
    addressChoice->addButton(allAddressesButton);
    targetAddressButton->setChecked(true);
    addressRow->addWidget(targetAddressButton);
    addressRow->addWidget(addressBox);
    addressRow->addWidget(allAddressesButton);
    addressRow->addStretch();
    layout->addLayout(addressRow);

    auto *buttons = new QHBoxLayout;
    restartButton = new QPushButton(tr("Restart to bootloader"), central);
    startButton = new QPushButton(tr("Start flashing"), central);
    versionButton = new QPushButton(tr("Query versions"), central);
    clearButton = new QPushButton(tr("Clear"), central);
    for (QPushButton *button : {restartButton, startButton, versionButton, clearButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    progressBar = new QProgressBar(central);
    // With range 0..0, Qt shows a busy indicator until a loaded file sets the range to 0..file
    // size.
    progressBar->setRange(0, 0);
    progressBar->setValue(0);
    layout->addWidget(progressBar);

    auto *crcForm = new QFormLayout;
    fileCrcEdit = new QLineEdit(central);
    deviceCrcEdit = new QLineEdit(central);
    fileCrcEdit->setReadOnly(true);
    deviceCrcEdit->setReadOnly(true);
    crcForm->addRow(tr("File CRC32:"), fileCrcEdit);
    crcForm->addRow(tr("Device CRC32:"), deviceCrcEdit);
    layout->addLayout(crcForm);

    auto *versions = new QGroupBox(tr("Firmware"), central);
    auto *grid = new QGridLayout(versions);
    const char *registers[] = {"CFN", "CFV", "CFR"};
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(QLatin1String(registers[column]), versions), 0, column + 1);
    for (int address = 0; address < 4; ++address) {
        grid->addWidget(new QLabel(QStringLiteral("#%1").arg(address), versions), address + 1, 0);
        for (int column = 0; column < 3; ++column) {
            // Each label starts as "-", the same text the clear button restores.
            versionLabels[address][column] = new QLabel(QStringLiteral("-"), versions);
            grid->addWidget(versionLabels[address][column], address + 1, column + 1);
        }
    }
    layout->addWidget(versions);

    messageView = new QTextEdit(central);
    layout->addWidget(messageView);
    setCentralWidget(central);
}

void MorvelFlashtool::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open, and the main window then hides it through onClose.
    event->ignore();
    emit onClose();
}
