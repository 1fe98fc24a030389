#pragma once
// A YMODEM receiver that plays a device's bootloader from a script, on the master side of a
// pseudo-terminal. It takes 128-byte (SOH) and 1024-byte (STX) blocks, checks number,
// complement and CRC-16, and records what arrived, so tests can compare it with the file.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

class ScriptedYmodemReceiver : public QObject
{
    Q_OBJECT

public:
    struct Script
    {
        bool silent = false;             // never answers
        bool cancelAtStart = false;      // CAN CAN instead of the start request
        bool cancelAfterBlock = false;   // CAN CAN instead of the first ACK
        int restartAtBlock = -1;         // answers this data block once with '>'
        bool ackEot = true;              // false: every EOT goes unanswered
        bool nakFirstEot = true;         // the first EOT of an exchange gets NAK
        bool alwaysRepeat = false;       // answers every block with 'C'
        bool requestAfterHeader = false; // 'C' after the header's and the last EOT's ACK
    };

    struct Block
    {
        char start = 0;
        int number = 0;
        QByteArray data;
    };

    ScriptedYmodemReceiver(int masterFd, const Script &script, QObject *parent = nullptr);

    // Sends the start request (unless the script keeps silent).
    void start();

    QList<Block> blocks; // every good block, repeats included
    int badBlocks = 0;   // wrong complement or CRC
    int eotCount = 0;
    int canCount = 0; // CAN bytes from the sender
    QString fileName;
    qint64 declaredSize = -1;
    QByteArray received;   // the data blocks' bytes, cut to the declared size
    bool complete = false; // the closing block arrived
    QByteArray otherBytes; // everything outside blocks and EOT, CAN: command lines

signals:
    void finished();

private:
    void readInput();
    void consume();
    bool takeBlock();
    void acceptBlock(const Block &block);
    void acceptHeader(const Block &block);
    void acceptEot();
    void send(const QByteArray &bytes);

    int fd;
    Script script;
    QSocketNotifier notifier;
    QByteArray buffer;
    bool headerSeen = false;
    int lastData = 0;
    int dataBlocks = 0;
    bool restarted = false;
    bool cancelled = false;
    int exchangeEots = 0;
};
