// The customer window's receive handler: received bytes go to the customer log, are cut into
// lines at the command set's terminator, listed, checked against their checksum and handed
// to the control page's answer reading.
#include "customer/zol_kundenterminal_qt.h"

#include <QLabel>

void Zol_Kundenterminal_QT::showReceivedData(char *buffer)
{
    receiveChunk(buffer, driver.Read(buffer, ReceiveBufferSize));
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
    receiveCutter.setTerminator(terminatorText.toLatin1());
    receiveCutter.setTerminatorFixed(true);
    receiveCutter.setChecksumType(checksumEnabled ? checksumType : 0);
    const ReceiveLineCutter::Result result = receiveCutter.feed(data, size);
    for (const ReceiveLineCutter::Line &line : result.lines) {
        rxModel->addRow(line.listText, 0);
        if (!line.checksumOk) {
            reportCorruptChecksum(line.bytes);
            continue;
        }
        parseDeviceResponse(line.routedText);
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

// A banner that is already up stays, so a burst of bad lines gives one banner and one timer.
void Zol_Kundenterminal_QT::reportCorruptChecksum(const QByteArray &line)
{
    if (statusLabel2 && statusLabel2->text().trimmed().isEmpty()) {
        statusLabel2->setText(QStringLiteral("<p style='color:white;background-color:red;"
                                             "font-size:12px'><b>Checksum error</b></p>"));
        QTimer::singleShot(statusLabelClearMs, this, &Zol_Terminal_QT::ClearStatusLabel2);
    }
    // The line as text ends at its first NUL byte.
    const int length = int(qstrnlen(line.constData(), uint(line.size())));
    const QString text = QString::fromLatin1(line.constData(), length);
    ui.dbgEdit->append(
        tr("<font color='red'>Corrupt checksum: %1</font>").arg(text.toHtmlEscaped()));
}
