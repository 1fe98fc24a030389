// The window's CSV export of the transmit and receive lists and its messages.
#include "terminalwindow.h"

#include "support/filesizelimit.h"
#include "support/scripteddialogs.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Drives the CSV export through the window's action and answers the save dialog with paths inside
// a private temp folder.
class TestCsvExport : public QObject
{
    Q_OBJECT
private slots:
    // The scripted dialogs are installed once for the whole run, and each test then queues the
    // file names a dialog would return.
    void initTestCase() { dialogs = ScriptedDialogs::install(); }
    // Clears the queued answers and the recorded start folders, so no test sees what an earlier
    // one left or asked for.
    void init()
    {
        dialogs->files.clear();
        dialogs->startFolders.clear();
    }

    void exportsBothLists();
    void refusals_data();
    void refusals();
    void fullDiskKeepsTheOldFile();
    void secretsAreMasked();

private:
    ScriptedDialogs *dialogs = nullptr;
    // Each run gets its own folder under the system temp path, and QTemporaryDir removes it when
    // the test object goes.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_csv_XXXXXX")};
};

void TestCsvExport::exportsBothLists()
{
    TerminalWindow window;
    // Ticking and then unticking makes the box really change state, so a handler tied to a change
    // of state runs even if the box started unticked.
    window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(true);
    window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(false); // time columns on
    // Five sent rows against three received ones means the last two lines carry only the transmit
    // cells.
    for (int i = 0; i < 5; ++i)
        window.txModel->appendRow(QStringLiteral(">S%1?").arg(i), 1000 * i);
    for (int i = 0; i < 3; ++i)
        window.rxModel->appendRow(QStringLiteral("S%1:\t%1").arg(i), 1000 * i);
    const QString path = folder.filePath(QStringLiteral("lists.csv"));
    dialogs->files.enqueue(path);
    window.ui.actionExportCSV->trigger();

    // The save dialog must have been opened in the window's terminal data folder.
    QCOMPARE(dialogs->startFolders, QStringList{window.getTerminalDataPath()});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on LF leaves each line's CR at its end and an empty sixth item after the final CR
    // LF.
    QCOMPARE(lines.size(), 6); // five lines, each ended by CR LF
    QCOMPARE(lines.at(0), QByteArray("0;00:00:00,000;>S0?;00:00:00,000;S0: 0;\r"));
    // Row 4 at 4 × 1000 ms reads 00:00:04,000 and has no received cells, because the receive list
    // only has rows 0 to 2.
    QCOMPARE(lines.at(4), QByteArray("4;00:00:04,000;>S4?;\r"));
    QCOMPARE(lines.at(5), QByteArray());
    const QString done = QStringLiteral("Export of file %1 completed.").arg(path);
    QVERIFY(window.output().endsWith(done));
    // The completion message must reach both the output and the second status label.
    QVERIFY(window.statusLabel2->text().contains(done));
}

void TestCsvExport::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // This row queues nothing, so the dialog gives no file, the same as a dismissed dialog.
    QTest::newRow("cancelled") << QString() << "No *.csv file selected.";
    // The test only checks that the output contains this text, so whatever follows "error " is not
    // compared.
    QTest::newRow("unwritable") << QStringLiteral("/nonexistent/terminal/lists.csv")
                                << "Unable to open *.csv file /nonexistent/terminal/lists.csv, error ";
}

void TestCsvExport::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    TerminalWindow window;
    window.txModel->appendRow(QStringLiteral(">S0?"), 0);
    if (!path.isEmpty())
        dialogs->files.enqueue(path);
    window.ui.actionExportCSV->trigger();
    QVERIFY2(window.output().contains(message), qPrintable(window.output()));
    // Neither refusal may report the export as completed.
    QVERIFY(!window.output().contains(QStringLiteral("completed")));
}

// Measured before: 32,768 of 149,670 bytes in place of the old export, reported completed.
void TestCsvExport::fullDiskKeepsTheOldFile()
{
    // The old export holds one short line, which the failed export must leave byte for byte.
    const QString path = folder.filePath(QStringLiteral("old.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("0;>OLD;\r\n");
    old.close();
    TerminalWindow window;
    // Even the shortest of these lines, "0;>S0 0;\r\n", has 10 bytes, so 2000 lines pass 20,000
    // bytes, far beyond the 4,096-byte limit.
    for (int i = 0; i < 2000; ++i)
        window.txModel->appendRow(QStringLiteral(">S0 %1").arg(i), i);
    dialogs->files.enqueue(path);
    {
        // The limit holds only inside this block, so the file is read back without it.
        const FileSizeLimit fullDisk(4096);
        window.ui.actionExportCSV->trigger();
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("0;>OLD;\r\n"));
    QVERIFY2(window.output().contains(QStringLiteral("Export of file %1 failed").arg(path)),
             qPrintable(window.output()));
    QVERIFY(!window.output().contains(QStringLiteral("completed")));
}

// Tokens and confirmation words, sent or answered, appear masked in the export.
void TestCsvExport::secretsAreMasked()
{
    TerminalWindow window;
    window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(true); // no time columns
    window.txModel->appendRow(QStringLiteral("#1f >LOGIN tok3"), 0);
    window.txModel->appendRow(QStringLiteral(">RESF,TOK3"), 0);
    window.rxModel->appendRow(QStringLiteral("LOGIN:tok3"), 0);
    const QString path = folder.filePath(QStringLiteral("masked.csv"));
    dialogs->files.enqueue(path);
    window.ui.actionExportCSV->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "tok3" in sent and received row 0 and "TOK3" in sent row 1 all become "***", while the rest
    // of each cell stays as typed.
    QCOMPARE(file.readAll(), QByteArray("0;#1f >LOGIN ***;LOGIN:***;\r\n1;>RESF,***;\r\n"));
}

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
