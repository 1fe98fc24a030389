/*
 * Turns key indexes into Step results. Most keys map to one box command; keys 0 and 3 walk the
 * calibration register index, keys 11 and 12 move the cursor, and keys 7, 8 and 13 request a
 * transfer. Calibration mode, the register index and count, the cursor and the blink phase persist
 * between presses, and clear() returns all of them to zero.
 */
#include "devicetabs/trivokeypad.h"

#include "devicetabs/trivodisplaytext.h"

TrivoKeypad::Step TrivoKeypad::press(int key)
{
    Step step;
    // Keys outside 0 to 13 give an empty Step.
    switch (key) {
    case 0:
        return nextRegister();
    case 3:
        return previousRegister();
    case 1:
        step.commands = QStringList{QStringLiteral("T2")};
        break;
    case 2:
        step.commands = QStringList{QStringLiteral("T4")};
        break;
    case 4:
        step.commands = QStringList{QStringLiteral("T1")};
        break;
    case 5:
        step.commands = QStringList{QStringLiteral("T3")};
        break;
    case 6:
        // Key 6 leaves calibration mode but keeps caliIndex_, so the next key 0 re-enters at the
        // same register, or at 0 when the count no longer covers it.
        caliMode_ = false;
        step.leaveCalibration = true;
        step.commands = QStringList{QStringLiteral("TX")};
        break;
    case 7:
        step.transfer = Transfer::ReadEeprom;
        break;
    case 8:
        step.transfer = Transfer::WriteEeprom;
        break;
    case 9:
    case 10:
        step.commands = QStringList{key == 9 ? QStringLiteral("T+") : QStringLiteral("T-"),
                                    registerQuery()};
        break;
    case 11:
        // The cursor wraps over the six display places. TL moves it one place further from the
        // right end, from 5 back to 0; TR moves it the other way, from 0 to 5.
        cursorPos_ = cursorPos_ < 5 ? cursorPos_ + 1 : 0;
        step.commands = QStringList{QStringLiteral("TL")};
        break;
    case 12:
        cursorPos_ = cursorPos_ > 0 ? cursorPos_ - 1 : 5;
        step.commands = QStringList{QStringLiteral("TR")};
        break;
    case 13:
        // Box reset is offered only outside calibration mode; inside it, the key does nothing.
        if (!caliMode_)
            step.transfer = Transfer::ResetBox;
        break;
    default:
        break;
    }
    return step;
}

TrivoKeypad::Step TrivoKeypad::nextRegister()
{
    Step step;
    if (caliMode_) {
        // Inside calibration mode the index moves on; entering the mode keeps the current index
        // and starts the blink.
        ++caliIndex_;
    } else {
        caliMode_ = true;
        step.startBlink = true;
    }
    // The index wraps past the last register to 0; with a count of 0 it stays 0, so the query
    // still names register 0.
    if (caliIndex_ >= caliCount_)
        caliIndex_ = 0;
    step.showIndex = true;
    step.commands = QStringList{QStringLiteral("TM"), registerQuery()};
    return step;
}

// Without a register count there is no register below 0 to go to: the key does nothing
// rather than query a register that does not exist.
TrivoKeypad::Step TrivoKeypad::previousRegister()
{
    Step step;
    if (!caliMode_ || caliCount_ == 0)
        return step;
    // The index steps down with wrap-around: with 5 registers, index 0 goes to 4 and index 3 goes
    // to 2.
    caliIndex_ = (caliIndex_ != 0 ? caliIndex_ : caliCount_) - 1;
    step.showIndex = true;
    step.commands = QStringList{QStringLiteral("TB"), registerQuery()};
    return step;
}

QString TrivoKeypad::registerQuery() const
{
    return QStringLiteral("/C%1?").arg(caliIndex_);
}

// Assigning a default-constructed keypad returns every member, the register count included, to its
// initializer.
void TrivoKeypad::clear()
{
    *this = TrivoKeypad();
}

QString TrivoKeypad::blinkStep(const QString &stored)
{
    // The phase alternates on each call: the first call after clear() shows the text whole, the
    // next blanks the cursor place, and so on.
    const QString shown = TrivoDisplayText::blink(stored, cursorPos_, flashPhase_);
    flashPhase_ = !flashPhase_;
    return shown;
}
