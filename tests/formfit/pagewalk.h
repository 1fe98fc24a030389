#pragma once

#include <QList>

#include <functional>

class QWidget;

// Shows every page of the stacked and tab widgets below a window in turn, pages within pages
// too, so checks see each page laid out as a user who opens it does.
namespace PageWalk {

// Calls visit(root) first, then visit(page) for each page while it is shown. The pages in
// skipped are never shown (a web view that cannot start here).
void everyPage(QWidget *root, const QList<QWidget *> &skipped,
               const std::function<void(QWidget *page)> &visit);

} // namespace PageWalk
