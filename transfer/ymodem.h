#pragma once
// Uploads one file to a device's bootloader with YMODEM (1024-byte blocks, CRC-16) over a
// serial port at 115200 baud, 8N1, no flow control. The upload runs on the event loop: every
// wait for an answer is a timer, so the caller's thread never blocks. The result comes
// through finished(int): 0, or -2 no sync / port, -3 cancelled by the device, -4 no ACK for
// EOT, -5 cancelled locally, -7 too many restarts, -8 no file, -9 file not readable.
// The device's bootloader ends with a second EOT after the closing block; a standard batch
// receiver (one that asks for the data with 'C' after the header) ends with the closing block.
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QSerialPort;

class YMODEM : public QObject
{
    Q_OBJECT

public:
    // Waits and bounds of the protocol; tests shorten the waits.
    struct Timing
    {
        int syncWaitMs = 2000;    // one sync read
        int answerWaitMs = 1000;  // the answer to a block, the byte after a CAN
        int eotWaitMs = 2000;     // the answer to an EOT
        int tries = 10;           // counted sync reads, block attempts, EOTs
        int repeatRequests = 100; // 'C' answers to one block resent before they count
        int restarts = 10;        // '>' restarts of one upload
        int requestWaitMs = 500;  // a batch receiver's 'C' after it acknowledged a header
    };

    // Uses the given port, or one of its own when port is null.
    explicit YMODEM(QSerialPort *serialPort = nullptr, QObject *parent = nullptr);
    ~YMODEM() override;

    void setFilePath(const QString &path) { filePath = path; }
    void setPortName(const QString &name) { portName = name; }
    void setBlockSize(int size) { blockSize = size; }
    void setStartByte(unsigned byte) { startByte = byte; }
    // In address mode "#<address> " goes before every block and control byte.
    void setAddress(bool on, int deviceAddress)
    {
        addressMode = on;
        address = deviceAddress;
    }
    void setTiming(const Timing &value) { timing = value; }
    QString fileName() const { return filePath; }

    // Starts the upload; false (and nothing happens) while one runs.
    bool transmit();
    bool isRunning() const { return running; }
    bool isCancelled() const { return cancelled; }
    // The caller clears the cancel flag once an upload has ended.
    void clearCancel() { cancelled = false; }

signals:
    void packet(int current, int total);
    void progress(int percent);
    void message(const QString &text);
    void finished(int result);

public slots:
    void cancel();

private:
    using ByteHandler = std::function<void(quint8)>;

    // Waiting for one answer byte: nothing within ms counts as 0x00.
    void awaitByte(int ms, ByteHandler handler);
    void takeByte();
    void answerTimedOut();
    void writeControl(char byte);
    void drainInput();

    // The sync phase.
    void startSync(int countedReads);
    void nextSyncRead();
    void onSyncByte(quint8 b);
    // The blocks.
    void startBlocks();
    void nextPass();
    void sendEot();
    void onEotAnswer(quint8 b);
    void sendBlock();
    void sendAttempt();
    void onBlockAnswer(quint8 b);
    void onBlockAcknowledged();
    void awaitDataRequest(int ms);
    void restart();
    // Ends: three CAN, drained input, then "Canceled by user" (-5) or "No sync" (-2).
    void giveUp();
    void finish(int result);

    QSerialPort *port;
    bool ownPort;
    QString filePath;
    QString portName;
    int blockSize = 1024;
    unsigned startByte = 2;
    bool addressMode = false;
    int address = 0;
    Timing timing;

    bool cancelled = false;
    bool running = false;
    QFile file;
    QTimer answerTimer;
    ByteHandler pending;
    int syncReads = 0;
    int restarts = 0;
    int blockNumber = 0;
    bool headerBlock = true;
    bool endSeen = false;
    bool standardReceiver = false; // asked for the data with 'C' after the header's ACK
    int eotTries = 0;
    int attempts = 0;
    int repeats = 0;
    QByteArray currentBlock;
};
