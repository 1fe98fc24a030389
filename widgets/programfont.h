#pragma once

#include <QFont>
#include <QString>

// The one font of the program's windows and dialogs. The forms were laid out for a narrow
// 8-point dialog font; in the wider default sans of a Debian desktop the texts of their
// fixed-size widgets are cut, so every widget uses the condensed face of that sans
// (fonts-dejavu-extra) at a size that fits them, whatever the desktop says.
class ProgramFont {
public:
    static QString family();
    static QFont font();
    // True when the font database offers the family, that is fontconfig found its files.
    static bool isInstalled();
    // Makes the font the application's. Call it before the first widget is built: a widget
    // with a style sheet keeps the application font it was polished with.
    static void install();
};
