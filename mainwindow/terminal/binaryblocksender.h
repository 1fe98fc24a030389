#pragma once
// Cuts a file into the blocks that binary sending puts on the link, one block per timer tick.
// The link writes at most 4096 bytes at a time, so a larger block would be cut short there.
#include <QByteArray>

class BinaryBlockSender
{
public:
    static constexpr int MaximumBlockSize = 4096;

    static bool isValidBlockSize(int size) { return size >= 1 && size <= MaximumBlockSize; }

    // Starts over with all of data still to send.
    void start(const QByteArray &data) { remaining = data; }
    void clear() { remaining.clear(); }

    // The block of the next tick: the first size bytes while more than size are left,
    // otherwise the rest (possibly nothing), which ends the sending (*finished true). A file
    // whose length is a multiple of size thus ends one tick after its last full block.
    QByteArray takeBlock(int size, bool *finished);

    int remainingSize() const { return remaining.size(); }

private:
    QByteArray remaining;
};
