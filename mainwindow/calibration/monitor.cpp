// The main window's side of the monitor dialog: one row's query per tick of monitorTimer,
// the rows taking turns, and the received lines handed to the dialog while it is shown.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/monitorrowmatch.h"
#include "link/lineprotocol.h"

// A row that is off or has no query gives its turn to the next one in the same tick.
void Zol_Terminal_QT::OnTimerCalManMonRequest()
{
    if (!driver.IsConnected())
        return;
    constexpr int rows = CCalManMonitorDlg::RowCount;
    if (calManMonRequestIndex >= rows)
        calManMonRequestIndex = 0;
    for (int tries = 0; tries < rows; ++tries) {
        const int row = calManMonRequestIndex;
        const QString command = calManMonitorDlg.commandEdits[row]->text();
        if (calManMonitorDlg.checkBoxes[row]->isChecked()
            && LineProtocol::isQuery(MonitorRowMatch::query(command))) {
            TransmitMsg(MonitorRowMatch::query(command));
            ++calManMonRequestIndex;
            return;
        }
        calManMonRequestIndex = (calManMonRequestIndex + 1) % rows;
    }
}

bool Zol_Terminal_QT::calManMonitorShown() const
{
    return calManMonitorDlg.isVisible();
}

void Zol_Terminal_QT::calManMonitorReceived(const QByteArray &line)
{
    calManMonitorDlg.setReceivedData(line);
}
