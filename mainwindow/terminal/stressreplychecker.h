#pragma once
// Judges the answers of the stress test against the list of expected answers: an answer
// that is in no line of the list is unexpected; an expected one must follow the answer that
// the list puts before it (compared by their first three characters), cyclically.
#include <QString>
#include <QStringList>

class StressReplyChecker
{
public:
    enum class Verdict {
        NotEvaluated, // one of the first answers after the lists were cleared
        Expected,
        Unexpected,
        OutOfOrder,
    };
    struct Result
    {
        Verdict verdict = Verdict::NotEvaluated;
        // Unexpected: the answer that was due; out of order: the one that should have come
        // before this answer.
        QString expected;
    };

    // The expected answers, one per line; empty lines count as lines.
    void setExpected(const QString &text);
    // The next answer due is the first of the list again.
    void restart() { expectedIndex = 0; }

    // line: the answer; previousRowText: the receive list's row before the answer's own row;
    // receivedRows: rows received since the lists were last cleared, the answer's included.
    Result evaluate(const QString &line, const QString &previousRowText, quint64 receivedRows);

    int nextExpectedIndex() const { return expectedIndex; }

    // The text fields as the test reads them: lines trimmed, lines empty before trimming
    // and an empty last line dropped.
    static QString tidy(const QString &text);

private:
    QStringList expected;
    int expectedIndex = 0;
};
