/*
 * Checks a hex viewer dialog through its child widgets, found by object name, and through its
 * table model. The tests drive the dialog by clicking its buttons and calling appendData, then
 * read rows back from the model. Rows appear only after a periodic refresh, so row counts are
 * awaited with QTRY_COMPARE or after waiting two refresh intervals. Each row holds up to 16 byte
 * columns, plus a 17th column at index 16 that shows the row as text.
 */
#include "widgets/qhexdialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

class TestQHexDialog : public QObject
{
    Q_OBJECT
private:
    // Looks up a push button by object name and returns null when none matches.
    static QPushButton *button(QHexDialog &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(name);
    }
    static QTableView *table(QHexDialog &dialog)
    {
        return dialog.findChild<QTableView *>("tableView");
    }

private slots:
    void form()
    {
        QHexDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("HEX Data"));
        QCOMPARE(dialog.size(), QSize(737, 427));
        QVERIFY(!dialog.isRunning());
        QVERIFY(button(dialog, "saveButton")->isHidden());
        QVERIFY(button(dialog, "loadButton")->isHidden());
        QVERIFY(!button(dialog, "startButton")->isHidden());
        QVERIFY(!dialog.windowIcon().isNull());
        // There are 16 byte columns of width 30, plus the text column at index 16 that the later
        // tests read.
        QCOMPARE(table(dialog)->model()->columnCount(), 17);
        for (int column = 0; column < 16; ++column)
            QCOMPARE(table(dialog)->columnWidth(column), 30);
    }

    void recordsOnlyBetweenStartAndStop()
    {
        QHexDialog dialog;
        QAbstractItemModel *model = table(dialog)->model();
        dialog.appendData("before start");
        button(dialog, "startButton")->click();
        QVERIFY(dialog.isRunning());
        // The 20 bytes fill one 16-byte row and leave 4 bytes in a second row, giving two rows;
        // the bytes appended before Start add no rows.
        dialog.appendData(QByteArray(20, 'a'));
        QTRY_COMPARE(model->rowCount(), 2); // earlier bytes never show
        QCOMPARE(model->index(0, 16).data().toString(), QString(16, 'a'));
        button(dialog, "stopButton")->click();
        QVERIFY(!dialog.isRunning());
        dialog.appendData("while stopped");
        button(dialog, "startButton")->click();
        dialog.appendData("again");
        // The "again" bytes land in a row of their own at index 2, rather than filling out the
        // 4-byte second row.
        QTRY_COMPARE(model->rowCount(), 3); // stopping kept the rows
        QCOMPARE(model->index(2, 16).data().toString(), QString("again"));
        dialog.appendData("waiting");
        button(dialog, "clearButton")->click(); // also drops what waits to be shown
        // Two refresh intervals let any pending refresh run, so a count of zero shows that Clear
        // also dropped the "waiting" bytes and they were never shown.
        QTest::qWait(2 * QHexDialog::RefreshIntervalMs);
        QCOMPARE(model->rowCount(), 0);
    }

    void holdsAtMost1001Rows()
    {
        QHexDialog dialog;
        button(dialog, "startButton")->click();
        for (int n = 0; n < 1500; ++n)
            dialog.appendData(QByteArray::number(n).rightJustified(16, ' '));
        QAbstractItemModel *model = table(dialog)->model();
        // Only the newest 1001 rows remain, for 499 through 1499, so the oldest 499 rows are
        // dropped.
        QTRY_COMPARE(model->rowCount(), 1001);
        QCOMPARE(model->index(1000, 16).data().toString().trimmed(), QString("1499"));
        QCOMPARE(model->index(0, 16).data().toString().trimmed(), QString("499"));
    }

    void selectedByteShowsAsCharacter_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("status");
        // The 7 bytes are 'A', 'B', 0x01, 0x0d, 'x', 'y', 'z'. Column 1 holds 'B' and column 3
        // holds 0x0d, which shows as a dot. Column 10 lies past the last byte.
        QTest::newRow("printable byte") << 1 << "B";
        QTest::newRow("control byte") << 3 << ".";
        QTest::newRow("ASCII cell changes nothing") << 16 << "";
        QTest::newRow("empty byte cell changes nothing") << 10 << "";
    }
    void selectedByteShowsAsCharacter()
    {
        QFETCH(int, column);
        QHexDialog dialog;
        button(dialog, "startButton")->click();
        dialog.appendData(QByteArray("AB\x01\x0d" "xyz", 7));
        QTableView *view = table(dialog);
        QTRY_COMPARE(view->model()->rowCount(), 1);
        // Selecting a single cell drives both the status line and the table's tooltip, and both
        // must match the expected text.
        view->selectionModel()->select(view->model()->index(0, column),
                                       QItemSelectionModel::ClearAndSelect);
        auto *status = dialog.findChild<QLineEdit *>("StatusEdit");
        QTEST(status->text(), "status");
        QTEST(view->toolTip(), "status");
    }
};

QTEST_MAIN(TestQHexDialog)
#include "tst_qhexdialog.moc"
