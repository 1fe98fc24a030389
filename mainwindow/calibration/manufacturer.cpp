// The manufacturer string and number of the module (page "Manufacturer") and the CalMan
// page's module address, which decides the prefix of the poller's commands.
#include "mainwindow/zol_terminal_qt.h"

#include "link/lineprotocol.h"

#include <QSignalBlocker>
#include <qwt_slider.h>

ManufacturerFields Zol_Terminal_QT::manufacturerFields() const
{
    return {ui.zolEdit->text(), ui.tqxEdit->text(),      ui.wanrEdit->text(),
            ui.posEdit->text(), ui.deviceNbEdit->text(), ui.addTextEdit->text()};
}

void Zol_Terminal_QT::GetCFN()
{
    ui.CFNMonEdit->clear();
    ui.CFNNUMMonEdit->clear();
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(tr("<font color='red'>You have to connect first!</font>"));
        return;
    }
    const int address = ui.adressSpinBox->value();
    const bool addressed = ui.addressCFNCheckBox->isChecked();
    TransmitMsg(CCalMan::cfnQuery(address, addressed));
    TransmitMsg(CCalMan::cfnNumQuery(address, addressed));
}

void Zol_Terminal_QT::SetCFN()
{
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(tr("<font color='red'>You have to connect first!</font>"));
        return;
    }
    const ManufacturerFields fields = manufacturerFields();
    if (!ManufacturerString::fits(fields)) {
        ui.dbgEdit->append(tr("<font color='red'>Manufacturer number is too long, max. 50 "
                              "characters are allowed.</font>"));
        ui.dbgEdit->append(tr("<font color='red'>Trim the number and try it again!</font>"));
        return;
    }
    const QString cfn = QStringLiteral(">CFN ") + ManufacturerString::compose(fields);
    const QString cfnNum = QStringLiteral(">CFNNUM ") + ManufacturerString::number(fields);
    const int address = ui.adressSpinBox->value();
    const bool addressed = ui.addressCFNCheckBox->isChecked();
    TransmitMsg(CCalMan::withAddress3(address, addressed, cfn, cfnNum));
    TransmitMsg(CCalMan::withAddress4(address, addressed, cfn, cfnNum));
}

void Zol_Terminal_QT::SetCalmanAddrModeEnab(bool on)
{
    calMan.setAddressMode(on);
    calMan.setAddress(ui.calmanAddrSpinBox->value());
}

// A new module: both sliders go to 0 without a command, the module is asked for its set
// values (a register field that would make more than a query asks nothing), and the next
// nominal-value and set-value answers align the panels again.
void Zol_Terminal_QT::SetCalManAddress(int address)
{
    calMan.setAddress(address);
    for (QwtSlider *slider : {ui.s0_USlider, ui.s1_ISlider}) {
        const QSignalBlocker block(slider);
        slider->setValue(0);
    }
    connectSetValueSliders();
    const bool addressed = ui.calmanAddrModeCheckBox->isChecked();
    for (QLineEdit *entry : {ui.s0_Edit, ui.s1_Edit}) {
        const QString query = CCalMan::prefixAddress(address, addressed,
                                                     QStringLiteral(">%1 ?").arg(entry->text()));
        if (LineProtocol::isQuery(query))
            TransmitMsg(query);
    }
    s0RangeRefreshPending = s1RangeRefreshPending = true;
    s0SliderSyncPending = s1SliderSyncPending = false;
}
