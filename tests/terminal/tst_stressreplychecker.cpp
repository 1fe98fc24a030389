/*
 * Checks StressReplyChecker. It is given the expected answers as lines and judges each received
 * answer against the one before it, returning a verdict and, on an error, the answer that was due.
 * tidy trims the expected text line by line. In these cases, the number of answers left
 * unevaluated at the start equals the number of expected lines: two for "A:1\nB:1", one for "A:1".
 */
#include "mainwindow/terminal/stressreplychecker.h"

#include <QtTest>

using Verdict = StressReplyChecker::Verdict;
// addColumn and QFETCH need the verdict type registered as a metatype to carry it in test data.
Q_DECLARE_METATYPE(Verdict)

class TestStressReplyChecker : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void tidy_data();
    void tidy();
};

// Each case feeds a run of answers as the receive list grows from empty (the answer's own
// row is the newest one) and lists the verdict and reported text of each.
void TestStressReplyChecker::answers_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<Verdict>>("verdicts");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("in order") << "A:1\nB:1" << QStringList{"A:1", "B:1", "A:1", "B:1", "A:1"}
                              << QList<Verdict>{Verdict::NotEvaluated, Verdict::NotEvaluated,
                                                Verdict::Expected, Verdict::Expected,
                                                Verdict::Expected}
                              << QStringList{"", "", "", "", ""};
    // After B:1 the cycle wraps to A:1, so a second B:1 is a known answer in the wrong place, and
    // A:1 is reported as due.
    QTest::newRow("B:1 right after B:1")
        << "A:1\nB:1" << QStringList{"A:1", "B:1", "A:1", "B:1", "B:1"}
        << QList<Verdict>{Verdict::NotEvaluated, Verdict::NotEvaluated, Verdict::Expected,
                          Verdict::Expected, Verdict::OutOfOrder}
        << QStringList{"", "", "", "", "A:1"};
    // The third answer, A:1, follows A:1, so B:1 is due even though the run began with B:1.
    QTest::newRow("first answer wraps to the last expected")
        << "A:1\nB:1" << QStringList{"B:1", "A:1", "A:1"}
        << QList<Verdict>{Verdict::NotEvaluated, Verdict::NotEvaluated, Verdict::OutOfOrder}
        << QStringList{"", "", "B:1"};
    // X:9 matches no expected line, and the reported due answer keeps cycling B:1, A:1, B:1 even
    // after the previous answer was X:9.
    QTest::newRow("unexpected names the answer due")
        << "A:1\nB:1" << QStringList{"A:1", "B:1", "A:1", "X:9", "X:9", "X:9"}
        << QList<Verdict>{Verdict::NotEvaluated, Verdict::NotEvaluated, Verdict::Expected,
                          Verdict::Unexpected, Verdict::Unexpected, Verdict::Unexpected}
        << QStringList{"", "", "", "B:1", "A:1", "B:1"};
    // Blanks and a CR around an answer do not count against it.
    QTest::newRow("blanks around the answer")
        << "A:1\nB:1" << QStringList{"A:1", "B:1", "  A:1 \r"}
        << QList<Verdict>{Verdict::NotEvaluated, Verdict::NotEvaluated, Verdict::Expected}
        << QStringList{"", "", ""};
    // A:1 and a:1 differ, so the lowercase answer is unexpected, and A:1 is reported as due.
    QTest::newRow("case counts") << "A:1" << QStringList{"A:1", "a:1"}
                                 << QList<Verdict>{Verdict::NotEvaluated, Verdict::Unexpected}
                                 << QStringList{"", "A:1"};
}

void TestStressReplyChecker::answers()
{
    QFETCH(QString, expected);
    QFETCH(QStringList, answers);
    QFETCH(QList<Verdict>, verdicts);
    QFETCH(QStringList, reported);
    StressReplyChecker checker;
    checker.setExpected(expected);
    QString previous;
    for (int i = 0; i < answers.size(); ++i) {
        // The row number i + 1 is the list's size once this answer is its newest row.
        const auto result = checker.evaluate(answers.at(i), previous, quint64(i + 1));
        QCOMPARE(result.verdict, verdicts.at(i));
        QCOMPARE(result.expected, reported.at(i));
        previous = answers.at(i);
    }
}

void TestStressReplyChecker::tidy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tidied");
    // Each line loses the blanks and tabs at both ends.
    QTest::newRow("trimmed lines") << "  ?\n>s0 ? \n\t>b0 ?" << "?\n>s0 ?\n>b0 ?";
    // Truly empty lines, and the LF that ends the last line, are removed.
    QTest::newRow("empty lines dropped") << "A\n\n\nB\n" << "A\nB";
    // A line of blanks becomes an empty line but keeps its place, unlike the empty lines above.
    QTest::newRow("blank line keeps its place") << "A\n   \nB" << "A\n\nB";
    // A blank last line becomes empty but stays, so the result still ends in LF.
    QTest::newRow("blank last line") << "A\nB\n  " << "A\nB\n";
    QTest::newRow("nothing") << "" << "";
}

void TestStressReplyChecker::tidy()
{
    QFETCH(QString, text);
    QFETCH(QString, tidied);
    QCOMPARE(StressReplyChecker::tidy(text), tidied);
}

QTEST_GUILESS_MAIN(TestStressReplyChecker)
#include "tst_stressreplychecker.moc"
