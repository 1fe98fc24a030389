#include "widgets/qktabbar.h"

#include "widgets/dialogs.h"

#include <QMouseEvent>

// The first click of the double click has made the tab under the mouse current, so the
// current tab is the one to rename. An empty confirmed name is taken as it is.
void QKTabBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const int index = currentIndex();
    if (index < 0)
        return;
    QString title = tabText(index);
    if (Dialogs::current().getText(this, tr("Change Name"), tr("Insert New Tab Name"), &title))
        setTabText(index, title);
}
