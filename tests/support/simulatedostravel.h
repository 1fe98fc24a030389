#pragma once
// An Ostravel supply on a SimulatedDevice: answers ">NAME ?" with "NAME:<value>" from its
// register table (nothing for a register it does not have) and takes ">NAME value" without an
// answer, storing the value.
#include "support/simulateddevice.h"

#include <QHash>
#include <QMutex>
#include <QString>

class SimulatedOstravel
{
public:
    explicit SimulatedOstravel(SimulatedDevice &device); // installs its handler

    void setValue(const QString &name, const QString &value);
    QString value(const QString &name) const;

private:
    std::optional<QStringList> answer(const SimulatedDevice::Request &request);

    mutable QMutex mutex_;
    QHash<QString, QString> registers_;
};
