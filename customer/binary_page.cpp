// The Bin page: a file sent unchanged, one block of at most 4096 bytes per timer tick, while
// binary mode takes the terminal's lists and the command senders out of use.
#include "customer/zol_kundenterminal_qt.h"

#include "mainwindow/boundedfile.h"
#include "widgets/dialogs.h"

#include <QFileInfo>

void Zol_Kundenterminal_QT::enableBinaryMode(bool on)
{
    binaryChunkTimer.stop();
    timedCommandTimer.stop();
    textLineTimer.stop();
    for (QWidget *widget : {static_cast<QWidget *>(form.listViewReceive),
                            static_cast<QWidget *>(form.listViewTransmit),
                            static_cast<QWidget *>(form.transmitComboBox),
                            static_cast<QWidget *>(form.sendButton), form.controlWidget,
                            form.timedWidget})
        widget->setEnabled(!on);
    form.binWidget->setEnabled(on);
}

void Zol_Kundenterminal_QT::searchBinFileToSend()
{
    const QString path = Dialogs::current().openFileName(this, tr("Open file"), QString(),
                                                         tr("All files (*.*)"));
    form.bin_filePathEdit->setText(path);
    QByteArray content;
    QString error;
    if (path.isEmpty()
        || !BoundedFile::read(path, BoundedFile::BinaryFileBytes, &content, &error)) {
        if (QFileInfo::exists(path))
            printErrorMessage(error.toHtmlEscaped());
        form.dbgEdit->append(tr("<font color='red'>Could not open text file.</font>"));
        return;
    }
    binaryBlocks.start(content);
}

// Nothing is checked here: the first tick reports a missing file or link.
void Zol_Kundenterminal_QT::sendBinFile()
{
    binaryChunkTimer.setInterval(binaryBlockInterval);
    binaryChunkTimer.start();
}

void Zol_Kundenterminal_QT::SendBinaryTimer()
{
    if (binaryBlocks.remainingSize() == 0) {
        form.dbgEdit->append(tr("<font color='red'>No data to send.</font>"));
        binaryChunkTimer.stop();
        return;
    }
    if (!driver.IsConnected()) {
        // The unsent rest stays, so Send continues from there.
        form.dbgEdit->append(tr("<font color='red'>No active connection found.</font>"));
        binaryChunkTimer.stop();
        return;
    }
    bool finished = false;
    transmitData(binaryBlocks.takeBlock(BinaryBlockSender::MaximumBlockSize, &finished));
    if (binaryBlocks.remainingSize() > 0) {
        form.dbgEdit->append(tr("<font color='green'>4kb block sent.</font>"));
        return;
    }
    form.dbgEdit->append(tr("<font color='green'>Last block (less than 4kb) sent.</font>"));
    form.dbgEdit->append(tr("<font color='green'>Send timer stopped.</font>"));
    binaryChunkTimer.stop();
}
