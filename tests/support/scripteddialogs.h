#pragma once
// Test stand-in for the program's dialogs: records every request and answers from queues.
#include "widgets/dialogs.h"

#include <QQueue>
#include <QStringList>

class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString informativeText;
        QStringList offeredButtons; // the buttons of a choice box
        int harmless = -1;          // its harmless button, -1 when it names none
    };
    // Choice answers that stand for keys: what the box's default and Escape button give.
    static constexpr int ReturnKey = -2;
    static constexpr int EscapeKey = -3;

    QList<Shown> shown;                          // every message box, in order
    QQueue<QMessageBox::StandardButton> buttons; // answers; Ok (or the first button) when empty
    QQueue<int> choices; // choice answers: button index, -1 closed, ReturnKey, EscapeKey
    QQueue<QString> texts;                       // getText answers; cancel when empty
    QQueue<QString> files;                       // file and folder answers; cancel when empty
    QStringList startFolders;                    // where each file or folder dialog started

    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons offered) override
    {
        shown.append({icon, title, text, {}, {}, -1});
        if (!buttons.isEmpty())
            return buttons.dequeue();
        return offered.testFlag(QMessageBox::Ok) ? QMessageBox::Ok
                                                 : QMessageBox::StandardButton(
                                                       int(offered) & -int(offered));
    }
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         const QString &informativeText,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton defaultButton) override
    {
        shown.append({QMessageBox::NoIcon, title, text, informativeText, {}, -1});
        return buttons.isEmpty() ? defaultButton : buttons.dequeue();
    }
    // Return gives the harmless button or, as Qt does without one, the first; Escape gives
    // the harmless button or leaves the box open, which ends as closed.
    int choose(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
               const QString &informativeText, const QStringList &buttons, int harmless) override
    {
        shown.append({icon, title, text, informativeText, buttons, harmless});
        const int choice = choices.isEmpty() ? -1 : choices.dequeue();
        if (choice == ReturnKey)
            return harmless >= 0 ? harmless : 0;
        if (choice == EscapeKey)
            return harmless;
        return choice;
    }
    bool getText(QWidget *, const QString &, const QString &, QString *text) override
    {
        if (texts.isEmpty())
            return false;
        *text = texts.dequeue();
        return true;
    }
    QString openFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        startFolders << folder;
        return next();
    }
    QString saveFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        startFolders << folder;
        return next();
    }
    QString existingDirectory(QWidget *, const QString &, const QString &folder) override
    {
        startFolders << folder;
        return next();
    }

    // Installs a fresh instance for the current test and returns it (owned by Dialogs).
    static ScriptedDialogs *install()
    {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs *raw = dialogs.get();
        Dialogs::install(std::move(dialogs));
        return raw;
    }

private:
    QString next() { return files.isEmpty() ? QString() : files.dequeue(); }
};
