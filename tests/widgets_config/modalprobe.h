#pragma once
// Stands in for the modal loops of the configurable widgets while a test runs: records
// every context menu and chooses an entry in it, and answers every settings dialog with
// a script that sets its controls and presses OK or Cancel.
#include "widgets/modalrunner.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <functional>

struct ModalProbe
{
    struct Entry
    {
        QString text;
        bool checkable;
        bool checked;
    };

    int menus = 0;
    QString menuTitle;
    QPoint menuPos;
    QList<Entry> entries;                   // the last menu's entries, separators left out
    QString choose;                         // entry to trigger; empty: dismiss the menu
    int dialogs = 0;
    std::function<void(QDialog &)> answer;  // default: Cancel

    ModalProbe()
    {
        ModalRunner::setMenuRunner([this](QMenu &menu, const QPoint &pos) {
            return runMenu(menu, pos);
        });
        ModalRunner::setDialogRunner([this](QDialog &dialog) {
            ++dialogs;
            if (answer)
                answer(dialog);
            else
                press(dialog, QDialogButtonBox::Cancel);
            return dialog.result();
        });
    }
    ~ModalProbe()
    {
        ModalRunner::setMenuRunner({});
        ModalRunner::setDialogRunner({});
    }

    // Clicks a button of the dialog's button box, as the user would.
    static void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        dialog.setResult(-1);
        dialog.findChild<QDialogButtonBox *>()->button(which)->click();
    }

    // A right click as the window system delivers it: the context-menu event.
    static void requestContextMenu(QWidget *widget, const QPoint &pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &event);
    }

    QStringList entryTexts() const
    {
        QStringList texts;
        for (const Entry &entry : entries)
            texts << entry.text;
        return texts;
    }

private:
    QAction *runMenu(QMenu &menu, const QPoint &pos)
    {
        ++menus;
        menuTitle = menu.title();
        menuPos = pos;
        entries.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->isSeparator())
                continue;
            entries.append({action->text(), action->isCheckable(), action->isChecked()});
            if (!choose.isEmpty() && action->text() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        return chosen;
    }
};
