// Custom command-button windows: creating, opening, saving and autoloading them, and the
// macro that their rows send through the window.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/terminal/custom/commandbuttonfile.h"
#include "mainwindow/boundedfile.h"
#include "mainwindow/wholefilesave.h"
#include "widgets/customcommandbuttonwindow.h"
#include "widgets/dialogs.h"

#include <QDirIterator>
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

// Every "*.json" in the data folder and its sub-folders, in the order the file system gives,
// up to a bound on the windows opened and on the folder entries looked at: a folder full of
// files must not hold up the start.
void Zol_Terminal_QT::openAllCustomCommandFiles()
{
    const QString folder = getTerminalDataPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    constexpr int maxWindows = 20;
    constexpr int maxEntries = 10000;
    QDirIterator files(folder, {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int opened = 0;
    for (int seen = 0; files.hasNext() && seen < maxEntries; ++seen) {
        const QString path = files.next();
        if (opened == maxWindows) {
            printErrorMessage(tr("Only the first %1 command-button files were opened; %2 and "
                                 "any further ones were left out.")
                                  .arg(maxWindows)
                                  .arg(path.toHtmlEscaped()));
            return;
        }
        createCCBWidgetFromJsonData(path);
        ++opened;
    }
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
    QByteArray content;
    QString error;
    if (fileName.isEmpty()
        || !BoundedFile::read(fileName, BoundedFile::ButtonFileBytes, &content, &error)) {
        // A missing file needs no more words; a FIFO or a huge file is named.
        printErrorMessage(QFileInfo::exists(fileName)
                              ? tr("Unable to open file.") + QLatin1Char(' ')
                                    + error.toHtmlEscaped()
                              : tr("Unable to open file."));
        return nullptr;
    }
    const CommandButtonFile::Contents contents = CommandButtonFile::parse(content);
    if (contents.rowsLeftOut > 0)
        printErrorMessage(tr("%1: only the first %2 rows were opened, %3 more were left out.")
                              .arg(fileName.toHtmlEscaped())
                              .arg(CommandButtonFile::MaxRows)
                              .arg(contents.rowsLeftOut));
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
    if (fileName.isEmpty()) {
        printErrorMessage(tr("Unable to write file."));
        return;
    }
    QJsonObject json;
    writeJsonCCBWContentButton(name, buttonData, json);
    // A full disk must neither pass for a saved list nor cost the old file.
    QString error;
    const WholeFileSave::Outcome outcome
        = WholeFileSave::save(fileName, CommandButtonFile::toJson(json), &error);
    if (outcome == WholeFileSave::NotOpened)
        printErrorMessage(tr("Unable to write file."));
    else if (outcome == WholeFileSave::NotWritten)
        printErrorMessage(tr("Unable to write file.") + QLatin1Char(' ')
                          + tr("%1: %2; an existing file was left as it was.")
                                .arg(fileName.toHtmlEscaped(), error.toHtmlEscaped()));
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
