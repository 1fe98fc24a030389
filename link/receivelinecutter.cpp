/*
 * Buffers received chunks and splits them at the current terminator. feed runs the steps in order:
 * it appends the chunk, and only when a CR or LF is waiting it detects the terminator, terminates
 * YMODEM polling characters, and cuts and examines every complete line. The overflow check runs
 * last on whatever remains. The pending bytes, the terminator and the detection flag are shared by
 * feed and by the single steps that a caller may run itself.
 */
#include "link/receivelinecutter.h"

#include "link/checksum.h"
#include "link/lineprotocol.h"

ReceiveLineCutter::ReceiveLineCutter(int lineLimit) : limit(lineLimit) {}

void ReceiveLineCutter::setTerminator(const QByteArray &terminator)
{
    // An empty terminator is ignored, so the line search never looks for an empty pattern.
    if (!terminator.isEmpty())
        term = terminator;
}

ReceiveLineCutter::Result ReceiveLineCutter::feed(const char *data, int size)
{
    Result result;
    append(data, size);
    if (hasLineBreak()) {
        detectTerminator();
        // A zero-size chunk neither adds the polling terminator nor cuts lines; only the overflow
        // check acts on the bytes that wait.
        if (size > 0)
            terminatePollingCharacters();
        // Every complete line at once, and the buffer shortened once: cutting them one by
        // one would move the rest of the buffer for each line.
        int from = 0;
        // Each search resumes at the end of the previous line. For example, "A\r\nB\r\nC" with CR
        // LF cuts "A\r\n" and "B\r\n", then from is 6, those six bytes are removed and "C" waits.
        for (int at = size > 0 ? pendingBytes.indexOf(term) : -1; at >= 0;
             at = pendingBytes.indexOf(term, from)) {
            const int end = at + term.size();
            result.lines.append(examine(pendingBytes.mid(from, end - from)));
            from = end;
        }
        pendingBytes.remove(0, from);
    }
    result.overflow = dropOverflow();
    return result;
}

bool ReceiveLineCutter::hasLineBreak() const
{
    return pendingBytes.contains('\r') || pendingBytes.contains('\n');
}

void ReceiveLineCutter::detectTerminator()
{
    // Detection succeeds at most once until resetDetection; after that the terminator stays as it
    // is.
    if (terminatorFixed || detected)
        return;
    const QByteArray found = LineProtocol::detectTerminator(pendingBytes);
    if (found.isEmpty())
        return;
    term = found;
    detected = true;
}

void ReceiveLineCutter::terminatePollingCharacters()
{
    // A buffer of exactly "CCCCC" is not terminated, because more than five bytes are required.
    if (pendingBytes.size() > 5 && pendingBytes.contains("CCCCC"))
        pendingBytes.append(term);
}

bool ReceiveLineCutter::cutLine(QByteArray &line)
{
    // This is the same cut as feed's loop, one line at a time, and the line keeps its terminator.
    const int at = pendingBytes.indexOf(term);
    if (at < 0)
        return false;
    const int end = at + term.size();
    line = pendingBytes.left(end);
    pendingBytes.remove(0, end);
    return true;
}

bool ReceiveLineCutter::dropOverflow()
{
    // The limit applies to the bytes left after cutting, and exactly limit bytes are still kept.
    if (pendingBytes.size() <= limit)
        return false;
    pendingBytes.clear();
    return true;
}

ReceiveLineCutter::Line ReceiveLineCutter::examine(const QByteArray &line) const
{
    Line result;
    result.bytes = line;
    const QString display = displayText(line);
    result.listText = display.trimmed();
    result.routedText = display;
    // The check sees the display text with its terminator, which the error patterns accept because
    // their "." also matches CR and LF.
    result.errorReply = errorReplyCheck && LineProtocol::isErrorReply(display);
    if (checksum != 0) {
        // The checksum is verified on the raw bytes. When it fails, bytes and routedText keep the
        // checksum and checksumOk tells the caller.
        result.checksumOk = Checksum::verify(checksum, line, term);
        if (result.checksumOk) {
            Checksum::strip(checksum, result.bytes);
            Checksum::strip(checksum, result.routedText);
        }
    }
    return result;
}

QString ReceiveLineCutter::displayText(const QByteArray &line)
{
    // The text is prefilled with "." so that only accepted bytes are overwritten, one character
    // per byte.
    QString text(line.size(), QChar('.'));
    QChar *out = text.data();
    for (int i = 0; i < line.size(); ++i) {
        const uchar c = uchar(line[i]);
        if ((c >= 0x20 && c <= 0x7F) || c == '\r' || c == '\n')
            out[i] = QChar(c);
    }
    return text;
}
