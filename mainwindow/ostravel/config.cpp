// The Ostravel tab's configuration registers ("Common Values") and network group: each
// button sends its register with the value of its field; the poll shows the result.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvnetaddress.h"

void Zol_Terminal_QT::connectOtvConfiguration()
{
    // Each set button sends its register, and the last four rows serve the separate network group.
    const std::pair<QPushButton *, const char *> buttons[] = {
        {ui.OtvCFNSetButton, SLOT(OtvCFNSetButtonClicked())},
        {ui.OtvCFNNUMSetButton, SLOT(OtvCFNNUMSetButtonClicked())},
        {ui.OtvCFVSetButton, SLOT(OtvCFVSetButtonClicked())},
        {ui.OtvCDACOSetButton, SLOT(OtvCDACOSetButtonClicked())},
        {ui.OtvCADRSetButton, SLOT(OtvCADRSetButtonClicked())},
        {ui.OtvCCSSetButton, SLOT(OtvCCSSetButtonClicked())},
        {ui.OtvCIPSetButton, SLOT(OtvCIPSetButtonClicked())},
        {ui.OtvCMASKSetButton, SLOT(OtvCMASKSetButtonClicked())},
        {ui.OtvPLRTYSetButton, SLOT(OtvPLRTYSetButtonClicked())},
        {ui.OtvCMACSetButton, SLOT(OtvCMACSetButtonClicked())},
        {ui.OtvCLHNSetButton, SLOT(OtvCLHNSetButtonClicked())},
        {ui.OtvCPARSSetButton, SLOT(OtvCPARSSetButtonClicked())},
        {ui.OtvCLOGINSetButton, SLOT(OtvCLOGINSetButtonClicked())},
        {ui.OtvCTIMESetButton, SLOT(OtvCTIMESetButtonClicked())},
        {ui.OtvCDSVSetButton, SLOT(OtvCDSVSetButtonClicked())},
        {ui.OtvCDSCSetButton, SLOT(OtvCDSCSetButtonClicked())},
        {ui.OtvCIVSSetButton, SLOT(OtvCIVSSetButtonClicked())},
        {ui.OtvCIVSFSetButton, SLOT(OtvCIVSFSetButtonClicked())},
        {ui.OtvCICSSetButton, SLOT(OtvCICSSetButtonClicked())},
        {ui.OtvCICSFSetButton, SLOT(OtvCICSFSetButtonClicked())},
        {ui.OtvSetIPButton, SLOT(OtvIPSetButtonClicked())},
        {ui.OtvSetMaskButton, SLOT(OtvMaskSetButtonClicked())},
        {ui.OtvSetGatewayButton, SLOT(OtvGatewaySetButtonClicked())},
        {ui.OtvGetNetDataButton, SLOT(OtvGetNetDataClicked())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
}

// A blank field sends nothing; otherwise the text goes out as typed, or trimmed.
void Zol_Terminal_QT::sendOtvText(const QString &format, const QLineEdit *edit, bool trimmed)
{
    // Text of only spaces counts as blank. Without trimming, the spaces are sent, so "  abc " goes
    // out as ">CFN   abc ".
    const QString text = edit->text();
    if (text.trimmed().isEmpty())
        return;
    TransmitMsg(format.arg(trimmed ? text.trimmed() : text));
}

// A spin box always holds a number, so nothing is checked and its current value is always sent.
void Zol_Terminal_QT::sendOtvNumber(const QString &format, const QSpinBox *spin)
{
    TransmitMsg(format.arg(spin->value()));
}

// An address goes out only as four numbers 0..255, with blanks where it has dots.
void Zol_Terminal_QT::sendOtvAddress(const QString &format, const QLineEdit *edit)
{
    // A blank field is ignored silently, while a non-blank one that OtvNetAddress::commandValue
    // rejects is reported by its trimmed text.
    if (edit->text().trimmed().isEmpty())
        return;
    const std::optional<QString> value = OtvNetAddress::commandValue(edit->text());
    if (!value) {
        ui.dbgEdit->append(tr("<font color='red'>Not an IPv4 address: %1</font>")
                               .arg(edit->text().trimmed().toHtmlEscaped()));
        return;
    }
    // The converted value replaces %1, so the command word from the format stays in front.
    TransmitMsg(format.arg(*value));
}

void Zol_Terminal_QT::OtvCFNSetButtonClicked() { sendOtvText(">CFN %1", ui.OtvCFNSetEdit); }
void Zol_Terminal_QT::OtvCFNNUMSetButtonClicked() { sendOtvText(">CFNNUM %1", ui.OtvCFNNUMSetEdit); }
void Zol_Terminal_QT::OtvCFVSetButtonClicked() { sendOtvText(">CFV %1", ui.OtvCFVSetEdit); }
void Zol_Terminal_QT::OtvCDACOSetButtonClicked() { sendOtvText(">CDACO %1", ui.OtvCDACOSetEdit); }
void Zol_Terminal_QT::OtvCADRSetButtonClicked() { sendOtvNumber(">CADR %1", ui.OtvCADRSetSpin); }
void Zol_Terminal_QT::OtvCCSSetButtonClicked() { sendOtvNumber(">CCS %1", ui.OtvCCSSetSpin); }
// These "Common Values" rows send the same IP and MASK commands as the network group below, each
// from its own field.
void Zol_Terminal_QT::OtvCIPSetButtonClicked() { sendOtvAddress(">IP %1", ui.OtvCIPSetEdit); }
void Zol_Terminal_QT::OtvCMASKSetButtonClicked() { sendOtvAddress(">MASK %1", ui.OtvCMASKSetEdit); }
// The only caller that trims. It sends the CPLRTY register, not the PLRTY in the widget names.
void Zol_Terminal_QT::OtvPLRTYSetButtonClicked() { sendOtvText(">CPLRTY %1", ui.OtvPLRTYSetEdit, true); }
void Zol_Terminal_QT::OtvCMACSetButtonClicked() { sendOtvText(">CMAC %1", ui.OtvCMACSetEdit); }
void Zol_Terminal_QT::OtvCLHNSetButtonClicked() { sendOtvText(">CLHN %1", ui.OtvCLHNSetEdit); }
void Zol_Terminal_QT::OtvCPARSSetButtonClicked() { sendOtvText(">CPARS %1", ui.OtvCPARSSetEdit); }
void Zol_Terminal_QT::OtvCLOGINSetButtonClicked() { sendOtvText(">CLOGIN %1", ui.OtvCLOGINSetEdit); }
void Zol_Terminal_QT::OtvCTIMESetButtonClicked() { sendOtvText(">CTIME %1", ui.OtvCTIMESetEdit); }
void Zol_Terminal_QT::OtvCDSVSetButtonClicked() { sendOtvText(">CDSV %1", ui.OtvCDSVSetEdit); }
void Zol_Terminal_QT::OtvCDSCSetButtonClicked() { sendOtvText(">CDSC %1", ui.OtvCDSCSetEdit); }
void Zol_Terminal_QT::OtvCIVSSetButtonClicked() { sendOtvText(">CIVS %1", ui.OtvCIVSSetEdit); }
void Zol_Terminal_QT::OtvCIVSFSetButtonClicked() { sendOtvText(">CIVSF %1", ui.OtvCIVSFSetEdit); }
void Zol_Terminal_QT::OtvCICSSetButtonClicked() { sendOtvText(">CICS %1", ui.OtvCICSSetEdit); }
void Zol_Terminal_QT::OtvCICSFSetButtonClicked() { sendOtvText(">CICSF %1", ui.OtvCICSFSetEdit); }
void Zol_Terminal_QT::OtvIPSetButtonClicked() { sendOtvAddress(">IP %1", ui.OtvIPEdit); }
void Zol_Terminal_QT::OtvMaskSetButtonClicked() { sendOtvAddress(">MASK %1", ui.OtvMaskEdit); }
void Zol_Terminal_QT::OtvGatewaySetButtonClicked() { sendOtvAddress(">GW %1", ui.OtvGatewayEdit); }

// The next IP, MASK and GW answers go to the network group, later ones to "Common Values".
void Zol_Terminal_QT::OtvGetNetDataClicked()
{
    // All three flags are set before the queries go out, one per answer expected: IP, MASK, then
    // GW.
    otvNetIpRequested = true;
    otvNetMaskRequested = true;
    otvNetGatewayRequested = true;
    TransmitMsg(QStringLiteral(">IP ?"));
    TransmitMsg(QStringLiteral(">MASK ?"));
    TransmitMsg(QStringLiteral(">GW ?"));
}

void Zol_Terminal_QT::OtvSetPARSER(uint uiPloinLevel)
{
    // The level goes out as an unsigned decimal number, so 2 becomes ">PARS 2".
    TransmitMsg(QStringLiteral(">PARS %1").arg(uiPloinLevel));
}
