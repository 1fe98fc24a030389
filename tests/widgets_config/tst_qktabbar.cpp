/*
 * Tests renaming a tab by double-clicking it in the custom tab bar that QKTabWidget installs. Text
 * input goes through the installed Dialogs object. The tests install a ScriptedDialogs subclass
 * that records the title, label and preset text of each request and then answers from its queue of
 * texts. init builds and shows a three-tab widget each time, and cleanup removes both the widget
 * and the installed dialogs, so queued answers never carry over between tests.
 */
#include "support/scripteddialogs.h"
#include "widgets/qktabbar.h"
#include "widgets/qktabwidget.h"

#include <QtTest>

namespace {

// Records what the input dialog was asked with.
class RecordingDialogs : public ScriptedDialogs
{
public:
    struct Asked
    {
        QString title;
        QString label;
        QString preset;
    };
    QList<Asked> asked;

    bool getText(QWidget *parent, const QString &title, const QString &label,
                 QString *text) override
    {
        // The preset is read before delegating, so it records the text the dialog would open with.
        asked.append({title, label, *text});
        return ScriptedDialogs::getText(parent, title, label, text);
    }
};

RecordingDialogs *installDialogs()
{
    auto dialogs = std::make_unique<RecordingDialogs>();
    // Ownership moves into Dialogs::install, so the raw pointer is kept for the test to read the
    // recorded requests.
    RecordingDialogs *raw = dialogs.get();
    Dialogs::install(std::move(dialogs));
    return raw;
}

// Press, release, double click, release: the sequence the window system delivers.
void doubleClick(QTabBar *bar, int index, Qt::MouseButton button)
{
    // Every event lands on the centre of the tab's rectangle, so all of them hit that tab.
    const QPoint pos = bar->tabRect(index).center();
    QTest::mousePress(bar, button, {}, pos);
    QTest::mouseRelease(bar, button, {}, pos);
    QTest::mouseDClick(bar, button, {}, pos);
    QTest::mouseRelease(bar, button, {}, pos);
}

} // namespace

class TestQKTabBar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tabs = std::make_unique<QKTabWidget>();
        for (const char *title : {"Page 1", "Page 2", "Page 3"})
            tabs->addTab(new QWidget, title);
        tabs->resize(400, 200);
        tabs->show();
        // Waiting for exposure gives the tab bar real geometry, which tabRect needs.
        QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));
        // The cast checks that the widget's tab bar is the custom one.
        bar = qobject_cast<QKTabBar *>(tabs->tabBar());
        QVERIFY(bar);
    }
    void cleanup()
    {
        tabs.reset();
        Dialogs::install(nullptr);
    }

    void leftDoubleClickRenamesTabUnderMouse_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmed") << QStringList{"Heater"} << "Heater";
        // An empty answer is accepted and blanks the title.
        QTest::newRow("confirmed empty") << QStringList{""} << "";
        // An empty queue stands for a cancelled dialog, so the title stays.
        QTest::newRow("cancelled") << QStringList{} << "Page 2";
    }
    void leftDoubleClickRenamesTabUnderMouse()
    {
        QFETCH(QStringList, answers);
        RecordingDialogs *dialogs = installDialogs();
        for (const QString &answer : answers)
            dialogs->texts.enqueue(answer);
        doubleClick(bar, 1, Qt::LeftButton);
        // The double click also makes the tab current.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].title, QString("Change Name"));
        QCOMPARE(dialogs->asked[0].label, QString("Insert New Tab Name"));
        // The dialog opens with the tab's current title as its preset.
        QCOMPARE(dialogs->asked[0].preset, QString("Page 2"));
        QTEST(tabs->tabText(1), "title");
        QCOMPARE(tabs->tabText(0), QString("Page 1"));
        QCOMPARE(tabs->tabText(2), QString("Page 3"));
    }

    void otherButtonsDoNotRename_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void otherButtonsDoNotRename()
    {
        QFETCH(int, button);
        RecordingDialogs *dialogs = installDialogs();
        dialogs->texts.enqueue("Never");
        doubleClick(bar, 2, Qt::MouseButton(button));
        // No request was made at all, so the queued "Never" is left unused.
        QVERIFY(dialogs->asked.isEmpty());
        QCOMPARE(tabs->tabText(2), QString("Page 3"));
    }

    // Titles written by the owners (the register-set loader) are starting titles.
    void ownerTitlesCanBeRenamed()
    {
        tabs->setTabText(0, "Loaded");
        RecordingDialogs *dialogs = installDialogs();
        dialogs->texts.enqueue("Renamed");
        doubleClick(bar, 0, Qt::LeftButton);
        // value(0) gives an empty record instead of failing if no request was made.
        QCOMPARE(dialogs->asked.value(0).preset, QString("Loaded"));
        QCOMPARE(tabs->tabText(0), QString("Renamed"));
    }

private:
    std::unique_ptr<QKTabWidget> tabs;
    QKTabBar *bar = nullptr;
};

QTEST_MAIN(TestQKTabBar)
#include "tst_qktabbar.moc"
