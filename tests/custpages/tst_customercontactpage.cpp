// The customer window's Contact page under a real X server: the page, served on loopback by
// the test, loads into the view once the page is opened, the page scripts trim it and mark its
// message field, and the progress bar goes away; a link followed inside the view runs the
// scripts again.
#include "customer/zol_kundenterminal_qt.h"

#include "support/scripteddialogs.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

const char contactHtml[] =
    "<html><body><div class='main-navigation'>menu</div><div class='py-5'>banner</div>"
    "<div class='keep'>kept</div><textarea class='wpcf7-textarea'></textarea></body></html>";

// Answers every request with the same small page.
class PageServer : public QTcpServer
{
public:
    PageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body(contactHtml);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                                  + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

class Window : public Zol_Kundenterminal_QT
{
public:
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}
    using Zol_Kundenterminal_QT::contactView;
    using Zol_Kundenterminal_QT::pageLoadProgressBar;
    using Zol_Kundenterminal_QT::form;
};

QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("no answer");
    return result;
}

const char pageState[] =
    "[document.querySelectorAll('.main-navigation, .py-5').length,"
    " document.querySelectorAll('.keep').length,"
    " document.querySelector('.wpcf7-textarea').value].join('|')";

} // namespace

class TestCustomerContactPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageLoadsAndScriptsRun();

private:
    QTemporaryDir folder{QDir::tempPath() + "/custpages_XXXXXX"};
    PageServer server;
};

void TestCustomerContactPage::initTestCase()
{
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QCoreApplication::setOrganizationName(QStringLiteral("custpagesTest"));
    QCoreApplication::setApplicationName(QStringLiteral("contactpage"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings().setValue("contactPage/address",
                         QString("http://127.0.0.1:%1/contact").arg(server.serverPort()));
    ScriptedDialogs::install();
}

void TestCustomerContactPage::pageLoadsAndScriptsRun()
{
    Window w(folder.path());
    w.show();
    // The web view is made, and the page loaded, when the page is first opened.
    QVERIFY(!w.contactView);
    w.form.tabWidget->setCurrentWidget(w.form.contactWidget);
    QVERIFY(w.contactView);
    QVERIFY(w.form.contactWidget->isAncestorOf(w.contactView));
    QVERIFY(w.form.contactWidget->isAncestorOf(&w.pageLoadProgressBar));
    QTRY_VERIFY_WITH_TIMEOUT(w.pageLoadProgressBar.isHidden(), 30000);
    QCOMPARE(w.pageLoadProgressBar.value(), 100);

    const QString marked = QString("\n").repeated(12) + "*** Sent from Zol-Terminal ***";
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(w.contactView->page(), pageState).toString(),
                              "0|1|" + marked, 10000);

    // A link followed inside the view: the new page is trimmed and marked as well.
    QSignalSpy finished(w.contactView, &QWebEngineView::loadFinished);
    w.contactView->load(QUrl(QString("http://127.0.0.1:%1/other").arg(server.serverPort())));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(w.contactView->page(), pageState).toString(),
                              "0|1|" + marked, 10000);
}

QTEST_MAIN(TestCustomerContactPage)
#include "tst_customercontactpage.moc"
