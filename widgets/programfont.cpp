#include "widgets/programfont.h"

#include <QApplication>
#include <QFontDatabase>

namespace {
// In pixels, like the forms' geometry, so texts keep fitting at any logical DPI. 10 px is
// 7.5 points at 96 DPI; 11 px already cuts the bold "Ramp Mode:" of the control page.
const int pixelSize = 10;
} // namespace

QString ProgramFont::family()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

QFont ProgramFont::font()
{
    QFont font(family());
    font.setPixelSize(pixelSize);
    return font;
}

bool ProgramFont::isInstalled()
{
    return QFontDatabase().families().contains(family());
}

void ProgramFont::install()
{
    // Without a class name this also drops the desktop theme's fonts for single classes
    // (menu bar, status bar), which would otherwise differ from the rest of the window.
    QApplication::setFont(font());
}
