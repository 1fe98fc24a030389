// The customer window's receive handler: received bytes go to the customer log, are cut into
// lines at the command set's terminator, listed, checked against their checksum and handed
// to the control page's answer reading.
#include "customer/zol_kundenterminal_qt.h"

#include <QLabel>

// A notification reads one chunk at once. When that filled the buffer, a flood is coming:
// the rest is read in a pass of several reads that runs on the next turn of the event loop,
// and notifications that come while the pass waits are covered by it. Without that, every
// read would bring a notification of its own and the queue would grow as long as a flood
// lasts, and timers and input would wait for it.
void Zol_Kundenterminal_QT::showReceivedData(char *buffer)
{
    if (readPassQueued || !readChunks(buffer, 1))
        return;
    readPassQueued = true;
    QMetaObject::invokeMethod(this, [this] { readReceivedData(); }, Qt::QueuedConnection);
}

void Zol_Kundenterminal_QT::readReceivedData()
{
    readPassQueued = false;
    char buffer[ReceiveBufferSize + 1];
    readChunks(buffer, maxReadsPerPass);
}

// The displays show the last value of each register once at the end, so a flood redraws
// them once per pass rather than once per line. A read that does not fill the buffer has
// emptied the link.
bool Zol_Kundenterminal_QT::readChunks(char *buffer, int reads)
{
    displaysDeferred = true;
    int size = 0;
    for (int read = 0; read < reads; ++read) {
        size = driver.Read(buffer, ReceiveBufferSize);
        receiveChunk(buffer, size);
        if (size < ReceiveBufferSize)
            break;
    }
    displaysDeferred = false;
    showDeferredValues();
    return size == ReceiveBufferSize;
}

void Zol_Kundenterminal_QT::receiveChunk(const char *bytes, int size)
{
    if (size > 0) {
        if (rxLabel)
            rxLabel->setText(QStringLiteral("<font color='green'>RX"));
        writeReceivedToLog(bytes, size);
        // Binary data is logged only: it never forms lines.
        if (form.settings_BinaryModeCheckBox->isChecked()) {
            receiveCutter.buffer().clear();
            return;
        }
    }
    const ReceiveLineCutter::Result result = receiveCutter.feed(bytes, size);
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
        form.listViewReceive->scrollToBottom();
    }
    if (result.overflow)
        form.dbgEdit->append(
            tr("<font color='red'>Received too much data without ending symbol.</font>"));
}

void Zol_Kundenterminal_QT::writeReceivedToLog(const char *bytes, int size)
{
    if (!loggingActive)
        return;
    if (logFile.write(bytes, size) != size)
        form.dbgEdit->append(tr("<font color='red'>Error while writing to file.</font>"));
}
