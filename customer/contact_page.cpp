// The Contact page: the parent firm's contact page in a web view, trimmed by page scripts once
// it has loaded, and the logo button that opens the maker's site in the desktop's browser.
#include "customer/zol_kundenterminal_qt.h"

#include "customer/contactpagescripts.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

void Zol_Kundenterminal_QT::initContactPage()
{
    auto *layout = new QVBoxLayout;
    layout->addWidget(&pageLoadProgressBar);
    form.contactWidget->setLayout(layout);
}

void Zol_Kundenterminal_QT::openContactPage(int index)
{
    if (contactView || form.tabWidget->widget(index) != form.contactWidget)
        return;
    contactView = new QWebEngineView(this);
    connect(contactView, &QWebEngineView::loadFinished, this,
            &Zol_Kundenterminal_QT::finishedLoading);
    connect(contactView, &QWebEngineView::loadProgress, &pageLoadProgressBar,
            &QProgressBar::setValue);
    // The web engine's renderer cannot start without a display server: a headless
    // (offscreen) run leaves the page empty rather than end the program.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        contactView->load(QUrl(ContactPageScripts::contactPageAddress(), QUrl::TolerantMode));
    form.contactWidget->layout()->addWidget(contactView);
    contactView->show();
}

// Runs after every load, also after a link followed inside the view. Without the script
// library nothing runs and the progress bar stays.
void Zol_Kundenterminal_QT::finishedLoading(bool)
{
    const QString library = ContactPageScripts::libraryScript(ContactPageScripts::libraryCandidates());
    if (library.isEmpty())
        return;
    QWebEnginePage *page = contactView->page();
    page->runJavaScript(library);
    for (const QString &script : ContactPageScripts::pageScripts())
        page->runJavaScript(script);
    pageLoadProgressBar.hide();
}

void Zol_Kundenterminal_QT::zolLogoHyperlink()
{
    QDesktopServices::openUrl(QUrl(ContactPageScripts::makerSiteAddress(), QUrl::TolerantMode));
}
