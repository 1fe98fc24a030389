// The customer window's frame: status bar, title, about box, help, page heights, the command
// line's Return key, the page set and closing.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/dialogs.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QUrl>

namespace {

enum Page { ControlPage = 1, TimedPage = 2, ProfibusPage = 4, ContactPage = 8 };

} // namespace

void Zol_Kundenterminal_QT::SetWindowTitle(const QString &suffix)
{
    setWindowTitle(QStringLiteral("qoterm v%1").arg(CZolTerminalDriver::ProgramVersion()) + suffix);
}

// The labels of the full window died with its status bar; these take their places, so every
// inherited operation that writes a label writes this status bar.
void Zol_Kundenterminal_QT::InitStatusBar()
{
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    connectionStatusLabel = label(tr("  <font color='Red'> disconnected</font>  "));
    statusLabel2 = label(tr("            "));
    statusSpacerLabel = label(tr("            "));
    timerIconLabel = label(QStringLiteral("<img src=':/images/images/icon_timer_off16.png'>"));
    logIconLabel = label(QStringLiteral("<img src=':/images/images/icon_log_off16.png'>"));
    connectionIconLabel
        = label(QStringLiteral("<img src=':/images/images/icon_disconnect16.png'>"));
    txLabel = label(QStringLiteral("<font color='black'>TX"));
    rxLabel = label(QStringLiteral("<font color='black'>RX"));
    dataRateLabel = label(QString());
    dataRateLabel->hide();
    deviceLabel = label(form.connect_terminatorComboBox->currentText());
    deviceLabel->setFixedWidth(100);
    deviceLabel->setAlignment(Qt::AlignCenter);
    connect(form.connect_terminatorComboBox, &QComboBox::currentTextChanged, deviceLabel.data(),
            &QLabel::setText, Qt::UniqueConnection);

    form.statusBar->addPermanentWidget(connectionStatusLabel);
    form.statusBar->addWidget(statusLabel2);
    form.statusBar->addWidget(statusSpacerLabel);
    for (QLabel *permanent : {dataRateLabel.data(), timerIconLabel.data(), logIconLabel.data(),
                              connectionIconLabel.data(), txLabel.data(), rxLabel.data(),
                              deviceLabel.data()})
        form.statusBar->addPermanentWidget(permanent);
}

void Zol_Kundenterminal_QT::OnActionAbout()
{
    const QString text = tr("<b>qoterm</b>"
                            "<p>Copyright (C) Brimwell. All rights reserved.</p>"
                            "<p>Version: %1 <br>%2</p>")
                             .arg(CZolTerminalDriver::ProgramVersion(), tr("Release version"));
    Dialogs::current().message(this, QMessageBox::NoIcon, tr("About qoterm"), text);
}

// The manual lies beside the program; without it the desktop would open nothing and say
// nothing, so the message pane says what is missing.
void Zol_Kundenterminal_QT::OnActionHelp()
{
    const QString manual = programFile(QStringLiteral("qoterm_manual.pdf"));
    if (!QFileInfo::exists(manual)) {
        form.dbgEdit->append(
            tr("<font color='red'>The manual %1 was not found.</font>").arg(manual.toHtmlEscaped()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

void Zol_Kundenterminal_QT::ShowCalManTab()
{
    switch (form.tabWidget->currentIndex()) {
    case ControlPage:
        form.tabWidget->setMinimumHeight(520);
        break;
    case ProfibusPage:
        form.tabWidget->setMinimumHeight(400);
        break;
    case ContactPage:
        form.tabWidget->setMinimumHeight(550);
        break;
    default:
        form.tabWidget->setMinimumHeight(300);
        break;
    }
}

void Zol_Kundenterminal_QT::toggleTabVisibility(bool profibusOpen)
{
    form.tabWidget->setTabEnabled(ProfibusPage, profibusOpen);
    form.tabWidget->setTabVisible(ProfibusPage, profibusOpen);
    for (int page : {ControlPage, TimedPage}) {
        form.tabWidget->setTabEnabled(page, !profibusOpen);
        form.tabWidget->setTabVisible(page, !profibusOpen);
    }
}

// Return and Enter in the command line send it; the box never sees the key, so it does not
// add the text a second time.
bool Zol_Kundenterminal_QT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form.transmitComboBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sendButtonClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Closing shuts the link before the settings are written, so "config.ini" holds the
// disconnected page.
void Zol_Kundenterminal_QT::closeEvent(QCloseEvent *event)
{
    closeLink();
    WriteSettings();
    event->accept();
}
