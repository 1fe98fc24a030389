// The Conf tab's register-set files: list, load, save, delete and edit the "*.ini" files in
// the per-user "confCalman" folder.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/confregistersetfilter.h"
#include "mainwindow/boundedfile.h"
#include "widgets/dialogs.h"
#include "widgets/qconfcalmantab.h"
#include "widgets/qkradiobutton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void Zol_Terminal_QT::confSearchIniFileButtonClicked()
{
    const QString folder = getConfCalmanPath();
    ui.ConfIniFilesComboBox->clear();
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    ui.ConfIniFilesComboBox->addItems(dir.entryList({QStringLiteral("*.ini")},
                                                    QDir::AllEntries | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase));
}

// The chosen item's file by its full name: "set.old.ini" is that file, not "set.ini".
QString Zol_Terminal_QT::confFolderItemPath()
{
    return getConfCalmanPath() + ui.ConfIniFilesComboBox->currentText();
}

// The tab takes page 0's first calibration-register choice as it now stands.
void Zol_Terminal_QT::emitConfCaliChoice()
{
    emit confPages.at(0)->caliRegisterButtons[0]->clicked(false);
}

void Zol_Terminal_QT::confLoadIniFileButtonClicked()
{
    confLoadIniFile(confFolderItemPath());
    emitConfCaliChoice();
}

void Zol_Terminal_QT::confSearchLoadIniFileButtonClicked()
{
    const QString file
        = Dialogs::current().openFileName(this, tr("Open settings file"), getConfCalmanPath(),
                                          tr("Setting files (*.ini);;All files (*.*)"));
    if (file.isEmpty())
        return;
    confLoadIniFile(file);
    emitConfCaliChoice();
}

bool Zol_Terminal_QT::confLoadIniFile(const QString &path)
{
    // A folder (an empty list names the folder itself) counts as no file; any other thing
    // that is no regular file of bounded size is named in red.
    if (!QFileInfo::exists(path) || QFileInfo(path).isDir()) {
        Dialogs::current().choose(nullptr, QMessageBox::Warning, QString(),
                                  tr("Load settings error"), tr("Settings file not found"),
                                  {tr("OK")});
        confSearchIniFileButtonClicked();
        return false;
    }
    const QString refusal = BoundedFile::refusal(path, BoundedFile::RegisterSetFileBytes);
    if (!refusal.isEmpty()) {
        printErrorMessage(refusal.toHtmlEscaped());
        return false;
    }
    ConfRegisterSet set = ConfRegisterSetFile::read(path);
    const QStringList refused = ConfRegisterSetFilter::clearRefused(set);
    applyConfRegisterSet(set);
    for (const QString &line : refused)
        printErrorMessage(line.toHtmlEscaped());
    return true;
}

// A name must stay a file in the folder: an empty one or one with a path separator is
// refused. An existing file is replaced as a whole once the user agrees.
void Zol_Terminal_QT::confSaveIniFileButtonClicked()
{
    QString name = ui.ConfIniFilesComboBox->currentText();
    name.remove(QStringLiteral(".ini"));
    if (!Dialogs::current().getText(this, tr("Save settings"), tr("Insert new settings name"),
                                    &name))
        return;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        printErrorMessage(tr("\"%1\" is no settings name: give a name without a path.")
                              .arg(name.toHtmlEscaped()));
        return;
    }
    const QString path = getConfCalmanPath() + name + QStringLiteral(".ini");
    if (QFileInfo::exists(path)
        && Dialogs::current().choose(
               nullptr, QMessageBox::Question, QString(), tr("Settings file already exists"),
               tr("Do you want to save your changes?\nOld data will be lost!"),
               {tr("Save"), tr("Cancel")}, 1)
               != 0)
        return;
    QString error;
    if (!ConfRegisterSetFile::write(confRegisterSet(), path, &error))
        printErrorMessage(error.toHtmlEscaped());
}

void Zol_Terminal_QT::confDeleteIniFileButtonClicked()
{
    if (Dialogs::current().choose(
            nullptr, QMessageBox::Information, QString(), tr("Delete settings? "),
            tr("Are you sure you want to delete this settings?"), {tr("OK"), tr("Cancel")}, 1)
        != 0)
        return;
    const QString item = ui.ConfIniFilesComboBox->currentText();
    const QString path = getConfCalmanPath() + item;
    if (!item.isEmpty() && !QFile::remove(path))
        printErrorMessage(tr("%1 could not be deleted.").arg(path.toHtmlEscaped()));
    confSearchIniFileButtonClicked();
}

void Zol_Terminal_QT::confOpenIniFileButtonClicked()
{
    openWithDesktop(confFolderItemPath());
}
