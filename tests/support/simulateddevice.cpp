#include "support/simulateddevice.h"

#include "link/checksum.h"
#include "link/lineprotocol.h"

#include <QMutexLocker>
#include <QtCore/qtestsupport_core.h>
#include <QtNumeric>

namespace {

const int maxPendingBytes = 4096;
const int maxRecordedLines = 100000;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isNameCharacter(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Takes a leading "#" with one or two digits and an optional blank off the command; false
// when the prefix is malformed.
bool takeAddress(QString &command, int *address)
{
    *address = -1;
    if (!command.startsWith(QLatin1Char('#')))
        return true;
    int end = 1;
    while (end < command.size() && isAsciiDigit(command.at(end)))
        ++end;
    if (end == 1 || end > 3)
        return false;
    *address = command.midRef(1, end - 1).toInt();
    if (end < command.size() && command.at(end) == QLatin1Char(' '))
        ++end;
    command.remove(0, end);
    return true;
}

// Fills name and argument from ">NAME?" or ">NAME value"; false when there is no name.
bool splitCommand(SimulatedDevice::Request &request)
{
    const QString &command = request.command;
    if (!command.startsWith(QLatin1Char('>')))
        return false;
    int end = 1;
    while (end < command.size() && isNameCharacter(command.at(end)))
        ++end;
    if (end == 1)
        return false;
    request.name = command.mid(1, end - 1);
    request.argument = command.mid(end);
    return true;
}

// Length of the blank and digits a checksum type adds.
int checksumSuffixLength(int type)
{
    switch (type) {
    case Checksum::TwoByte:
        return 5;
    case Checksum::Xor:
        return 3;
    default:
        return 0;
    }
}

// The value a query answers, or the error code.
QString answerQuery(const SimulatedDevice::Register &reg)
{
    return reg.readable ? reg.value : QStringLiteral("E14");
}

// "E0" when the value was stored, else the error code.
QString answerSet(SimulatedDevice::Register &reg, const QString &argument)
{
    if (!reg.writable)
        return QStringLiteral("E6");
    if (reg.decimals < 0) {
        reg.value = argument;
        return QStringLiteral("E0");
    }
    bool ok = false;
    const double number = argument.toDouble(&ok);
    if (!ok || !qIsFinite(number))
        return QStringLiteral("E4");
    if (number < reg.minimum || number > reg.maximum)
        return QStringLiteral("E5");
    reg.value = QString::number(number, 'f', reg.decimals);
    return QStringLiteral("E0");
}

SimulatedDevice::Register numeric(const char *value, int decimals, double minimum,
                                  double maximum, bool writable = true)
{
    SimulatedDevice::Register reg;
    reg.value = QString::fromLatin1(value);
    reg.decimals = decimals;
    reg.minimum = minimum;
    reg.maximum = maximum;
    reg.writable = writable;
    return reg;
}

} // namespace

SimulatedDevice::SimulatedDevice()
{
    const double any = std::numeric_limits<double>::max();
    registers_.insert(QStringLiteral("S0"), numeric("12.500", 3, 0, 60000));
    registers_.insert(QStringLiteral("S1"), numeric("1.000", 3, 0, 20));
    registers_.insert(QStringLiteral("M0"), numeric("12.480", 3, -any, any, false));
    registers_.insert(QStringLiteral("M1"), numeric("0.998", 3, -any, any, false));
    registers_.insert(QStringLiteral("CS0T"), numeric("60000", 0, -any, any, false));
    registers_.insert(QStringLiteral("CS1T"), numeric("20", 0, -any, any, false));
    registers_.insert(QStringLiteral("DON"), numeric("0", 0, -any, any, false));
    registers_.insert(QStringLiteral("DVR"), numeric("1", 0, -any, any, false));
    registers_.insert(QStringLiteral("DIR"), numeric("0", 0, -any, any, false));
    registers_.insert(QStringLiteral("BON"), numeric("0", 0, 0, 1));
}

void SimulatedDevice::setTerminatorMode(int mode)
{
    QMutexLocker lock(&mutex_);
    terminatorMode_ = mode;
}

QByteArray SimulatedDevice::terminator() const
{
    QMutexLocker lock(&mutex_);
    return LineProtocol::terminatorText(terminatorMode_);
}

void SimulatedDevice::setChecksumType(int type)
{
    QMutexLocker lock(&mutex_);
    checksumType_ = type;
}

int SimulatedDevice::checksumType() const
{
    QMutexLocker lock(&mutex_);
    return checksumType_;
}

void SimulatedDevice::setAddress(int address)
{
    QMutexLocker lock(&mutex_);
    address_ = address;
}

int SimulatedDevice::address() const
{
    QMutexLocker lock(&mutex_);
    return address_;
}

void SimulatedDevice::setRegister(const QString &name, const Register &reg)
{
    QMutexLocker lock(&mutex_);
    registers_.insert(name, reg);
}

void SimulatedDevice::setValue(const QString &name, const QString &value)
{
    QMutexLocker lock(&mutex_);
    registers_[name].value = value;
}

QString SimulatedDevice::value(const QString &name) const
{
    QMutexLocker lock(&mutex_);
    return registers_.value(name).value;
}

bool SimulatedDevice::hasRegister(const QString &name) const
{
    QMutexLocker lock(&mutex_);
    return registers_.contains(name);
}

void SimulatedDevice::addHandler(Handler handler)
{
    QMutexLocker lock(&mutex_);
    handlers_.push_back(std::move(handler));
}

QStringList SimulatedDevice::respond(const QByteArray &line)
{
    QMutexLocker lock(&mutex_);
    if (line.isEmpty())
        return {};
    received_.append(line);
    if (received_.size() > maxRecordedLines)
        received_.removeFirst();
    QStringList answers = answer(line);
    for (QString &text : answers)
        Checksum::add(checksumType_, text);
    return answers;
}

QByteArray SimulatedDevice::handleInput(QByteArray &buffer)
{
    QMutexLocker lock(&mutex_);
    const QByteArray end = LineProtocol::terminatorText(terminatorMode_);
    QByteArray out;
    int start = 0;
    for (int at; (at = buffer.indexOf(end, start)) >= 0; start = at + end.size()) {
        for (const QString &text : respond(buffer.mid(start, at - start)))
            out += text.toLatin1() + end;
    }
    buffer.remove(0, start);
    if (buffer.size() > maxPendingBytes) {
        buffer.clear();
        QByteArray overflow("E7");
        Checksum::add(checksumType_, overflow);
        out += overflow + end;
    }
    return out;
}

QList<QByteArray> SimulatedDevice::takeReceivedLines()
{
    QMutexLocker lock(&mutex_);
    QList<QByteArray> lines;
    lines.swap(received_);
    return lines;
}

QList<QByteArray> SimulatedDevice::waitForReceivedLines(int count, int timeoutMs)
{
    QList<QByteArray> lines;
    static_cast<void>(QTest::qWaitFor(
        [&] { return (lines += takeReceivedLines()).size() >= count; }, timeoutMs));
    return lines;
}

QStringList SimulatedDevice::answer(const QByteArray &line)
{
    Request request;
    request.command = QString::fromLatin1(line);
    if (!takeAddress(request.command, &request.address))
        return {QStringLiteral("E2")};
    if (address_ >= 0 && request.address >= 0 && request.address != address_)
        return {}; // for another device on the bus
    const int replyAddress = address_ >= 0 ? request.address : -1;
    if (checksumType_ != 0) {
        if (!Checksum::verify(checksumType_, line, QByteArray()))
            return {addressed(replyAddress, QStringLiteral("E16"))};
        request.command.chop(checksumSuffixLength(checksumType_));
    }
    const bool hasName = splitCommand(request);
    if ((address_ >= 0) != (request.address >= 0))
        return {hasName ? registerAnswer(-1, request.name, QStringLiteral("E9"))
                        : QStringLiteral("E9")};
    for (const Handler &handler : handlers_) {
        if (std::optional<QStringList> lines = handler(request)) {
            for (QString &text : *lines)
                text = addressed(replyAddress, text);
            return *lines;
        }
    }
    if (!hasName)
        return {addressed(replyAddress, QStringLiteral("E2"))};
    return {answerRequest(request)};
}

QString SimulatedDevice::answerRequest(const Request &request)
{
    const int replyAddress = address_ >= 0 ? request.address : -1;
    auto found = registers_.find(request.name);
    QString value;
    if (found == registers_.end())
        value = QStringLiteral("E2");
    else if (request.argument == QLatin1String("?"))
        value = answerQuery(*found);
    else if (request.argument.startsWith(QLatin1Char(' '))
             && !request.argument.trimmed().isEmpty())
        value = answerSet(*found, request.argument.trimmed());
    else
        value = QStringLiteral("E4");
    if (value == QLatin1String("E0"))
        return addressed(replyAddress, value);
    return registerAnswer(replyAddress, request.name, value);
}

QString SimulatedDevice::addressed(int requestAddress, const QString &body) const
{
    if (requestAddress < 0)
        return body;
    return QLatin1Char('#') + QString::number(requestAddress) + QLatin1Char(' ') + body;
}

QString SimulatedDevice::registerAnswer(int requestAddress, const QString &name,
                                        const QString &value) const
{
    const QString body = name + QLatin1Char(':') + value;
    return requestAddress < 0 ? body : addressed(requestAddress, QLatin1Char('>') + body);
}
