// The TRIVO tab's front panel: the picture with its key areas, the keys, calibration mode
// with the blinking cursor, the two displays, the first register read and the tab's reset.
// The logic lives in devicetabs/ (TrivoKeyMap, TrivoKeypad, TrivoDisplayText).
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/trivodisplaytext.h"
#include "devicetabs/trivokeymap.h"
#include "mainwindow/maintab.h"
#include "mainwindow/trivo/zoltrivoeventfilter.h"
#include "widgets/wheelfocusfilter.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

namespace {
// Period of the blink timer: each timeout redraws the right display from trivoKeypad.blinkStep, so
// the cursor changes five times a second while calibration mode runs.
constexpr int blinkIntervalMs = 200;
// How long a clicked key keeps its thick gray outline before the single-shot timer in
// trivoButtonRectClickedAnimation puts the default pen back.
constexpr int highlightMs = 100;
const QString resetDisplayText = QStringLiteral("0.00");
} // namespace

// The order matters: the event filter must exist before trivoConnectTab connects its signal, and
// the key rectangles are added after the picture, so at equal z value they are drawn above it.
void Zol_Terminal_QT::trivo_initTab()
{
    WheelFocusFilter::guardControlsIn(ui.trivoTab);
    trivoScene = new QGraphicsScene(this);
    QGraphicsPixmapItem *picture =
        trivoScene->addPixmap(QPixmap(QStringLiteral(":/images/images/TRIVO10.jpg")));
    picture->setAcceptHoverEvents(true);
    trivoEventFilter = new ZolTrivoEventFilter(this);
    trivoKeypad.clear();
    ui.trivoGraphicsView->setScene(trivoScene);
    ui.trivoGraphicsView->fitInView(trivoScene->sceneRect(), Qt::IgnoreAspectRatio);
    // Item i of trivoKeyItems outlines area i; trivoButtonRectClickedAnimation looks an item up by
    // the number keyAt returns, so the list keeps the order of areas().
    trivoKeyRects = TrivoKeyMap::areas();
    for (const QRectF &area : trivoKeyRects)
        trivoKeyItems.append(trivoScene->addRect(area));
    // The filter sits on the scene rather than the view, so release positions arrive in scene
    // coordinates, the ones keyAt and the rectangles use.
    trivoScene->installEventFilter(trivoEventFilter);
    ui.trivoProgressBar->setRange(0, 100);
    trivoConnectTab();
    // Only the interval is set here; the timer starts when a key step asks for blinking and stops
    // on leaving calibration mode or on a reset.
    trivoTimer.setInterval(blinkIntervalMs);
}

// The tab's own connections, made here rather than by the window's wiring.
void Zol_Terminal_QT::trivoConnectTab()
{
    connect(trivoEventFilter, &ZolTrivoEventFilter::graphicsSceneMouseRelease, this,
            &Zol_Terminal_QT::onGraphicsSceneMouseRelease);
    connect(ui.calibrationTabWidget, &QTabWidget::currentChanged, this,
            &Zol_Terminal_QT::onTrivoCalibrationTabChanged);
    connect(ui.TabWidget, &QTabWidget::currentChanged, this,
            &Zol_Terminal_QT::onTrivoTerminalTabChanged);
    connect(this, &Zol_Terminal_QT::interfaceConnected, this, &Zol_Terminal_QT::onTrivoConnected);
    connect(this, &Zol_Terminal_QT::interfaceDisconnected, this,
            &Zol_Terminal_QT::onTrivoDisconnected);
    connect(&trivoTimer, &QTimer::timeout, this, &Zol_Terminal_QT::onTrivoLCDFlashTimerTimeout);
    connect(ui.trivoResetButton, &QPushButton::clicked, this, &Zol_Terminal_QT::onTrivoResetTab);
    connect(&trivoEepromWriter, &TrivoEepromWriter::command, this, &Zol_Terminal_QT::sendCommand);
    connect(&trivoEepromWriter, &TrivoEepromWriter::finished, this,
            [this] { ui.trivoProgressBar->setRange(0, 100); });
    connect(&trivoReader, &TrivoReader::timedOut, this, &Zol_Terminal_QT::trivoReadFailed);
}

// A release outside every key area (keyAt below zero) or without an open link does nothing;
// otherwise the key's step runs first and the outline flashes after.
void Zol_Terminal_QT::onGraphicsSceneMouseRelease(const QPointF &point)
{
    const int key = TrivoKeyMap::keyAt(point);
    if (key < 0 || !driver.IsConnected())
        return;
    onTrivoButtonRectClicked(key);
    trivoButtonRectClickedAnimation(point);
}

void Zol_Terminal_QT::onTrivoButtonRectClicked(int index)
{
    trivoRunKey(trivoKeypad.press(index));
}

void Zol_Terminal_QT::trivoRunKey(const TrivoKeypad::Step &step)
{
    if (step.startBlink)
        trivoTimer.start();
    if (step.showIndex)
        trivoDisplayLeftDisplayIndex();
    for (const QString &command : step.commands)
        sendCommand(command);
    // The timer stops before the displays are written, so no later blink redraws the right display
    // over the reset text.
    if (step.leaveCalibration) {
        trivoTimer.stop();
        trivoDisplayLeftDisplay(resetDisplayText);
        trivoDisplayRightDisplay(resetDisplayText);
    }
    switch (step.transfer) {
    case TrivoKeypad::Transfer::ReadEeprom:
        trivoReadAllEEPROMBytes();
        break;
    case TrivoKeypad::Transfer::WriteEeprom:
        trivoWriteAllEEPROMBytes();
        break;
    case TrivoKeypad::Transfer::ResetBox:
        trivoResetEEPROM();
        break;
    case TrivoKeypad::Transfer::None:
        break;
    }
}

// The outline of the key under the point turns thick and gray for a moment.
void Zol_Terminal_QT::trivoButtonRectClickedAnimation(const QPointF &point)
{
    const int key = TrivoKeyMap::keyAt(point);
    // The key number indexes trivoKeyItems, so a number outside the list is skipped rather than
    // read past its end.
    if (key < 0 || key >= trivoKeyItems.size())
        return;
    QGraphicsRectItem *item = trivoKeyItems.at(key);
    item->setPen(QPen(Qt::gray, 8, Qt::SolidLine));
    QTimer::singleShot(highlightMs, this, [item] { item->setPen(QPen()); });
}

void Zol_Terminal_QT::trivoDisplayLeftDisplay(const QString &text)
{
    ui.trivoLeftLcdNumber->display(text);
}

void Zol_Terminal_QT::trivoDisplayLeftDisplayIndex()
{
    ui.trivoLeftLcdNumber->display(TrivoDisplayText::index(trivoKeypad.caliIndex()));
}

void Zol_Terminal_QT::trivoDisplayRightDisplay(const QString &text)
{
    // The formatted text is kept because the blink timer builds each frame from it, not from what
    // the display shows at that moment.
    trivoRightDisplayText = TrivoDisplayText::value(text);
    ui.trivoRightLcdNumber->display(trivoRightDisplayText);
}

void Zol_Terminal_QT::onTrivoLCDFlashTimerTimeout()
{
    ui.trivoRightLcdNumber->display(trivoKeypad.blinkStep(trivoRightDisplayText));
}

void Zol_Terminal_QT::onTrivoCalibrationTabChanged(int index)
{
    if (index == AnswerRouter::TrivoSubPage)
        trivoReadRegistersIfDue();
}

void Zol_Terminal_QT::onTrivoTerminalTabChanged(int index)
{
    // mainTabIndex lowers the index by one while the connection bar is active; the main tab must
    // be the calibration tab and its sub-page the TRIVO page.
    if (index == mainTabIndex(MainTab::Calibration)
        && ui.calibrationTabWidget->currentIndex() == AnswerRouter::TrivoSubPage)
        trivoReadRegistersIfDue();
}

void Zol_Terminal_QT::onTrivoConnected()
{
    if (fullForm)
        onTrivoTerminalTabChanged(ui.TabWidget->currentIndex());
}

void Zol_Terminal_QT::onTrivoDisconnected()
{
    onTrivoResetTab();
}

// The registers are read the first time the page shows with an open link; a transfer that
// runs already is left alone.
void Zol_Terminal_QT::trivoReadRegistersIfDue()
{
    // The count is set when a calibration read finishes (setCaliCount in trivoDataReceived); while
    // an EEPROM read or the write runs, the read is skipped silently, unlike
    // trivoReadAllCaliRegister, which prints a refusal.
    if (trivoKeypad.caliCount() == 0 && driver.IsConnected()
        && trivoReader.kind() != TrivoReader::Kind::Eeprom && !trivoEepromWriter.running())
        trivoReadAllCaliRegister();
}

// Ends every transfer (an unfinished EEPROM file is discarded, a write sends nothing more)
// and leaves calibration mode.
void Zol_Terminal_QT::onTrivoResetTab()
{
    if (!fullForm)
        return;
    trivoKeypad.clear();
    // Reader and writer end before the final read, which trivoReadAllCaliRegister would otherwise
    // refuse while an EEPROM transfer runs.
    trivoReader.abort();
    trivoEepromWriter.stop();
    trivoTimer.stop();
    trivoShowBusy(false);
    trivoDisplayLeftDisplay(resetDisplayText);
    trivoDisplayRightDisplay(resetDisplayText);
    ui.trivoPlainTextEdit->clear();
    if (driver.IsConnected())
        trivoReadAllCaliRegister();
}
