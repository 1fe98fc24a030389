#include "pagewalk.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// A layout request climbs one level of holders per round of the event loop; a page that
// changes its size lays out its holders only after a few rounds.
void settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The stacks of this level: those with no other stack between them and root. Deeper stacks
// are reached through the page that holds them.
QList<QStackedWidget *> outermostStacks(QWidget *root)
{
    QList<QStackedWidget *> stacks;
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        QWidget *above = stack->parentWidget();
        while (above != root && !qobject_cast<QStackedWidget *>(above))
            above = above->parentWidget();
        if (above == root)
            stacks << stack;
    }
    return stacks;
}

// A tab widget's page is chosen through the tab widget, as a click on its tab does, so code
// that follows the current tab (page sizes) runs as well.
void showPage(QStackedWidget *stack, int page)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
        tabs->setCurrentIndex(page);
    else
        stack->setCurrentIndex(page);
    settle();
}

void walk(QWidget *root, const QList<QWidget *> &skipped,
          const std::function<void(QWidget *)> &visit)
{
    for (QStackedWidget *stack : outermostStacks(root)) {
        if (!stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            QWidget *widget = stack->widget(page);
            if (skipped.contains(widget))
                continue;
            showPage(stack, page);
            visit(widget);
            walk(widget, skipped, visit);
        }
        showPage(stack, shown);
    }
}

} // namespace

void PageWalk::everyPage(QWidget *root, const QList<QWidget *> &skipped,
                         const std::function<void(QWidget *)> &visit)
{
    settle();
    visit(root);
    walk(root, skipped, visit);
}
