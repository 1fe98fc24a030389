#pragma once

#include <QString>
#include <QList>

class QWidget;

// Where widgets sit on a shown page: a text widget drawn over another, a widget that reaches
// beyond the widget that holds it (the part outside is never drawn).
namespace PageFit {

struct Overlap
{
    const QWidget *first;
    const QWidget *second;
    // "name (class) \"text\" overlaps name (class) \"text\" by W x H px"
    QString text;
};

// One entry per pair of shown labels, buttons, fields and combo boxes with a text whose
// rectangles share pixels; a widget inside another (a spin box's field) does not overlap
// its holder.
QList<Overlap> overlapsBelow(QWidget *page);

// One entry per shown group box whose title a widget inside it covers: a layout without room
// above its items puts them over the title.
QList<Overlap> titlesCoveredBelow(QWidget *page);

// "name (class) runs past holder (class) by N px to the right", or an empty text when the
// widget lies within every widget that holds it. The content of a scroll area is its own
// page: it may be wider than the view that scrolls it.
QString pastItsPage(const QWidget *widget);

} // namespace PageFit
