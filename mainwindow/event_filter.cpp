// Keyboard and mouse events of some form widgets that the window handles itself.
#include "mainwindow/zol_terminal_qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <qwt_slider.h>

#include <cmath>

namespace {

bool isReturnKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The widgets whose events the window takes; pages add theirs as they join the form.
void Zol_Terminal_QT::installEventFilters()
{
    watchReturnKey(ui.transmitComboBox, [this] { sendButtonClicked(); });
    QPlainTextEdit *blocks[] = {ui.Block1TextEdit, ui.Block2TextEdit, ui.Block3TextEdit,
                                ui.Block4TextEdit, ui.Block5TextEdit};
    for (int i = 0; i < 5; ++i)
        watchBlockClick(blocks[i], i + 1);
}

// A click into a text block selects it, also while it is disabled (only the selected block
// is editable). The click lands on the edit's viewport, so both are watched.
void Zol_Terminal_QT::watchBlockClick(QPlainTextEdit *block, int number)
{
    for (QObject *watched : {static_cast<QObject *>(block), static_cast<QObject *>(block->viewport())}) {
        blockClickNumbers.insert(watched, number);
        watched->installEventFilter(this);
    }
}

void Zol_Terminal_QT::watchReturnKey(QObject *widget, std::function<void()> action)
{
    returnKeyActions.append({widget, std::move(action)});
    widget->installEventFilter(this);
}

void Zol_Terminal_QT::watchSlider(QwtSlider *slider)
{
    watchedSliders.append(slider);
    slider->installEventFilter(this);
}

bool Zol_Terminal_QT::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && blockClickNumbers.contains(watched))
        ui.BlockNbSpinBox->setValue(blockClickNumbers.value(watched));
    for (const auto &row : qAsConst(returnKeyActions)) {
        if (row.first == watched) {
            if (!isReturnKey(event))
                break;
            row.second();
            return true;
        }
    }
    for (QwtSlider *slider : qAsConst(watchedSliders)) {
        if (slider == watched)
            return SliderEventFilter(slider, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A double click in the band beside the handle of a vertical slider jumps to the value of
// that height. Every double click is taken, so the slider never sees one.
bool Zol_Terminal_QT::SliderEventFilter(QwtSlider *slider, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    if (!slider->isEnabled())
        return true; // a disabled slider takes no value, not even this way
    const QPointF position = static_cast<QMouseEvent *>(event)->localPos();
    const int handle = slider->handleSize().width();
    const bool inBand = slider->scalePosition() == QwtSlider::TrailingScale
                            ? position.x() >= slider->width() - handle - 5
                            : position.x() <= handle + 5;
    if (inBand && slider->height() > 0) {
        const int percentFromTop = int(std::trunc(position.y())) * 100 / slider->height();
        const double minimum = slider->minimum();
        const double maximum = slider->maximum();
        // The span is maximum - minimum: the same as |minimum| + |maximum| for scales through
        // zero, and right for scales that lie wholly on one side of it.
        slider->setValue(minimum + (100 - percentFromTop) * (maximum - minimum) * 0.01);
    }
    return true;
}
