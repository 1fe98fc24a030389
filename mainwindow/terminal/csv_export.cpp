// Context menus of the transmit and receive lists and their CSV export.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/programsecrets.h"
#include "mainwindow/terminal/csvlistexport.h"
#include "mainwindow/wholefilesave.h"
#include "widgets/dialogs.h"

#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QTimer>

void Zol_Terminal_QT::showContextMenuForWidgetTX(const QPoint &position)
{
    // Both lists share one menu; the click position is mapped from the list's coordinates to the
    // screen, because the menu is shown at global coordinates.
    showListContextMenu(ui.listViewTransmit->mapToGlobal(position));
}

void Zol_Terminal_QT::showContextMenuForWidgetRX(const QPoint &position)
{
    showListContextMenu(ui.listViewReceive->mapToGlobal(position));
}

void Zol_Terminal_QT::showListContextMenu(const QPoint &globalPosition)
{
    // The menu lives on the stack; exec blocks until an item is chosen or the menu closes.
    QMenu menu(tr("Context menu"), this);
    menu.addAction(ui.actionDeleteListItems);
    menu.exec(globalPosition);
}

void Zol_Terminal_QT::exportSendReceive()
{
    const QString name = Dialogs::current().saveFileName(
        this, tr("CSV file"), getTerminalDataPath(), tr("CSV (*.csv)"));
    // A cancelled dialog gives an empty name, and nothing is written.
    if (name.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='black'>No *.csv file selected.</font>"));
        return;
    }
    // programSecrets() supplies the masking applied to secret commands in the exported cells.
    const CsvListExport csv(*txModel, *rxModel, programSecrets());
    const int lines = csv.lineCount();
    // The dialog's range is the line count; window modality blocks the main window while the
    // export runs.
    QProgressDialog progress(tr("Exporting data, please wait."), tr("Cancel"), 0, lines, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setFixedSize(190, 100);
    // A step per hundredth keeps a large export from spending its time on the dialog.
    const int step = qMax(1, lines / 100);
    QString error;
    const WholeFileSave::Outcome outcome = WholeFileSave::save(
        name,
        [&](QIODevice &out) {
            return csv.write(out, [&progress, step, lines](int line) {
                if (line % step == 0 || line == lines - 1)
                    progress.setValue(line);
            });
        },
        &error);
    // NotOpened means the file could not be opened at all; it is reported in the debug pane with
    // the error text.
    if (outcome == WholeFileSave::NotOpened) {
        ui.dbgEdit->append(
            tr("<font color='red'>Unable to open *.csv file %1, error %2</font>").arg(name, error));
        return;
    }
    if (outcome == WholeFileSave::NotWritten) {
        printErrorMessage(tr("Export of file %1 failed (%2); an existing file was left as it "
                             "was.")
                              .arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
        return;
    }
    ui.dbgEdit->append(
        tr("<font color='black'>Export of file %1 completed.</font>").arg(name));
    // The success note goes into the status label only while the label is blank, so a message
    // already shown there stays; the note is cleared after eight seconds.
    if (statusLabel2 && statusLabel2->text().trimmed().isEmpty()) {
        statusLabel2->setText(QStringLiteral("<p style='color:white;background-color:green;"
                                             "font-size:12px'><b>Export of file %1 completed."
                                             "</b></p>")
                                  .arg(name));
        QTimer::singleShot(8000, this, &Zol_Terminal_QT::ClearStatusLabel2);
    }
}
