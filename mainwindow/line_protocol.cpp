// The window's side of the device line protocol: the terminator and checksum choice, kept
// by the receive path's line cutter. The rules themselves live in link/.
#include "mainwindow/zol_terminal_qt.h"

#include "link/lineprotocol.h"

#include <QComboBox>

void Zol_Terminal_QT::SaveTerminator(int index)
{
    driver.SetTerminator(index);
    receiveCutter.setTerminator(LineProtocol::terminatorText(index));
}

// Only a change in one of the checksum boxes counts, not a call from code.
void Zol_Terminal_QT::CheckSumChanged(int index)
{
    if (!qobject_cast<QComboBox *>(sender()))
        return;
    receiveCutter.setChecksumType(index);
    // The Ostravel tab's copy of the box shows the same mode.
    for (QComboBox *box : {ui.checkSumComboBox, ui.OtvCheckSumComboBox}) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
}

void Zol_Terminal_QT::SaveCheckSum(int index, bool enabled)
{
    receiveCutter.setChecksumType(enabled ? index : 0);
}

void Zol_Terminal_QT::printErrorMessage(const QString &text)
{
    appendToFullPane(QStringLiteral("<font color='red'>%1</font>").arg(text));
}
