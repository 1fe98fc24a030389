#include "mainwindow/terminal/custom/macroengine.h"

#include <QTimer>

MacroEngine::MacroEngine(QTimer *lineTimer, int firstInterval, QObject *parent)
    : QObject(parent), timer(lineTimer), startInterval(firstInterval), macroInterval(firstInterval)
{
}

// A new macro starts clean: a repetition left over from a stopped or replaced macro must not
// make the new one run the old lines.
void MacroEngine::start(const QString &macro)
{
    macroLines = macro.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    repeatBlock.clear();
    repeatCount = 0;
    timer->start(startInterval);
}

void MacroEngine::stop()
{
    repeatBlock.clear();
    macroLines.clear();
    timer->stop();
}

bool MacroEngine::isRunning() const
{
    return timer->isActive();
}

void MacroEngine::tick()
{
    if (!macroLines.isEmpty() && macroLines.last().startsWith(QLatin1Char('&'))
        && repeatBlock.isEmpty())
        beginRepetition();
    if (!macroLines.isEmpty() && macroLines.first().startsWith(QLatin1Char('&')))
        endPass();
    if (oneShotWait) {
        timer->setInterval(macroInterval);
        oneShotWait = false;
    }
    if (macroLines.isEmpty()) {
        finish();
        return;
    }
    // The "%" line itself is handled one start interval after the current line.
    if (macroLines.size() > 1 && macroLines.at(1).startsWith(QLatin1Char('%'))) {
        macroInterval = startInterval;
        timer->setInterval(startInterval);
    }
    const QString line = macroLines.takeFirst();
    if (line.startsWith(QLatin1Char('%')))
        takeInterval(line);
    else if (line.startsWith(QLatin1Char('$')))
        takeOneShotWait(line);
    else if (line.startsWith(QLatin1Char('&')))
        finish(); // a pass restarted on a repetition line: it ends the macro, never goes out
    else if (!line.isEmpty())
        emit commandReady(line);
}

// The last line "&N" asks for N passes in all; it becomes a marker that ends each pass.
void MacroEngine::beginRepetition()
{
    repeatBlock = macroLines;
    repeatCount = numberAfterSign(macroLines.last(), QLatin1Char('&'));
    macroLines.last() = QStringLiteral("&");
}

// A pass ends at its "&" line; the next pass starts in the same tick.
void MacroEngine::endPass()
{
    macroLines.clear();
    --repeatCount;
    if (repeatCount > 0)
        macroLines = repeatBlock;
    else
        repeatBlock.clear();
}

void MacroEngine::finish()
{
    macroLines.clear();
    repeatBlock.clear();
    macroInterval = startInterval;
    timer->setInterval(startInterval);
    timer->stop();
}

// A "%" line without a usable number keeps the start interval: a zero pause would send the
// following lines as fast as the event loop runs and flood the device.
void MacroEngine::takeInterval(QString line)
{
    bool ok = false;
    int interval = numberAfterSign(line, QLatin1Char('%'), &ok);
    if (!ok || interval < 0)
        interval = startInterval;
    macroInterval = interval;
    timer->setInterval(interval);
}

// The wait applies to the next line only; a negative wait would stall the timer.
void MacroEngine::takeOneShotWait(QString line)
{
    timer->setInterval(qMax(0, numberAfterSign(line, QLatin1Char('$'))));
    oneShotWait = true;
}

// The decimal number left when every `sign` is removed; 0 when that is not a number.
int MacroEngine::numberAfterSign(QString line, QChar sign, bool *ok)
{
    return line.remove(sign).trimmed().toInt(ok, 10);
}
