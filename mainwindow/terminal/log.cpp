// The terminal log: the file chosen on the log page that records every received chunk.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/terminal/terminallogformat.h"
#include "widgets/dialogs.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

// Rich text for logIconLabel, which shows the img tag from the resource path as the log's on or
// off icon.
const char *const logOffImage = "<img src=':/images/images/icon_log_off16.png'>";
const char *const logOnImage = "<img src=':/images/images/icon_log_on16.png'>";

} // namespace

// The dialog opens in the folder of the current path. A cancelled dialog gives an empty path,
// which clears the edit and the log's file name but leaves the checkbox's enabled state as it was.
void Zol_Terminal_QT::SetLogFilePath()
{
    const QString current = ui.PathLogEdit->text();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString path = Dialogs::current().saveFileName(this, tr(".log file"), folder,
                                                         tr("Log file (*.log)"));
    ui.PathLogEdit->setText(path);
    logFile.setFileName(path);
    if (!path.isEmpty())
        ui.logActivCheckBox->setEnabled(true);
}

// Follows the checkbox. Ticked opens the log, writes the header and locks the path button.
// Unticked closes the log and disables the box until SetLogFilePath picks a path again.
void Zol_Terminal_QT::SetLogOnOff()
{
    if (ui.PathLogEdit->text().isEmpty()) {
        ui.logActivCheckBox->setChecked(false);
        ui.dbgEdit->append(tr("<font color='red'>Set path for *.log file!</font>"));
        if (logIconLabel)
            logIconLabel->setText(QLatin1String(logOffImage));
        return;
    }
    if (ui.logActivCheckBox->isChecked()) {
        // Truncate empties an existing file, so each start of logging begins a fresh log under its
        // own header; Unbuffered sends each write straight to the file.
        if (!logFile.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
            // A ticked box would claim a log that records nothing.
            ui.logActivCheckBox->setChecked(false);
            if (logIconLabel)
                logIconLabel->setText(QLatin1String(logOffImage));
            ui.dbgEdit->append(tr("<font color='red'>Can't open *.log file!</font>"));
            return;
        }
        loggingActive = true;
        ui.setPathLogButton->setEnabled(false);
        if (logIconLabel)
            logIconLabel->setText(QLatin1String(logOnImage));
        ui.dbgEdit->append(tr("<font color='green'>Log file opened.</font>"));
        logFile.write(TerminalLogFormat::header(tr("Log file 'Zol Terminal with QT'  \n"),
                                                QDateTime::currentDateTimeUtc()));
        return;
    }
    loggingActive = false;
    // A new path must be chosen before logging can start again.
    ui.logActivCheckBox->setEnabled(false);
    ui.setPathLogButton->setEnabled(true);
    logFile.close();
    if (logIconLabel)
        logIconLabel->setText(QLatin1String(logOffImage));
    ui.dbgEdit->append(tr("<font color='green'>Logging disabled.</font>"));
}

// Opens the log with the desktop's default application. Closing the file keeps its name, so a log
// that has stopped can still be viewed.
void Zol_Terminal_QT::ShowLogFile()
{
    // The name is empty when no path was chosen or the dialog was cancelled.
    if (logFile.fileName().isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>*.log file not found!</font>"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(logFile.fileName()));
}
