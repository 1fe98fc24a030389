// The receive path: the link's notifications, reading, the logs and viewers of received
// bytes, cutting lines and the rows of the receive list.
#include "mainwindow/zol_terminal_qt.h"

#include "link/linkmessages.h"
#include "link/profibusimagecodec.h"
#include "mainwindow/wholefilesave.h"
#include "platform/windowmessage.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextStream>
#include <QTime>

namespace {
constexpr int ReadSize = 4096;
constexpr int UnterminatedLimit = 512;

// The bytes before the first zero byte.
QByteArray untilZero(const char *data, int size)
{
    return QByteArray(data, int(qstrnlen(data, uint(size))));
}
} // namespace

bool Zol_Terminal_QT::handleWindowMessage(unsigned message, quintptr wParam, qintptr)
{
    if (message == 0)
        return false;
    if (message == driver.GetSocketMessage() || message == driver.GetComMessage()
        || message == LinkNotification::Usb || message == LinkNotification::Gpib) {
        // The Ostravel bootloader reads its own serial connection meanwhile.
        if (otvBootSerialState > 0)
            return true;
        if (platform::loWord(wParam) != 1)
            return false;
        char buffer[ReadSize + 1] = {};
        showReceivedData(buffer);
        return true;
    }
    if (message == LinkNotification::ProfibusInput) {
        if (platform::loWord(wParam) != 1)
            return true;
        unsigned char buffer[ReadSize + 1] = {};
        // The high word is 0 when the slave delivered new inputs in this cycle.
        profibusInputFresh = platform::hiWord(wParam) == 0;
        ProcessProfibusInput(buffer);
        // An image holds zero bytes and control codes: the log gets its hexadecimal text,
        // and only for a whole image (16 bytes and the link's line feed).
        const int imageSize = ProfibusImageCodec::ImageSize;
        if (loggingActive && logFile.isOpen() && buffer[imageSize] == '\n') {
            QTextStream log(&logFile);
            log << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM:yy. hh:mm:ss.zzz"))
                << "   "
                << ProfibusImageCodec::imageText(
                       QByteArray(reinterpret_cast<const char *>(buffer), imageSize))
                << "\r\n";
        }
        return true;
    }
    return false;
}

void Zol_Terminal_QT::showReceivedData(char *buffer)
{
    const int n = std::max(0, driver.Read(buffer, ReadSize + 1));
    dataRateByteCount += n;
    receiveCutter.append(buffer, n);
    if (n > 0)
        announceReceivedChunk(buffer, n);
    if (receiveCutter.hasLineBreak()) {
        receiveCutter.detectTerminator();
        if (n > 0)
            cutReceivedLines();
    }
    if (receiveCutter.dropOverflow())
        printErrorMessage(tr("Received too much data without ending symbol."));
}

// Everything that shows or records the chunk as it came, before lines are cut.
void Zol_Terminal_QT::announceReceivedChunk(const char *chunk, int size)
{
    if (rxLabel)
        rxLabel->setText(QStringLiteral("<font color='green'>RX"));
    writeDataToLogFile(chunk, size);
    if (rawReceiveLogActive && rawReceiveLogFile.isOpen())
        rawReceiveLogFile.write(chunk, size);
    const QByteArray bytes(chunk, size);
    if (receiveWindow && receiveWindow->isVisible())
        receiveWindow->textEdit()->appendPlainText(
            QStringLiteral("Time : ") + QTime::currentTime().toString() + QStringLiteral("\n")
            + QStringLiteral("Bytes: ") + QString::number(size) + QStringLiteral("\n")
            + QStringLiteral("ASCII: ") + QString::fromUtf8(untilZero(chunk, size))
            + QStringLiteral("HEX:   ") + QString::fromLatin1(bytes.toHex()) + QStringLiteral("\n"));
    // The echo returns every byte, zero bytes included: binary data must come back whole.
    if (fullForm && ui.sendReceivedDataCheckBox->isChecked())
        transmitData(bytes);
    if (hexDialog.isRunning())
        hexDialog.appendData(bytes);
}

void Zol_Terminal_QT::writeDataToLogFile(const char *chunk, int length)
{
    if (!loggingActive || !logFile.isOpen() || logFile.error() != QFileDevice::NoError)
        return;
    const QByteArray stamp = logTimeStamped
                                 ? QDateTime::currentDateTime()
                                       .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz:  "))
                                       .toLatin1()
                                 : QByteArray();
    if (WholeFileSave::writeAll(logFile, stamp + QByteArray(chunk, length)) && logFile.flush())
        return;
    // A full disk: said once, and the log ends with what it holds.
    printErrorMessage(
        tr("Log file %1 couldn't be written (%2); logging has stopped.")
            .arg(logFile.fileName().toHtmlEscaped(), logFile.errorString().toHtmlEscaped()));
    logFile.close();
}

// Lines are cut one at a time from the front of the buffer: a parser that sends may bring a
// synchronous answer (GPIB) that appends to the buffer meanwhile.
void Zol_Terminal_QT::cutReceivedLines()
{
    receiveCutter.terminatePollingCharacters();
    const int now = QTime::currentTime().msecsSinceStartOfDay();
    QByteArray line;
    while (receiveCutter.cutLine(line))
        handleReceivedLine(receiveCutter.examine(line), now);
    rxModel->commitRows();
    if (fullForm)
        scrollListToBottom(ui.listViewReceive);
}

void Zol_Terminal_QT::handleReceivedLine(const ReceiveLineCutter::Line &line, int msecs)
{
    rxModel->addRow(line.listText, msecs);
    rxRowCounter = rxModel->rowCounter();
    // The stress test marks the newest row, so its row must be in the list already.
    if (stressTestRunning)
        rxModel->commitRows();
    if (!line.checksumOk) {
        reportCorruptChecksum(line.bytes);
        return;
    }
    if (morvelFlashCheckActive)
        frmw_checkControllerResponse(line.bytes);
    ParseReceivedData(line.routedText, line.bytes, line.errorReply);
}

// A banner that is already up stays, so a burst of bad lines gives one banner and one timer.
void Zol_Terminal_QT::reportCorruptChecksum(const QByteArray &line)
{
    if (statusLabel2 && statusLabel2->text().trimmed().isEmpty()) {
        statusLabel2->setText(QStringLiteral("<p style='color:white;background-color:red;"
                                             "font-size:12px'><b>Checksum error</b></p>"));
        QTimer::singleShot(statusLabelClearMs, this, &Zol_Terminal_QT::ClearStatusLabel2);
    }
    // The line as text ends at its first zero byte; device text never becomes markup.
    printErrorMessage(tr("Corrupt checksum: %1")
                          .arg(QString::fromLatin1(untilZero(line.constData(), line.size()))
                                   .toHtmlEscaped()));
}

void Zol_Terminal_QT::setTransmitReceiveScrollbarRange(int minimum, int maximum)
{
    if (!fullForm)
        return;
    QScrollBar *bar = ui.transmitReceiveScrollbar;
    bar->setRange(std::min(bar->minimum(), minimum), std::max(bar->maximum(), maximum));
}

void Zol_Terminal_QT::openReceiveWindow()
{
    if (receiveWindow) {
        receiveWindow->show();
        receiveWindow->raise();
    }
}
