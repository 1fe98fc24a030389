// Draws the TRIVO service box's front panel, 1666 x 922 pixels, as a JPEG file: the picture
// of the TRIVO tab, whose fourteen keys lie where the tab's key areas are. Run at build time:
//   drawtrivopanel <output.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

struct Key
{
    int left;
    int top;
    const char *label;
};

// Top left corners of the 190 x 190 key areas, in key order, with their captions.
const Key keys[] = {
    {60, 160, "M"},     {275, 160, "2"},    {485, 160, "4"},     {60, 375, "B"},
    {275, 375, "1"},    {485, 375, "3"},    {60, 580, "X"},      {275, 580, "READ"},
    {485, 580, "WRITE"}, {1229, 166, "+"}, {1229, 552, "-"},   {1032, 360, "<"},
    {1419, 360, ">"},   {1229, 360, "OK"},
};

void drawHousing(QPainter &p)
{
    QLinearGradient body(0, 0, 0, 922);
    body.setColorAt(0, QColor(92, 98, 108));
    body.setColorAt(1, QColor(48, 52, 60));
    p.fillRect(0, 0, 1666, 922, body);
    p.setPen(QPen(QColor(20, 22, 26), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, 1650, 906), 30, 30);
    p.setPen(QColor(230, 232, 236));
    p.setFont(QFont(QStringLiteral("Sans"), 44, QFont::Bold));
    p.drawText(QRect(60, 40, 640, 90), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TRIVO"));
    p.setFont(QFont(QStringLiteral("Sans"), 22));
    p.drawText(QRect(1032, 40, 577, 90), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Service box"));
    // The two displays' window between the key block and the cross.
    p.setPen(QPen(QColor(15, 15, 15), 4));
    p.setBrush(QColor(40, 70, 40));
    p.drawRoundedRect(QRectF(735, 200, 250, 120), 10, 10);
    p.drawRoundedRect(QRectF(735, 620, 250, 120), 10, 10);
}

void drawKey(QPainter &p, const Key &key)
{
    const QRectF area(key.left, key.top, 190, 190);
    const QRectF cap = area.adjusted(14, 14, -14, -14);
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    face.setColorAt(0, QColor(235, 236, 238));
    face.setColorAt(1, QColor(170, 174, 180));
    p.setPen(QPen(QColor(25, 25, 28), 5));
    p.setBrush(face);
    p.drawRoundedRect(cap, 22, 22);
    p.setPen(QColor(30, 30, 34));
    const bool word = qstrlen(key.label) > 2;
    p.setFont(QFont(QStringLiteral("Sans"), word ? 26 : 56, QFont::Bold));
    p.drawText(cap, Qt::AlignCenter, QString::fromLatin1(key.label));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawtrivopanel <output.jpg>\n");
        return 2;
    }
    QImage image(1666, 922, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawHousing(p);
        for (const Key &key : keys)
            drawKey(p, key);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "drawtrivopanel: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
