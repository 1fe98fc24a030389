// The contact page's addresses, script library look-up and page scripts.
#include "customer/contactpagescripts.h"

#include <QtTest>

class TestContactPageScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addressesComeFromSettings();
    void libraryCandidates_data();
    void libraryCandidates();
    void libraryScriptReadsFirstReadableCandidate();
    void plantedFileInCurrentFolderIsNotRead();
    void pageScriptsAppendTwelveLineBreaks();

private:
    QTemporaryDir dir;
};

// Settings go to an INI file inside the temporary folder, so clearing them never touches the
// user's own settings; this runs before every other slot.
void TestContactPageScripts::initTestCase()
{
    QVERIFY(dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("custpagesTest"));
    QCoreApplication::setApplicationName(QStringLiteral("contactpagescripts"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

void TestContactPageScripts::addressesComeFromSettings()
{
    // With nothing stored, both addresses fall back to defaults that start with https.
    QSettings().clear();
    QVERIFY(ContactPageScripts::contactPageAddress().startsWith("https://"));
    QVERIFY(ContactPageScripts::makerSiteAddress().startsWith("https://"));

    QSettings().setValue("contactPage/address", "http://127.0.0.1:8080/contact.html");
    QSettings().setValue("contactPage/makerSite", "http://127.0.0.1:8080/");
    QCOMPARE(ContactPageScripts::contactPageAddress(), QString("http://127.0.0.1:8080/contact.html"));
    QCOMPARE(ContactPageScripts::makerSiteAddress(), QString("http://127.0.0.1:8080/"));
    // Cleared again so later tests see the defaults.
    QSettings().clear();
}

void TestContactPageScripts::libraryCandidates_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QStringList>("candidates");

    // Candidates are tried in this order: the given system path first, then jquery.min.js in the
    // program folder; an empty or relative folder adds no second candidate.
    QTest::newRow("system copy, then program folder")
        << "/opt/qoterm" << QStringList{"/sys/jq.js", "/opt/qoterm/jquery.min.js"};
    QTest::newRow("no program folder: system copy only") << "" << QStringList{"/sys/jq.js"};
    QTest::newRow("relative program folder is not used") << "." << QStringList{"/sys/jq.js"};
}

void TestContactPageScripts::libraryCandidates()
{
    QFETCH(QString, programFolder);
    QTEST(ContactPageScripts::libraryCandidates("/sys/jq.js", programFolder), "candidates");
}

void TestContactPageScripts::libraryScriptReadsFirstReadableCandidate()
{
    QFile library(dir.filePath("jquery.min.js"));
    QVERIFY(library.open(QIODevice::WriteOnly));
    // The trailing two bytes form a non-ASCII UTF-8 character, which checks that the file is
    // decoded as UTF-8.
    library.write("window.jQuery = {};\xC3\xA4");
    library.close();

    // The missing first candidate is skipped; the result is the file's text, a line break, then
    // the noConflict line, and a list with no readable file gives an empty string.
    const QString script = ContactPageScripts::libraryScript(
        {dir.filePath("missing.js"), library.fileName()});
    QCOMPARE(script, QString::fromUtf8("window.jQuery = {};\xC3\xA4\n"
                                       "var qt = { 'jQuery': jQuery.noConflict(true) };"));
    QVERIFY(ContactPageScripts::libraryScript({dir.filePath("missing.js")}).isEmpty());
}

void TestContactPageScripts::plantedFileInCurrentFolderIsNotRead()
{
    const QString previous = QDir::currentPath();
    // With the working folder moved here, a relative name would find the planted file; the old
    // folder is restored before the checks, so a failed check does not leave it changed.
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile planted("jquery.min.js");
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("alert('planted')");
    planted.close();

    const QString fromRelative = ContactPageScripts::libraryScript({"jquery.min.js"});
    const QStringList candidates = ContactPageScripts::libraryCandidates("/nonexistent/jq.js", ".");
    const QString fromCandidates = ContactPageScripts::libraryScript(candidates);
    QDir::setCurrent(previous);
    QVERIFY(fromRelative.isEmpty());
    QVERIFY(fromCandidates.isEmpty());
}

void TestContactPageScripts::pageScriptsAppendTwelveLineBreaks()
{
    const QStringList scripts = ContactPageScripts::pageScripts();
    QCOMPARE(scripts.first(), QString("qt.jQuery('div').remove('.py-14')"));
    // Twelve escaped line breaks sit inside the JavaScript string literal, followed by the marker
    // line.
    QCOMPARE(scripts.last(), QString("qt.jQuery('.wpcf7-textarea').append('") + QString("\\n").repeated(12)
                                 + "*** Sent from Zol-Terminal ***')");
}

QTEST_GUILESS_MAIN(TestContactPageScripts)
#include "tst_contactpagescripts.moc"
