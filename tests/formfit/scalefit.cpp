/*
 * Checks whether the major tick labels of a Qwt slider or thermometer scale can be read.
 * shownScale finds the scale draw the widget shows. labelsOf collects each labelled major tick
 * with its bounding rectangle and orders the labels along the scale. misfit first tests that each
 * label lies inside the widget, then that neighbours in that order stay apart, and reports the
 * first fault it meets.
 */
#include "scalefit.h"

#include <QVector>

#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_slider.h>
#include <qwt_text.h>
#include <qwt_thermo.h>

#include <algorithm>

namespace {

const QwtScaleDraw *shownScale(const QWidget *widget)
{
    if (const auto *slider = qobject_cast<const QwtSlider *>(widget))
        return slider->scalePosition() == QwtSlider::NoScale ? nullptr : slider->scaleDraw();
    if (const auto *thermo = qobject_cast<const QwtThermo *>(widget))
        return thermo->scalePosition() == QwtThermo::NoScale ? nullptr : thermo->scaleDraw();
    return nullptr;
}

struct Label
{
    QString text;
    QRect rect;
};

QVector<Label> labelsOf(const QWidget *widget, const QwtScaleDraw *draw)
{
    QVector<Label> labels;
    const QwtScaleDiv &division = draw->scaleDiv();
    for (double value : division.ticks(QwtScaleDiv::MajorTick)) {
        const QString text = draw->label(value).text();
        // Ticks outside the division's range and ticks with an empty label are left out.
        if (division.contains(value) && !text.isEmpty())
            labels.append({text, draw->boundingLabelRect(widget->font(), value)});
    }
    const bool across = draw->orientation() == Qt::Horizontal;
    // Sorting by left edge on a horizontal scale, or by top edge on a vertical one, makes each
    // label's neighbour the next entry, whatever order the ticks came in.
    std::sort(labels.begin(), labels.end(), [across](const Label &a, const Label &b) {
        return across ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    return labels;
}

QString name(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

} // namespace

QString ScaleFit::misfit(const QWidget *widget)
{
    const QwtScaleDraw *draw = shownScale(widget);
    // A scale drawn without its labels component has nothing to read.
    if (!draw || !draw->hasComponent(QwtAbstractScaleDraw::Labels))
        return {};
    const QVector<Label> labels = labelsOf(widget, draw);
    for (const Label &label : labels) {
        // The first label reaching outside the widget's rectangle is reported, before any spacing
        // is checked.
        if (!widget->rect().contains(label.rect))
            return QStringLiteral("%1 scale label \"%2\" runs past the widget")
                .arg(name(widget), label.text);
    }
    // Neighbours need a space between them, or the numbers read as one.
    const int gap = widget->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const bool across = draw->orientation() == Qt::Horizontal;
    for (int i = 1; i < labels.size(); ++i) {
        const QRect &before = labels[i - 1].rect;
        const QRect &after = labels[i].rect;
        // Horizontal neighbours need more than one space width between them. With a 4 px space,
        // labels ending at 40 and starting at 44 run together, while 45 is apart. Vertical
        // neighbours only must not overlap.
        const bool apart = across ? after.left() - before.right() > gap
                                  : after.top() > before.bottom();
        if (!apart)
            return QStringLiteral("%1 scale labels \"%2\" and \"%3\" run together")
                .arg(name(widget), labels[i - 1].text, labels[i].text);
    }
    return {};
}
