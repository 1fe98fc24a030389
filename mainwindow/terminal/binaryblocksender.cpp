/*
 * Takes each block off the front of the data still to send; once the rest is shorter than a block,
 * it is swapped out whole, leaving nothing held.
 */
#include "mainwindow/terminal/binaryblocksender.h"

QByteArray BinaryBlockSender::takeBlock(int size, bool *finished)
{
    if (size > remaining.size()) {
        *finished = true;
        QByteArray rest;
        rest.swap(remaining);
        return rest;
    }
    *finished = false;
    const QByteArray block = remaining.left(size);
    remaining.remove(0, size);
    return block;
}
