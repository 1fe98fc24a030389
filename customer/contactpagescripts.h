#pragma once
// What the contact page needs besides the web view: its two addresses (settings, so a
// deployment points them at its own firm), the script library and the page scripts. The
// library is read from fixed places only, never from the current folder, so a file planted
// there cannot run inside the page.
#include <QString>
#include <QStringList>

class ContactPageScripts
{
public:
    // Settings keys of the program's own settings and their defaults.
    static QString contactPageAddress();
    static QString makerSiteAddress();

    // Where the library is looked for, in this order: the system's copy, then the program's
    // own folder.
    static QStringList libraryCandidates(const QString &systemLibrary, const QString &programFolder);
    static QStringList libraryCandidates();

    // The library text followed by the line that makes it reachable as qt.jQuery without
    // disturbing a jQuery of the page; empty when no candidate can be read.
    static QString libraryScript(const QStringList &candidates);

    // The page scripts, each run by a call of its own, in this order.
    static QStringList pageScripts();
};
