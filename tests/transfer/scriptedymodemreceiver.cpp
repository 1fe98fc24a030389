/*
 * Reads what the sender writes to the pty master, splits it into blocks, EOT and CAN bytes, and
 * answers each as the script dictates. readInput appends to a buffer that consume walks; takeBlock
 * waits for a whole block, checks it and passes good ones to acceptBlock, which routes header
 * blocks to acceptHeader. The header, data and EOT paths share headerSeen, lastData, dataBlocks
 * and exchangeEots, so a block 0 that follows an EOT is read as a closing block or a new header.
 */
#include "transfer/scriptedymodemreceiver.h"

#include "transfer/crc16xmodem.h"

#include <unistd.h>

namespace {
const char soh = 0x01, stx = 0x02, eot = 0x04, ack = 0x06, nak = 0x15, can = 0x18;
}

ScriptedYmodemReceiver::ScriptedYmodemReceiver(int masterFd, const Script &script, QObject *parent)
    : QObject(parent)
    , fd(masterFd)
    , script(script)
    , notifier(masterFd, QSocketNotifier::Read)
{
    connect(&notifier, &QSocketNotifier::activated, this, &ScriptedYmodemReceiver::readInput);
}

void ScriptedYmodemReceiver::start()
{
    if (script.silent)
        return;
    send(script.cancelAtStart ? QByteArray(2, can) : QByteArray("C"));
}

void ScriptedYmodemReceiver::readInput()
{
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A zero or negative read leaves the buffer as it was.
    if (n <= 0)
        return;
    buffer.append(chunk, int(n));
    consume();
}

void ScriptedYmodemReceiver::consume()
{
    while (!buffer.isEmpty()) {
        const char first = buffer.at(0);
        if (first == soh || first == stx) {
            // An incomplete block stays at the front of the buffer until more bytes arrive.
            if (!takeBlock())
                return;
            continue;
        }
        buffer.remove(0, 1);
        if (first == eot)
            acceptEot();
        else if (first == can)
            ++canCount;
        else
            otherBytes.append(first);
    }
}

bool ScriptedYmodemReceiver::takeBlock()
{
    const int size = buffer.at(0) == stx ? 1024 : 128;
    // Worked: an STX block needs start, number, complement, 1024 data bytes and two CRC bytes,
    // 1029 bytes in all.
    if (buffer.size() < size + 5)
        return false;
    Block block;
    block.start = buffer.at(0);
    block.number = quint8(buffer.at(1));
    const bool numberOk = quint8(buffer.at(2)) == quint8(255 - block.number);
    block.data = buffer.mid(3, size);
    const quint16 crc = quint16((quint8(buffer.at(3 + size)) << 8) | quint8(buffer.at(4 + size)));
    // The block leaves the buffer before any answer, so a silent script still consumes it without
    // replying.
    buffer.remove(0, size + 5);
    if (script.silent)
        return true;
    if (!numberOk || crc != Crc16Xmodem::checksum(block.data)) {
        ++badBlocks;
        send(QByteArray(1, nak));
        return true;
    }
    acceptBlock(block);
    return true;
}

void ScriptedYmodemReceiver::acceptBlock(const Block &block)
{
    blocks.append(block);
    if (script.alwaysRepeat) {
        send("C");
        return;
    }
    if (script.cancelAfterBlock && !cancelled) {
        cancelled = true;
        send(QByteArray(2, can));
        return;
    }
    // Block 0 is a header only before the first header or after an EOT, so data block 256, whose
    // number byte wraps to 0, goes on as data.
    if (block.number == 0 && (!headerSeen || exchangeEots > 0)) {
        acceptHeader(block);
        return;
    }
    if (block.number == lastData) { // a repeat of the block just taken
        send(QByteArray(1, ack));
        return;
    }
    // dataBlocks + 1 is the ordinal of the block in hand; with restartAtBlock 3 the third data
    // block gets '>' once, and the record is cleared so the sender's next header starts afresh.
    if (dataBlocks + 1 == script.restartAtBlock && !restarted) {
        restarted = true;
        blocks.clear();
        headerSeen = false;
        send(">");
        return;
    }
    ++dataBlocks;
    lastData = block.number;
    received.append(block.data);
    send(QByteArray(1, ack));
}

void ScriptedYmodemReceiver::acceptHeader(const Block &block)
{
    exchangeEots = 0;
    if (block.data.at(0) == '\0') { // the closing block
        complete = headerSeen;
        // Cutting to declaredSize drops the padding of the last data block: 163 blocks of 1024
        // bytes are cut to 166476.
        received.truncate(int(declaredSize));
        send(QByteArray(1, ack));
        emit finished();
        return;
    }
    headerSeen = true;
    dataBlocks = 0;
    lastData = 0;
    received.clear();
    // The header holds the name, a NUL, then size text whose first space-separated field is read
    // as the size; text that is not a number gives 0.
    const int nul = block.data.indexOf('\0');
    fileName = QString::fromUtf8(block.data.left(nul));
    QByteArray sizeText = block.data.mid(nul + 1);
    sizeText.truncate(sizeText.indexOf('\0'));
    declaredSize = sizeText.split(' ').value(0).toLongLong();
    send(script.requestAfterHeader ? QByteArray(1, ack) + "C" : QByteArray(1, ack));
}

void ScriptedYmodemReceiver::acceptEot()
{
    ++eotCount;
    if (!script.ackEot || script.silent)
        return;
    // exchangeEots counts EOTs since the last header or closing block, so only the first EOT of
    // each exchange gets NAK.
    if (script.nakFirstEot && exchangeEots++ == 0) {
        send(QByteArray(1, nak));
        return;
    }
    ++exchangeEots;
    // Once the closing block has arrived, or before any header, an acknowledged EOT ends the
    // session.
    if (complete || !headerSeen) {
        send(QByteArray(1, ack));
        emit finished();
        return;
    }
    send(script.requestAfterHeader ? QByteArray(1, ack) + "C" : QByteArray(1, ack));
}

void ScriptedYmodemReceiver::send(const QByteArray &bytes)
{
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qWarning("receiver: short write");
}
