/*
 * Runs the upload as a chain of one-byte waits. Each step writes a block or control byte and hands
 * awaitByte the handler for the reply. takeByte calls that handler with the first byte read, or
 * answerTimedOut calls it with 0. Sync reads go on until a start request arrives; then come the
 * header, the data blocks and the EOT exchange, whose ending depends on whether the receiver asked
 * for data with 'C'. finish stops the waiting, closes the file and port, and posts finished to the
 * event loop.
 */
#include "transfer/ymodem.h"

#include "transfer/ymodemframes.h"

#include <QFileInfo>
#include <QSerialPort>

namespace {

bool requestsStart(quint8 b)
{
    return b == 0 || b == YmodemFrames::Nak || b == 'C' || b == 'c';
}

} // namespace

// ownPort records whether the port was created here, so the destructor deletes only its own port.
YMODEM::YMODEM(QSerialPort *serialPort, QObject *parent)
    : QObject(parent)
    , port(serialPort ? serialPort : new QSerialPort)
    , ownPort(serialPort == nullptr)
{
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this, &YMODEM::answerTimedOut);
    // Bytes that arrive while no handler waits stay in the port's buffer, because takeByte leaves
    // them there.
    connect(port, &QSerialPort::readyRead, this, &YMODEM::takeByte);
}

YMODEM::~YMODEM()
{
    if (ownPort)
        delete port;
}

void YMODEM::cancel()
{
    cancelled = true;
}

bool YMODEM::transmit()
{
    if (running)
        return false;
    running = true;
    port->setPortName(portName);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        emit message(tr("Unable to connect."));
        running = false;
        // The result is queued, so a caller connected to finished gets it only after transmit has
        // returned true.
        QMetaObject::invokeMethod(
            this, [this] { emit finished(-2); }, Qt::QueuedConnection);
        return true;
    }
    emit message(tr("Serialport opened."));
    if (filePath.isEmpty() || !QFileInfo::exists(filePath)) {
        emit message(tr("File not found: %1").arg(filePath));
        finish(-8);
        return true;
    }
    file.setFileName(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        emit message(tr("File error: %1").arg(filePath));
        finish(-9);
        return true;
    }
    emit progress(5);
    restarts = 0;
    startSync(0);
    return true;
}

void YMODEM::awaitByte(int ms, ByteHandler handler)
{
    // A byte that is already buffered raises no new readyRead, so takeByte is queued to read it.
    pending = std::move(handler);
    answerTimer.start(ms);
    if (port->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &YMODEM::takeByte, Qt::QueuedConnection);
}

void YMODEM::takeByte()
{
    if (!pending || port->bytesAvailable() <= 0)
        return;
    char c = 0;
    if (!port->getChar(&c))
        return;
    answerTimer.stop();
    // The handler leaves pending before it runs, because a handler may call awaitByte to set the
    // next one.
    ByteHandler handler = std::move(pending);
    pending = nullptr;
    handler(quint8(c));
}

void YMODEM::answerTimedOut()
{
    // A timeout hands the handler 0. In the sync phase requestsStart treats 0 as a start request,
    // so a silent receiver gets the header after one sync wait.
    ByteHandler handler = std::move(pending);
    pending = nullptr;
    if (handler)
        handler(0);
}

void YMODEM::writeControl(char byte)
{
    port->write(YmodemFrames::prefix(addressMode, address) + QByteArray(1, byte));
}

void YMODEM::drainInput()
{
    port->readAll();
}

void YMODEM::startSync(int countedReads)
{
    syncReads = countedReads;
    nextSyncRead();
}

void YMODEM::nextSyncRead()
{
    // A cancel takes effect here or at the next block attempt, and counted reads are bounded by
    // timing.tries.
    if (cancelled || syncReads >= timing.tries) {
        giveUp();
        return;
    }
    awaitByte(timing.syncWaitMs, [this](quint8 b) { onSyncByte(b); });
}

void YMODEM::onSyncByte(quint8 b)
{
    if (requestsStart(b)) {
        startBlocks();
        return;
    }
    if (b == quint8(YmodemFrames::Can)) {
        // Only two CAN bytes in a row end the upload; a CAN followed by any other byte costs one
        // counted read.
        awaitByte(timing.answerWaitMs, [this](quint8 second) {
            if (second == quint8(YmodemFrames::Can)) {
                emit message(tr("Canceled by remote"));
                writeControl(YmodemFrames::Ack);
                drainInput();
                finish(-3);
                return;
            }
            ++syncReads;
            nextSyncRead();
        });
        return;
    }
    // Bytes from 0x80 up are counted without a message.
    if (b < 0x80)
        emit message(tr("Unknown error %1").arg(int(b)));
    ++syncReads;
    nextSyncRead();
}

void YMODEM::startBlocks()
{
    // The header goes out as block 0.
    blockNumber = 0;
    headerBlock = true;
    endSeen = false;
    standardReceiver = false;
    nextPass();
}

void YMODEM::nextPass()
{
    if (file.atEnd()) {
        eotTries = 0;
        sendEot();
        return;
    }
    sendBlock();
}

void YMODEM::sendEot()
{
    // After timing.tries EOTs without an ACK, the next call ends the upload with -4.
    if (eotTries >= timing.tries) {
        finish(-4);
        return;
    }
    ++eotTries;
    writeControl(YmodemFrames::Eot);
    awaitByte(timing.eotWaitMs, [this](quint8 b) { onEotAnswer(b); });
}

void YMODEM::onEotAnswer(quint8 b)
{
    if (b != quint8(YmodemFrames::Ack)) {
        sendEot();
        return;
    }
    // The first acknowledged EOT leads to the closing block. For the bootloader, that block's ACK
    // goes back through nextPass to a second EOT, whose ACK ends the upload here with 0.
    if (endSeen) {
        finish(0);
        return;
    }
    endSeen = true;
    if (standardReceiver)
        awaitDataRequest(timing.syncWaitMs); // it closes the file before it asks again
    else
        sendBlock();
}

void YMODEM::onBlockAcknowledged()
{
    const bool wasHeader = headerBlock;
    // Wraps the same way as the one-byte number in the frame.
    blockNumber = (blockNumber + 1) % 256;
    headerBlock = false;
    if (standardReceiver && endSeen) {
        finish(0); // a batch receiver ends with the closing block and waits for no EOT
        return;
    }
    // An empty file skips the wait for 'C' and goes straight to EOT.
    if (wasHeader && !file.atEnd()) {
        awaitDataRequest(timing.requestWaitMs);
        return;
    }
    nextPass();
}

// A standard batch receiver follows the ACK of a header with 'C' and only then reads the next
// block; the device's bootloader stays silent. Sending before that 'C' would make it a request
// to repeat a block already sent, and every later ACK would pair with the wrong block.
void YMODEM::awaitDataRequest(int ms)
{
    awaitByte(ms, [this](quint8 b) {
        if (b == 'C' || b == 'c')
            standardReceiver = true;
        sendBlock();
    });
}

void YMODEM::sendBlock()
{
    QByteArray part;
    if (headerBlock) {
        part = YmodemFrames::headerPart(QFileInfo(filePath).fileName(), file.size(), blockSize);
    } else if (endSeen) {
        part = YmodemFrames::closingPart(blockSize);
        // The closing block is numbered 0, whatever count the data blocks reached.
        blockNumber = 0;
    } else {
        part = YmodemFrames::dataPart(file.read(blockSize), blockSize);
    }
    currentBlock = YmodemFrames::prefix(addressMode, address)
                   + YmodemFrames::block(quint8(startByte), blockNumber, part);
    // Progress is taken from the position after the read, so a data block counts as done as soon
    // as it is built.
    const qint64 pos = file.pos();
    emit progress(YmodemFrames::percent(pos, file.size()));
    emit packet(YmodemFrames::roundedBlocks(pos, blockSize),
                YmodemFrames::roundedBlocks(file.size(), blockSize));
    attempts = 0;
    repeats = 0;
    sendAttempt();
}

void YMODEM::sendAttempt()
{
    if (cancelled || attempts >= timing.tries) {
        giveUp();
        return;
    }
    port->write(currentBlock);
    awaitByte(timing.answerWaitMs, [this](quint8 b) { onBlockAnswer(b); });
}

void YMODEM::onBlockAnswer(quint8 b)
{
    if (b == quint8(YmodemFrames::Ack)) {
        onBlockAcknowledged();
        return;
    }
    if (b == 0 && standardReceiver && endSeen) {
        // The file's EOT was acknowledged; a batch receiver may leave without its last ACK.
        finish(0);
        return;
    }
    if (b == 'C' || b == 'c') {
        // A receiver that keeps asking for the block gets it again, but not for ever.
        if (repeats < timing.repeatRequests)
            ++repeats;
        else
            ++attempts;
        sendAttempt();
        return;
    }
    if (b == '>') {
        emit message(tr("Restart requested, Device returned >"));
        restart();
        return;
    }
    if (b == quint8(YmodemFrames::Can)) {
        awaitByte(timing.answerWaitMs, [this](quint8 second) {
            if (second == quint8(YmodemFrames::Can)) {
                writeControl(YmodemFrames::Ack);
                drainInput();
                emit message(tr("Cancelled by device"));
                finish(-3);
                return;
            }
            ++attempts;
            sendAttempt();
        });
        return;
    }
    // A NAK, a timeout's 0 and bytes from 0x80 up each cost an attempt without a message.
    if (b != 0 && b != quint8(YmodemFrames::Nak) && b < 0x80)
        emit message(tr("Unknown error"));
    ++attempts;
    sendAttempt();
}

void YMODEM::restart()
{
    emit message(tr("Modem restart."));
    // With the default limit, the eleventh '>' in one upload ends it with -7.
    if (++restarts > timing.restarts) {
        for (int i = 0; i < 3; ++i)
            writeControl(YmodemFrames::Can);
        drainInput();
        finish(-7);
        return;
    }
    // The file is rewound and sync starts with one read already counted; startBlocks resets the
    // block state once a start request arrives.
    file.seek(0);
    startSync(1);
}

void YMODEM::giveUp()
{
    for (int i = 0; i < 3; ++i)
        writeControl(YmodemFrames::Can);
    drainInput();
    if (cancelled) {
        emit message(tr("Canceled by user"));
        finish(-5);
    } else {
        emit message(tr("No sync"));
        finish(-2);
    }
}

void YMODEM::finish(int result)
{
    // Clearing the timer and the pending handler stops a late byte or timeout from driving an
    // upload that has ended.
    answerTimer.stop();
    pending = nullptr;
    file.close();
    port->flush();
    port->close();
    emit message(tr("Serialport closed. "));
    running = false;
    QMetaObject::invokeMethod(
        this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
}
