#pragma once
// The LED look of the status check boxes: a colour index picks the indicator image.
#include <QString>

// LED colour index: 0 gray, 1 green, 2 blue, 3 red, 4 yellow, 5 violet.
using ledColor = int;

// Resource path of the LED image for a colour; any unknown index gives the green LED.
QString ledImage(ledColor color);

// The whole style sheet of an LED check box: an 18 by 18 indicator showing the checked
// and unchecked colours, with black text in both states.
QString ledStyleSheet(ledColor checked, ledColor unchecked);
