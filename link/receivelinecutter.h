#pragma once
// Cuts received bytes into device lines: collects chunks, finds the terminator when the device
// kind does not fix it, cuts every complete line and drops data that never brings a
// terminator. Each cut line is examined for the lists and the answer routing: its display text,
// the error-reply flag and the checksum. No window: the receive handler feeds it and acts on
// what comes back.
#include <QByteArray>
#include <QString>
#include <QVector>

class ReceiveLineCutter
{
public:
    // Bytes that may wait without a terminator once a chunk has been handled.
    static constexpr int DefaultLimit = 512;

    // One complete line as the lists and the routing need it.
    struct Line
    {
        QByteArray bytes;   // the line with its terminator (checksum removed when it passed)
        QString listText;   // display text, trimmed, as the receive list shows it
        QString routedText; // display text for the routing (checksum removed when it passed)
        bool errorReply = false; // always false while the check is off
        bool checksumOk = true;
    };
    struct Result
    {
        QVector<Line> lines;
        bool overflow = false; // more than the limit waited without a terminator: dropped
    };

    explicit ReceiveLineCutter(int lineLimit = DefaultLimit);

    // The terminator of the chosen mode; while not fixed it may be replaced by detection.
    void setTerminator(const QByteArray &terminator);
    QByteArray terminator() const { return term; }
    void setTerminatorFixed(bool fixed) { terminatorFixed = fixed; }
    bool isTerminatorFixed() const { return terminatorFixed; }
    bool terminatorDetected() const { return detected; }
    // A new connection or the device kind "Auto" detects again.
    void resetDetection() { detected = false; }
    // 0 switches the check off; otherwise the checksum type of received lines. Sent lines
    // carry the same type.
    void setChecksumType(int type) { checksum = type; }
    int checksumType() const { return checksum; }
    // Whether examine marks error replies; a handler that reads them itself switches it off.
    void setErrorReplyCheck(bool on) { errorReplyCheck = on; }

    // The whole handling of one chunk, in the receive handler's order.
    Result feed(const char *data, int size);

    // The steps of feed, for a handler that does more between them.
    void append(const char *data, int size) { pendingBytes.append(data, size); }
    bool hasLineBreak() const;
    // Detects the terminator from the waiting bytes unless it is fixed or already detected.
    void detectTerminator();
    // YMODEM receivers poll with "CCCCC": give them a terminator so they form a line.
    void terminatePollingCharacters();
    // Cuts the first complete line; false when none is complete.
    bool cutLine(QByteArray &line);
    // Empties the buffer when more than the limit waits; true when it did.
    bool dropOverflow();
    Line examine(const QByteArray &line) const;

    QByteArray &buffer() { return pendingBytes; }

    // Bytes 0x20..0x7F and CR, LF as they are; every other byte as ".".
    static QString displayText(const QByteArray &line);

private:
    QByteArray pendingBytes;
    QByteArray term = "\r\n";
    int limit;
    int checksum = 0;
    bool errorReplyCheck = true;
    bool terminatorFixed = false;
    bool detected = false;
};
