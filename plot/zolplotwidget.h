#pragma once
// One plot window: a table of channels (title, command, interval, filter, colour); at
// Start each channel sends its command at its interval through sendCommand, and every
// answer handed to parseKirnetResponse becomes a point (time of arrival, value) of the
// matching channels' curves and a figure of their statistics columns.
#include <QColor>
#include <QPointF>
#include <QRegExp>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class plotWidget;
}
struct PlotChannel;
class ZolPlot;
class ZolPlotInfoWidget;

class ZolPlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZolPlotWidget(const QRegExp &commandPattern, QWidget *parent = nullptr);
    ~ZolPlotWidget() override;

    // Splits a channel command into address (-1 without "#") and register; false when the
    // command does not match the command pattern.
    bool parseCommand(const QString &command, int *address, QString *reg) const;
    QColor colourOfRow(int row) const;
    // Interval of the runtime clock and the chart refresh (1000 ms); taken at Start.
    void setWindowTimerInterval(int msec) { m_windowTimerInterval = msec; }

    ZolPlot *plot() const { return m_plot; }
    ZolPlotInfoWidget *infoWidget() const { return m_info; }
    int channelCount() const { return int(m_channels.size()); }
    const PlotChannel &channel(int number) const { return *m_channels.at(size_t(number)); }

signals:
    void sendCommand(const QString &command);

public slots:
    void insertRow();
    void onToolButtonToggled(int id, bool checked);
    void startPlot();
    void pausePlot(bool paused);
    void stopPlot();
    void onClearPushButtonClicked();
    void parseKirnetResponse(const QString &reg, int address, double value);
    void onTableCellDoubleClicked(int row, int column);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onYAxisTitleTextEdited(const QString &text);
    void onDeleteButtonPressed();

private:
    enum ButtonId { StartId = 1, PauseId = 2, StopId = 3 };

    void customizePlot();
    void buildPlot();
    void readChannels();
    std::unique_ptr<PlotChannel> readChannel(int row, bool *endOfTable) const;
    void addChannel(std::unique_ptr<PlotChannel> channel);
    void addSample(const QPointF &point, int number);
    void setChannelTimersActive(bool active);
    void killWindowTimers();
    QString cellText(int row, int column) const;
    static QWidget *createColourCell(const QColor &colour);

    std::unique_ptr<Ui::plotWidget> ui;
    ZolPlot *m_plot = nullptr;
    ZolPlotInfoWidget *m_info = nullptr;
    std::vector<std::unique_ptr<PlotChannel>> m_channels;
    QVector<QColor> m_palette;
    QRegExp m_commandPattern;
    int m_clockTimerId = 0;
    int m_refreshTimerId = 0;
    int m_windowTimerInterval = 1000;
};
