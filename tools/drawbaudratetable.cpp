// Draws the RS232 tool-tip picture, 614 x 310 pixels, as a PNG file: the interface module's
// baud-rate table, four panels of six DIP switches of which switches 1 and 2 choose the rate.
// Run at build time:
//   drawbaudratetable <output.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int Width = 614;
constexpr int Height = 310;
constexpr int HeaderHeight = 40;
constexpr int LegendHeight = 30;
// The two-by-two panel grid fills what the header and legend leave: each panel is 307 wide and
// (310 - 40 - 30) / 2 = 120 high.
constexpr int PanelWidth = Width / 2;
constexpr int PanelHeight = (Height - HeaderHeight - LegendHeight) / 2;
constexpr int SwitchCount = 6;
constexpr int SwitchWidth = 22;
constexpr int SwitchHeight = 52;
constexpr int SwitchGap = 6;

// One panel holds the lever states of switches 1 and 2 and the rate caption printed beside them.
struct Panel
{
    bool switch1On;
    bool switch2On;
    const char *rate;
};

const Panel panels[] = {
    {false, false, "9600 Bd"},
    {true, false, "38400 Bd"},
    {false, true, "625 kBd"},
    {true, true, "special rate\nfrom register CBAUD"},
};

void drawSwitch(QPainter &p, const QRect &body, int number, bool on, bool hatched)
{
    p.setPen(QPen(Qt::black, 1));
    // A hatched switch gets a patterned body and no lever; drawPanel hatches switches 3 to 6.
    p.setBrush(hatched ? QBrush(Qt::darkGray, Qt::BDiagPattern) : QBrush(QColor(40, 90, 170)));
    p.drawRect(body);
    if (!hatched) {
        // The lever fills one half of the body less a margin. In a 52-pixel body it is 22 high and
        // starts at top + 3 when off, or at center.y() + 2 = top + 27 when on (lever down).
        const int leverHeight = body.height() / 2 - 4;
        const int leverTop = on ? body.center().y() + 2 : body.top() + 3;
        p.setBrush(Qt::white);
        p.drawRect(QRect(body.left() + 4, leverTop, body.width() - 8, leverHeight));
    }
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    p.drawText(QRect(body.left(), body.bottom() + 2, body.width(), 16), Qt::AlignCenter,
               QString::number(number));
}

void drawPanel(QPainter &p, const QRect &area, const Panel &panel)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A QRect outline drawn with a 1-pixel pen reaches one pixel past the width and height, so the
    // rect is shrunk to keep the border inside the panel.
    p.drawRect(area.adjusted(0, 0, -1, -1));

    // Six 22-pixel switches and five 6-pixel gaps make a row 162 wide.
    const int rowWidth = SwitchCount * SwitchWidth + (SwitchCount - 1) * SwitchGap;
    const int left = area.left() + 26;
    // Centres the switch body together with an 18-pixel strip for its number; in a 120-high panel
    // the body starts 25 below the panel's top.
    const int top = area.top() + (area.height() - SwitchHeight - 18) / 2;
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    // The 0 and 1 marks sit left of the row, level with the lever's off half and on half.
    p.drawText(QRect(left - 20, top, 16, 14), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRect(left - 20, top + SwitchHeight - 14, 16, 14), Qt::AlignCenter,
               QStringLiteral("1"));
    for (int i = 0; i < SwitchCount; ++i) {
        const QRect body(left + i * (SwitchWidth + SwitchGap), top, SwitchWidth, SwitchHeight);
        // Only indices 0 and 1 can be on; every other switch is hatched.
        const bool on = (i == 0 && panel.switch1On) || (i == 1 && panel.switch2On);
        drawSwitch(p, body, i + 1, on, i >= 2);
    }

    // The caption box starts 12 past the switch row and stops short of the panel's right edge; in
    // the left panel it starts at x 200 and is 102 wide.
    const QRect text(left + rowWidth + 12, area.top(), area.right() - left - rowWidth - 16,
                     area.height());
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromLatin1(panel.rate));
}

QImage drawTable()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    p.fillRect(QRect(0, 0, Width, HeaderHeight), QColor(220, 220, 220));
    p.setPen(Qt::black);
    p.drawRect(QRect(0, 0, Width - 1, HeaderHeight - 1));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
    p.drawText(QRect(0, 0, Width, HeaderHeight), Qt::AlignCenter, QStringLiteral("Baudrate"));

    // Entry i goes to column i % 2 and row i / 2, so for i = 3 the panel's corner is at (307,
    // 160).
    for (int i = 0; i < 4; ++i) {
        const QRect area((i % 2) * PanelWidth, HeaderHeight + (i / 2) * PanelHeight, PanelWidth,
                         PanelHeight);
        drawPanel(p, area, panels[i]);
    }

    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QRect(0, Height - LegendHeight, Width, LegendHeight), Qt::AlignCenter,
               QStringLiteral("0 = OFF (lever up)      1 = ON (lever down)"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication is built, so the drawing needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit codes are 2 for wrong usage, 1 when the PNG cannot be written and 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawbaudratetable <output.png>\n");
        return 2;
    }
    if (!drawTable().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "drawbaudratetable: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
