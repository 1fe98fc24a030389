#include "mainwindow/terminal/terminallogformat.h"

#include <QtTest>

class TestTerminalLogFormat : public QObject
{
    Q_OBJECT
private slots:
    void header();
};

// The title line ends in two blanks and a bare LF, the time line (UTC) and the rule in CR LF.
void TestTerminalLogFormat::header()
{
    const QDateTime start(QDate(2025, 2, 1), QTime(9, 8, 7), Qt::UTC);
    QCOMPARE(TerminalLogFormat::header(QStringLiteral("Log file 'Zol Terminal with QT'  \n"), start),
             QByteArray("Log file 'Zol Terminal with QT'  \n"
                        "01.02.2025 09:08:07\r\n"
                        "------------------------------------\r\n"));
}

QTEST_GUILESS_MAIN(TestTerminalLogFormat)
#include "tst_terminallogformat.moc"
