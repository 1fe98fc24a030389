/*
 * Keeps the expected answers as lines and the index of the next answer due. evaluate looks up the
 * trimmed answer in the list. For a listed answer, it compares the row before it with the line the
 * list puts before it, and the first line's predecessor is the last line.
 */
#include "mainwindow/terminal/stressreplychecker.h"

void StressReplyChecker::setExpected(const QString &text)
{
    expected = text.split(QLatin1Char('\n'));
}

StressReplyChecker::Result StressReplyChecker::evaluate(const QString &line,
                                                        const QString &previousRowText,
                                                        quint64 receivedRows)
{
    const QString answer = line.trimmed();
    // indexOf returns the first equal line, so with duplicate expected answers the order check
    // always uses the earliest one.
    const int found = expected.indexOf(answer);
    // Right after clearing, the answers of commands sent before may still be arriving.
    if (receivedRows <= quint64(expected.size()))
        return {};

    Result result;
    if (found < 0) {
        if (expectedIndex >= expected.size())
            expectedIndex = 0;
        result = {Verdict::Unexpected, expected.at(expectedIndex)};
    } else {
        expectedIndex = found;
        const QString &before = found > 0 ? expected.at(found - 1) : expected.last();
        const QString previous = previousRowText.trimmed();
        // Only the first three characters are compared, so "OK 1" and "OK 2" count as the same
        // answer.
        if (previous.left(3) == before.left(3))
            result = {Verdict::Expected, QString()};
        else
            result = {Verdict::OutOfOrder, before};
    }
    ++expectedIndex;
    return result;
}

QString StressReplyChecker::tidy(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString tidied;
    for (int i = 0; i < pieces.size(); ++i) {
        tidied += pieces.at(i).trimmed();
        if (i + 1 < pieces.size())
            tidied += QLatin1Char('\n');
    }
    return tidied;
}
