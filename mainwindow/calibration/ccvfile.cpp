// The common calibration values file (*.ccv): what the page "Manufacturer" shows, saved and
// loaded. No link is needed; the transfer to the module is the common-values write.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/ccvfile.h"
#include "mainwindow/boundedfile.h"
#include "mainwindow/wholefilesave.h"
#include "widgets/dialogs.h"

void Zol_Terminal_QT::SaveComCaliValuesToFile()
{
    // A file is neither saved nor loaded while a read or write of the module runs.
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
    // Declining the empty-manufacturer question aborts before anything is written.
    if (!confirmEmptyManufacturer()) {
        ui.dbgEdit->append(
            tr("<font color='red'>Common calibration values timer wasn't started.</font>"));
        return;
    }
    const ManufacturerFields fields = manufacturerFields();
    const QString manufacturer = ManufacturerString::compose(fields);
    // The composed string is checked against MaxLength before it goes into the file.
    if (manufacturer.size() > ManufacturerString::MaxLength) {
        ui.dbgEdit->append(tr("<font color='red'>Manufacturer number is too long, max. 50 "
                              "characters are allowed.</font>"));
        ui.dbgEdit->append(tr("<font color='red'>Trim the number and try it again!</font>"));
        return;
    }
    QList<CcvFile::Entry> entries
        = {{QStringLiteral("CFN"), manufacturer},
           {QStringLiteral("CFNNUM"), ManufacturerString::number(fields)}};
    // mid(2) skips the first two names of registerNames(). Every other register's value is taken
    // from whatever the page currently shows.
    for (const QString &name : CcvFile::registerNames().mid(2))
        entries.append({name, commonValue(name)});
    // The ticked address box gives lines such as "#5 " for spin value 5. Otherwise the prefix is
    // empty and the entries go out bare.
    const QString prefix = ui.addressCFNCheckBox->isChecked()
                               ? QStringLiteral("#%1 ").arg(ui.adressSpinBox->value())
                               : QString();
    QString error;
    // Each result of the save is reported separately. Only Saved falls through to the success
    // message.
    switch (WholeFileSave::save(path, CcvFile::format(entries, prefix), &error)) {
    case WholeFileSave::Saved: break;
    case WholeFileSave::NotOpened:
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.ccv file</font>"));
        return;
    case WholeFileSave::NotWritten:
        printErrorMessage(tr("*.ccv file %1 couldn't be written (%2); an existing file was left "
                             "as it was.")
                              .arg(path.toHtmlEscaped(), error.toHtmlEscaped()));
        return;
    }
    ui.dbgEdit->append(tr("<font color='green'>*.ccv file %1 was written successfully.</font>")
                           .arg(path.toHtmlEscaped()));
}

// Registers missing from the file keep what the page shows; the page counts as complete
// when it was before or the file names every register. Only a regular file of bounded size
// without binary data is read, and only its first lines.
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
    QByteArray content;
    QString error;
    if (!BoundedFile::read(path, BoundedFile::CcvFileBytes, &content, &error)) {
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.ccv file (ReadOnly)</font>"));
        printErrorMessage(error.toHtmlEscaped());
        return;
    }
    // An empty string means the content passed the binary check. Any other text is the reason for
    // refusing the file.
    const QString binary = BoundedFile::binaryRefusal(path, content);
    if (!binary.isEmpty()) {
        printErrorMessage(binary.toHtmlEscaped());
        return;
    }
    int leftOut = 0;
    // Names are struck off as the file supplies them. Whatever remains was absent from the file.
    QStringList missing = CcvFile::registerNames();
    for (const CcvFile::Entry &entry : CcvFile::parse(content, &leftOut)) {
        // Passing true reads flags as file values, so "2" ticks a box here.
        setCommonValue(entry.first, entry.second, true);
        // removeAll drops every copy of the name, so a duplicate entry is harmless. Its later
        // value wins, because entries are applied in order.
        missing.removeAll(entry.first);
    }
    // Values read before the cut stay on the page. The completeness flag is left unchanged, and
    // the success message is not shown.
    if (leftOut > 0) {
        printErrorMessage(tr("*.ccv file %1: only its first %2 lines were read, %3 more were "
                             "left out.")
                              .arg(path.toHtmlEscaped())
                              .arg(CcvFile::MaxLines)
                              .arg(leftOut));
        return;
    }
    // A file can only mark the page complete, never clear it. A file naming every register sets
    // the flag, while a partial file after an earlier complete read keeps it true.
    commonValuesComplete = commonValuesComplete || missing.isEmpty();
    ui.dbgEdit->append(tr("<font color='green'>*.ccv file %1 was red successfully.</font>")
                           .arg(path.toHtmlEscaped()));
}
