/*
 * Finds layout faults on a shown page: text widgets drawn over each other, group box titles hidden
 * by a child, and widgets reaching past a holder. The overlap and title checks first place each
 * widget on its sheet, which is the window or the content of a scroll area. Placing adds up
 * positions up the parent chain and clips to each parent. Two rectangles are compared only when
 * they lie on the same sheet. pastItsPage climbs the chain without clipping and stops at a scroll
 * area's view. describe forms the name, class and text that every message begins with.
 */
#include "pagefit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVector>

namespace {

// This is the text a user reads: an empty field counts with its placeholder and a combo box with
// its current item. Any other widget has no text and is left out of the overlap check.
QString textOf(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

QString describe(const QWidget *w)
{
    // For example, a QLabel named "unit" showing "mm\nmin" reads unit (QLabel) "mm min". The
    // newline is flattened so that a message stays on one line.
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    QString text = textOf(w);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString shown = text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text);
    return QStringLiteral("%1 (%2)%3").arg(name, QLatin1String(w->metaObject()->className()), shown);
}

bool isScrollView(const QWidget *w)
{
    // True for a scroll area's viewport child. The widget inside that viewport starts a sheet of
    // its own.
    return w->parentWidget() && qobject_cast<const QAbstractScrollArea *>(w->parentWidget())
           && w->objectName() == QLatin1String("qt_scrollarea_viewport");
}

// Where a widget shows: its rectangle, cut to what its holders let show, in the coordinates
// of its sheet: the window, or the content of the scroll area that holds it, which scrolls
// into view as a whole.
struct Placed
{
    const QWidget *sheet = nullptr;
    QPoint origin; // the widget's top left corner
    QRect rect;
};

Placed placed(const QWidget *w)
{
    // Starts from the widget's own rectangle at 0,0 and moves it into each parent's coordinates in
    // turn.
    QRect rect = w->rect();
    QPoint origin;
    const QWidget *at = w;
    // The loop stops at the window or at the widget whose parent is a scroll viewport, so at ends
    // as the sheet. For example, a label at 10,5 in a frame at 20,30 of the window gets origin
    // 30,35.
    for (; !at->isWindow() && !isScrollView(at->parentWidget()); at = at->parentWidget()) {
        rect.translate(at->pos());
        origin += at->pos();
        // Clipping to each parent drops what a holder cuts off. A widget pushed wholly out of its
        // frame ends with an empty rectangle.
        rect &= at->parentWidget()->rect();
    }
    return {at, origin, rect};
}

QRect common(const Placed &a, const Placed &b)
{
    // Widgets on different sheets are never compared: one scrolls independently of the other.
    return a.sheet == b.sheet ? a.rect & b.rect : QRect();
}

struct Shown
{
    const QWidget *widget;
    Placed place;
};

// Fields count with their text or hint: a field over a label hides it as well.
QVector<Shown> textWidgetsShownBelow(QWidget *page)
{
    QVector<Shown> shown;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        // Hidden widgets and widgets without text are skipped. So is a widget clipped away
        // completely, below.
        if (!w->isVisible() || textOf(w).isEmpty())
            continue;
        const Placed place = placed(w);
        if (!place.rect.isEmpty())
            shown.append({w, place});
    }
    return shown;
}

// Where a group box draws its title, on its sheet.
Placed titlePlace(const QGroupBox *box)
{
    // The option carries the title, alignment and checkbox state, so the style can place this
    // box's label.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    Placed place = placed(box);
    // The style gives the label in the box's coordinates. Moving it by the box's origin puts it on
    // the sheet, and the box's clipped rectangle still limits it.
    place.rect &= label.translated(place.origin);
    return place;
}

bool holds(const QWidget *outer, const QWidget *inner)
{
    return outer->isAncestorOf(inner);
}

// Which side of the holder the widget leaves, and how far.
QString side(const QRect &inside, const QRect &room)
{
    // Sides are tried in the order right, bottom, left, top, and only the first one exceeded is
    // reported. For example, a right edge at 230 in room ending at 199 gives "31 px to the right".
    if (inside.right() > room.right())
        return QStringLiteral("%1 px to the right").arg(inside.right() - room.right());
    if (inside.bottom() > room.bottom())
        return QStringLiteral("%1 px below").arg(inside.bottom() - room.bottom());
    if (inside.left() < room.left())
        return QStringLiteral("%1 px to the left").arg(room.left() - inside.left());
    // Only called for a rectangle the room does not contain, so if no other side is exceeded, the
    // top is.
    return QStringLiteral("%1 px above").arg(room.top() - inside.top());
}

} // namespace

QList<PageFit::Overlap> PageFit::overlapsBelow(QWidget *page)
{
    const QVector<Shown> shown = textWidgetsShownBelow(page);
    QList<Overlap> overlaps;
    // j starts after i, so each pair is checked and reported once, with the earlier-found widget
    // first.
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect shared = common(shown[i].place, shown[j].place);
            // A widget inside another shares its holder's pixels as a matter of course, so such
            // pairs are skipped.
            if (shared.isEmpty() || holds(shown[i].widget, shown[j].widget)
                || holds(shown[j].widget, shown[i].widget))
                continue;
            overlaps.append({shown[i].widget, shown[j].widget,
                             QStringLiteral("%1 overlaps %2 by %3 x %4 px")
                                 .arg(describe(shown[i].widget), describe(shown[j].widget))
                                 .arg(shared.width())
                                 .arg(shared.height())});
        }
    }
    return overlaps;
}

QString PageFit::pastItsPage(const QWidget *widget)
{
    // Unlike placed, this climb does not clip. The widget's full rectangle is tested against each
    // holder in turn, and the first holder it does not fit names the message.
    QRect rect = widget->rect();
    for (const QWidget *at = widget; !at->isWindow(); at = at->parentWidget()) {
        const QWidget *holder = at->parentWidget();
        // A scroll area's view shows a part of its content: the content is a page of its own.
        if (isScrollView(holder))
            return {};
        // After this step rect is in the holder's coordinates, the same ones as holder->rect().
        rect.translate(at->pos());
        if (!holder->rect().contains(rect))
            return QStringLiteral("%1 runs past %2 by %3")
                .arg(describe(widget), describe(holder), side(rect, holder->rect()));
    }
    return {};
}

QList<PageFit::Overlap> PageFit::titlesCoveredBelow(QWidget *page)
{
    QList<Overlap> covered;
    for (const QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (!box->isVisible() || box->title().isEmpty())
            continue;
        const Placed title = titlePlace(box);
        // Only the box's direct children are compared with its title. Windows parented to the box
        // are skipped.
        for (const QWidget *w : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || w->isWindow())
                continue;
            // Both rectangles are on sheets, so a child on another sheet never counts as covering
            // the title.
            const QRect shared = common(title, placed(w));
            if (shared.isEmpty())
                continue;
            covered.append({box, w,
                            QStringLiteral("%1 title is covered by %2 by %3 x %4 px")
                                .arg(describe(box), describe(w))
                                .arg(shared.width())
                                .arg(shared.height())});
        }
    }
    return covered;
}
