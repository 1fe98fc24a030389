/*
 * Answers register queries and stores register sets for one supply, keeping a name-to-value table
 * under a mutex that the test thread's setValue and value share with answer, which the device
 * thread calls.
 */
#include "support/simulatedostravel.h"

SimulatedOstravel::SimulatedOstravel(SimulatedDevice &device)
{
    device.addHandler([this](const SimulatedDevice::Request &request) { return answer(request); });
}

void SimulatedOstravel::setValue(const QString &name, const QString &value)
{
    QMutexLocker lock(&mutex_);
    registers_.insert(name, value);
}

QString SimulatedOstravel::value(const QString &name) const
{
    QMutexLocker lock(&mutex_);
    return registers_.value(name);
}

std::optional<QStringList> SimulatedOstravel::answer(const SimulatedDevice::Request &request)
{
    // Returning std::nullopt here, unlike the empty lists below, keeps a request with no register
    // name apart from a handled request that has no answer.
    if (request.name.isEmpty())
        return std::nullopt;
    QMutexLocker lock(&mutex_);
    // The argument is trimmed first, so " 12 " stores "12" and " ? " still counts as a query; an
    // empty argument stores nothing.
    const QString argument = request.argument.trimmed();
    if (argument == QLatin1String("?")) {
        const auto found = registers_.constFind(request.name);
        if (found == registers_.constEnd())
            return QStringList();
        return QStringList{request.name + QLatin1Char(':') + *found};
    }
    if (!argument.isEmpty())
        registers_.insert(request.name, argument);
    return QStringList();
}
