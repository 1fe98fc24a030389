/*
 * Cuts the front block off rest; a short rest gives a shorter block.
 */
#include "customer/binaryblocksplitter.h"

QByteArray BinaryBlockSplitter::takeBlock(QByteArray &rest, int blockSize)
{
    const QByteArray block = rest.left(blockSize);
    rest.remove(0, block.size());
    return block;
}
