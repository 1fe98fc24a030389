// The program's font on a desktop that has only Debian's fonts: the customer window and the
// full form's pages keep their geometry, and every text must still fit its widget.
#include "windowfit.h"

#include "customer/zol_kundenterminal_qt.h"
#include "forms/zolterminalform.h"
#include "mainwindow/zol_terminal_qt.h"
#include "resources/registerresources.h"
#include "support/scripteddialogs.h"
#include "widgets/programfont.h"

#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_FormFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programFontIsFound();
    void customerWindowIsInTheProgramFont_data();
    void customerWindowIsInTheProgramFont();
    void everyPageFits_data();
    void everyPageFits();

private:
    // Both are built as the program entry builds its window: after the program's font is
// installed (initTestCase).
    std::unique_ptr<Zol_Kundenterminal_QT> newCustomerWindow();
    std::unique_ptr<QMainWindow> newFullFormWindow();
    std::unique_ptr<QMainWindow> newWindow(const QString &kind);

    QTemporaryDir folder;
    Ui_Zol_Terminal_QTClass fullForm;
};

void tst_FormFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_formfit"));
    QSettings().clear();
    // A PC without the GPIB driver library.
    QSettings().setValue("GpibLibrary", QDir::temp().filePath("no-such-gpib-library.so"));
    QVERIFY(folder.isValid());
    ScriptedDialogs::install();
    registerResources();
    ProgramFont::install();
}

// Tests run on the offscreen platform, which finds fonts through fontconfig as the desktop
// does: a missing package shows here, not as a fallback face that happens to fit.
void tst_FormFit::programFontIsFound()
{
    QVERIFY2(ProgramFont::isInstalled(),
             qPrintable(ProgramFont::family() + " is not installed (Debian: fonts-dejavu-extra)"));
    const QFontInfo used(ProgramFont::font());
    QCOMPARE(used.family(), ProgramFont::family());
    QCOMPARE(used.pixelSize(), ProgramFont::font().pixelSize());
}

std::unique_ptr<Zol_Kundenterminal_QT> tst_FormFit::newCustomerWindow()
{
    auto window = std::make_unique<Zol_Kundenterminal_QT>(nullptr, folder.path());
    window->show();
    return window;
}

std::unique_ptr<QMainWindow> tst_FormFit::newFullFormWindow()
{
    auto window = std::make_unique<QMainWindow>();
    fullForm.setupUi(window.get());
    window->show();
    return window;
}

// The full form gives the window a font of its own, and widgets below a style sheet take
// the application's: the bars and the pages differed in face and size.
void tst_FormFit::customerWindowIsInTheProgramFont_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("menu bar") << "menuBar";
    QTest::newRow("status bar") << "statusBar";
    QTest::newRow("connection page label") << "ComBaudLabel";
    QTest::newRow("settings page box") << "advancedSettingscheckBox";
    QTest::newRow("control page group") << "controlStatusGroupBox";
    QTest::newRow("command line") << "transmitComboBox";
}

void tst_FormFit::customerWindowIsInTheProgramFont()
{
    QFETCH(QString, widget);
    const auto window = newCustomerWindow();
    const QWidget *w = window->findChild<QWidget *>(widget);
    QVERIFY2(w, qPrintable(widget));
    const QFontInfo used(w->font());
    QCOMPARE(used.family(), ProgramFont::family());
    QCOMPARE(used.pixelSize(), ProgramFont::font().pixelSize());
}

std::unique_ptr<QMainWindow> tst_FormFit::newWindow(const QString &kind)
{
    if (kind == QLatin1String("customer"))
        return newCustomerWindow();
    if (kind == QLatin1String("form"))
        return newFullFormWindow();
    // The full window as its code sets it up: register pages, scales and fields it fills.
    auto window = std::make_unique<Zol_Terminal_QT>();
    window->show();
    return window;
}

// Every page and sub-page is shown in turn; each widget is named that is cut, draws its text
// over another's, or reaches beyond the widget that holds it.
void tst_FormFit::everyPageFits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("customer window") << "customer";
    QTest::newRow("full form") << "form";
    QTest::newRow("full window") << "full";
}

void tst_FormFit::everyPageFits()
{
    QFETCH(QString, kind);
    const std::unique_ptr<QMainWindow> window = newWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The contact page holds only a web view, which cannot start on this platform.
    // The bare form has the stock slider scales; the window's code gives them their format.
    const QStringList faults = WindowFit::faultsBelow(
        window.get(), {window->findChild<QWidget *>(QStringLiteral("contactWidget"))},
        kind == QLatin1String("form") ? WindowFit::Scales::LeftToCode
                                      : WindowFit::Scales::Measured);
    // One line each: a single message would be cut short by the test log.
    for (const QString &fault : faults)
        qWarning().noquote() << "does not fit" << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " widgets do not fit"));
}

QTEST_MAIN(tst_FormFit)
#include "tst_formfit.moc"
