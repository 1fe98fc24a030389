// The Ostravel tab's AUT recordings: the supply reports a record at a fixed interval; AUT1
// records are decoded into ten values, AUT2 records shown as they come.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvautrecord.h"
#include "mainwindow/wholefilesave.h"
#include "widgets/dialogs.h"

#include <QTextCursor>
#include <QTextEdit>

void Zol_Terminal_QT::connectOtvAutRecording()
{
    // Each pair ties one button's clicked() signal to its slot through connectChecked, so adding a
    // button means adding one row here.
    const std::pair<QPushButton *, const char *> buttons[]
        = {{ui.OtvAutStartButton, SLOT(OtvAutStartButtonClicked())},
           {ui.OtvAutStopButton, SLOT(OtvAutStopButtonClicked())},
           {ui.OtvAutClearButton, SLOT(OtvAutClearButtonClicked())},
           {ui.OtvAutSaveFileButton, SLOT(OtvAutSaveFileButtonClicked())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
}

void Zol_Terminal_QT::OtvAutStartButtonClicked()
{
    // AUT1 gives kind 1 and AUT2 gives kind 2. With neither radio checked the kind is 0, nothing
    // is sent, and otvAutStartedKind keeps whatever it held before.
    const int kind = ui.OtvAut1RadioButton->isChecked()   ? 1
                     : ui.OtvAut2RadioButton->isChecked() ? 2
                                                          : 0;
    if (kind == 0)
        return;
    // The kind is stored before sending, so Stop knows which stream to end even if the user
    // switches the radios afterwards.
    otvAutStartedKind = kind;
    // The spin box value is passed to OtvAutRecord::command as the reporting interval for this
    // kind.
    TransmitMsg(OtvAutRecord::command(kind, ui.OtvAutTimeSpinBox->value()));
}

// Stop ends the stream that was started, even when the radio buttons were switched since.
void Zol_Terminal_QT::OtvAutStopButtonClicked()
{
    // The kind that was started wins. The radio buttons are read only when nothing was started,
    // for example when Stop is pressed before any Start.
    int kind = otvAutStartedKind;
    if (kind == 0)
        kind = ui.OtvAut1RadioButton->isChecked() ? 1 : ui.OtvAut2RadioButton->isChecked() ? 2 : 0;
    if (kind == 0)
        return;
    // Cleared before sending, so a second Stop no longer targets this stream and falls back to the
    // radio buttons.
    otvAutStartedKind = 0;
    // An interval of 0 is what Stop passes to OtvAutRecord::command for the chosen kind.
    TransmitMsg(OtvAutRecord::command(kind, 0));
}

void Zol_Terminal_QT::OtvAutClearButtonClicked()
{
    ui.OtvAutRXTextEdit->clear();
}

void Zol_Terminal_QT::OtvAutSaveFileButtonClicked()
{
    const QString name
        = Dialogs::current().saveFileName(this, tr("TXT file"), QString(), tr("TXT file (*.txt)"));
    // A cancelled dialog returns an empty name, which only adds a note to the debug pane.
    if (name.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='black'>No *.txt file was selected</font>"));
        return;
    }
    QString error;
    const WholeFileSave::Outcome outcome
        = WholeFileSave::save(name, ui.OtvAutRXTextEdit->toPlainText().toLocal8Bit(), &error);
    // Saved prints nothing. NotOpened goes to the debug pane, and NotWritten goes through
    // printErrorMessage with the promise that the old file is untouched.
    if (outcome == WholeFileSave::NotOpened)
        ui.dbgEdit->append(tr("<font color='red'>Can't open *.txt file %1 (WriteOnly), error "
                              "%2</font>")
                               .arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
    else if (outcome == WholeFileSave::NotWritten)
        printErrorMessage(tr("%1 couldn't be written (%2); an existing file was left as it was.")
                              .arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
}

void Zol_Terminal_QT::OtvParseAUT1(const QString &value)
{
    // An AUT1 record is decoded into one string first, then shown exactly as an AUT2 record would
    // be.
    OtvParseAUT2(OtvAutRecord::decodeAut1(value));
}

// A record is a paragraph of plain text, whatever characters it holds; the newest is shown.
void Zol_Terminal_QT::OtvParseAUT2(const QString &value)
{
    appendOtvPlainParagraph(ui.OtvAutRXTextEdit, value);
}

// Appends text as a new paragraph at the end of the document. For example, with an empty view, "a"
// then "b" gives the two lines "a" and "b", with no empty line above "a".
void Zol_Terminal_QT::appendOtvPlainParagraph(QTextEdit *view, const QString &text)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is opened only when something is already there; otherwise the first record would
    // sit below an empty paragraph.
    if (!view->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    // The view's own cursor is placed after the inserted text, at the newest record.
    view->setTextCursor(cursor);
}
