// The send path: commands from the command line, the widgets and the tabs to the link, and
// the rows of the transmit list.
#include "mainwindow/zol_terminal_qt.h"

#include "link/checksum.h"

#include <QIntValidator>
#include <QScrollBar>
#include <QStringListModel>
#include <QTime>

namespace {
const char *const txActiveText = "<font color='green'>TX";

int msecsNow()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}
} // namespace

void Zol_Terminal_QT::TransmitMsg(const QByteArray &bytes)
{
    if (!readyToTransmit(bytes.isEmpty()))
        return;
    QByteArray sent = bytes;
    Checksum::add(receiveCutter.checksumType(), sent);
    driver.Write(sent);
    finishTransmit(sent.size(), QString::fromUtf8(sent));
}

// The driver appends the terminator to a text, which counts as one more byte sent.
void Zol_Terminal_QT::TransmitMsg(const QString &text)
{
    if (!readyToTransmit(text.isEmpty()))
        return;
    QString sent = text;
    Checksum::add(receiveCutter.checksumType(), sent);
    driver.Write(sent);
    finishTransmit(sent.size() + 1, sent);
}

bool Zol_Terminal_QT::readyToTransmit(bool nothingToSend)
{
    if (!linkReadyToSend(nothingToSend, tr("No active connection found.")))
        return false;
    if (txLabel)
        txLabel->setText(QLatin1String(txActiveText));
    return true;
}

bool Zol_Terminal_QT::linkReadyToSend(bool nothingToSend, const QString &notConnected)
{
    if (nothingToSend || !windowConstructed || connectInProgress)
        return false;
    if (!driver.IsConnected()) {
        printErrorMessage(notConnected);
        return false;
    }
    return true;
}

void Zol_Terminal_QT::finishTransmit(int byteCount, const QString &sent)
{
    if (driver.GetLastError() != 0)
        reportWriteError(tr("Error: are you still connected? Check connecting cable please!"));
    else
        dataRateByteCount += byteCount;
    listTransmitted(sent);
}

void Zol_Terminal_QT::TransmitMsg(const QString &text, bool checkSyntax)
{
    if (checkSyntax && !commandRegExp->exactMatch(text)) {
        printErrorMessage(tr("Kirnet check for command %1 failed!").arg(text));
        return;
    }
    TransmitMsg(text);
}

// Raw bytes go out without terminator and checksum; no wait for the end of construction.
void Zol_Terminal_QT::transmitData(const QByteArray &bytes)
{
    if (bytes.isEmpty() || connectInProgress)
        return;
    if (!driver.IsConnected()) {
        printErrorMessage(tr("No active connection found."));
        return;
    }
    driver.WriteRaw(bytes);
    if (txLabel)
        txLabel->setText(QLatin1String(txActiveText));
    if (driver.GetLastError() != 0)
        reportWriteError(tr("Error while sending. Check connection."));
    else
        dataRateByteCount += bytes.size();
    listTransmitted(QString::fromUtf8(bytes));
}

// The PROFIBUS link sends its output image cyclically; publishing a new image is the send.
void Zol_Terminal_QT::TransmitMsgProfibus()
{
    if (!linkReadyToSend(false, tr("No active connection found.")))
        return;
    ParseProfibusInputString();
    driver.SetProfibusOutputImage(profibusOutputFrame);
    if (driver.GetLastError() != 0)
        reportWriteError(tr("Error: are you still connected? Check connecting cable please!"));
    if (txLabel)
        txLabel->setText(QLatin1String(txActiveText));
    txModel->appendRow(profibusOutputText, msecsNow());
    txRowCounter = txModel->rowCounter();
    if (fullForm)
        scrollListToBottom(ui.listViewTransmit);
}

void Zol_Terminal_QT::sendButtonClicked()
{
    sendCommandLine(ui.transmitComboBox);
}

// The text goes to the top of the history and out; the command line keeps showing it.
void Zol_Terminal_QT::sendCommandLine(QComboBox *commandLine)
{
    const QString text = commandLine->currentText();
    QStringList history = historyModel->stringList();
    history.prepend(text);
    history.removeDuplicates();
    historyModel->setStringList(history);
    TransmitMsg(text);
    // Replacing the model's list would otherwise replace the text being edited.
    commandLine->setCurrentText(text);
}

void Zol_Terminal_QT::sendCommand(const QString &text)
{
    TransmitMsg(text);
}

// The link error closes the link; the failed command is still listed afterwards.
void Zol_Terminal_QT::reportWriteError(const QString &message)
{
    setErrorStatus();
    printErrorMessage(message);
}

// One row per line of the sent text; a final LF adds no empty row.
void Zol_Terminal_QT::listTransmitted(const QString &text)
{
    const int now = msecsNow();
    int start = 0;
    while (start < text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        txModel->addRow(text.mid(start, end - start), now);
        start = end + 1;
    }
    txModel->commitRows();
    txRowCounter = txModel->rowCounter();
    if (fullForm)
        scrollListToBottom(ui.listViewTransmit);
}

void Zol_Terminal_QT::scrollListToBottom(QAbstractItemView *view)
{
    view->scrollToBottom();
}

LineListModel *Zol_Terminal_QT::newListModel()
{
    auto *model = new LineListModel(this, listRowCap);
    // Without the full form its time-stamp box keeps its default, ticked: rows without time.
    model->setTimeColumnShown(fullForm
                              && !ui.loadSendReceiveTimestampsSettingCheckBox->isChecked());
    return model;
}

void Zol_Terminal_QT::DeleteAllListItems()
{
    LineListModel *oldTx = txModel;
    LineListModel *oldRx = rxModel;
    txModel = newListModel();
    rxModel = newListModel();
    if (fullForm) {
        ui.listViewTransmit->setModel(txModel);
        ui.listViewReceive->setModel(rxModel);
        for (QScrollBar *bar :
             {ui.transmitScrollbar, ui.receiveScrollbar, ui.transmitReceiveScrollbar})
            bar->setRange(0, 0);
    }
    if (oldTx)
        oldTx->deleteLater();
    if (oldRx)
        oldRx->deleteLater();
    txRowCounter = 0;
    rxRowCounter = 0;
}

void Zol_Terminal_QT::setListRowCap(int cap)
{
    listRowCap = cap;
    DeleteAllListItems();
}

void Zol_Terminal_QT::InitTransmitFields()
{
    auto *validator = new QIntValidator(this);
    ui.periodEdit->setValidator(validator);
    ui.lineDelayEdit->setValidator(validator);
    ui.lineDelayEdit->setText(QStringLiteral("100"));
    loggingActive = false;
    stressTestRunning = false;
    ui.stressErrorEdit->setText(QStringLiteral("0"));
    stressTestTimer.stop();
}

// The two lists scroll together. Their bars are linked both ways, so a value set here comes
// back through the links; the guard ends that round. Taking the links down instead would
// also drop the calls still pending in the signal that is being delivered, and the shared
// bar would move only one of the lists.
void Zol_Terminal_QT::setTransmitScrollbarValue(int value)
{
    syncListScrollBars(ui.listViewTransmit->verticalScrollBar(), value);
}

void Zol_Terminal_QT::setReceiveScrollbarValue(int value)
{
    syncListScrollBars(ui.listViewReceive->verticalScrollBar(), value);
}

void Zol_Terminal_QT::syncListScrollBars(QScrollBar *listBar, int value)
{
    if (syncingScrollBars)
        return;
    syncingScrollBars = true;
    listBar->setValue(value);
    ui.transmitReceiveScrollbar->setValue(value);
    syncingScrollBars = false;
}
