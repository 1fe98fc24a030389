// The common calibration values file (*.ccv): what the page "Manufacturer" shows, saved and
// loaded. No link is needed; the transfer to the module is the common-values write.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/ccvfile.h"
#include "widgets/dialogs.h"

#include <QFile>

// The save is refused during a calibration transfer, when no path is chosen, when the
// empty-manufacturer check is declined, or when the composed manufacturer string is longer than
// MaxLength. In any of those cases no file is opened.
void Zol_Terminal_QT::SaveComCaliValuesToFile()
{
    if (refuseDuringCalibrationTransfer())
        return;
    const QString path = Dialogs::current().saveFileName(
        nullptr, QString(), QString(), tr("Common Calibration Values File (*.ccv)"));
    if (path.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>*.ccv common calibration values file was not "
                              "selected.</font>"));
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.ccv file</font>"));
        return;
    }
    if (!confirmEmptyManufacturer()) {
        ui.dbgEdit->append(
            tr("<font color='red'>Common calibration values timer wasn't started.</font>"));
        return;
    }
    const ManufacturerFields fields = manufacturerFields();
    const QString manufacturer = ManufacturerString::compose(fields);
    if (manufacturer.size() > ManufacturerString::MaxLength) {
        ui.dbgEdit->append(tr("<font color='red'>Manufacturer number is too long, max. 50 "
                              "characters are allowed.</font>"));
        ui.dbgEdit->append(tr("<font color='red'>Trim the number and try it again!</font>"));
        return;
    }
    QList<CcvFile::Entry> entries
        = {{QStringLiteral("CFN"), manufacturer},
           {QStringLiteral("CFNNUM"), ManufacturerString::number(fields)}};
    // The two manufacturer entries are written first. The register list is then taken without its
    // first two names, each with the value the page currently holds.
    for (const QString &name : CcvFile::registerNames().mid(2))
        entries.append({name, commonValue(name)});
    // When the address box is checked, every line gets a prefix, for example "#3 " for address 3.
    const QString prefix = ui.addressCFNCheckBox->isChecked()
                               ? QStringLiteral("#%1 ").arg(ui.adressSpinBox->value())
                               : QString();
    const QByteArray content = CcvFile::format(entries, prefix);
    QFile file(path);
    // The save counts as failed unless the file opens, every byte is written and the flush
    // succeeds.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size() || !file.flush()) {
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.ccv file</font>"));
        return;
    }
    file.close();
    ui.dbgEdit->append(tr("<font color='green'>*.ccv file %1 was written successfully.</font>")
                           .arg(path.toHtmlEscaped()));
}

// Registers missing from the file keep what the page shows; the page counts as complete
// when it was before or the file names every register.
void Zol_Terminal_QT::ReadComCaliValuesFromFile()
{
    if (refuseDuringCalibrationTransfer())
        return;
    const QString path
        = Dialogs::current().openFileName(this, tr("CCV file"), QString(), tr("CCV file (*.ccv)"));
    if (path.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='black'>*.ccv file was not selected</font>"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.ccv file (ReadOnly)</font>"));
        return;
    }
    // The list starts with every register name. Each parsed entry is applied and removes all
    // occurrences of its name, so an entry named twice is applied twice, in file order.
    QStringList missing = CcvFile::registerNames();
    for (const CcvFile::Entry &entry : CcvFile::parse(file.readAll())) {
        setCommonValue(entry.first, entry.second, true);
        missing.removeAll(entry.first);
    }
    // Once the page is complete it stays complete; a partial file never clears the flag.
    commonValuesComplete = commonValuesComplete || missing.isEmpty();
    file.close();
    // The success message is logged even when the file yielded no entries.
    ui.dbgEdit->append(tr("<font color='green'>*.ccv file %1 was red successfully.</font>")
                           .arg(path.toHtmlEscaped()));
}
