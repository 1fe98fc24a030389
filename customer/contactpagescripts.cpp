/*
 * Supplies what the contact view needs around the web page: its two addresses, the script library
 * and the page scripts. Both addresses come from the application's default QSettings, with fixed
 * fallbacks when a key is absent. The argument-free libraryCandidates feeds libraryScript, which
 * returns the first readable absolute candidate with a line appended that exposes the library as
 * qt.jQuery. The page scripts all call qt.jQuery, so they only work when run after that library
 * text in the same page.
 */
#include "customer/contactpagescripts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
const char contactPageKey[] = "contactPage/address";
const char makerSiteKey[] = "contactPage/makerSite";
// Neutral defaults; the firm's own addresses are set in the settings.
const char contactPageDefault[] = "https://www.example.com/contact/";
const char makerSiteDefault[] = "https://www.example.com/";
const char systemLibraryPath[] = "/usr/share/javascript/jquery/jquery.min.js";
const char libraryName[] = "jquery.min.js";
} // namespace

QString ContactPageScripts::contactPageAddress()
{
    // A missing key yields the default; a stored value is returned as it stands, without any
    // check.
    return QSettings().value(contactPageKey, QString::fromLatin1(contactPageDefault)).toString();
}

QString ContactPageScripts::makerSiteAddress()
{
    return QSettings().value(makerSiteKey, QString::fromLatin1(makerSiteDefault)).toString();
}

QStringList ContactPageScripts::libraryCandidates(const QString &systemLibrary,
                                                  const QString &programFolder)
{
    // The system path is kept even when it is empty or relative; libraryScript skips such entries
    // when it reads them.
    QStringList candidates{systemLibrary};
    // A program started without a known folder must not fall back to the current folder.
    if (!programFolder.isEmpty() && QDir::isAbsolutePath(programFolder))
        candidates << QDir(programFolder).filePath(QString::fromLatin1(libraryName));
    return candidates;
}

QStringList ContactPageScripts::libraryCandidates()
{
    return libraryCandidates(QString::fromLatin1(systemLibraryPath),
                             QCoreApplication::applicationDirPath());
}

QString ContactPageScripts::libraryScript(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        QFile file(path);
        // The absolute check comes first, so a relative path is never opened against the current
        // folder; an unreadable file is passed over and the next candidate tried.
        if (!QDir::isAbsolutePath(path) || !file.open(QIODevice::ReadOnly))
            continue;
        // noConflict(true) gives the page back its own jQuery and $ names and leaves the loaded
        // copy reachable only as qt.jQuery.
        return QString::fromUtf8(file.readAll())
               + QStringLiteral("\nvar qt = { 'jQuery': jQuery.noConflict(true) };");
    }
    // Empty when every candidate was skipped, including when the list itself is empty.
    return QString();
}

QStringList ContactPageScripts::pageScripts()
{
    // Each entry is a single statement for its own runJavaScript call: five remove div elements by
    // class, and the last appends blank lines and a marker line to elements of class
    // wpcf7-textarea.
    return {
        QStringLiteral("qt.jQuery('div').remove('.py-14')"),
        QStringLiteral("qt.jQuery('div').remove('.py-5')"),
        QStringLiteral("qt.jQuery('div').remove('.8')"),
        QStringLiteral("qt.jQuery('div').remove('.9')"),
        QStringLiteral("qt.jQuery('div').remove('.main-navigation')"),
        QStringLiteral("qt.jQuery('.wpcf7-textarea').append('\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n"
                       "*** Sent from Zol-Terminal ***')"),
    };
}
