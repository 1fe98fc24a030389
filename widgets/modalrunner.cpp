/*
 * Routes each modal dialog and menu through a replaceable function, falling back to QDialog::exec
 * or QMenu::exec while none is installed.
 */
#include "widgets/modalrunner.h"

#include <QDialog>
#include <QMenu>

namespace {

// The function-local static is built on first use, so a runner can be installed before any exec
// call.
ModalRunner::DialogRunner &dialogRunner()
{
    static ModalRunner::DialogRunner runner;
    return runner;
}

ModalRunner::MenuRunner &menuRunner()
{
    static ModalRunner::MenuRunner runner;
    return runner;
}

} // namespace

int ModalRunner::exec(QDialog &dialog)
{
    return dialogRunner() ? dialogRunner()(dialog) : dialog.exec();
}

QAction *ModalRunner::exec(QMenu &menu, const QPoint &globalPos)
{
    return menuRunner() ? menuRunner()(menu, globalPos) : menu.exec(globalPos);
}

void ModalRunner::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void ModalRunner::setMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}
