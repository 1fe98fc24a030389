#pragma once
// Sends a text one line per timer tick. The lines are the document's blocks, read afresh at
// every tick, so edits made while sending reach the lines not yet sent, and a long line that
// wraps on screen still goes out once and whole.
#include <QString>

class QTextDocument;

class TextLineFeeder
{
public:
    void restart() { next = 0; }
    // The line of this tick; *last tells whether it was the document's last one. An empty
    // line gives an empty text: nothing to send on this tick.
    QString takeLine(const QTextDocument &document, bool *last);

private:
    int next = 0;
};
