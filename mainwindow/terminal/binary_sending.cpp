// Binary file sending in blocks, the raw receive log beside it, their checksums and the
// comparison of both files in the diff program.
#include "mainwindow/zol_terminal_qt.h"

#include "link/firmwarecrc32.h"
#include "mainwindow/terminal/externaldifftool.h"
#include "mainwindow/boundedfile.h"
#include "widgets/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace {

// The checksum covers the whole byte array at once. The send file and the finished receive log get
// their CRC text the same way, so equal texts mean equal contents.
QString checksumText(const QByteArray &bytes)
{
    return FirmwareCrc32::toText(FirmwareCrc32::compute(bytes.constData(), std::size_t(bytes.size())));
}

// The absolute path catches the same spelling. The canonical path also resolves links and "..",
// but it is empty for a file that doesn't exist yet, and the emptiness check keeps two such paths
// from being counted as equal.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.absoluteFilePath() == second.absoluteFilePath()
           || (!first.canonicalFilePath().isEmpty()
               && first.canonicalFilePath() == second.canonicalFilePath());
}

} // namespace

// The seed is passed through, so a caller can continue a checksum across several buffers.
std::uint32_t Zol_Terminal_QT::frmw_calculateCrc32Checksum(const void *bytes, std::size_t length,
                                                           std::uint32_t seed)
{
    return FirmwareCrc32::compute(bytes, length, seed);
}

// The file is read whole, up to BinaryFileBytes, into binaryFileData. A cancelled dialog or a
// refused file leaves the previous path, data and checksum in place. The specific error is printed
// only when the file exists.
void Zol_Terminal_QT::binary_selectFileButtonClicked()
{
    const QString path = Dialogs::current().openFileName(this, tr("Open file"), QString(),
                                                         tr("All files (*.*)"));
    QByteArray content;
    QString error;
    if (path.isEmpty()
        || !BoundedFile::read(path, BoundedFile::BinaryFileBytes, &content, &error)) {
        if (QFileInfo::exists(path))
            printErrorMessage(error.toHtmlEscaped());
        ui.dbgEdit->append(tr("<font color='red'>Could not open file.</font>"));
        return;
    }
    ui.binary_sendFilePath->setText(path);
    binaryFileData = content;
    ui.binary_sendFileCRCEdit->setText(checksumText(binaryFileData));
}

// Clears the sender's progress, so the next start begins again at the first byte.
void Zol_Terminal_QT::stopBinarySending()
{
    binaryTimer.stop();
    binarySender.clear();
    ui.binary_sendFileButton->setText(tr("Start"));
}

// Acts as a toggle: while the timer runs, a click stops the send. Before a new start it checks the
// connection, then the block size, then the delay, and stops at the first check that fails.
void Zol_Terminal_QT::binary_sendFileButtonClicked()
{
    if (binaryTimer.isActive()) {
        stopBinarySending();
        return;
    }
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(tr("<font color='red'>No active connection found.</font>"));
        return;
    }
    if (!BinaryBlockSender::isValidBlockSize(ui.binary_sendBlockSizeEdit->text().toInt())) {
        ui.dbgEdit->append(tr("<font color='red'>Block size has to be between 1 and %1 bytes.</font>")
                               .arg(BinaryBlockSender::MaximumBlockSize));
        return;
    }
    if (!positiveIntervalOf(ui.binary_sendDelayEdit,
                            tr("<font color='red'>Delay has to be greater than 0.</font>")))
        return;
    binarySender.start(binaryFileData);
    binaryTimer.start(ui.binary_sendDelayEdit->text().toInt());
    ui.binary_sendFileButton->setText(tr("Stop"));
}

// The block size is read again on each tick, so an edit during sending applies to the next block.
// An invalid size stops the send.
void Zol_Terminal_QT::binary_sendBinaryTimer()
{
    const int size = ui.binary_sendBlockSizeEdit->text().toInt();
    if (!BinaryBlockSender::isValidBlockSize(size)) {
        stopBinarySending();
        ui.dbgEdit->append(tr("<font color='red'>Block size has to be between 1 and %1 bytes.</font>")
                               .arg(BinaryBlockSender::MaximumBlockSize));
        return;
    }
    bool finished = false;
    const QByteArray block = binarySender.takeBlock(size, &finished);
    if (!block.isEmpty())
        transmitData(block);
    // After a link error the rest of the file would only meet a closed link.
    if (finished || driver.GetLastError() != 0 || !driver.IsConnected())
        stopBinarySending();
}

// Also a toggle. Stopping closes the log and reopens it read-only to show the CRC of all received
// bytes. The path stays in its field for opening and comparing.
void Zol_Terminal_QT::binary_logFilePathButtonClicked()
{
    if (rawReceiveLogActive) {
        rawReceiveLogActive = false;
        ui.binary_logFilePathButton->setText(tr("File"));
        rawReceiveLogFile.close();
        if (rawReceiveLogFile.open(QIODevice::ReadOnly)) {
            ui.binary_logFileCRCEdit->setText(checksumText(rawReceiveLogFile.readAll()));
            rawReceiveLogFile.close();
        }
        return;
    }
    // A raw log is written over from its start, so it is chosen like a file to save.
    const QString path = Dialogs::current().saveFileName(this, tr("Open file"), QString(),
                                                         tr("All files (*.*)"));
    if (path.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>Could not open file.</font>"));
        return;
    }
    // The log is opened with Truncate, so choosing the file being sent would empty it.
    if (!ui.binary_sendFilePath->text().isEmpty() && sameFile(path, ui.binary_sendFilePath->text())) {
        ui.dbgEdit->append(
            tr("<font color='red'>The receive log cannot be the file being sent.</font>"));
        return;
    }
    rawReceiveLogFile.setFileName(path);
    // Unbuffered: what came back is on disk as it arrives, ready to compare.
    if (!rawReceiveLogFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        rawReceiveLogActive = false;
        ui.dbgEdit->append(tr("<font color='red'>Could not open file.</font>"));
        return;
    }
    rawReceiveLogActive = true;
    ui.binary_logFilePathEdit->setText(path);
    ui.binary_logFilePathButton->setText(tr("Stop"));
}

// Opens the log in the desktop's default application for its file type. With an empty path it does
// nothing.
void Zol_Terminal_QT::binary_logFileOpenButtonClicked()
{
    const QString path = ui.binary_logFilePathEdit->text();
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The diff program is taken from the configured setting or else located. The sent file and the log
// go to it as its two arguments, and it is started detached, so the terminal does not wait for it.
void Zol_Terminal_QT::binary_startKdiffCheckClicked()
{
    const QString configured = QSettings().value(QLatin1String(ExternalDiffTool::settingsKey())).toString();
    const QString program = ExternalDiffTool::locate(configured);
    if (program.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>KDiff3 was not found. Install kdiff3 or name "
                              "the diff program in the setting %1.</font>")
                               .arg(QLatin1String(ExternalDiffTool::settingsKey())));
        return;
    }
    const QStringList files = {ui.binary_sendFilePath->text(), ui.binary_logFilePathEdit->text()};
    if (!QProcess::startDetached(program, files))
        ui.dbgEdit->append(tr("<font color='red'>KDiff3 could not be started.</font>"));
}
