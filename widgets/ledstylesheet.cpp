/*
 * Maps LED colour indices to image resource paths and builds the check-box style sheet from them:
 * the indicator size, one image rule for the checked and one for the unchecked state, then rules
 * giving black text.
 */
#include "widgets/ledstylesheet.h"

QString ledImage(ledColor color)
{
    // Index 1 has no case of its own: it reaches the default along with every index outside 0 to
    // 5.
    switch (color) {
    case 0:
        return QStringLiteral(":/images/images/icon_ledgray.png");
    case 2:
        return QStringLiteral(":/images/images/icon_ledblue.png");
    case 3:
        return QStringLiteral(":/images/images/icon_ledred.png");
    case 4:
        return QStringLiteral(":/images/images/icon_ledyellow.png");
    case 5:
        return QStringLiteral(":/images/images/icon_ledrosa.png");
    default:
        return QStringLiteral(":/images/images/icon_ledgreen.png");
    }
}

QString ledStyleSheet(ledColor checked, ledColor unchecked)
{
    return QStringLiteral("QCheckBox::indicator  {\n    width: 18px;\n    height: 18px;\n}\n")
           + QStringLiteral("QCheckBox::indicator:checked  {\n    image: url(") + ledImage(checked)
           + QStringLiteral(");\n}\n")
           + QStringLiteral("QCheckBox::indicator:unchecked  {\n    image: url(")
           + ledImage(unchecked) + QStringLiteral(");\n}\n")
           + QStringLiteral("QCheckBox: unchecked {\n    color: black; \n}\n"
                            "QCheckBox: checked {\n    color: black; \n}\n");
}
