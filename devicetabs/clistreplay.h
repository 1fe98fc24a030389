#pragma once
// Replays a calibration list to a supply, one line per tick. A line holding ">CFV" (the
// firmware version) is passed over, a line holding ">*" ends the replay unsent, and only
// calibration register commands go out: an optional "#n ", ">", a calibration or
// configuration register, a blank and a value. Other lines are passed over and reported.
#include <QString>
#include <QStringList>

class ClistReplay
{
public:
    enum class Kind { Send, Skipped, Empty, End };
    struct Step
    {
        Kind kind;
        QString line;         // Send: the line to send
        int lineNumber;       // from 1, of the line this step took
        QString registerName; // Skipped: the register word of the line, if it has one
    };

    void load(const QStringList &lines);
    void restart() { next = 0; }
    Step step();

    static bool isRegisterCommand(const QString &line);
    // The word after ">" (letters and digits); empty when there is none.
    static QString registerWord(const QString &line);

private:
    QStringList lines;
    int next = 0;
};
