#pragma once
// Every message box, input dialog and file dialog of the program goes through Dialogs,
// so tests can answer them without a modal loop. The program uses the Qt dialogs.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons
                                                = QMessageBox::Ok) = 0;
    // A box without icon whose standard buttons answer a question put in two parts; the
    // default button is also the answer when the box is closed another way.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 const QString &informativeText,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) = 0;
    // A box with buttons of its own (action role) and an added informative line; returns
    // the index of the button clicked, -1 when the box was closed otherwise. A box that asks
    // before a destructive act names its harmless button: Return, Escape and closing the
    // box answer it. Without one, Qt's own default holds.
    virtual int choose(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                       const QString &text, const QString &informativeText,
                       const QStringList &buttons, int harmless = -1)
        = 0;
    // Returns false when the user cancelled.
    virtual bool getText(QWidget *parent, const QString &title, const QString &label,
                         QString *text) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    // A name for a file that may exist already: the caller asks what becomes of it, the
    // dialog does not. Replacements that do not need the difference keep this default.
    virtual QString fileNameForWriting(QWidget *parent, const QString &caption,
                                       const QString &dir, const QString &filter)
    {
        return saveFileName(parent, caption, dir, filter);
    }
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &dir) = 0;

    // The dialogs in use; the Qt dialogs unless a test installed others.
    static Dialogs &current();
    // Installs replacements (a test's); an empty pointer restores the Qt dialogs.
    static void install(std::unique_ptr<Dialogs> dialogs);
};

// Short forms for the common boxes.
QMessageBox::StandardButton showInformation(QWidget *parent, const QString &title,
                                            const QString &text);
QMessageBox::StandardButton showWarning(QWidget *parent, const QString &title,
                                        const QString &text);
QMessageBox::StandardButton showCritical(QWidget *parent, const QString &title,
                                         const QString &text);
QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons
                                        = QMessageBox::Yes | QMessageBox::No);
