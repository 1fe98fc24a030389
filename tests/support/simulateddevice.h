#pragma once
// A programmable supply as the terminal sees it: command lines in, answer lines out. Holds
// registers, answers queries (">S0?" -> "S0:12.500") and sets (">S0 5" -> "E0"), honours an
// address prefix ("#7 >S0?" -> "#7 >S0:12.500"), appends and checks checksums and answers
// what it cannot carry out with error codes. No I/O: the transports feed it bytes.
// Thread-safe; handlers run under the device's lock and may call its members.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

class SimulatedDevice
{
public:
    struct Register
    {
        QString value;        // the text a query answers
        int decimals = 3;     // a set stores the number with this many decimals; -1 keeps text
        bool readable = true; // a query of an unreadable register answers E14
        bool writable = true; // a set of a read-only register answers E6
        double minimum = std::numeric_limits<double>::lowest(); // sets outside answer E5
        double maximum = std::numeric_limits<double>::max();
    };

    // A received command with its address prefix and checksum taken off.
    struct Request
    {
        int address = -1; // the prefix's address, -1 without prefix
        QString command;  // as ">S0 5", ">DON?", "*IDN?"
        QString name;     // register name after ">"; empty when the command has none
        QString argument; // what follows the name as received: "?" for a query, " 5" for a set
    };

    // Answers a request before the register logic: the answer lines without address
    // prefix, checksum and terminator (an empty list answers nothing), or std::nullopt to
    // leave the request to the next handler and then to the registers.
    using Handler = std::function<std::optional<QStringList>(const Request &)>;

    SimulatedDevice(); // with the default registers S0, S1, M0, M1, CS0T, CS1T, DON, DVR, DIR, BON

    void setTerminatorMode(int mode); // 0 CR LF, 1 LF CR, 2 LF, 3 CR; for input and answers
    QByteArray terminator() const;
    void setChecksumType(int type); // 0 none, 1 2-byte, 2 XOR; checked and appended
    int checksumType() const;
    // Answers error texts ("M0:READ ONLY") in place of error codes ("M0:E6"), as some
    // firmware does; E0 stays.
    void setErrorTexts(bool on);
    void setAddress(int address); // 0..99: address mode with that address; -1: no address mode
    int address() const;
    // With an address set: answers the commands of every address on the bus, each with its
    // own address, as a bus of several devices behind one link does.
    void setAnswersEveryAddress(bool on);

    void setRegister(const QString &name, const Register &reg);
    void setValue(const QString &name, const QString &value); // no checks; adds if missing
    QString value(const QString &name) const;                 // empty for unknown registers
    bool hasRegister(const QString &name) const;
    void addHandler(Handler handler); // tried in the order added
    // Answers whole lines (terminator removed) before the address, checksum and length
    // checks, for devices that speak more than register lines: the answer lines, or
    // std::nullopt to handle the line as usual.
    using LineHandler = std::function<std::optional<QStringList>(const QByteArray &line)>;
    void setLineHandler(LineHandler handler);

    // Answers one line (terminator removed): answer lines with address prefix and
    // checksum, without terminator. Nothing for an empty line or another device's address;
    // E7 for a line longer than the firmware's 50 characters.
    QStringList respond(const QByteArray &line);
    // Takes every complete line out of buffer and returns the answers as they go on the
    // wire. More than 4096 bytes without terminator are dropped and answered with E7.
    QByteArray handleInput(QByteArray &buffer);

    // Every non-empty line received so far (terminator removed), the oldest dropped beyond
    // 100,000; taking them empties the record.
    QList<QByteArray> takeReceivedLines();
    // The same as text (Latin-1).
    QStringList takeReceivedText();
    // What arrives up to the marker line that `sendMarker` sends, as text and without the
    // marker: what was sent before has reached the device by then. A device that does not
    // answer leaves a last line saying so.
    QStringList receivedUpToMarker(const QString &marker, const std::function<void()> &sendMarker);
    // Takes the received lines once there are count of them, or all there are after
    // timeoutMs; events are processed meanwhile.
    QList<QByteArray> waitForReceivedLines(int count, int timeoutMs = 5000);

private:
    QStringList answer(const QByteArray &line);
    QByteArray onWire(const QString &answer) const; // error text and checksum applied
    QString answerRequest(const Request &request);
    QString addressed(int requestAddress, const QString &body) const;
    QString registerAnswer(int requestAddress, const QString &name, const QString &value) const;

    mutable QRecursiveMutex mutex_;
    QHash<QString, Register> registers_;
    std::vector<Handler> handlers_;
    LineHandler lineHandler_;
    QList<QByteArray> received_;
    int terminatorMode_ = 0;
    int checksumType_ = 0;
    bool errorTexts_ = false;
    int address_ = -1;
    bool everyAddress_ = false;
};
