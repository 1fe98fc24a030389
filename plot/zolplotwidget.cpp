/*
 * Runs a plot window from a table of channel rows, each giving a title, a device command, a
 * multiplier, a unit, a poll interval in ms, a moving-average filter and a colour. Start rebuilds
 * the chart from the table, with one curve and one statistics column per accepted row, then starts
 * a timer per channel that emits sendCommand with the row's command. Answers come back through
 * parseKirnetResponse, which matches them to channels by address and register and passes the
 * value, filtered or not, to both the chart and the statistics panel. Two window timers advance
 * the runtime clock and replot; Pause stops only the channel timers, Stop stops both kinds.
 */
#include "plot/zolplotwidget.h"

#include "plot/plotchannel.h"
#include "plot/zolplot.h"
#include "plot/zolplotinfowidget.h"
#include "ui_zolplotwidget.h"

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_picker.h>

#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace {

// Columns of the channel table in display order; insertRow, readChannel and the cell handlers
// address cells by these.
enum Column {
    DeleteColumn,
    TitleColumn,
    CommandColumn,
    MultiplierColumn,
    UnitColumn,
    IntervalColumn,
    FilterColumn,
    ColourColumn
};

constexpr int initialSpan = 1000000; // ms shown before the first data arrive
// Indexed by the filter combo box index, so None gives 0, meaning no filter, and MA50 gives a
// window of 50 samples.
const int filterWindows[] = {0, 10, 20, 50, 100, 200};

} // namespace

ZolPlotWidget::ZolPlotWidget(const QRegExp &commandPattern, QWidget *parent)
    : QWidget(parent), ui(new Ui::plotWidget), m_commandPattern(commandPattern)
{
    ui->setupUi(this);

    // This first chart only shows a placeholder curve; buildPlot replaces it with a fresh chart on
    // each Start.
    m_plot = new ZolPlot(this, initialSpan);
    customizePlot();
    auto *plotLayout = new QHBoxLayout(ui->plotPlaceholderWidget);
    plotLayout->addWidget(m_plot);
    // The empty chart shown before the first Start.
    m_plot->addCurve("Plot", QColor(44, 62, 80));
    m_plot->showCurve(0, true);

    m_info = new ZolPlotInfoWidget(ui->scrollAreaWidgetContents);
    m_info->setObjectName("plotInfoWidget");
    auto *infoLayout = new QVBoxLayout(ui->scrollAreaWidgetContents);
    infoLayout->addWidget(m_info);

    connect(ui->plotSettingsYAxisLineEdit, &QLineEdit::textChanged, this,
            &ZolPlotWidget::onYAxisTitleTextEdited);
    connect(ui->channelSettingsAddPushButton, &QPushButton::clicked, this, &ZolPlotWidget::insertRow);
    connect(ui->toolButtonGroup, &QButtonGroup::idToggled, this, &ZolPlotWidget::onToolButtonToggled);
    connect(ui->clearPushButton, &QPushButton::clicked, this, &ZolPlotWidget::onClearPushButtonClicked);
    connect(ui->channelSettingsTableWidget, &QTableWidget::cellDoubleClicked, this,
            &ZolPlotWidget::onTableCellDoubleClicked);

    ui->channelSettingsTableWidget->setColumnWidth(DeleteColumn, 70);
    ui->channelSettingsTableWidget->setColumnWidth(ColourColumn, 70);

    // Checking Stop runs the stop path while the buttons still carry their designer ids.
    ui->stopToolButton->setChecked(true);
    ui->toolButtonGroup->setId(ui->startToolButton, StartId);
    ui->toolButtonGroup->setId(ui->pauseToolButton, PauseId);
    ui->toolButtonGroup->setId(ui->stopToolButton, StopId);

    ui->startDateTimeEdit->setDisplayFormat("dd.MM.yyyy HH:mm:ss");
    ui->runtimeTimeEdit->setDisplayFormat("HH:mm:ss");

    // The palette must be filled before insertRow, which takes the row colour from it; row r gets
    // entry r modulo 14, so row 14 is black again.
    m_palette = {Qt::black,    Qt::red,      Qt::green,       Qt::blue,        Qt::cyan,
                 Qt::magenta,  Qt::yellow,   Qt::darkRed,     Qt::darkGreen,   Qt::darkBlue,
                 Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkGray};
    insertRow();
}

ZolPlotWidget::~ZolPlotWidget() = default;

void ZolPlotWidget::customizePlot()
{
    m_plot->setTimeScaleMode(1);
    // A cross follows the mouse over the canvas without any click; as a child of the canvas, the
    // picker goes with the chart when buildPlot replaces it.
    auto *picker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                                     QwtPicker::AlwaysOff, m_plot->canvas());
    picker->setStateMachine(new QwtPickerTrackerMachine);
    picker->setRubberBandPen(QColor(Qt::darkGray));
}

QWidget *ZolPlotWidget::createColourCell(const QColor &colour)
{
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel;
    QPixmap swatch(30, 30);
    swatch.fill(colour);
    label->setPixmap(swatch);
    // The colour is read back from the name.
    label->setObjectName(colour.name());
    layout->addWidget(label);
    return cell;
}

QColor ZolPlotWidget::colourOfRow(int row) const
{
    QWidget *cell = ui->channelSettingsTableWidget->cellWidget(row, ColourColumn);
    const QLabel *label = cell ? cell->findChild<QLabel *>() : nullptr;
    // A row without a colour label reads as black.
    return label ? QColor(label->objectName()) : QColor(Qt::black);
}

void ZolPlotWidget::insertRow()
{
    QTableWidget *table = ui->channelSettingsTableWidget;
    const int r = table->rowCount();
    table->insertRow(r);

    auto *deleteButton = new QToolButton;
    deleteButton->setIcon(QIcon(":/images/images/icon_cancel.png"));
    deleteButton->setObjectName(QString::number(r));
    connect(deleteButton, &QToolButton::pressed, this, &ZolPlotWidget::onDeleteButtonPressed,
            Qt::UniqueConnection);
    table->setCellWidget(r, DeleteColumn, deleteButton);

    table->setItem(r, TitleColumn, new QTableWidgetItem("Voltage"));
    // The default command numbers the row, so row 2 gets >M2?; multiplier and interval read 1 and
    // 1000.
    table->setItem(r, CommandColumn, new QTableWidgetItem(QString(">M%1?").arg(r)));
    table->setItem(r, MultiplierColumn, new QTableWidgetItem(QString::number(1.0, 'G', 6)));
    table->setItem(r, UnitColumn, new QTableWidgetItem("V"));
    table->setItem(r, IntervalColumn, new QTableWidgetItem(QString::number(1000.0, 'G', 6)));

    auto *filter = new QComboBox;
    filter->addItems({"None", "MA10", "MA20", "MA50", "MA100", "MA200"});
    table->setCellWidget(r, FilterColumn, filter);

    table->setCellWidget(r, ColourColumn, createColourCell(m_palette.at(r % m_palette.size())));
}

// Rows are found by their button: row numbers change when rows above are deleted.
void ZolPlotWidget::onDeleteButtonPressed()
{
    QTableWidget *table = ui->channelSettingsTableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, DeleteColumn) == sender()) {
            table->removeRow(row);
            return;
        }
    }
}

void ZolPlotWidget::onTableCellDoubleClicked(int row, int column)
{
    if (column != ColourColumn)
        return;
    // The row is captured when the dialog opens; choosing a colour replaces the whole cell with a
    // new swatch.
    auto *dialog = new QColorDialog(colourOfRow(row), this);
    dialog->setWindowTitle("pick curve color");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, row](const QColor &colour) {
        ui->channelSettingsTableWidget->setCellWidget(row, ColourColumn, createColourCell(colour));
    });
    dialog->open();
}

void ZolPlotWidget::onYAxisTitleTextEdited(const QString &text)
{
    m_plot->setAxisTitle(QwtPlot::yLeft, text);
    // An empty title leaves the window title as it was.
    if (!text.isEmpty())
        setWindowTitle(text);
}

bool ZolPlotWidget::parseCommand(const QString &command, int *address, QString *reg) const
{
    // A copy is matched because exactMatch stores its captures in the QRegExp, which this const
    // method cannot do on the member.
    QRegExp pattern = m_commandPattern;
    if (!pattern.exactMatch(command))
        return false;
    const QString prefix = pattern.cap(1);
    // Without # the address is -1; with it, the text between the first # and any second # must be
    // an integer, so a prefix ending in # rejects the command.
    if (!prefix.contains('#')) {
        *address = -1;
    } else {
        bool isNumber = false;
        *address = prefix.split('#').value(1).toInt(&isNumber);
        if (!isNumber)
            return false;
    }
    *reg = pattern.cap(2);
    return true;
}

QString ZolPlotWidget::cellText(int row, int column) const
{
    const QTableWidgetItem *item = ui->channelSettingsTableWidget->item(row, column);
    return item ? item->text() : QString();
}

void ZolPlotWidget::buildPlot()
{
    // Channels are dropped first and their timers with them, so no old channel keeps polling while
    // the new chart is built.
    m_channels.clear();
    ZolPlot *old = m_plot;
    m_plot = new ZolPlot(this, initialSpan);
    customizePlot();
    m_plot->setAxisTitle(QwtPlot::yLeft, ui->plotSettingsYAxisLineEdit->text());
    ui->plotPlaceholderWidget->layout()->replaceWidget(old, m_plot);
    // The old chart is hidden at once and deleted later by the event loop rather than inside this
    // call.
    old->hide();
    old->deleteLater();
    readChannels();
}

void ZolPlotWidget::readChannels()
{
    for (int row = 0; row < ui->channelSettingsTableWidget->rowCount(); ++row) {
        bool endOfTable = false;
        std::unique_ptr<PlotChannel> channel = readChannel(row, &endOfTable);
        // A row whose command fails to parse ends the reading, so rows after it are not plotted
        // even if they are valid.
        if (endOfTable)
            return;
        if (channel)
            addChannel(std::move(channel));
    }
}

// A command that does not match ends the table; a row without a command or with an
// interval of 1 ms or less is left out.
std::unique_ptr<PlotChannel> ZolPlotWidget::readChannel(int row, bool *endOfTable) const
{
    auto channel = std::make_unique<PlotChannel>();
    channel->title = cellText(row, TitleColumn);
    channel->command = cellText(row, CommandColumn);
    channel->multiplier = cellText(row, MultiplierColumn).toDouble();
    channel->unit = cellText(row, UnitColumn);
    channel->interval = cellText(row, IntervalColumn).toDouble();
    // The parse runs only when the row has a command item; a missing item gives an empty command,
    // which the next test drops.
    if (ui->channelSettingsTableWidget->item(row, CommandColumn)
        && !parseCommand(channel->command, &channel->address, &channel->reg)) {
        *endOfTable = true;
        return nullptr;
    }
    // An interval of 1, or text that is not a number and so reads as 0, drops the row; 1.5 is
    // kept.
    if (channel->command.isEmpty() || !(channel->interval > 1.0))
        return nullptr;
    auto *filter = qobject_cast<QComboBox *>(
        ui->channelSettingsTableWidget->cellWidget(row, FilterColumn));
    // qBound turns the index -1 of an empty box into 0, no filter.
    channel->filterWindow = filter ? filterWindows[qBound(0, filter->currentIndex(), 5)] : 0;
    channel->colour = colourOfRow(row);
    return channel;
}

void ZolPlotWidget::addChannel(std::unique_ptr<PlotChannel> channel)
{
    const int number = channelCount();
    PlotChannel *ch = channel.get();
    ch->timer.setTimerType(Qt::PreciseTimer);
    // The interval is capped at INT_MAX before conversion and its fraction is cut, so 2.7 polls
    // every 2 ms.
    ch->timer.setInterval(ch->interval < INT_MAX ? int(ch->interval) : INT_MAX);
    // The raw pointer stays valid because the timer is a member of the channel, and the connection
    // ends when the channel and its timer are destroyed.
    connect(&ch->timer, &QTimer::timeout, this, [this, ch] { emit sendCommand(ch->command); });
    m_plot->addCurve(ch->title, ch->colour);
    m_plot->setCurveTitle(number, ch->title);
    m_plot->showCurve(number, true);
    // number, read before the push, is the curve index this channel's samples are appended to.
    m_channels.push_back(std::move(channel));
}

void ZolPlotWidget::startPlot()
{
    buildPlot();
    m_info->removeColumns();
    // Columns are added in channel order, so statistics column n belongs to channel n, the index
    // addSample passes to setValue.
    for (const auto &channel : m_channels)
        m_info->addColumn(channel->title, channel->colour);

    ui->startToolButton->setEnabled(false);
    ui->pauseToolButton->setEnabled(true);
    ui->stopToolButton->setEnabled(true);
    ui->pauseToolButton->setChecked(false);
    ui->stopToolButton->setChecked(false);

    setChannelTimersActive(true);
    ui->startDateTimeEdit->setDateTime(QDateTime::currentDateTime());
    ui->runtimeTimeEdit->setTime(QTime(0, 0));
    // Earlier window timers are killed first, so a second Start does not leave old ids ticking.
    killWindowTimers();
    m_clockTimerId = startTimer(m_windowTimerInterval);
    // Both window timers share one interval but keep separate ids, which timerEvent tells apart.
    m_refreshTimerId = startTimer(m_windowTimerInterval);
}

void ZolPlotWidget::pausePlot(bool paused)
{
    setChannelTimersActive(!paused);
}

void ZolPlotWidget::stopPlot()
{
    ui->startToolButton->setEnabled(true);
    ui->pauseToolButton->setEnabled(false);
    ui->stopToolButton->setEnabled(false);
    ui->pauseToolButton->setChecked(false);
    ui->startToolButton->setChecked(false);
    // Curves and statistics are left untouched, so the last run stays visible after Stop.
    setChannelTimersActive(false);
    killWindowTimers();
}

void ZolPlotWidget::onToolButtonToggled(int id, bool checked)
{
    // Unchecking Pause resumes polling; unchecking Start or Stop does nothing here.
    if (!checked) {
        if (id == PauseId)
            pausePlot(false);
        return;
    }
    switch (id) {
    case StartId:
        startPlot();
        break;
    case PauseId:
        pausePlot(true);
        break;
    // Stop and any other id stop the plot.
    default:
        stopPlot();
        break;
    }
}

void ZolPlotWidget::setChannelTimersActive(bool active)
{
    for (const auto &channel : m_channels) {
        if (active)
            channel->timer.start();
        else
            channel->timer.stop();
    }
}

void ZolPlotWidget::killWindowTimers()
{
    // Qt never hands out 0 as a timer id, so 0 marks that no timer runs.
    if (m_clockTimerId)
        killTimer(m_clockTimerId);
    if (m_refreshTimerId)
        killTimer(m_refreshTimerId);
    m_clockTimerId = 0;
    m_refreshTimerId = 0;
}

void ZolPlotWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_clockTimerId) {
        // Each clock tick adds one second to the shown runtime.
        ui->runtimeTimeEdit->setTime(ui->runtimeTimeEdit->time().addSecs(1));
    } else if (event->timerId() == m_refreshTimerId) {
        m_plot->replot();
        m_plot->rescaleAxes();
    } else {
        // Timers other than the two window timers go to the base class.
        QWidget::timerEvent(event);
    }
}

void ZolPlotWidget::onClearPushButtonClicked()
{
    // Only the curve data is cleared; the statistics panel keeps its figures.
    m_plot->clearCurveData();
    m_plot->replot();
    m_plot->rescaleAxes();
}

// A stopped window keeps its last contents, a paused one ignores answers.
void ZolPlotWidget::parseKirnetResponse(const QString &reg, int address, double value)
{
    if (ui->pauseToolButton->isChecked() || ui->stopToolButton->isChecked())
        return;
    // The x value is wall-clock time in ms since the epoch, which the time-of-day axis expects.
    const QPointF point(double(QDateTime::currentMSecsSinceEpoch()), value);
    for (int n = 0; n < channelCount(); ++n) {
        const PlotChannel &ch = *m_channels[size_t(n)];
        // Registers compare case-insensitively and every matching channel takes the sample, so two
        // rows polling the same register both plot it; a command without # has address -1 and
        // matches only answers passed with -1.
        if (ch.address == address && ch.reg.compare(reg, Qt::CaseInsensitive) == 0)
            addSample(point, n);
    }
}

void ZolPlotWidget::addSample(const QPointF &point, int number)
{
    PlotChannel &ch = *m_channels[size_t(number)];
    if (ch.filterWindow == 0) {
        m_plot->appendPoint(number, point);
        m_info->setValue(number, point.y());
        return;
    }
    // The first mean is drawn with the value after the window is full.
    ch.history.push_front(point.y());
    // Until the window is full, nothing is plotted or shown for this channel.
    if (int(ch.history.size()) <= ch.filterWindow)
        return;
    ch.history.pop_back();
    double sum = 0.0;
    for (double v : ch.history)
        sum += v;
    const double mean = sum / ch.filterWindow;
    m_plot->appendPoint(number, QPointF(point.x(), mean));
    m_info->setValue(number, mean);
}
