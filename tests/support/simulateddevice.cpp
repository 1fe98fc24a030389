/*
 * Turns command lines into answer lines for a simulated supply. handleInput splits a byte buffer
 * on the terminator and respond records each line and passes it to answer. answer tries the line
 * handler, then the length, address-prefix, checksum and address-mode checks, then the added
 * handlers, and finally the register table through answerRequest. onWire then swaps in error texts
 * and appends the checksum. Public members lock one recursive mutex, so nested calls such as
 * handleInput to respond, or a handler calling back into the device, lock it again without
 * blocking.
 */
#include "support/simulateddevice.h"

#include "link/lineprotocol.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QtCore/qtestsupport_core.h>
#include <QtNumeric>

namespace {

// Bytes left without a terminator beyond this make handleInput drop the buffer and answer E7.
const int maxPendingBytes = 4096;
// Cap on received_; respond drops the oldest line once it is exceeded.
const int maxRecordedLines = 100000;
// The firmware's receive buffer: a longer command string overflows it (E7).
const int maxCommandLength = 50;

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
    // Without a prefix the command is left unchanged and the address stays -1.
    if (!command.startsWith(QLatin1Char('#')))
        return true;
    int end = 1;
    while (end < command.size() && isAsciiDigit(command.at(end)))
        ++end;
    // end == 1 means "#" with no digit; end > 3 means three or more digits, so "#123 >S0?" fails
    // and answer replies E2.
    if (end == 1 || end > 3)
        return false;
    *address = command.midRef(1, end - 1).toInt();
    // The blank is optional, so "#7>S0?" and "#7 >S0?" both leave ">S0?".
    if (end < command.size() && command.at(end) == QLatin1Char(' '))
        ++end;
    command.remove(0, end);
    return true;
}

// Fills name and argument from ">NAME?" or ">NAME value"; false when there is no name.
bool splitCommand(SimulatedDevice::Request &request)
{
    const QString &command = request.command;
    // Commands such as "*IDN?" have no name; only a handler can answer them.
    if (!command.startsWith(QLatin1Char('>')))
        return false;
    int end = 1;
    while (end < command.size() && isNameCharacter(command.at(end)))
        ++end;
    if (end == 1)
        return false;
    // ">S0 5" gives name "S0" and argument " 5"; ">S0?" gives argument "?".
    request.name = command.mid(1, end - 1);
    request.argument = command.mid(end);
    return true;
}

// Number of hexadecimal digits a checksum type adds after its blank: type 1 the 16-bit byte
// sum (four), type 2 the exclusive or of the bytes (two). Computed here as the firmware does,
// not with the program's own code, so that a fault there cannot sit on both ends of a test.
int checksumDigits(int type)
{
    return type == 1 ? 4 : type == 2 ? 2 : 0;
}

QByteArray checksumDigitsOf(int type, const QByteArray &checked)
{
    // Bytes are taken as unsigned, so values above 0x7F add 128..255 rather than negative amounts.
    uint sum = 0, x = 0;
    for (char c : checked) {
        sum += uchar(c);
        x ^= uchar(c);
    }
    // For "AB": the sum is 0x41 + 0x42 = 0x83, which type 1 pads to "0083"; the XOR is 0x03, which
    // type 2 pads to "03". The mask and byte width keep the value within the digit count.
    const uint value = type == 1 ? sum & 0xFFFF : x;
    return QByteArray::number(value, 16).toUpper().rightJustified(checksumDigits(type), '0');
}

void appendChecksum(int type, QByteArray &line)
{
    if (checksumDigits(type) == 0)
        return;
    line += ' ';
    // The blank is appended first, so the checksum covers the answer plus its trailing blank;
    // checksumMatches checks the same span.
    line += checksumDigitsOf(type, line);
}

// A blank and the right upper-case digits end the line.
bool checksumMatches(int type, const QByteArray &line)
{
    const int digits = checksumDigits(type);
    if (digits == 0)
        return true;
    // payload >= 1 guarantees there is room for the blank before the digits. Lower-case digits
    // fail the comparison because checksumDigitsOf produces upper case.
    const int payload = line.size() - digits;
    return payload >= 1 && line.at(payload - 1) == ' '
           && line.mid(payload) == checksumDigitsOf(type, line.left(payload));
}

// The texts the firmware answers in place of an error code when set to do so.
QString errorText(const QString &code)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("E2"), QStringLiteral("UNKNOWN COMMAND")},
        {QStringLiteral("E4"), QStringLiteral("INVALID ARG")},
        {QStringLiteral("E5"), QStringLiteral("OUT OF RANGE")},
        {QStringLiteral("E6"), QStringLiteral("READ ONLY")},
        {QStringLiteral("E7"), QStringLiteral("RECEIVE OVERFLOW")},
        {QStringLiteral("E9"), QStringLiteral("ADDRESS ERROR")},
        {QStringLiteral("E14"), QStringLiteral("WRITE ONLY")},
        {QStringLiteral("E16"), QStringLiteral("CHECKSUM_ERROR")}};
    // Codes without a text, such as E0, come back unchanged.
    return texts.value(code, code);
}

// Replaces an error code that ends an answer ("M0:E6", "#3 E16", "E7") by its text.
QString withErrorText(const QString &answer)
{
    // The code must end the answer and follow its start, a colon or a blank: "M0:E6" becomes
    // "M0:READ ONLY", while "S0:12.500" has no match.
    static const QRegularExpression code(QStringLiteral("(?:^|[: ])(E[0-9]{1,2})$"));
    const QRegularExpressionMatch match = code.match(answer);
    if (!match.hasMatch())
        return answer;
    return answer.left(match.capturedStart(1)) + errorText(match.captured(1));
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
    // A text register stores the argument as given, with no number or range check.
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
    // S0 has 3 decimals, so ">S0 5" stores "5.000"; ">S1 25" exceeds S1's maximum of 20 and
    // answers E5.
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
    // With -any..any the range never rejects a number; these registers are read-only in any case,
    // so a set answers E6 first.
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
    // BON has 0 decimals and the range 0..1, so ">BON 1.0" stores "1".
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

void SimulatedDevice::setErrorTexts(bool on)
{
    QMutexLocker lock(&mutex_);
    errorTexts_ = on;
}

void SimulatedDevice::setAddress(int address)
{
    QMutexLocker lock(&mutex_);
    address_ = address;
}

void SimulatedDevice::setAnswersEveryAddress(bool on)
{
    QMutexLocker lock(&mutex_);
    everyAddress_ = on;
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

void SimulatedDevice::setLineHandler(LineHandler handler)
{
    QMutexLocker lock(&mutex_);
    lineHandler_ = std::move(handler);
}

QStringList SimulatedDevice::respond(const QByteArray &line)
{
    QMutexLocker lock(&mutex_);
    // Empty lines, as two terminators in a row produce, are neither recorded nor answered.
    if (line.isEmpty())
        return {};
    // Lines are recorded before answering, so lines for other addresses and lines that draw errors
    // appear in the record too.
    received_.append(line);
    if (received_.size() > maxRecordedLines)
        received_.removeFirst();
    QStringList answers = answer(line);
    for (QString &text : answers)
        text = QString::fromLatin1(onWire(text));
    return answers;
}

QByteArray SimulatedDevice::handleInput(QByteArray &buffer)
{
    QMutexLocker lock(&mutex_);
    const QByteArray end = LineProtocol::terminatorText(terminatorMode_);
    QByteArray out;
    int start = 0;
    // Each pass answers the text between start and the next terminator. In CR LF mode
    // ">S0?\r\n>S1" answers ">S0?" and keeps ">S1" until the rest arrives.
    for (int at; (at = buffer.indexOf(end, start)) >= 0; start = at + end.size()) {
        for (const QString &text : respond(buffer.mid(start, at - start)))
            out += text.toLatin1() + end;
    }
    buffer.remove(0, start);
    // Checked after the complete lines have been removed, so only an unterminated remainder counts
    // toward the limit.
    if (buffer.size() > maxPendingBytes) {
        buffer.clear();
        out += onWire(QStringLiteral("E7")) + end;
    }
    return out;
}

QList<QByteArray> SimulatedDevice::takeReceivedLines()
{
    QMutexLocker lock(&mutex_);
    QList<QByteArray> lines;
    // Swapping under the lock hands over the whole record and leaves it empty in one step.
    lines.swap(received_);
    return lines;
}

QStringList SimulatedDevice::takeReceivedText()
{
    QStringList lines;
    for (const QByteArray &line : takeReceivedLines())
        lines.append(QString::fromLatin1(line));
    return lines;
}

QStringList SimulatedDevice::receivedUpToMarker(const QString &marker,
                                                const std::function<void()> &sendMarker)
{
    // The marker goes out first; once it has been recorded, everything sent before it has arrived.
    sendMarker();
    QStringList lines;
    const bool arrived = QTest::qWaitFor([&] {
        // Each poll empties the record, so lines are accumulated across polls; the wait uses
        // qWaitFor's default timeout.
        lines += takeReceivedText();
        return lines.contains(marker);
    });
    // Every copy of the marker is removed, not just the last one.
    lines.removeAll(marker);
    if (!arrived)
        lines.append(QStringLiteral("(the device is not answering)"));
    return lines;
}

QList<QByteArray> SimulatedDevice::waitForReceivedLines(int count, int timeoutMs)
{
    QList<QByteArray> lines;
    // On timeout the lines gathered so far are returned, possibly fewer than count. Lines are
    // taken in batches, so there may also be more than count.
    static_cast<void>(QTest::qWaitFor(
        [&] { return (lines += takeReceivedLines()).size() >= count; }, timeoutMs));
    return lines;
}

QByteArray SimulatedDevice::onWire(const QString &answer) const
{
    // Error texts are substituted before the checksum, so the checksum covers the text actually
    // sent; any address prefix is already part of answer.
    QByteArray line = (errorTexts_ ? withErrorText(answer) : answer).toLatin1();
    appendChecksum(checksumType_, line);
    return line;
}

QStringList SimulatedDevice::answer(const QByteArray &line)
{
    // The line handler sees the raw line before any check, even one longer than 50 bytes. Its
    // answers still pass through onWire in respond.
    if (lineHandler_) {
        if (std::optional<QStringList> lines = lineHandler_(line))
            return *lines;
    }
    // The length counts the prefix and checksum too. E7 goes out without an address because the
    // prefix has not been parsed yet.
    if (line.size() > maxCommandLength)
        return {QStringLiteral("E7")};
    Request request;
    request.command = QString::fromLatin1(line);
    // A malformed prefix answers an unaddressed E2, whichever device it was meant for.
    if (!takeAddress(request.command, &request.address))
        return {QStringLiteral("E2")};
    // Silence is kept only in address mode with everyAddress_ off; with it on, each reply carries
    // the address of its request.
    if (address_ >= 0 && !everyAddress_ && request.address >= 0 && request.address != address_)
        return {}; // for another device on the bus
    // Outside address mode answers carry no prefix; a prefixed request is then answered E9 below.
    const int replyAddress = address_ >= 0 ? request.address : -1;
    if (checksumType_ != 0) {
        // The checksum covers the whole line, address prefix included.
        if (!checksumMatches(checksumType_, line))
            return {addressed(replyAddress, QStringLiteral("E16"))};
        // Removes the digits and their blank: with type 2, ">S0? 3F" leaves ">S0?".
        request.command.chop(checksumDigits(checksumType_) + 1);
    }
    const bool hasName = splitCommand(request);
    // The prefix and the mode disagree: in address mode without "#n", or with "#n" outside it. The
    // answer is unaddressed, e.g. "S0:E9".
    if ((address_ >= 0) != (request.address >= 0))
        return {hasName ? registerAnswer(-1, request.name, QStringLiteral("E9"))
                        : QStringLiteral("E9")};
    // Handlers run in the order added and receive the request without prefix or checksum. Their
    // lines get the address prefix but not the "NAME:" form.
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

// Only "?" queries and a blank followed by a value sets; anything else, such as ">S0" or ">S0=5",
// answers E4. An unknown name answers "NAME:E2".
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
    // A stored set is acknowledged without the register name: "E0" or "#7 E0".
    if (value == QLatin1String("E0"))
        return addressed(replyAddress, value);
    return registerAnswer(replyAddress, request.name, value);
}

QString SimulatedDevice::addressed(int requestAddress, const QString &body) const
{
    if (requestAddress < 0)
        return body;
    // Address 7 and "E0" give "#7 E0".
    return QLatin1Char('#') + QString::number(requestAddress) + QLatin1Char(' ') + body;
}

QString SimulatedDevice::registerAnswer(int requestAddress, const QString &name,
                                        const QString &value) const
{
    const QString body = name + QLatin1Char(':') + value;
    // In address mode the ">" goes back before the name: "#7 >S0:E5"; otherwise "S0:E5".
    return requestAddress < 0 ? body : addressed(requestAddress, QLatin1Char('>') + body);
}
