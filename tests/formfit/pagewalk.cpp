#include "pagewalk.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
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
            stack->setCurrentIndex(page);
            settle();
            visit(widget);
            walk(widget, skipped, visit);
        }
        stack->setCurrentIndex(shown);
        settle();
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
