#pragma once
// The TRIVO service box on a SimulatedDevice: answers "/C<n>?" with its calibration values
// and "/E<n>?" with its EEPROM answers, "E2" past the last of each; stores the bytes of
// "/E<n> <byte>"; takes key commands and "=" without an answer. An empty answer text in
// either list makes the box stay silent on that query.
#include "support/simulateddevice.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

class SimulatedTrivoBox
{
public:
    explicit SimulatedTrivoBox(SimulatedDevice &device); // installs its handler

    void setCalibration(const QStringList &answers);
    void setEepromAnswers(const QStringList &answers);
    QByteArray writtenEeprom() const; // bytes written so far, by address

private:
    std::optional<QStringList> answer(const QString &command);
    static std::optional<QStringList> listed(const QStringList &answers, int index);

    mutable QMutex mutex_;
    QStringList calibration_;
    QStringList eeprom_;
    QByteArray written_;
};
