#pragma once
// Runs the widgets' own settings dialogs and context menus modally. Tests replace the
// runners so they can answer a dialog or choose a menu entry without a modal loop.
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;

class ModalRunner
{
public:
    using DialogRunner = std::function<int(QDialog &)>;
    using MenuRunner = std::function<QAction *(QMenu &, const QPoint &)>;

    // Runs the dialog with exec() and returns its result code.
    static int exec(QDialog &dialog);
    // Shows the menu at the global position; a chosen entry has been triggered on return.
    static QAction *exec(QMenu &menu, const QPoint &globalPos);

    // Install replacements (a test's); an empty function restores the modal loops.
    static void setDialogRunner(DialogRunner runner);
    static void setMenuRunner(MenuRunner runner);
};
