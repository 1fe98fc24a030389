// The customer window's receive handler: received bytes go to the customer log, are cut into
// lines at the command set's terminator, listed, checked against their checksum and handed
// to the control page's answer reading.
#include "customer/zol_kundenterminal_qt.h"

#include <QLabel>

// Notifications start one read pass; those that come while a pass waits to run are covered
// by it. Without that, every read of a pass would bring a notification of its own and the
// queue would grow as long as a flood lasts, and timers and input would wait for it.
void Zol_Kundenterminal_QT::showReceivedData(char *)
{
    if (readPassQueued)
        return;
    readPassQueued = true;
    QMetaObject::invokeMethod(this, [this] { readReceivedData(); }, Qt::QueuedConnection);
}

// A flood is taken in several reads per pass, and the displays show the last value of each
// register once at the end: the lists and displays are redrawn once for all of them rather
// than once per read. A read that does not fill the buffer has emptied the link.
void Zol_Kundenterminal_QT::readReceivedData()
{
    readPassQueued = false;
    char buffer[ReceiveBufferSize + 1];
    displaysDeferred = true;
    int reads = 0;
    int size = 0;
    do {
        size = driver.Read(buffer, ReceiveBufferSize);
        receiveChunk(buffer, size);
    } while (size == ReceiveBufferSize && ++reads < maxReadsPerNotification);
    displaysDeferred = false;
    showDeferredValues();
}

void Zol_Kundenterminal_QT::receiveChunk(const char *data, int size)
{
    if (size > 0) {
        if (rxLabel)
            rxLabel->setText(QStringLiteral("<font color='green'>RX"));
        writeReceivedToLog(data, size);
        // Binary data is logged only: it never forms lines.
        if (ui.settings_BinaryModeCheckBox->isChecked()) {
            receiveCutter.buffer().clear();
            return;
        }
    }
    const ReceiveLineCutter::Result result = receiveCutter.feed(data, size);
    for (const ReceiveLineCutter::Line &line : result.lines) {
        rxModel->addRow(line.listText, 0);
        if (!line.checksumOk) {
            reportCorruptChecksum(line.bytes);
            continue;
        }
        readControlAnswer(line.routedText);
    }
    if (!result.lines.isEmpty()) {
        rxModel->commitRows();
        ui.listViewReceive->scrollToBottom();
    }
    if (result.overflow)
        ui.dbgEdit->append(
            tr("<font color='red'>Received too much data without ending symbol.</font>"));
}

void Zol_Kundenterminal_QT::writeReceivedToLog(const char *data, int size)
{
    if (!loggingActive)
        return;
    if (logFile.write(data, size) != size)
        ui.dbgEdit->append(tr("<font color='red'>Error while writing to file.</font>"));
}
