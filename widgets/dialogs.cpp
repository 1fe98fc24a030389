/*
 * Implements Dialogs with Qt's own message boxes, input dialog and file dialogs, and holds the
 * instance in use in a function-local static that install can replace. The short helpers at the
 * end go through Dialogs::current, so a replacement installed by a test answers them too. Each
 * QtDialogs method runs its dialog modally and converts the result into the interface's return
 * type.
 */
#include "widgets/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {

class QtDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        // For a box built from standard buttons, exec returns the value of the standard button
        // that was clicked.
        return QMessageBox::StandardButton(box.exec());
    }

    QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                         const QString &text, const QString &informativeText,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
        box.setInformativeText(informativeText);
        box.setDefaultButton(defaultButton);
        box.setEscapeButton(defaultButton);
        const int answer = box.exec();
        // Closing the box without a listed button can give a value outside buttons, and then
        // defaultButton is the answer: with Yes|No and default No, the answer is No.
        return buttons.testFlag(QMessageBox::StandardButton(answer))
                   ? QMessageBox::StandardButton(answer)
                   : defaultButton;
    }

    int choose(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               const QString &informativeText, const QStringList &buttons, int harmless) override
    {
        QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
        box.setInformativeText(informativeText);
        QList<QAbstractButton *> added;
        for (const QString &label : buttons)
            added.append(box.addButton(label, QMessageBox::ActionRole));
        // An index outside the list, such as the default -1, leaves Qt's own default and escape
        // handling in place.
        if (harmless >= 0 && harmless < added.size()) {
            // addButton with a text label creates a QPushButton, so this cast holds.
            box.setDefaultButton(static_cast<QPushButton *>(added.at(harmless)));
            box.setEscapeButton(added.at(harmless));
        }
        box.exec();
        // indexOf gives -1 when the clicked button is none of the added ones.
        return added.indexOf(box.clickedButton());
    }

    bool getText(QWidget *parent, const QString &title, const QString &label,
                 QString *text) override
    {
        bool ok = false;
        const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal,
                                                     *text, &ok);
        // On cancel the caller's text stays as it was.
        if (ok)
            *text = answer;
        return ok;
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

    QString fileNameForWriting(QWidget *parent, const QString &caption, const QString &dir,
                               const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }

    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
};

std::unique_ptr<Dialogs> &installed()
{
    // Built on first use, so current() works before any install.
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>();
    return dialogs;
}

} // namespace

Dialogs &Dialogs::current()
{
    return *installed();
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    // A null pointer puts a fresh QtDialogs back. The previous instance is destroyed here, so a
    // reference from an earlier current() must not be used after this call.
    installed() = dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>();
}

QMessageBox::StandardButton showInformation(QWidget *parent, const QString &title,
                                            const QString &text)
{
    return Dialogs::current().message(parent, QMessageBox::Information, title, text);
}

QMessageBox::StandardButton showWarning(QWidget *parent, const QString &title,
                                        const QString &text)
{
    return Dialogs::current().message(parent, QMessageBox::Warning, title, text);
}

QMessageBox::StandardButton showCritical(QWidget *parent, const QString &title,
                                         const QString &text)
{
    return Dialogs::current().message(parent, QMessageBox::Critical, title, text);
}

QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons)
{
    // This goes through message with the Question icon, not through question, so it has no
    // informative text and no default chosen here.
    return Dialogs::current().message(parent, QMessageBox::Question, title, text, buttons);
}
