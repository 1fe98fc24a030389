/*
 * Builds a grid with the four row titles in column 0, a vertical line in column 1 and one column
 * per channel from column 2 on, under a title row and a horizontal line that addColumn stretches
 * across every column. setValue keeps each channel's value, minimum, maximum and delta in
 * m_statistics, and refreshColumn writes them into that channel's labels, so list index n is grid
 * column n + 2. The context menu offers a number-format dialog whose result reformats every column
 * at once.
 */
#include "plot/zolplotinfowidget.h"

#include "widgets/conflcdnumbermenidlg.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <cmath>
#include <limits>

namespace {

// Rows of the grid: titles, the line, then the four figures.
constexpr int titleRow = 0;
constexpr int lineRow = 1;
constexpr int firstValueRow = 2;
constexpr int valueRows = 4;
constexpr int firstChannelColumn = 2;

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

ZolPlotInfoWidget::ZolPlotInfoWidget(QWidget *parent) : QFrame(parent), m_grid(new QGridLayout(this))
{
    // QT_TR_NOOP only marks the titles for translation; tr() below translates them when the labels
    // are made.
    static const char *const rowTitles[valueRows] = {QT_TR_NOOP("Value"), QT_TR_NOOP("Min"),
                                                     QT_TR_NOOP("Max"), QT_TR_NOOP("Delta")};
    for (int row = 0; row < valueRows; ++row)
        m_grid->addWidget(createTitleLabel(tr(rowTitles[row]), Qt::black), firstValueRow + row, 0);
    // The vertical line spans rows 0 to 5 of column 1, between the row titles and the channel
    // columns.
    m_grid->addWidget(createLine(QFrame::VLine), 0, 1, firstValueRow + valueRows, 1);
    m_horizontalLine = createLine(QFrame::HLine);
    // At first the horizontal line covers only the title column and the line column; addColumn
    // widens it and removeColumns narrows it back.
    m_grid->addWidget(m_horizontalLine, lineRow, 0, 1, firstChannelColumn);
    // The spacers keep the cells packed at the top left.
    m_grid->addItem(new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 100);
    m_grid->addItem(new QSpacerItem(60, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 100, 0);
    m_grid->setColumnMinimumWidth(0, 60);

    auto *numberFormat = new QAction(QIcon(":/images/images/icon_settings.png"), tr("Number Format"), this);
    connect(numberFormat, &QAction::triggered, this, &ZolPlotInfoWidget::onNumberFormatAction);
    addAction(numberFormat);
    // ActionsContextMenu shows the widget's actions, here Number Format, on a right click.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QLabel *ZolPlotInfoWidget::createTitleLabel(const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFrameShape(QFrame::WinPanel);
    label->setFrameShadow(QFrame::Raised);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setMargin(4);
    setTextColour(label, colour);
    return label;
}

QLabel *ZolPlotInfoWidget::createValueLabel(const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setMargin(4);
    label->setMinimumWidth(100);
    setTextColour(label, colour);
    return label;
}

QFrame *ZolPlotInfoWidget::createLine(QFrame::Shape shape)
{
    auto *line = new QFrame;
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(2);
    line->setMidLineWidth(1);
    return line;
}

void ZolPlotInfoWidget::addColumn(const QString &title, const QColor &colour)
{
    const int c = m_nextColumn;
    // Re-adding the line with a span of c + 1 stretches it over the new column; for the first
    // channel c is 2, so it spans columns 0 to 2.
    m_grid->addWidget(m_horizontalLine, lineRow, 0, 1, c + 1);
    m_grid->addWidget(createTitleLabel(title, colour), titleRow, c);
    for (int row = 0; row < valueRows; ++row)
        m_grid->addWidget(createValueLabel("0.0000", colour), firstValueRow + row, c);
    ++m_nextColumn;
    // Minimum starts at the largest double and maximum at the lowest, so the first setValue sets
    // both to that value.
    m_statistics.append({0.0, std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::lowest(), 0.0});
}

void ZolPlotInfoWidget::removeColumns()
{
    // Only title and value cells are deleted; the line row is skipped because its item is the
    // shared horizontal line, which is kept and shrunk back below.
    for (int c = firstChannelColumn; c < m_nextColumn; ++c) {
        for (int row = titleRow; row < firstValueRow + valueRows; ++row) {
            if (row == lineRow)
                continue;
            if (QLayoutItem *item = m_grid->itemAtPosition(row, c))
                delete item->widget();
        }
    }
    m_grid->addWidget(m_horizontalLine, lineRow, 0, 1, firstChannelColumn);
    m_nextColumn = firstChannelColumn;
    // Clearing the list last lets the next addColumn start again at list index 0 in grid column 2.
    m_statistics.clear();
}

// The delta is the difference of the magnitudes, as the device panel shows it.
void ZolPlotInfoWidget::setValue(int column, double value)
{
    // Out-of-range columns are ignored, so an answer for a channel without a column changes
    // nothing.
    if (column < 0 || column >= m_statistics.size())
        return;
    Statistics &s = m_statistics[column];
    s.value = value;
    if (value < s.minimum)
        s.minimum = value;
    if (value > s.maximum)
        s.maximum = value;
    // With maximum 5 and minimum -7 the delta is 5 - 7 = -2.
    s.delta = std::fabs(s.maximum) - std::fabs(s.minimum);
    refreshColumn(column);
}

QString ZolPlotInfoWidget::format(double value) const
{
    // For 1234.5 with two decimals this gives 1234.50 in fixed notation and 1.23E+03 in
    // exponential notation.
    return QString::number(value, m_exponential ? 'E' : 'f', m_decimals);
}

void ZolPlotInfoWidget::refreshColumn(int column)
{
    if (column < 0 || column >= m_statistics.size())
        return;
    const Statistics &s = m_statistics.at(column);
    const double figures[valueRows] = {s.value, s.minimum, s.maximum, s.delta};
    for (int row = 0; row < valueRows; ++row) {
        // Channel column n sits in grid column n + 2; a cell without a QLabel is passed over.
        QLayoutItem *item = m_grid->itemAtPosition(firstValueRow + row, column + firstChannelColumn);
        if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
            label->setText(format(figures[row]));
    }
}

QString ZolPlotInfoWidget::valueText(int column, int row) const
{
    // Here row is a grid row, so figure k of a channel is read at row k + 2 and its title at row
    // 0; an empty cell gives an empty string.
    QLayoutItem *item = m_grid->itemAtPosition(row, column + firstChannelColumn);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

void ZolPlotInfoWidget::applyNumberFormat(bool fixedNotation, int decimals)
{
    m_exponential = !fixedNotation;
    m_decimals = decimals;
    // Figures already shown are rewritten at once; later values take the new format through
    // setValue.
    for (int column = 0; column < m_statistics.size(); ++column)
        refreshColumn(column);
}

// The dialog runs window-modal without blocking; the format changes only on OK.
void ZolPlotInfoWidget::onNumberFormatAction(bool)
{
    auto *dialog = new ConfLCDNumberMeniDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog opens with the current notation and decimal count.
    dialog->setValues(!m_exponential, m_decimals);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (result == QDialog::Accepted)
            applyNumberFormat(dialog->fixedNotation(), dialog->decimals());
    });
    dialog->open();
}
