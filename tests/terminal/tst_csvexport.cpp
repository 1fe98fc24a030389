// The window's CSV export of the transmit and receive lists and its messages.
#include "terminalwindow.h"

#include "support/scripteddialogs.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestCsvExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { dialogs = ScriptedDialogs::install(); }
    void init()
    {
        dialogs->files.clear();
        dialogs->startFolders.clear();
    }

    void exportsBothLists();
    void refusals_data();
    void refusals();

private:
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_csv_XXXXXX")};
};

void TestCsvExport::exportsBothLists()
{
    TerminalWindow window;
    window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(true);
    window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(false); // time columns on
    for (int i = 0; i < 5; ++i)
        window.txModel->appendRow(QStringLiteral(">S%1?").arg(i), 1000 * i);
    for (int i = 0; i < 3; ++i)
        window.rxModel->appendRow(QStringLiteral("S%1:\t%1").arg(i), 1000 * i);
    const QString path = folder.filePath(QStringLiteral("lists.csv"));
    dialogs->files.enqueue(path);
    window.ui.actionExportCSV->trigger();

    QCOMPARE(dialogs->startFolders, QStringList{window.getTerminalDataPath()});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 6); // five lines, each ended by CR LF
    QCOMPARE(lines.at(0), QByteArray("0;00:00:00,000;>S0?;00:00:00,000;S0: 0;\r"));
    QCOMPARE(lines.at(4), QByteArray("4;00:00:04,000;>S4?;\r"));
    QCOMPARE(lines.at(5), QByteArray());
    const QString done = QStringLiteral("Export of file %1 completed.").arg(path);
    QVERIFY(window.output().endsWith(done));
    QVERIFY(window.statusLabel2->text().contains(done));
}

void TestCsvExport::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QString() << "No *.csv file selected.";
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
    QVERIFY(!window.output().contains(QStringLiteral("completed")));
}

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
