// The RUV tab's answers: each line is split, then runs through four stages: the status
// registers, the table of its address (accelerator source, COL, CAP monitor or column module),
// the selected calibration register and the command row. Widgets that show an answer are set
// with their signals blocked, so no answer sends anything back.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/ruvanswerdispatch.h"
#include "devicetabs/ruvppm.h"
#include "link/deviceanswer.h"
#include "link/usablenumber.h"
#include "widgets/zolcalibrateregister.h"
#include "widgets/zolcustomcommandboxrow.h"
#include "widgets/zolsetvaluecontrol.h"

#include <QLCDNumber>
#include <QSignalBlocker>
#include <qwt_slider.h>

#include <vector>

namespace {

using Form = Ui::Zol_Terminal_QTClass;
using Nominal = RuvCalibrationRecords::Nominal;

// Where a table row writes its value. None writes nothing. SetPoint and Monitor set the record's
// setPoint or monitorValue directly. The two nominal kinds go through ruv_applyNominal.
enum class Field { None, SetPoint, Monitor, SetNominal, MonitorNominal };

// One register of an address table: the LCD that shows it, the box that follows it (checked
// for values above 0), the record field that stores it and the control a nominal opens.
struct Row
{
    // Compared exactly with the answer's register name in findRow.
    const char *name;
    // A pointer to a member of the form, read as ui.*lcd. When null, the row shows nothing.
    QLCDNumber *Form::*lcd = nullptr;
    // When null, the row has no status box.
    QCheckBox *Form::*box = nullptr;
    // Index into ruvCalibrationRecords. Every row that leaves it at -1 also leaves field as None,
    // so -1 is never used as an index.
    int record = -1;
    // Together with record, this says which value the answer stores.
    Field field = Field::None;
    // The control a nominal may open. It is null for nominals such as CMAIT, which are stored
    // without touching any control.
    ZolSetValueControl *Form::*control = nullptr;
    // When set, the LCD gets text with three decimals, for example 1.5 becomes "1.500", instead of
    // display(double).
    bool threeDecimals = false;
};

// A row shown on an LCD. It also stores into a record only when both the record and the field are
// given.
Row shows(const char *name, QLCDNumber *Form::*lcd, int record = -1, Field field = Field::None)
{
    Row r{name};
    r.lcd = lcd;
    r.record = record;
    r.field = field;
    return r;
}

// Like shows, but with the three-decimal display.
Row showsFixed(const char *name, QLCDNumber *Form::*lcd, int record, Field field)
{
    Row r = shows(name, lcd, record, field);
    r.threeDecimals = true;
    return r;
}

// A row that only sets a checkbox.
Row follows(const char *name, QCheckBox *Form::*box)
{
    Row r{name};
    r.box = box;
    return r;
}

// A row with no widget that only stores. For example, M0 at the COL address sets record 8's
// monitor value.
Row stores(const char *name, int record, Field field)
{
    Row r{name};
    r.record = record;
    r.field = field;
    return r;
}

// A stored nominal that also opens the given control.
Row nominal(const char *name, int record, Field field, ZolSetValueControl *Form::*control = nullptr)
{
    Row r = stores(name, record, field);
    r.control = control;
    return r;
}

// The table is built on the first call and kept. Returning a reference keeps the pointers from
// findRow valid. It uses records 0 to 3.
const std::vector<Row> &accSourceRows()
{
    static const std::vector<Row> rows{
        shows("SA", &Form::ruvAccSourceSetVLCDNumber, 0, Field::SetPoint),
        shows("MAV", &Form::ruvAccSourceReadVMonitorLCDNumber, 0, Field::Monitor),
        shows("MAI", &Form::ruvAccSourceReadCMonitorLCDNumber, 1, Field::Monitor),
        shows("MAVR", &Form::ruvAccSourceReadVReglerLCDNumber, 2, Field::Monitor),
        shows("MAIR", &Form::ruvAccSourceReadCReglerLCDNumber, 3, Field::Monitor),
        nominal("CSAT", 0, Field::SetNominal, &Form::ruvAccSourceSetVSetValueControl),
        nominal("CMAVT", 0, Field::MonitorNominal, &Form::ruvAccSourceSetVSetValueControl),
        nominal("CMAIT", 1, Field::MonitorNominal),
        nominal("CMAVRT", 2, Field::MonitorNominal),
        nominal("CMAIRT", 3, Field::MonitorNominal),
        follows("D15V", &Form::ruvAccSourceStatus15VCheckBox),
        follows("D60V", &Form::ruvAccSourceStatus60VFaultCheckBox),
        follows("DAV", &Form::ruvAccSourceStatusVRegCheckBox),
        follows("DAI", &Form::ruvAccSourceStatusCRegCheckBox),
        follows("BON", &Form::ruvAccSourceStatusHVOnCheckBox),
    };
    return rows;
}

// S1 is shown on the CAP set LCD but stored in record 9. M0 and M1 only store.
const std::vector<Row> &colRows()
{
    static const std::vector<Row> rows{
        shows("S0", &Form::ruvColSetULCD, 8, Field::SetPoint),
        shows("S1", &Form::ruvCapSetULCD, 9, Field::SetPoint),
        stores("M0", 8, Field::Monitor),
        stores("M1", 9, Field::Monitor),
        nominal("CS0T", 8, Field::SetNominal, &Form::ruvColSetVSetValueControl),
        nominal("CM0T", 8, Field::MonitorNominal, &Form::ruvColSetVSetValueControl),
        nominal("CS1T", 9, Field::SetNominal, &Form::ruvCapSetVSetValueControl),
        nominal("CM1T", 9, Field::MonitorNominal, &Form::ruvCapSetVSetValueControl),
        follows("DCAL", &Form::ruvColCapStatusCALCloseAddress2CheckBox),
    };
    return rows;
}

// Here M1 is only shown and touches no record, unlike M1 in colRows.
const std::vector<Row> &capMonitorRows()
{
    static const std::vector<Row> rows{
        follows("DCAL", &Form::ruvColCapStatusCALCloseAddress3CheckBox),
        shows("M1", &Form::ruvColMonitorILCD),
    };
    return rows;
}

// Uses records 4 to 7. Only SH and MHI use three decimals.
const std::vector<Row> &columnModuleRows()
{
    static const std::vector<Row> rows{
        nominal("CSHT", 4, Field::SetNominal, &Form::ruvColumnModulesHeaterSetISetValueControl),
        nominal("CMHIT", 4, Field::MonitorNominal,
                &Form::ruvColumnModulesHeaterSetISetValueControl),
        nominal("CSET", 5, Field::SetNominal, &Form::ruvColumnModulesExtractorSetVSetValueControl),
        nominal("CMEVT", 5, Field::MonitorNominal,
                &Form::ruvColumnModulesExtractorSetVSetValueControl),
        nominal("CMEIT", 6, Field::MonitorNominal),
        nominal("CSST", 7, Field::SetNominal, &Form::ruvColumnModulesSuppressorSetVSetValueControl),
        nominal("CMSVT", 7, Field::MonitorNominal,
                &Form::ruvColumnModulesSuppressorSetVSetValueControl),
        showsFixed("SH", &Form::ruvColumnModulesHeaterSetILCDNumber, 4, Field::SetPoint),
        showsFixed("MHI", &Form::ruvColumnModulesHeaterStatusIHIMonitorLCDNumber, 4,
                   Field::Monitor),
        shows("MHIR", &Form::ruvColumnModulesHeaterStatusIHReglerspannungLCDNumber),
        follows("DHI", &Form::ruvColumnModulesHeaterStatusCRegCheckBox),
        shows("SE", &Form::ruvColumnModulesUExtractorSetVLCDNumber, 5, Field::SetPoint),
        shows("MEV", &Form::ruvColumnModulesUExtractorUIVMonitorLCDNumber, 5, Field::Monitor),
        shows("MEI", &Form::ruvColumnModulesUExtractorUEIMonitorLCDNumber, 6, Field::Monitor),
        shows("MEVR", &Form::ruvColumnModulesUExtractorUEVReglerLCDNumber),
        follows("DEV", &Form::ruvColumnModulesUExtractorVRegCheckBox),
        shows("SS", &Form::ruvColumnModulesUSuppressorSetVLCD, 7, Field::SetPoint),
        shows("MSV", &Form::ruvColumnModulesUSuppressorStatusUSuppVMonitorLCDNumber, 7,
              Field::Monitor),
        shows("MSVR", &Form::ruvColumnModulesUSuppressorStatusUSuppVReglerLCDNumber),
        follows("DSV", &Form::ruvColumnModulesUSuppressorStatusVRegCheckBox),
    };
    return rows;
}

// Linear search that returns the first row with the name. It returns nullptr for a name the table
// lacks.
const Row *findRow(const std::vector<Row> &rows, const QString &name)
{
    for (const Row &row : rows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

void setChecked(QCheckBox *box, bool checked)
{
    // The blocker releases at scope exit, so the box's toggled handlers don't run for this change.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

// Parses one line. Unparseable or non-finite answers are logged to dbgEdit with the line escaped,
// and nothing else happens.
void Zol_Terminal_QT::ruv_parseReceivedData(const QString &line)
{
    const DeviceAnswer answer = DeviceAnswer::parse(line);
    if (!answer.isAnswer) {
        ui.dbgEdit->append(tr("<font color='red'>Error: Cannot parse response: %1</font>")
                               .arg(line.toHtmlEscaped()));
        return;
    }
    if (answer.notFinite) {
        ui.dbgEdit->append(tr("<font color='red'>Error: Value is no finite number: %1</font>")
                               .arg(line.toHtmlEscaped()));
        return;
    }
    // An answer without an address counts as address 0, the accelerator source.
    const int address = answer.address == DeviceAnswer::NoAddress ? 0 : answer.address;
    ruv_delegateCommandToUI(address, answer.registerName, answer.valueText, answer.value);
}

// Every answer passes through all four stages in this order. The stages check independently, so
// one register name can update widgets in several of them.
void Zol_Terminal_QT::ruv_delegateCommandToUI(int address, const QString &registerName,
                                              const QString &text, double value)
{
    ruv_routeStatus(address, registerName, text, value);
    ruv_routeAddressTable(RuvAnswerDispatch::tableFor(address, ruv_series140()), registerName, text,
                          value);
    ruv_showCalibrationAnswer(address, registerName, value);
    // The command row gets the raw text only when commandRowTakes matches the row's command to
    // this address and register.
    if (RuvAnswerDispatch::commandRowTakes(ui.ruvZolCustomCommandBoxRow->getCommandText(), address,
                                           registerName))
        ui.ruvZolCustomCommandBoxRow->setAnswerText(text);
}

// Registers that the accelerator source (address 0) and the selected column module share.
void Zol_Terminal_QT::ruv_routeStatus(int address, const QString &name, const QString &text,
                                      double value)
{
    const bool acc = address == 0;
    const bool column = address == ruv_columnAddress();
    // Zero and negative values count as off.
    const bool on = value > 0;
    // Only the first matching branch runs. CFNNUM and CFV apply only to the address selected in
    // the info frame's spin box.
    if (name == QLatin1String("CFN") && acc)
        ui.ruvInfoFrame0CfnnumLineEdit->setText(text);
    else if (name == QLatin1String("CFNNUM") && address == ui.ruvInfoFrameAdressSpinBox->value())
        ui.ruvInfoFrameFabrikNrLineEdit->setText(text);
    else if (name == QLatin1String("CFV") && address == ui.ruvInfoFrameAdressSpinBox->value())
        ui.ruvInfoFrameFirmwareVersionLineEdit->setText(text);
    else if (name == QLatin1String("DMODE") && acc)
        setChecked(ui.ruvAccSourceStatusAccModuleCheckBox, !on);
    else if (name == QLatin1String("DMODE") && column)
        setChecked(ui.ruvColumnModulesStatusColumModuleCheckBox, on);
    else if (name == QLatin1String("DREL") && (acc || column))
        setChecked(acc ? ui.ruvAccSourceStatusModuleReleasedCheckBox
                       : ui.ruvColumnModulesStatusModulesReleasedCheckBox,
                   on);
    else if (name == QLatin1String("DON") && (acc || column))
        setChecked(acc ? ui.ruvAccSourceStatusOffStatusCheckBox
                       : ui.ruvColumnModulesStatusOffStatusCheckBox,
                   on);
    else if (name == QLatin1String("DCAL") && (acc || column))
        setChecked(acc ? ui.ruvAccSourceStatusCalOpenCheckBox
                       : ui.ruvColumnModulesStatusCALOpenCheckBox,
                   on);
    else if (name == QLatin1String("DCOM") && (acc || column))
        setChecked(acc ? ui.ruvAccSourceCommunicationActiveCheckBox
                       : ui.ruvColumnModulesCommunicationActiveCheckBox,
                   on);
}

void Zol_Terminal_QT::ruv_routeAddressTable(RuvAnswerDispatch::Table table, const QString &name,
                                            const QString &text, double value)
{
    using Table = RuvAnswerDispatch::Table;
    // KE and KA fill their edits and then still go on to the table lookup below.
    if (table == Table::ColumnModules && name == QLatin1String("KE"))
        ui.ruvColumnModulesCErrosColumnKELineEdit->setText(text);
    else if (table == Table::ColumnModules && name == QLatin1String("KA"))
        ui.ruvColumnModulesCErrosColumnKALineEdit->setText(text);
    // A table outside these four, or a name it lacks, gives nullptr and ends the stage.
    const Row *row = table == Table::AccSource       ? findRow(accSourceRows(), name)
                     : table == Table::Col           ? findRow(colRows(), name)
                     : table == Table::CapMonitor    ? findRow(capMonitorRows(), name)
                     : table == Table::ColumnModules ? findRow(columnModuleRows(), name)
                                                     : nullptr;
    if (!row)
        return;
    // A row's LCD and box are both set when both exist.
    if (row->lcd && row->threeDecimals)
        (ui.*(row->lcd))->display(QString::number(value, 'f', 3));
    else if (row->lcd)
        (ui.*(row->lcd))->display(value);
    if (row->box)
        setChecked(ui.*(row->box), value > 0);
    // Which nominal is stored follows the row's field. The control is passed as null when the row
    // has none.
    if (row->field == Field::SetNominal || row->field == Field::MonitorNominal)
        ruv_applyNominal(row->record,
                         row->field == Field::SetNominal ? Nominal::SetPoint : Nominal::Monitor,
                         value, row->control ? ui.*(row->control) : nullptr);
    else if (row->field == Field::SetPoint)
        ruvCalibrationRecords[row->record].setPoint = value;
    else if (row->field == Field::Monitor)
        ruvCalibrationRecords[row->record].monitorValue = value;
}

// The nominal rule: a record's first complete pair opens its set-value control; until then
// each nominal answer keeps the control closed.
void Zol_Terminal_QT::ruv_applyNominal(int record, RuvCalibrationRecords::Nominal which,
                                       double value, ZolSetValueControl *control)
{
    // An out-of-range nominal is logged and neither stored nor applied to any control.
    if (!UsableNumber::fitsScale(value)) {
        ui.dbgEdit->append(
            tr("<font color='red'>Error: Nominal value out of range: %1</font>").arg(value));
        return;
    }
    // When storeNominal returns false, the control is left as it was.
    if (!ruvCalibrationRecords.storeNominal(record, which, value))
        return;
    // The control opens only once nominalsKnown reports the record's pair complete.
    if (control)
        ruv_openSetValueControl(control, ruvCalibrationRecords.nominalsKnown(record),
                                ruvCalibrationRecords[record]);
}

// Delegates to the static check on the record's nominals.
bool Zol_Terminal_QT::ruv_checkNominalValues(const RuvCalibrationRecord &record) const
{
    return RuvCalibrationRecords::nominalsValid(record);
}

void Zol_Terminal_QT::ruv_openSetValueControl(ZolSetValueControl *control, bool known,
                                              const RuvCalibrationRecord &record)
{
    // A control whose nominals are unknown is disabled and put in percentage mode, and its range
    // is left unchanged.
    control->setEnabled(known);
    control->enablePercentageMode(!known);
    if (known)
        control->setRange(0.0, record.setPointNominal);
}

// The selected calibration register's own answer: its value goes to the stepper and the ppm
// display is refreshed from the register's record.
void Zol_Terminal_QT::ruv_showCalibrationAnswer(int address, const QString &name, double value)
{
    // Only the register whose addressed name the label shows counts as the selected one. Any other
    // answer stops here.
    if (ui.ruvCalibratePpmValueRegisterLabel->text()
        != RuvAnswerDispatch::addressedName(address, name))
        return;
    ui.ruvCalibrateRegister->setValue(value);
    // The ppm is computed from the current calibration record, which need not be a record this
    // answer changed.
    const RuvCalibrationRecord &record = ruvCalibrationRecords[ruvCurrentCalibrationRecord];
    // With invalid nominals, the ppm display keeps its last value.
    if (ruv_checkNominalValues(record))
        ruv_showPpmValue(record);
}

void Zol_Terminal_QT::ruv_showPpmValue(const RuvCalibrationRecord &record)
{
    const RuvPpm ppm = RuvPpm::of(record);
    // On error only the LCD changes. The sign boxes and the slider keep their previous state.
    if (ppm.error) {
        ui.ruvCalibratePpmValueLcd->display(QStringLiteral("ERROR"));
        return;
    }
    // Exactly one sign box ends up checked, and a ppm of 0 counts as positive.
    setChecked(ui.ruvCalibratePpmValueNegCheckBox, ppm.ppm < 0);
    setChecked(ui.ruvCalibratePpmValuePosCheckBox, ppm.ppm >= 0);
    ui.ruvCalibratePpmValueLcd->setStyleSheet(RuvPpm::styleSheet(ppm.colour));
    ui.ruvCalibratePpmValueLcd->display(ppm.magnitude);
    // Blocked so the slider's own handlers don't run for this change.
    const QSignalBlocker blocker(ui.ruvCalibratePpmValueSlider);
    ui.ruvCalibratePpmValueSlider->setValue(ppm.magnitude);
}

void Zol_Terminal_QT::ruv_resetCalibrationRecords()
{
    // The reset is given the selected column address.
    ruvCalibrationRecords.reset(ruv_columnAddress());
}
