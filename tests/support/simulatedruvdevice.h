#pragma once
// A RUV bus on a SimulatedDevice: the accelerator source at address 0, the COL / CAP pair at 2
// and 3 and column modules at further addresses, all behind one link. Each address keeps its
// own registers: a query of a known register answers "#<a> ><name>:<value>", a query of an
// unknown one stays silent, a set stores its value without an answer.
#include "support/simulateddevice.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QString>

class SimulatedRuvDevice
{
public:
    explicit SimulatedRuvDevice(SimulatedDevice &device); // puts the device on the bus

    void setValue(int address, const QString &name, const QString &value);
    QString value(int address, const QString &name) const;

private:
    std::optional<QStringList> answer(const SimulatedDevice::Request &request);

    mutable QMutex mutex_;
    QHash<QPair<int, QString>, QString> registers_;
};
