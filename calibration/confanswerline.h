#pragma once
// One received line as the Conf tab's answer parser reads it: trimmed, one leading ">"
// removed. A register's answer is found by its key ("S0:" or "#5 S0:"), which must stand
// as a whole register name: "S0:" is not found in "CS0:7", nor "CS0G:" in "CS0GP:1".
#include <QString>
#include <QtGlobal>

class ConfAnswerLine
{
public:
    explicit ConfAnswerLine(const QString &received);

    const QString &text() const { return line; }
    bool holds(const QString &key) const { return position(key) >= 0; }
    // The first place the key stands as a whole name; -1 when it does not.
    int position(const QString &key) const;
    // What follows the key (the whole rest of the line); empty when the key is missing.
    QString after(const QString &key) const;
    // An LED's state: the two characters after the key read as an integer equal 1.
    bool ledOn(const QString &key) const;
    // What follows the line's first colon (the whole line without a colon) as a number cut
    // towards zero; 0 for text that is no number.
    qint64 truncatedValue() const;

private:
    QString line;
};

// A value shown with a notation letter ('G', 'E' or 'f') and a precision.
QString confFormattedValue(double value, QChar notation, int precision);
