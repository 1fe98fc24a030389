// The plot window: channel table, Start/Pause/Stop, polling, answers, filter and statistics.
#include "plot/plotchannel.h"
#include "plot/zolplot.h"
#include "plot/zolplotinfowidget.h"
#include "plot/zolplotwidget.h"
#include "resources/registerresources.h"
#include "support/simulateddevice.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <QColorDialog>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The command pattern the plot tab hands every window.
const QRegExp commandPattern("(#[0-9]{1,2})?[ ]?>([A-Za-z0-9]+)(.*\\S+.*)");

// Column indices of the channel table; the Delete and Filter cells hold widgets rather than text
// items, Filter a QComboBox.
enum Column { Delete, Title, Command, Multiplier, Unit, Interval, Filter, Colour };

} // namespace

// init builds a fresh window before every test and cleanup deletes it, so channels, timers and
// table edits never reach the next test; the helpers find the window's children by object name.
class TestZolPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerResources(); }
    void init();
    void cleanup();
    void newWindow();
    void rowDefaults_data();
    void rowDefaults();
    void parseCommand_data();
    void parseCommand();
    void startReadsTable_data();
    void startReadsTable();
    void channelTimersSendCommands();
    void answersFeedMatchingChannels();
    void movingAverage();
    void pauseIgnoresAnswers();
    void stopKeepsLastContents();
    void secondStartRebuildsStatistics();
    void colourDialog_data();
    void colourDialog();
    void runtimeClock();
    void deletingRowKeepsRunningPlot();
    void yAxisTitle();
    void drawsFedCurve();

private:
    QTableWidget *table() const;
    QToolButton *button(const char *name) const;
    void setCell(int row, int column, const QString &text) const;
    void press(const char *name) const;

    std::unique_ptr<ZolPlotWidget> m_window;
};

void TestZolPlotWidget::init()
{
    m_window = std::make_unique<ZolPlotWidget>(commandPattern);
    // The window is shown at a fixed size, so the canvas grabbed in drawsFedCurve has an area to
    // draw on.
    m_window->resize(900, 600);
    m_window->show();
}

void TestZolPlotWidget::cleanup()
{
    m_window.reset();
}

QTableWidget *TestZolPlotWidget::table() const
{
    return m_window->findChild<QTableWidget *>("channelSettingsTableWidget");
}

QToolButton *TestZolPlotWidget::button(const char *name) const
{
    return m_window->findChild<QToolButton *>(name);
}

void TestZolPlotWidget::setCell(int row, int column, const QString &text) const
{
    // item() gives null for a cell without an item, so this relies on the window filling every
    // text cell of each row it makes.
    table()->item(row, column)->setText(text);
}

void TestZolPlotWidget::press(const char *name) const
{
    button(name)->click();
}

void TestZolPlotWidget::newWindow()
{
    // A new window has one default row but no channels until Start; until then the plot holds a
    // single placeholder curve titled "Plot".
    QCOMPARE(table()->rowCount(), 1);
    QCOMPARE(table()->columnCount(), 8);
    QCOMPARE(table()->item(0, Title)->text(), QString("Voltage"));
    QCOMPARE(table()->item(0, Command)->text(), QString(">M0?"));
    QCOMPARE(table()->item(0, Multiplier)->text(), QString("1"));
    QCOMPARE(table()->item(0, Unit)->text(), QString("V"));
    QCOMPARE(table()->item(0, Interval)->text(), QString("1000"));
    QCOMPARE(qobject_cast<QComboBox *>(table()->cellWidget(0, Filter))->currentText(),
             QString("None"));
    QCOMPARE(m_window->colourOfRow(0), QColor(Qt::black));
    QCOMPARE(table()->horizontalHeaderItem(Interval)->text(), QString("Interval [ms]"));
    QCOMPARE(table()->columnWidth(Delete), 70);
    QCOMPARE(table()->columnWidth(Colour), 70);

    QVERIFY(button("stopToolButton")->isChecked());
    QVERIFY(!button("stopToolButton")->isEnabled());
    QVERIFY(!button("pauseToolButton")->isEnabled());
    QVERIFY(button("startToolButton")->isEnabled());
    QVERIFY(!button("startToolButton")->isChecked());
    for (const char *name : {"startToolButton", "pauseToolButton", "stopToolButton"})
        QVERIFY2(!button(name)->icon().isNull(), name);

    QCOMPARE(m_window->plot()->curveCount(), 1);
    QCOMPARE(m_window->plot()->curve(0)->title().text(), QString("Plot"));
    QCOMPARE(m_window->plot()->curve(0)->pen().color(), QColor(44, 62, 80));
    QVERIFY(m_window->plot()->curve(0)->plot());
    QCOMPARE(m_window->infoWidget()->objectName(), QString("plotInfoWidget"));
    QCOMPARE(m_window->channelCount(), 0);
}

void TestZolPlotWidget::rowDefaults_data()
{
    // Defaults follow the row index: the command is ">M" plus the index plus "?", and the colour
    // comes from a cycle where row 0 is black, 1 red, 2 green and 13 dark gray, so row 14 starts
    // again at black, fourteen colours per turn.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("second row") << 1 << ">M1?" << QColor(Qt::red);
    QTest::newRow("third row") << 2 << ">M2?" << QColor(Qt::green);
    QTest::newRow("fourteenth row") << 13 << ">M13?" << QColor(Qt::darkGray);
    QTest::newRow("fifteenth row starts again") << 14 << ">M14?" << QColor(Qt::black);
}

void TestZolPlotWidget::rowDefaults()
{
    QFETCH(int, row);
    // Rows are added with the window's own Add button until the wanted index exists; a table of n
    // rows holds indices 0 to n-1.
    while (table()->rowCount() <= row)
        m_window->findChild<QPushButton *>("channelSettingsAddPushButton")->click();
    QTEST(table()->item(row, Command)->text(), "command");
    QTEST(m_window->colourOfRow(row), "colour");
    QCOMPARE(table()->cellWidget(row, Delete)->objectName(), QString::number(row));
}

void TestZolPlotWidget::parseCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("matches");
    // The address is -1 when the command has no "#n" prefix; on a failed match the outputs keep
    // the 0 and empty string the test put in.
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("reg");

    QTest::newRow("query") << ">M0?" << true << -1 << "M0";
    QTest::newRow("address and value") << "#5 >S0 12.5" << true << 5 << "S0";
    // The blank between address and ">" is optional and the address has one or two digits, so
    // "#123" fails as a whole.
    QTest::newRow("two-digit address, no blank") << "#12>U1?" << true << 12 << "U1";
    QTest::newRow("address not a number") << "#x >S0 1" << false << 0 << "";
    QTest::newRow("three-digit address") << "#123 >S0 1" << false << 0 << "";
    QTest::newRow("no prompt") << "M0?" << false << 0 << "";
    // An empty string lacks the ">" and the register that the pattern requires.
    QTest::newRow("empty") << "" << false << 0 << "";
}

void TestZolPlotWidget::parseCommand()
{
    QFETCH(QString, command);
    int address = 0;
    QString reg;
    QTEST(m_window->parseCommand(command, &address, &reg), "matches");
    QTEST(address, "address");
    QTEST(reg, "reg");
}

void TestZolPlotWidget::startReadsTable_data()
{
    // Only row 1 varies; rows 0 and 2 keep ">M0?" and ">M2?". An interval of 0, 1 or text that is
    // no number drops just that row, while a command that does not match ends the reading, so row
    // 2 is lost too.
    QTest::addColumn<QString>("command1");
    QTest::addColumn<QString>("interval1");
    QTest::addColumn<QStringList>("channels");

    QTest::newRow("all rows") << ">M1?" << "1000" << QStringList{">M0?", ">M1?", ">M2?"};
    QTest::newRow("interval 0 left out") << ">M1?" << "0" << QStringList{">M0?", ">M2?"};
    QTest::newRow("interval 1 ms left out") << ">M1?" << "1" << QStringList{">M0?", ">M2?"};
    QTest::newRow("unreadable interval left out") << ">M1?" << "fast" << QStringList{">M0?", ">M2?"};
    QTest::newRow("bad command ends the table") << "#x >S0 1" << "1000" << QStringList{">M0?"};
    QTest::newRow("empty command ends the table") << "" << "1000" << QStringList{">M0?"};
}

void TestZolPlotWidget::startReadsTable()
{
    QFETCH(QString, command1);
    QFETCH(QString, interval1);
    QFETCH(QStringList, channels);
    m_window->insertRow();
    m_window->insertRow();
    setCell(1, Command, command1);
    setCell(1, Interval, interval1);
    // Row 2 gets its own title so the two-channel cases can tell that curve 1 came from row 2,
    // with row 2's default green.
    setCell(2, Title, "Current");
    press("startToolButton");

    // Start makes one channel, one curve and one statistics column per row it kept, in table
    // order.
    QCOMPARE(m_window->channelCount(), channels.size());
    for (int n = 0; n < channels.size(); ++n)
        QCOMPARE(m_window->channel(n).command, channels.at(n));
    ZolPlot *plot = m_window->plot();
    QCOMPARE(plot->curveCount(), channels.size());
    QCOMPARE(m_window->infoWidget()->columnCount(), channels.size());
    if (channels.size() == 2) {
        QCOMPARE(plot->curve(1)->title().text(), QString("Current"));
        QCOMPARE(plot->curve(1)->pen().color(), QColor(Qt::green));
        QCOMPARE(plot->curve(1)->plot(), plot);
    }
    QVERIFY(!button("startToolButton")->isEnabled());
    QVERIFY(button("pauseToolButton")->isEnabled());
    QVERIFY(button("stopToolButton")->isEnabled());
    QVERIFY(!button("stopToolButton")->isChecked());
}

void TestZolPlotWidget::channelTimersSendCommands()
{
    // Channel 0 polls ">M0?" every 5 ms and channel 1 polls the addressed command every 7 ms.
    m_window->insertRow();
    setCell(0, Interval, "5");
    setCell(1, Command, "#5 >S0 12.5");
    setCell(1, Interval, "7");
    QSignalSpy sent(m_window.get(), &ZolPlotWidget::sendCommand);
    press("startToolButton");
    QVERIFY(m_window->channel(0).timer.isActive());
    QCOMPARE(m_window->channel(0).timer.timerType(), Qt::PreciseTimer);
    QCOMPARE(m_window->channel(1).timer.interval(), 7);
    // At these intervals six sends take only some tens of milliseconds; the set comparison then
    // shows that no command other than the two row commands went out.
    QTRY_VERIFY(sent.count() >= 6);
    QStringList texts;
    for (const QList<QVariant> &args : sent)
        texts << args.at(0).toString();
    QVERIFY(texts.contains(">M0?"));
    QVERIFY(texts.contains("#5 >S0 12.5"));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()), (QSet<QString>{">M0?", "#5 >S0 12.5"}));
}

void TestZolPlotWidget::answersFeedMatchingChannels()
{
    // Rows 0 and 2 both read ">M0?", so channels 0 and 2 share register M0 without address, while
    // channel 1 expects S0 at address 5.
    m_window->insertRow();
    m_window->insertRow();
    setCell(1, Command, "#5 >S0 12.5");
    setCell(2, Command, ">M0?"); // a second channel on the same register
    press("startToolButton");

    // An answer comes as register, address and value; -1 stands for no address, as in
    // parseCommand.
    m_window->parseKirnetResponse("m0", -1, 2.5); // register compared without case
    m_window->parseKirnetResponse("S0", 5, 12.5);
    // S0 with -1 fails because channel 1 expects address 5, and M1 finds no channel since row 1's
    // default ">M1?" was replaced.
    m_window->parseKirnetResponse("S0", -1, 99); // wrong address
    m_window->parseKirnetResponse("M1", -1, 99); // no such channel

    ZolPlot *plot = m_window->plot();
    QCOMPARE(int(plot->curve(0)->dataSize()), 1);
    QCOMPARE(plot->curve(0)->sample(0).y(), 2.5);
    QCOMPARE(int(plot->curve(1)->dataSize()), 1);
    QCOMPARE(plot->curve(1)->sample(0).y(), 12.5);
    // The single "m0" answer also reaches channel 2, one point for each channel on that register.
    QCOMPARE(int(plot->curve(2)->dataSize()), 1);
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    // A point's x value is its arrival time in milliseconds since the epoch, so it lies near the
    // current time.
    QVERIFY(qAbs(plot->curve(0)->sample(0).x() - now) < 5000);
    QCOMPARE(m_window->infoWidget()->statistics(0).value, 2.5);
    QCOMPARE(m_window->infoWidget()->statistics(1).value, 12.5);
}

void TestZolPlotWidget::movingAverage()
{
    qobject_cast<QComboBox *>(table()->cellWidget(0, Filter))->setCurrentText("MA10");
    press("startToolButton");
    QCOMPARE(m_window->channel(0).filterWindow, 10);
    QwtPlotCurve *curve = m_window->plot()->curve(0);
    for (int answer = 1; answer <= 10; ++answer)
        m_window->parseKirnetResponse("M0", -1, answer);
    // Ten answers give no point yet; the eleventh answer brings the first.
    QCOMPARE(int(curve->dataSize()), 0);
    QCOMPARE(m_window->infoWidget()->statistics(0).value, 0.0);

    m_window->parseKirnetResponse("M0", -1, 11);
    QCOMPARE(int(curve->dataSize()), 1);
    QCOMPARE(curve->sample(0).y(), 6.5); // mean of answers 2 to 11
    m_window->parseKirnetResponse("M0", -1, 12);
    // Answers 3 to 12 sum to 75, so the next mean is 7.5; the statistics follow the filtered
    // value, not the raw 12.
    QCOMPARE(curve->sample(1).y(), 7.5);
    QCOMPARE(m_window->infoWidget()->statistics(0).value, 7.5);
}

void TestZolPlotWidget::pauseIgnoresAnswers()
{
    setCell(0, Interval, "10");
    press("startToolButton");
    press("pauseToolButton");
    QVERIFY(!m_window->channel(0).timer.isActive());
    m_window->parseKirnetResponse("M0", -1, 1);
    // An answer given while paused is dropped, not kept for later: after resuming, the curve holds
    // only the one answer given after the second press.
    QCOMPARE(int(m_window->plot()->curve(0)->dataSize()), 0);

    press("pauseToolButton");
    QVERIFY(m_window->channel(0).timer.isActive());
    m_window->parseKirnetResponse("M0", -1, 1);
    QCOMPARE(int(m_window->plot()->curve(0)->dataSize()), 1);
}

void TestZolPlotWidget::stopKeepsLastContents()
{
    press("startToolButton");
    press("pauseToolButton");
    m_window->parseKirnetResponse("M0", -1, 1);
    press("stopToolButton");
    QVERIFY(button("startToolButton")->isEnabled());
    QVERIFY(!button("startToolButton")->isChecked());
    QVERIFY(!button("pauseToolButton")->isEnabled());
    QVERIFY(!button("pauseToolButton")->isChecked());
    QVERIFY(!button("stopToolButton")->isEnabled());
    // Unchecking Pause on the way must not leave the timers running.
    QVERIFY(!m_window->channel(0).timer.isActive());
    m_window->parseKirnetResponse("M0", -1, 1);
    // Neither the answer given while paused nor the one after Stop reached the curve, so it is
    // still empty.
    QCOMPARE(int(m_window->plot()->curve(0)->dataSize()), 0);
}

// A second Start builds a new ZolPlot and new statistics columns, one per channel, so the 4 from
// the first run no longer shows; panel row 2 is its value row.
void TestZolPlotWidget::secondStartRebuildsStatistics()
{
    m_window->insertRow();
    press("startToolButton");
    m_window->parseKirnetResponse("M0", -1, 4);
    ZolPlot *first = m_window->plot();
    press("stopToolButton");
    press("startToolButton");
    QVERIFY(m_window->plot() != first);
    QCOMPARE(m_window->infoWidget()->columnCount(), 2);
    QCOMPARE(m_window->infoWidget()->valueText(0, 2), QString("0.0000"));
    QCOMPARE(m_window->infoWidget()->statistics(0).value, 0.0);
    QCOMPARE(m_window->plot()->curveCount(), 2);
}

void TestZolPlotWidget::colourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cancel keeps the colour") << false << QColor(Qt::black);
    QTest::newRow("choice becomes the colour") << true << QColor(Qt::blue);
}

void TestZolPlotWidget::colourDialog()
{
    QFETCH(bool, accept);
    // Only the Colour column opens the dialog; a double-click on Title leaves none behind.
    m_window->onTableCellDoubleClicked(0, Title);
    QVERIFY(!m_window->findChild<QColorDialog *>());
    m_window->onTableCellDoubleClicked(0, Colour);
    auto *dialog = m_window->findChild<QColorDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("pick curve color"));
    // The dialog opens at the row's current colour; only accept writes the chosen blue back,
    // reject keeps black.
    QCOMPARE(dialog->currentColor(), QColor(Qt::black));
    dialog->setCurrentColor(Qt::blue);
    if (accept)
        dialog->accept();
    else
        dialog->reject();
    QTEST(m_window->colourOfRow(0), "colour");
}

void TestZolPlotWidget::runtimeClock()
{
    // The runtime clock starts from 00:00 at Start, keeps counting through Pause, rolls over past
    // midnight and freezes on Stop.
    m_window->setWindowTimerInterval(20);
    press("startToolButton");
    auto *runtime = m_window->findChild<QTimeEdit *>("runtimeTimeEdit");
    QCOMPARE(runtime->time(), QTime(0, 0));
    QTRY_VERIFY(runtime->time() >= QTime(0, 0, 2));
    press("pauseToolButton");
    const QTime paused = runtime->time();
    QTRY_VERIFY(runtime->time() > paused);
    runtime->setTime(QTime(23, 59, 59));
    // Set to 23:59:59, the following ticks give a time under 01:00, a roll-over rather than a
    // halt.
    QTRY_VERIFY(runtime->time() < QTime(1, 0));
    press("stopToolButton");
    const QTime stopped = runtime->time();
    // Waiting 100 ms, five intervals of 20 ms, shows that the stopped clock no longer moves.
    QTest::qWait(100);
    QCOMPARE(runtime->time(), stopped);
}

void TestZolPlotWidget::deletingRowKeepsRunningPlot()
{
    m_window->insertRow();
    m_window->insertRow();
    press("startToolButton");
    QTest::mousePress(table()->cellWidget(0, Delete), Qt::LeftButton);
    QTest::mouseRelease(table()->cellWidget(0, Delete), Qt::LeftButton);
    // Deleting row 0 while running shifts the table, so row 0 now reads ">M1?", yet the three
    // channels built at Start stay and channel 0 still takes M0 answers.
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->item(0, Command)->text(), QString(">M1?"));
    QCOMPARE(m_window->channelCount(), 3);
    m_window->parseKirnetResponse("M0", -1, 1);
    QCOMPARE(int(m_window->plot()->curve(0)->dataSize()), 1);
    m_window->insertRow();
    // A row added now takes index 2 and that index's default, ">M2?".
    QCOMPARE(table()->item(2, Command)->text(), QString(">M2?"));
}

void TestZolPlotWidget::yAxisTitle()
{
    auto *edit = m_window->findChild<QLineEdit *>("plotSettingsYAxisLineEdit");
    // Each edit updates both the y-axis title and the window title; an empty text leaves the
    // window title as it was.
    edit->setText("Volts");
    QCOMPARE(m_window->plot()->axisTitle(QwtPlot::yLeft).text(), QString("Volts"));
    QCOMPARE(m_window->windowTitle(), QString("Volts"));
    edit->clear();
    QCOMPARE(m_window->windowTitle(), QString("Volts"));
    edit->setText("kV");
    // The text is kept for the plot that Start builds, so the new plot shows "kV" on its axis.
    press("startToolButton");
    QCOMPARE(m_window->plot()->axisTitle(QwtPlot::yLeft).text(), QString("kV"));
}

// A channel polling the simulated device for a while gives a curve the refresh draws.
void TestZolPlotWidget::drawsFedCurve()
{
    SimulatedDevice device;
    int answerCount = 0;
    device.addHandler([&answerCount](const SimulatedDevice::Request &request)
                          -> std::optional<QStringList> {
        if (request.name != "M1")
            return std::nullopt;
        // The values run 0, 1.5, ..., 13.5 and then repeat, as (count mod 10) * 1.5; the twelfth
        // answer, count 11, gives 1.5 again.
        return QStringList{QString("M1:%1").arg((answerCount++ % 10) * 1.5)};
    });
    // What the main window does: send the command, parse the answer, hand it back.
    const QRegExp answerPattern("^\\s?(#[0-9]{1,2})?\\s?>?([A-Za-z0-9]+):(.*\\S+.*)$");
    connect(m_window.get(), &ZolPlotWidget::sendCommand, this, [&](const QString &command) {
        for (const QString &line : device.respond(command.toLatin1())) {
            QRegExp answer = answerPattern;
            if (answer.exactMatch(line))
                m_window->parseKirnetResponse(answer.cap(2), -1, answer.cap(3).toDouble());
        }
    });
    m_window->setWindowTimerInterval(50);
    m_window->insertRow();
    setCell(0, Interval, "0"); // the red second row becomes channel 0
    // Row 1 keeps its default ">M1?" and red colour and polls every 10 ms.
    setCell(1, Interval, "10");
    press("startToolButton");
    // Sixty answers at a 10 ms poll take about 0.6 s.
    QTRY_VERIFY(answerCount >= 60);
    QTest::qWait(150); // refreshes: the chart follows the data
    QVERIFY(m_window->plot()->curve(0)->dataSize() >= 60);
    const QImage image = m_window->plot()->canvas()->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red when red is above 200 and green and blue below 80; over 100
            // such pixels show that the red curve was drawn.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QVERIFY2(red > 100, qPrintable(QString("%1 red pixels").arg(red)));
}

int main(int argc, char **argv)
{
    // The time zone is set to UTC and applied with tzset before the application starts, so
    // local-time conversions in the tests do not depend on the host's zone; that is why the file
    // has its own main instead of QTEST_MAIN.
    qputenv("TZ", "UTC");
    tzset();
    QApplication app(argc, argv);
    TestZolPlotWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zolplotwidget.moc"
