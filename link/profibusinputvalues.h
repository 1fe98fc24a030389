#pragma once
// The fields of a 16-byte PROFIBUS input image in the standard layout, as counts and bits.
#include <QtGlobal>

struct ProfibusInputValues
{
    quint16 m0Count = 0; // voltage monitor, 65535 = type value
    quint16 m1Count = 0; // current monitor
    bool m0Negative = false;
    bool m1Negative = false;
    quint8 status = 0;   // byte 5: SEL-D, SEL-A, CAL, X-STAT, 3-REG, ON-STAT, V-REG, I-REG
    qint32 serialNumber = 0;
    quint8 errorNumber = 0;
    quint8 syncByte = 0;

    // Bits of the status byte.
    enum StatusBit {
        DigitalControl = 0x01,
        AnalogControl = 0x02,
        CalibrationMode = 0x04,
        XStat = 0x08,
        ThreeReg = 0x10,
        OnStat = 0x20,
        VoltageRegulation = 0x40,
        CurrentRegulation = 0x80
    };
    bool statusBit(StatusBit bit) const { return (status & bit) != 0; }
};
