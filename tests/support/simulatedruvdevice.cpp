/*
 * Keeps registers per bus address, keyed by address and name, so a register "U" at address 2 and
 * one at address 3 hold separate values; tests seed and read them through setValue and value under
 * the mutex that answer also takes.
 */
#include "support/simulatedruvdevice.h"

SimulatedRuvDevice::SimulatedRuvDevice(SimulatedDevice &device)
{
    device.setAddress(0);
    device.setAnswersEveryAddress(true);
    device.addHandler([this](const SimulatedDevice::Request &request) { return answer(request); });
}

void SimulatedRuvDevice::setValue(int address, const QString &name, const QString &value)
{
    QMutexLocker lock(&mutex_);
    registers_.insert({address, name}, value);
}

QString SimulatedRuvDevice::value(int address, const QString &name) const
{
    QMutexLocker lock(&mutex_);
    return registers_.value({address, name});
}

std::optional<QStringList> SimulatedRuvDevice::answer(const SimulatedDevice::Request &request)
{
    QMutexLocker lock(&mutex_);
    const QPair<int, QString> key{request.address, request.name};
    const QString argument = request.argument.trimmed();
    // Unlike the Ostravel handler, a request without a name gets an empty list rather than
    // std::nullopt.
    if (request.name.isEmpty())
        return QStringList();
    if (argument == QLatin1String("?")) {
        if (!registers_.contains(key))
            return QStringList();
        // A query of "U" at an address holding "5" answers ">U:5".
        return QStringList{QStringLiteral(">%1:%2").arg(request.name, registers_.value(key))};
    }
    registers_.insert(key, argument);
    return QStringList();
}
