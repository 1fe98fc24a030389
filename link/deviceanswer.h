#pragma once
// One answer line of the device split into its parts: an optional "#" address, an optional
// ">", the register, ":" and a value that is not blank. No window: each window words its own
// messages from the result and decides what a missing address means to it.
#include <QString>

struct DeviceAnswer
{
    static constexpr int NoAddress = -1;

    // The line may still carry its terminator.
    static DeviceAnswer parse(const QString &line);

    bool isAnswer = false; // the fields below are set only for an answer
    int address = NoAddress;
    QString registerName;
    QString valueText;      // white space simplified
    double value = 0;       // 0 when the value text is no number
    bool numeric = false;   // the value text is a finite number
    bool notFinite = false; // the value text reads as "nan" or "inf": no number to use
    bool errorCode = false; // the value text is a device error code ("E" and a digit)
};
