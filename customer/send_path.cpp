// The customer window's send path and error display: commands to the link, the transmit
// list, the command history, red messages and the link-error banner.
#include "customer/zol_kundenterminal_qt.h"

#include "customer/controlcommands.h"
#include "link/checksum.h"

#include <QStringListModel>

// Nothing goes out while a connect step is opening the link on the worker.
void Zol_Kundenterminal_QT::TransmitMsg(const QString &text)
{
    if (!linkReadyToSend(text.isEmpty(), tr("Not connected.")))
        return;
    QString command = text;
    if (form.settings_checksumModeCHKBox->isChecked())
        Checksum::add(Checksum::TwoByte, command);
    driver.Write(command);
    if (driver.GetLastError() != 0) {
        setErrorStatus();
        form.dbgEdit->append(tr("<font color='red'>Connection Lost. Check cable please.</font>"));
    }
    listTransmittedLines(command);
}

void Zol_Kundenterminal_QT::TransmitMsgAddressed(const QString &text)
{
    TransmitMsg(ControlCommands::addressed(text, addressMode, deviceAddress));
}

void Zol_Kundenterminal_QT::sendButtonClicked()
{
    sendCommandLine(form.transmitComboBox);
}

void Zol_Kundenterminal_QT::printErrorMessage(const QString &text)
{
    form.dbgEdit->append(QStringLiteral("<font color='red'>%1</font>").arg(text));
}

void Zol_Kundenterminal_QT::setErrorStatus()
{
    const QString error = CZolTerminalDriver::ErrorText(driver.GetLastError());
    form.dbgEdit->append(error.toHtmlEscaped());
    if (statusLabel2)
        statusLabel2->setText(
            tr("<p style='color:white;background-color:red;font-size:12px'><b>  %1</b></p>")
                .arg(error.toHtmlEscaped()));
    QTimer::singleShot(statusLabelClearMs, this, &Zol_Terminal_QT::ClearStatusLabel2);
    Disconnect();
}

// One row per LF-separated line; a trailing LF ends the last line and adds no empty row.
// The customer lists show no time, so rows carry none.
void Zol_Kundenterminal_QT::listTransmittedLines(const QString &command)
{
    QStringList lines = command.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : qAsConst(lines))
        txModel->addRow(line, 0);
    txModel->commitRows();
    form.listViewTransmit->scrollToBottom();
}
