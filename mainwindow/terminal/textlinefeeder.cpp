/*
 * Reads block number next, advances next, and sets last once next reaches the block count.
 */
#include "mainwindow/terminal/textlinefeeder.h"

#include <QTextBlock>
#include <QTextDocument>

QString TextLineFeeder::takeLine(const QTextDocument &document, bool *last)
{
    const QString line = document.findBlockByNumber(next).text();
    *last = ++next >= document.blockCount();
    return line;
}
