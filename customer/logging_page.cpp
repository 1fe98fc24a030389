// The Log page: every received byte goes unchanged into a ".log" file while logging runs,
// and a clock shows how long it has run.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {
const char logOnIcon[] = "<img src=':/images/images/icon_log_on16.png'>";
const char logOffIcon[] = "<img src=':/images/images/icon_log_off16.png'>";
const char elapsedFormat[] = "hh:mm:ss";
} // namespace

// A name chosen without a suffix gets ".log", the kind of file the page says it writes.
void Zol_Kundenterminal_QT::searchLogFilePath()
{
    QString path = Dialogs::current().saveFileName(this, tr(".log file"), QString(),
                                                   tr("Log file (*.log)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".log");
    form.log_filePathEdit->setText(path);
    if (form.log_filePathEdit->text().isEmpty())
        return;
    form.log_StopButton->setEnabled(true);
    logFile.close();
    logFile.setFileName(form.log_filePathEdit->text());
    if (logFile.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
        loggingActive = true;
        toggleLogTimer(true);
        form.dbgEdit->append(tr("<font color='black'>Writing to .log file.</font>"));
        if (logIconLabel)
            logIconLabel->setText(QString::fromLatin1(logOnIcon));
    } else {
        form.dbgEdit->append(tr("<font color='red'>Unable to open file.</font>"));
    }
    // After a failed open only Stop is usable; it enables Start again.
    form.log_SearchButton->setEnabled(false);
}

void Zol_Kundenterminal_QT::stopLogging()
{
    loggingActive = false;
    logFile.close();
    logClockTimer.stop();
    form.log_OpenFileButton->setEnabled(true);
    form.log_SearchButton->setEnabled(true);
    form.log_StopButton->setEnabled(false);
    form.dbgEdit->append(tr("<font color='black'>Logging stopped.</font>"));
    if (logIconLabel)
        logIconLabel->setText(QString::fromLatin1(logOffIcon));
}

void Zol_Kundenterminal_QT::toggleLogTimer(bool on)
{
    if (!on) {
        logClockTimer.stop();
        form.log_OpenFileButton->setEnabled(true);
        return;
    }
    logElapsedTime = QTime(0, 0, 0);
    form.log_elapsed->setText(logElapsedTime.toString(QLatin1String(elapsedFormat)));
    form.log_OpenFileButton->setEnabled(false);
    logClockTimer.start(logClockInterval);
}

// QTime wraps after 23:59:59 to 00:00:00.
void Zol_Kundenterminal_QT::incrementLogTime()
{
    logElapsedTime = logElapsedTime.addSecs(1);
    form.log_elapsed->setText(logElapsedTime.toString(QLatin1String(elapsedFormat)));
}

void Zol_Kundenterminal_QT::openLogFile()
{
    if (!form.log_filePathEdit->text().isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(form.log_filePathEdit->text()));
}
