/*
 * Checks a window that shows received data as text: its size limits, that Clear empties the text,
 * and that Save leaves the text as it was and creates nothing in the working directory.
 */
#include "widgets/receivedatawidget.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestReceiveDataWidget : public QObject
{
    Q_OBJECT
private:
    // Finds a button by its caption and returns null when no button has it.
    static QPushButton *button(ReceiveDataWidget &w, const QString &text)
    {
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void window()
    {
        ReceiveDataWidget w;
        QVERIFY(w.isWindow());
        QCOMPARE(w.size(), QSize(300, 600));
        QCOMPARE(w.minimumSize(), QSize(110, 110));
        QVERIFY(w.textEdit());
    }

    void clearEmptiesText()
    {
        ReceiveDataWidget w;
        w.textEdit()->insertPlainText("Time : 10:00:00\nBytes: 2\n");
        button(w, "Clear")->click();
        QVERIFY(w.textEdit()->toPlainText().isEmpty());
    }

    void saveChangesNothingAndWritesNoFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        // With an empty temporary directory as the working directory, any file Save writes under a
        // relative name would appear there. The previous directory is restored before the checks
        // run.
        QDir::setCurrent(dir.path());
        ReceiveDataWidget w;
        w.textEdit()->insertPlainText("data");
        button(w, "Save")->click();
        QDir::setCurrent(previous);
        QCOMPARE(w.textEdit()->toPlainText(), QString("data"));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(TestReceiveDataWidget)
#include "tst_receivedatawidget.moc"
