// The Ostravel tab's user-class buttons, history read-out and deletion, and device resets.
// The two resets that wipe stored settings ask first and carry their confirmation words.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvconfirmationwords.h"
#include "mainwindow/logintokens.h"
#include "widgets/dialogs.h"

void Zol_Terminal_QT::connectOtvLoginHistory()
{
    // Each entry pairs a button with the slot its click runs.
    const std::pair<QPushButton *, const char *> buttons[]
        = {{ui.OtvLoginSet0Button, SLOT(OtvSetLOGIN0Clicked())},
           {ui.OtvLoginSet3Button, SLOT(OtvSetLOGIN3Clicked())},
           {ui.OtvLoginSet4Button, SLOT(OtvSetLOGIN4Clicked())},
           {ui.OtvReadHistoryButton, SLOT(OtvReadHistoryClicked())},
           {ui.OtvDeleteHistoryButton, SLOT(OtvDeleteHistoryClicked())},
           {ui.OtvFreeHistoryButton, SLOT(OtvFreeHistoryClicked())},
           {ui.OtvResetMicroCtrlButton, SLOT(OtvResetMicroCtrlClicked())},
           {ui.OtvResetToFactoryButton, SLOT(OtvResetToFactoryClicked())},
           {ui.OtvResetToInitialButton, SLOT(OtvResetToInitialClicked())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
}

void Zol_Terminal_QT::OtvSetLOGIN(uint uiLoginLevel)
{
    ui.OtvCLOGINEdit->setText(QString());
    // The index is the login level: 0 logout, 1 security, 2 admin, 3 user, 4 service, 5 open. The
    // buttons use 0, 3 and 4.
    const QString tokens[] = {LoginTokens::logout(), LoginTokens::security(), LoginTokens::admin(),
                              LoginTokens::user(),   LoginTokens::service(),  LoginTokens::open()};
    // Levels above 5 send ">PLOIN " with the open token instead.
    if (uiLoginLevel <= 5)
        TransmitMsg(QStringLiteral(">LOGIN ") + tokens[uiLoginLevel]);
    else
        TransmitMsg(QStringLiteral(">PLOIN ") + LoginTokens::open());
}

void Zol_Terminal_QT::OtvSetLOGIN0Clicked()
{
    OtvSetLOGIN(0);
}
void Zol_Terminal_QT::OtvSetLOGIN3Clicked()
{
    OtvSetLOGIN(3);
}
void Zol_Terminal_QT::OtvSetLOGIN4Clicked()
{
    OtvSetLOGIN(4);
}

void Zol_Terminal_QT::OtvReadHistoryClicked()
{
    // The view is emptied first, so only the answer to this query appears in it.
    ui.OtvHistoryTextEdit->clear();
    TransmitMsg(QStringLiteral(">HIS ?"));
}

void Zol_Terminal_QT::OtvDeleteHistoryClicked()
{
    TransmitMsg(QStringLiteral(">HISD"));
}

// ">RESF" without its word frees the history; with its word it is the factory reset, so the
// button asks like that reset does.
void Zol_Terminal_QT::OtvFreeHistoryClicked()
{
    if (askOtvReset(tr("Free the device history."),
                    tr("Are you sure that you want to free the device history?")))
        TransmitMsg(QStringLiteral(">RESF"));
}

void Zol_Terminal_QT::OtvResetMicroCtrlClicked()
{
    // The microcontroller reset asks no question and carries no confirmation word.
    TransmitMsg(QStringLiteral(">RES"));
}

// Return, Escape and the close button cancel.
bool Zol_Terminal_QT::askOtvReset(const QString &text, const QString &informativeText)
{
    // The choice is an index into the button list: 0 is Cancel, also the default, and 1 is Reset.
    // Only 1 returns true.
    const int choice = Dialogs::current().choose(nullptr, QMessageBox::NoIcon, QString(), text,
                                                 informativeText, {tr("Cancel"), tr("Reset")}, 0);
    return choice == 1;
}

void Zol_Terminal_QT::OtvResetToFactoryClicked()
{
    if (askOtvReset(tr("Reset device user values."),
                    tr("Are you sure that you want to delete all user settings and load the "
                       "factory fram values?")))
        sendOtvConfirmedCommand(OtvConfirmationWords::ResetFactory);
}

void Zol_Terminal_QT::OtvResetToInitialClicked()
{
    if (askOtvReset(tr("Reset device to inital values."),
                    tr("Are you sure that you want to delete all user and factory settings and "
                       "load the inital fram values?")))
        sendOtvConfirmedCommand(OtvConfirmationWords::ResetInitial);
}
