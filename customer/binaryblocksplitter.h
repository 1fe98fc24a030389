#pragma once
// Cuts the rest of a binary file into the blocks the Bin page sends, one per timer tick:
// never more than the 4096 bytes the link writes at once.
#include <QByteArray>

class BinaryBlockSplitter
{
public:
    enum { BlockSize = 4096 };

    // Removes the next block from the front of rest and returns it; empty when rest is empty.
    static QByteArray takeBlock(QByteArray &rest, int blockSize = BlockSize);
};
