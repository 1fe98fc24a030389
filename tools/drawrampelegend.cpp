// Draws the ramp-behaviour legend of the PROFIBUS and hex tester tool tips, 242 x 214 pixels,
// as a PNG file: yellow writing and lines on grey, one row for each ramp behaviour 1 to 4.
// Run at build time:
//   drawrampelegend <output.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cstdio>

namespace {

constexpr int Width = 242;
constexpr int Height = 214;
constexpr int TitleHeight = 30;
// Four equal rows share the height below the title: (214 - 30) / 4 = 46 pixels each.
constexpr int RowHeight = (Height - TitleHeight) / 4;
const QColor ground(96, 96, 96);
const QColor ink(255, 221, 0);

// A sketch of the set value over time in the row's drawing area.
void drawSketch(QPainter &p, const QRect &area, int behaviour)
{
    const int bottom = area.bottom();
    // The top is lowered 4 pixels, so the 2-pixel pen's plateau stays inside the area.
    const int top = area.top() + 4;
    const int x = area.left();
    const int w = area.width();
    QPolygon line;
    // Behaviour 1 ramps up over the first quarter, holds to the middle and ramps down by three
    // quarters. Behaviour 2 holds to three fifths and then drops at once. Any other value leaves
    // the polygon empty. In drawRow's 192-pixel area the corners fall at x + 48, 96 and 144, or at
    // 115 for behaviour 2.
    if (behaviour == 1)
        line << QPoint(x, bottom) << QPoint(x + w / 4, top) << QPoint(x + w / 2, top)
             << QPoint(x + w * 3 / 4, bottom) << QPoint(x + w, bottom);
    else if (behaviour == 2)
        line << QPoint(x, bottom) << QPoint(x + w / 4, top) << QPoint(x + w * 3 / 5, top)
             << QPoint(x + w * 3 / 5, bottom) << QPoint(x + w, bottom);
    p.setPen(QPen(ink, 2));
    p.drawPolyline(line);
    p.setPen(QPen(ink, 1));
    // A thin time axis runs one pixel below the sketch's lowest point.
    p.drawLine(x, bottom + 1, x + w, bottom + 1);
}

void drawRow(QPainter &p, int behaviour)
{
    // A row starts at 30 + (behaviour - 1) * 46, so row 3 starts at y 122.
    const QRect row(0, TitleHeight + (behaviour - 1) * RowHeight, Width, RowHeight);
    p.setPen(ink);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    p.drawText(QRect(row.left() + 6, row.top(), 24, row.height()), Qt::AlignCenter,
               QString::number(behaviour));
    // The drawing area skips the 40-pixel number column on the left.
    const QRect area = row.adjusted(40, 6, -10, -8);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    // Rows 1 and 2 get a sketch; rows 3 and 4 get only text.
    if (behaviour <= 2) {
        drawSketch(p, area, behaviour);
    } else if (behaviour == 3) {
        p.drawText(area, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("kundenspezifisch"));
    } else {
        p.drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("HV aus setzt beide\nSollwerte auf Null"));
    }
}

QImage drawLegend()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
    p.drawText(QRect(0, 0, Width, TitleHeight), Qt::AlignCenter,
               QStringLiteral("Rampenfunktionen"));
    // A rule under the title, 8 pixels in from each side.
    p.drawLine(8, TitleHeight - 2, Width - 8, TitleHeight - 2);
    for (int behaviour = 1; behaviour <= 4; ++behaviour)
        drawRow(p, behaviour);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawrampelegend <output.png>\n");
        return 2;
    }
    if (!drawLegend().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "drawrampelegend: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
