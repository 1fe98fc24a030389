#pragma once

#include <QString>

class QWidget;

// Whether the tick labels of a slider's or thermometer's scale can be read: each apart from
// its neighbours and inside the widget.
namespace ScaleFit {

// "name (class) scale labels \"a\" and \"b\" run together" or "... label \"a\" runs past the
// widget"; empty when the labels read or the widget shows no such scale.
QString misfit(const QWidget *widget);

} // namespace ScaleFit
