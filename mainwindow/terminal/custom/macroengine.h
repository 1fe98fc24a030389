#pragma once
// Runs the macro of a custom command button: one line per tick of the owner's timer. A line
// is a command, or a control line: "%N" sets the pause between lines, "$N" waits once,
// "&N" as the last line runs the whole macro N times. Only one macro runs at a time.
#include <QObject>
#include <QStringList>

class QTimer;

class MacroEngine : public QObject
{
    Q_OBJECT

public:
    // The engine drives `lineTimer` (its time-out must reach tick()); `firstInterval` is the
    // pause before the first line and after every "%" line is announced.
    explicit MacroEngine(QTimer *lineTimer, int firstInterval = 100, QObject *parent = nullptr);

    // Replaces whatever runs with `macro` (lines split at line feeds) and starts the timer.
    void start(const QString &macro);
    // Drops the pending lines and any repetition; the pause of the last "%" line is kept.
    void stop();
    bool isRunning() const;

public slots:
    // One step of the macro: handles at most one line.
    void tick();

signals:
    // A command line to send; empty lines are never emitted.
    void commandReady(const QString &command);

private:
    void beginRepetition();
    void endPass();
    void finish();
    void takeInterval(QString line);
    void takeOneShotWait(QString line);
    static int numberAfterSign(QString line, QChar sign, bool *ok = nullptr);

    QTimer *timer;
    const int startInterval;
    QStringList macroLines;  // lines still to handle, first line next
    QStringList repeatBlock; // the whole macro while a repetition runs
    int repeatCount = 0;     // passes still to run
    int macroInterval;       // pause between lines in milliseconds
    bool oneShotWait = false;
};
