#pragma once
// The keys of the TRIVO front panel and the calibration mode they drive: the register
// index, the register count, the cursor of the right display and its blink phase. A key
// press yields what the tab is to do; the tab sends and shows it.
#include <QString>
#include <QStringList>

class TrivoKeypad
{
public:
    enum class Transfer { None, ReadEeprom, WriteEeprom, ResetBox };

    // What one key asks of the tab, in this order: start or stop the blink (stopping also
    // resets both displays), show the register index, send the commands, run the transfer.
    struct Step
    {
        bool startBlink = false;
        bool leaveCalibration = false;
        bool showIndex = false;
        QStringList commands;
        Transfer transfer = Transfer::None;
    };

    Step press(int key);
    // Back to the state after set-up: calibration mode off, everything 0.
    void clear();

    void setCaliCount(quint32 count) { caliCount_ = count; }
    quint32 caliCount() const { return caliCount_; }
    quint32 caliIndex() const { return caliIndex_; }
    quint32 cursorPos() const { return cursorPos_; }
    bool calibrationMode() const { return caliMode_; }

    // The right display's text for the next blink tick; flips the phase.
    QString blinkStep(const QString &stored);

private:
    Step nextRegister();
    Step previousRegister();
    QString registerQuery() const;

    quint32 cursorPos_ = 0;
    quint32 caliIndex_ = 0;
    quint32 caliCount_ = 0;
    bool flashPhase_ = false;
    bool caliMode_ = false;
};
