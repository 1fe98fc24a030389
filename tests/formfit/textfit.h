#pragma once

#include <QString>

class QWidget;

// Measures, for a label, button, check box, radio button, group box title, the placeholder of
// an empty field or the current item of a combo box, whether its text fits the room its widget's style leaves for it.
namespace TextFit {

// "objectName (class) \"text\": needs N px, has M px" when the widget's text is cut; empty
// when it fits or the widget shows no text of these kinds.
QString misfit(QWidget *widget);

} // namespace TextFit
