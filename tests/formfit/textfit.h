#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Measures, for the labels, buttons, check boxes, radio buttons and group box titles below a
// window, whether each text fits the room its widget's style leaves for it. Pages of stacked
// and tab widgets are shown one after the other, so texts on every page are measured laid out.
namespace TextFit {

// "objectName (class) \"text\": needs N px, has M px", one entry per widget whose text is cut.
// The pages in skipped are never shown (a web view that cannot start here).
QStringList misfitsBelow(QWidget *window, const QList<QWidget *> &skipped = {});

// The same for one widget; empty when it fits or shows no text of these kinds.
QString misfit(QWidget *widget);

} // namespace TextFit
