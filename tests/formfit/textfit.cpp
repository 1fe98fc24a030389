/*
 * Checks whether the visible text of a label, button, group box title, empty line edit's
 * placeholder or closed combo box fits the room the widget gives it. misfit picks the check by
 * class. Most checks ask the widget's style for the rectangle where the text goes, measure the
 * text with the widget's font, and pass both to report. An empty result means the text fits, or
 * the widget has nothing to check.
 */
#include "textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace {

// Widths unless the dimension says otherwise.
QString report(const QWidget *w, const QString &text, int needed, int room,
               const QString &dimension = QString())
{
    // Exactly fitting is fine: an 80 px text in 80 px gives no message, and 81 px does.
    if (needed <= room)
        return {};
    // %6 stands before %5, but arg fills the lowest number first, so the result reads "needs 81
    // px, has 80 px" or "needs 40 px of height, has 30 px".
    return QStringLiteral("%1 (%2) \"%3\": needs %4 px%6, has %5 px")
        .arg(w->objectName(), QLatin1String(w->metaObject()->className()), text)
        .arg(needed)
        .arg(room)
        .arg(dimension);
}

int iconRoom(const QAbstractButton *button)
{
    // The styles put 4 px between an icon and the text.
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// With TextShowMnemonic the & that marks a shortcut takes no width.
int mnemonicTextWidth(const QWidget *w, const QString &text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

QString labelMisfit(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    // A wrapped text fits when its lines fit the label's height.
    if (label->wordWrap())
        return report(label, text, label->heightForWidth(label->width()), label->height(),
                      QStringLiteral(" of height"));
    // The label's own text margins: margin on both sides, and an indent on one.
    int room = label->contentsRect().width() - 2 * label->margin();
    // A negative indent on a framed label stands for half the width of 'x'. The room loses that
    // amount minus the margin.
    if (label->indent() < 0 && label->frameWidth() > 0)
        room -= label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    else if (label->indent() > 0)
        room -= label->indent();
    // AutoText counts as rich text when Qt::mightBeRichText says it might be.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // With no document margin, idealWidth is the text alone. ceil rounds a fractional width
        // up, so 80.2 px needs 81.
        document.setDocumentMargin(0);
        document.setHtml(text);
        return report(label, text, int(std::ceil(document.idealWidth())), room);
    }
    // Only a label with a buddy treats & as a shortcut marker. Without one, the & is measured as
    // text.
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    return report(label, text, label->fontMetrics().size(flags, text).width(), room);
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        // Default and auto-default buttons get the AutoDefaultButton feature, so the style's
        // contents rectangle accounts for it.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

QString buttonMisfit(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    // The contents element depends on the kind of button. Button classes other than the four named
    // here are not checked.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        // An icon-only tool button shows its text only when it has no icon.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return {};
        // A tool button's room is its width less the default frame on both sides. The icon takes
        // room only when the text sits beside it.
        const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        const int icon = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? iconRoom(tool) : 0;
        return report(tool, text, mnemonicTextWidth(tool, text) + icon, tool->width() - 2 * frame);
    } else if (!qobject_cast<const QPushButton *>(button)) {
        return {};
    }
    const QStyleOptionButton option = buttonOption(button);
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // The text plus any icon and its 4 px gap must fit the style's contents rectangle.
    return report(button, text, mnemonicTextWidth(button, text) + iconRoom(button), room.width());
}

// The title must lie within the box: the box paints nothing outside itself.
QString groupBoxMisfit(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // Room runs from where the style starts the title to the box's right edge, with a start left
    // of the box counted from 0. For example, a 200 px box with its label at 8 gives 192.
    const int room = box->width() - std::max(label.left(), 0);
    return report(box, box->title(), label.width(), room);
}

// An empty field shows its placeholder, elided where it does not fit: the hint is then lost.
QString placeholderMisfit(const QLineEdit *edit)
{
    const QString hint = edit->placeholderText();
    if (hint.isEmpty() || !edit->text().isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // The contents rectangle shrinks further by the field's own text margins on the next line.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    // The field keeps 2 px on either side of its text, and its side buttons (clear) take theirs.
    int width = room.width() - 2 * 2;
    // isVisibleTo(edit) counts a side button that shows with the field even while the page itself
    // is hidden.
    for (const QWidget *side : edit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (side->isVisibleTo(edit))
            width -= side->width();
    }
    return report(edit, hint, edit->fontMetrics().horizontalAdvance(hint), width);
}

// A closed combo box shows its current item in the field beside the arrow.
QString comboMisfit(const QComboBox *combo)
{
    const QString text = combo->currentText();
    // An editable combo box is skipped, and so is an empty current text.
    if (text.isEmpty() || combo->isEditable())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = text;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // An icon on the current item takes its width plus a 4 px gap from the field.
    const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
    return report(combo, text, combo->fontMetrics().horizontalAdvance(text) + icon, field.width());
}

} // namespace

QString TextFit::misfit(QWidget *widget)
{
    // A widget of none of these classes gives an empty text, the same as one that fits.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labelMisfit(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonMisfit(button);
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return groupBoxMisfit(box);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return placeholderMisfit(edit);
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return comboMisfit(combo);
    return {};
}
