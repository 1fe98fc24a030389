#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Every page of a window, shown in turn and checked as a user reads it: no text cut, no
// scale whose labels run together, no label over another, no widget beyond its page.
namespace WindowFit {

// A form without its window's code has the stock scales: the code sets their format.
enum class Scales { Measured, LeftToCode };

// One line per fault, prefixed by the page it was seen on. The pages in skipped are never
// shown (a web view that cannot start here).
QStringList faultsBelow(QWidget *window, const QList<QWidget *> &skipped = {},
                        Scales scales = Scales::Measured);

} // namespace WindowFit
