// Custom command-button windows: creating, opening, saving and autoloading them, and the
// macro that their rows send through the window.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/custom/commandbuttonfile.h"
#include "widgets/customcommandbuttonwindow.h"
#include "widgets/dialogs.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

// The receive window, and the custom command-button windows of the data folder.
void Zol_Terminal_QT::initInternExternModifications()
{
    receiveWindow = new ReceiveDataWidget(nullptr);
    // Without the full form there is no autoload box; the box's default, ticked, holds.
    if (!fullForm || ui.loadCustomCommandOnStartupcheckBox->isChecked())
        openAllCustomCommandFiles();
}

void Zol_Terminal_QT::openCCBWAutoloadConfigFiles()
{
    openAllCustomCommandFiles();
}

// Every "*.json" in the data folder and its sub-folders, in the order the file system gives.
void Zol_Terminal_QT::openAllCustomCommandFiles()
{
    const QString folder = getTerminalDataPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QDirIterator files(folder, {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        createCCBWidgetFromJsonData(files.next());
}

void Zol_Terminal_QT::createCustomButtons()
{
    auto *window = new CustomCommandButtonWindow(QString(), QStringList{QString()}, this);
    window->buttonCount = ui.ccw_numButtonsspinBox->value();
    window->buildEmptyButtons();
    window->show();
    wireCustomCommandWindow(window);
}

void Zol_Terminal_QT::createCCBWidgetFromJsonData(const QString &fileName)
{
    if (CustomCommandButtonWindow *window = openCustomCommandWindow(fileName))
        window->restoreGeometrySettings();
}

void Zol_Terminal_QT::createCCBWidgetFromJsonData()
{
    const QString fileName = Dialogs::current().openFileName(
        this, tr("Open file."), getTerminalDataPath(), tr("Text files (*.json);"));
    openCustomCommandWindow(fileName);
}

// One row per entry of the file; null when the file cannot be read.
CustomCommandButtonWindow *Zol_Terminal_QT::openCustomCommandWindow(const QString &fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        printErrorMessage(tr("Unable to open file."));
        return nullptr;
    }
    const CommandButtonFile::Contents contents = CommandButtonFile::parse(file.readAll());
    auto *window = new CustomCommandButtonWindow(contents.listName, contents.entries, this);
    window->buttonCount = contents.rowCount();
    window->buildButtonsFromList();
    window->show();
    wireCustomCommandWindow(window);
    return window;
}

void Zol_Terminal_QT::wireCustomCommandWindow(CustomCommandButtonWindow *window)
{
    connectChecked(this, SIGNAL(signalCloseCCBWCWidgetsOnClose()), window,
                   SLOT(closeCCBWCWidgetsOnClose()));
    connectChecked(window, SIGNAL(saveConfigurationList(QString, QStringList)), this,
                   SLOT(saveCCButtonList(QString, QStringList)));
    connectChecked(window, SIGNAL(ccBtransmitMacroToInterface(QString)), this,
                   SLOT(transmitMacroToInterface(QString)));
    connectChecked(window, SIGNAL(ccBtransmitStopCommandToInterface()), this,
                   SLOT(stopTransmitMacroToInterface()));
}

void Zol_Terminal_QT::saveCCButtonList(const QString &listName, const QStringList &buttonData)
{
    saveCCButtonListToJsonFile(listName, buttonData);
}

// The command-button windows open in the customer edition too, which has no full form, so
// the messages go through the window's error display, which each edition points at its own
// pane.
void Zol_Terminal_QT::saveCCButtonListToJsonFile(const QString &name,
                                                 const QStringList &buttonData)
{
    const QString fileName = Dialogs::current().saveFileName(
        this, tr("Open file."), getTerminalDataPath(), tr("Text files (*.json);"));
    QFile file(fileName);
    if (fileName.isEmpty()
        || !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        printErrorMessage(tr("Unable to write file."));
        return;
    }
    QJsonObject json;
    writeJsonCCBWContentButton(name, buttonData, json);
    const QByteArray bytes = CommandButtonFile::toJson(json);
    // A full disk must not pass for a saved list.
    if (file.write(bytes) != bytes.size() || !file.flush())
        printErrorMessage(tr("Unable to write file."));
}

void Zol_Terminal_QT::writeJsonCCBWContentButton(const QString &listName,
                                                 const QStringList &buttonData,
                                                 QJsonObject &json)
{
    CommandButtonFile::fill(listName, buttonData, json);
}

void Zol_Terminal_QT::transmitMacroToInterface(const QString &msg)
{
    macroEngine.start(msg);
}

void Zol_Terminal_QT::stopTransmitMacroToInterface()
{
    macroEngine.stop();
}

void Zol_Terminal_QT::timedTransmitMacroToInterface()
{
    macroEngine.tick();
}
