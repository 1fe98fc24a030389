/*
 * Keeps the calibration tab's timers, counters and transfer flags, and builds the command texts
 * that the window sends. The eight poll timers are reached through the pollTimers table of member
 * pointers, so starting, stopping and retiming them takes one loop each. Each query group is
 * walked round-robin through its own index member. Every command passes through the address
 * prefix: the member helpers use this object's address and mode, the static ones use their
 * arguments.
 */
#include "calibration/ccalman.h"

#include "calibration/calibrationfilefolder.h"

#include <QDir>
#include <QStringList>

#include <climits>
#include <cstdlib>

// In the order in which activation starts them.
const CCalMan::PollTimer CCalMan::pollTimers[8] = {
    {&CCalMan::mRegTimer, MRegMs},         {&CCalMan::dRegTimer, DRegMs},
    {&CCalMan::sRegTimer, SRegMs},         {&CCalMan::cRegTimer, CRegMs},
    {&CCalMan::bRegTimer, BRegMs},         {&CCalMan::addCalRegTimer, AddCalRegMs},
    {&CCalMan::checkDevActivTimer, CheckDevActivMs}, {&CCalMan::evalDevActivTimer, EvalDevActivMs},
};

CCalMan::CCalMan() = default;

void CCalMan::setPollingActive(bool active)
{
    for (const PollTimer &poll : pollTimers) {
        // A pointer to member: poll.timer selects which QTimer of this object the entry stands
        // for.
        QTimer &timer = this->*poll.timer;
        if (active)
            timer.start(poll.standardMs);
        else
            timer.stop();
    }
}

// The choice box offers only "default" and whole numbers; a text without a usable number
// must not set a zero interval, which would flood the device.
void CCalMan::setRequestTimings(const QString &choice)
{
    const bool standard = choice == QLatin1String("default");
    // Converted to Latin-1 bytes because strtol needs a C string.
    const QByteArray text = choice.toLatin1();
    char *end = nullptr;
    // strtol reads only a leading number, so "250 ms" gives 250. A text without leading digits
    // leaves end at the start and is rejected, as are 0 and values above INT_MAX.
    const long interval = std::strtol(text.constData(), &end, 10);
    const bool usable = end != text.constData() && interval >= 1 && interval <= INT_MAX;
    if (!standard && !usable)
        return;
    for (const PollTimer &poll : pollTimers)
        (this->*poll.timer).setInterval(standard ? poll.standardMs : int(interval));
}

QString CCalMan::nextQuery(const QStringList &group, int &index) const
{
    QString text;
    // Trace for the S group of two: index 0 gives empty text and index 1, then ">S0?" with 2 and
    // ">S1?" with 3. Index 3 is then out of range, so the text is empty again and the index
    // returns to 1.
    if (index >= 1 && index <= group.size())
        text = group.at(index - 1);
    else
        index = 0;
    ++index;
    // withAddress2 keeps the idle tick empty instead of turning it into a bare address prefix.
    return withAddress2(text);
}

QString CCalMan::nextDQuery()
{
    static const QStringList group{">DVR?", ">DIR?", ">D3R?", ">DX?",
                                   ">DON?", ">DSD?", ">DSA?", ">DCAL?"};
    return nextQuery(group, dRegIndex);
}

QString CCalMan::nextMQuery()
{
    static const QStringList group{">M0?", ">M1?", ">M0I?", ">M1I?"};
    return nextQuery(group, mRegIndex);
}

QString CCalMan::nextSQuery()
{
    static const QStringList group{">S0?", ">S1?"};
    return nextQuery(group, sRegIndex);
}

QString CCalMan::nextCsTQuery()
{
    static const QStringList group{">CS0T?", ">CS1T?"};
    return nextQuery(group, csTRegIndex);
}

QString CCalMan::nextBQuery()
{
    static const QStringList group{">B0?", ">B1?", ">B2?", ">BX?", ">BON?"};
    return nextQuery(group, bRegIndex);
}

QString CCalMan::onOffCommand(const char *name, bool on) const
{
    // On gives 1 and off gives 0: ">B0" switched on becomes ">B0 1".
    return withAddress(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(on ? 1 : 0));
}

QString CCalMan::valueCommand(const char *name, double value) const
{
    // Six decimals and no exponent: 1.5 gives ">cs0t 1.500000".
    return withAddress(
        QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value, 0, 'f', 6));
}

QString CCalMan::b0Command(bool on) const { return onOffCommand(">B0", on); }
QString CCalMan::b1Command(bool on) const { return onOffCommand(">B1", on); }
QString CCalMan::b2Command(bool on) const { return onOffCommand(">B2", on); }
QString CCalMan::bxCommand(bool on) const { return onOffCommand(">BX", on); }
QString CCalMan::bonCommand(bool on) const { return onOffCommand(">BON", on); }

QString CCalMan::fCommand(bool on) const
{
    return withAddress(on ? QStringLiteral("F1") : QStringLiteral("F0"));
}

QString CCalMan::cs0tCommand(double value) const { return valueCommand(">cs0t", value); }
QString CCalMan::cs1tCommand(double value) const { return valueCommand(">cs1t", value); }
QString CCalMan::cm0tCommand(double value) const { return valueCommand(">cm0t", value); }
QString CCalMan::cm1tCommand(double value) const { return valueCommand(">cm1t", value); }

QString CCalMan::m0iCommand(int value) const
{
    return withAddress(QStringLiteral(">M0I %1").arg(value));
}

QString CCalMan::m1iCommand(int value) const
{
    return withAddress(QStringLiteral(">M1I %1").arg(value));
}

QString CCalMan::withAddress(const QString &command) const
{
    return prefixAddress(address, addressMode, command);
}

QString CCalMan::withAddress2(const QString &command) const
{
    return command.isEmpty() ? command : withAddress(command);
}

QString CCalMan::prefixAddress(int address, bool on, const QString &command)
{
    // Address 5 with the flag set turns ">B0 1" into "#5 >B0 1".
    return on ? QStringLiteral("#%1 %2").arg(address).arg(command) : command;
}

QString CCalMan::withAddress3(int address, bool on, const QString &first, const QString &)
{
    // Only the first command is prefixed and returned; the second is ignored.
    return prefixAddress(address, on, first);
}

QString CCalMan::withAddress4(int address, bool on, const QString &, const QString &second)
{
    // Only the second command is prefixed and returned; the first is ignored.
    return prefixAddress(address, on, second);
}

QString CCalMan::cfnQuery(int address, bool on)
{
    return prefixAddress(address, on, QStringLiteral(">CFN ?"));
}

QString CCalMan::cfnNumQuery(int address, bool on)
{
    return prefixAddress(address, on, QStringLiteral(">CFNNUM ?"));
}

void CCalMan::startRequestTimer(int requestAddress, bool, int intervalMs)
{
    // The interval is set and the step counter reset before the timer starts, so its first timeout
    // runs step 0 for the new address.
    comCaliTimer.setInterval(intervalMs);
    requestStep = 0;
    this->requestAddress = requestAddress;
    comCaliTimer.start();
    comCaliReadActive = true;
}

void CCalMan::startRequestTimer2(int requestAddress, bool, int intervalMs)
{
    comCaliTimer.setInterval(intervalMs);
    requestStep = 0;
    this->requestAddress = requestAddress;
    comCaliTimer.start();
    comCaliWriteActive = true;
}

void CCalMan::selectCalibrationFile(QString &name, const QString &root, const FileDialog &askUser)
{
    // Cleared first, so caliFileName stays empty while the dialog is open.
    caliFileName.clear();
    const QString folder = CalibrationFileFolder::startFolder(root, name);
    name = askUser(QDir(folder).filePath(name));
    caliFileName = name;
}
