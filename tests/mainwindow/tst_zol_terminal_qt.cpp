// The full main window: construction without warnings, the construction flag and the send
// gate, status bar, menus and actions, about box, event filter and close.
#include "mainwindow/zol_terminal_qt.h"

#include "link/ptypair.h"
#include "platform/winutils.h"
#include "support/scripteddialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// Every warning Qt or the window prints (a failed connection, a missing resource) fails the
// test that caused it.
QStringList warnings;
// Drives the whole main window through TestWindow, a subclass that counts calls to
// sendButtonClicked and Connect instead of running them. Its using declarations lift protected
// members into reach. initTestCase installs recordWarnings as the message handler, and cleanup
// fails whichever test left a warning behind, then empties the list. Slot order matters:
// flagIsFalseUntilConstructorEnds must run before any other window exists in the process.
// actionsSelectMainTab builds one window, kept in actionWindow, and reuses it across all its data
// rows.
QtMessageHandler previousHandler = nullptr;

// Records warning, critical and fatal messages, except the offscreen platform's notices about
// features it lacks. Every message is passed on to the handler that was installed before.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The offscreen platform says what it cannot do (raise, size hints); that is no fault.
    const bool platformLimit = text.startsWith(QLatin1String("This plugin does not support"));
    if (type != QtDebugMsg && type != QtInfoMsg && !platformLimit)
        warnings.append(text);
    // Every message is forwarded, whether or not it was recorded, so the normal test log still
    // shows debug lines and platform notices.
    previousHandler(type, context, text);
}

// Records the construction flag whenever a window under construction gains a child.
class FlagProbe : public QObject
{
public:
    // Holds one sample of windowConstructed per ChildAdded event on a main window, in the order
    // the children were added.
    QList<bool> seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // inherits() walks the meta-object chain, so a TestWindow matches too. ChildAdded fires as
        // the constructor parents objects to the window, which gives samples from inside
        // construction.
        if (event->type() == QEvent::ChildAdded && watched->inherits("Zol_Terminal_QT"))
            seen.append(windowConstructed);
        // Returning false lets every event continue to its object, so the probe only observes.
        return false;
    }
};

// A main window for tests: send and connect are replaced by counters, so no test needs an open
// link to see whether they ran.
class TestWindow : public Zol_Terminal_QT
{
public:
    int sendButtonCalls = 0;
    // Counting replaces sending, so the Return key test can check how often the send slot ran
    // without any interface.
    void sendButtonClicked() override { ++sendButtonCalls; }
    int connectCalls = 0;
    // Counting replaces connecting, so the autoconnect test sees whether Connect ran without
    // opening any interface.
    void Connect() override { ++connectCalls; }

    using Zol_Terminal_QT::connectionBarActive;
    using Zol_Terminal_QT::connectionIconLabel;
    using Zol_Terminal_QT::connectionStatusLabel;
    using Zol_Terminal_QT::dataRateLabel;
    using Zol_Terminal_QT::deviceLabel;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::hexDialog;
    using Zol_Terminal_QT::historyModel;
    using Zol_Terminal_QT::logIconLabel;
    using Zol_Terminal_QT::rxLabel;
    using Zol_Terminal_QT::rxTxLabelTimer;
    using Zol_Terminal_QT::scheduleAutoConnect;
    using Zol_Terminal_QT::setIndicatorResetMs;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::statusSpacerLabel;
    using Zol_Terminal_QT::timerIconLabel;
    using Zol_Terminal_QT::txLabel;
    using Zol_Terminal_QT::ui;
    using Zol_Terminal_QT::watchSlider;
};

QMouseEvent doubleClickAt(const QPointF &position)
{
    // Builds a left-button double click at a local position. When sent straight to a widget with
    // sendEvent, the position is in that widget's coordinates.
    return QMouseEvent(QEvent::MouseButtonDblClick, position, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

} // namespace

// The slots run in declaration order, and each test builds its own window, except the action
// table, which shares one.
class TestZolTerminalQt : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> actionWindow;

private slots:
    void initTestCase()
    {
        // Installed before any window is built, so warnings from the first construction are
        // caught. The returned handler is kept for forwarding.
        previousHandler = qInstallMessageHandler(recordWarnings);
        // Installs ScriptedDialogs before any test slot runs; aboutBoxShowsVersion reads back the
        // dialogs it records.
        ScriptedDialogs::install();
    }

    void cleanup()
    {
        const QStringList seen = warnings;
        warnings.clear();
        // The list is copied and cleared before the check because a failing QVERIFY2 returns from
        // cleanup at once. Clearing first keeps one test's warnings from also failing the next
        // test.
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    }

    // Runs first: no window has been constructed in this process yet.
    void flagIsFalseUntilConstructorEnds()
    {
        // This holds only while no window has been built in this process. It is true here because
        // Qt Test runs this slot first after initTestCase.
        QVERIFY(!windowConstructed);
        FlagProbe probe;
        // An application-wide filter receives ChildAdded for the window, even though the window
        // does not exist yet when the filter is installed.
        qApp->installEventFilter(&probe);
        TestWindow window;
        qApp->removeEventFilter(&probe);
        // Without any samples, the next check would pass without proving anything.
        QVERIFY(!probe.seen.isEmpty());
        QVERIFY(!probe.seen.contains(true));
        QVERIFY(windowConstructed);
    }

    // Pollers without a link add a red line per row per tick; the pane keeps the newest.
    void outputPaneKeepsTheNewestLines()
    {
        TestWindow window;
        // 5005 lines go into a pane that keeps 5000, so the oldest five, 0 to 4, are dropped. The
        // first block then reads 5 and the last reads 5004.
        for (int i = 0; i < 5005; ++i)
            window.printErrorMessage(QString::number(i));
        QTextDocument *pane = window.ui.dbgEdit->document();
        QCOMPARE(pane->blockCount(), 5000);
        QCOMPARE(pane->firstBlock().text(), QStringLiteral("5"));
        QCOMPARE(pane->lastBlock().text(), QStringLiteral("5004"));
    }

    void constructsShowsAndDestructsWithoutWarnings()
    {
        auto window = std::make_unique<TestWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The short wait lets events posted by show run before destruction, so their warnings
        // count against this test.
        QTest::qWait(50);
        // Destroys the window inside the test, so cleanup attributes any destructor warning to
        // this test.
        window.reset();
    }

    void sendBeforeConstructionEndsSendsNothing()
    {
        PtyPair pty;
        QVERIFY(pty.isValid());
        TestWindow window;
        // The driver opens one end of the pseudo-terminal pair, and pty reads whatever arrives at
        // the other end.
        QVERIFY(window.driver.ConnectRS232(pty.port(), 9600, 8, 0, 0, 0));

        // Clearing the flag makes the window act as if its constructor were still running. Both
        // TransmitMsg overloads must then send nothing.
        windowConstructed = false;
        window.TransmitMsg(QStringLiteral(">DON?"));
        window.TransmitMsg(QByteArrayLiteral(">DON?"));
        // The flag is restored before the compare, so a failing check cannot leave it false for
        // the tests that follow.
        windowConstructed = true;
        QCOMPARE(pty.receive(), QByteArray());

        window.TransmitMsg(QStringLiteral(">DON?"));
        // With the flag set again, the same command arrives with a newline appended: five
        // characters plus the newline make six bytes.
        QCOMPARE(pty.receive(6), QByteArray(">DON?\n"));
        window.driver.Disconnect();
    }

    void statusBarHoldsTenLabels()
    {
        TestWindow window;
        const QList<QLabel *> expected{
            window.connectionStatusLabel, window.statusLabel2,  window.statusSpacerLabel,
            window.dataRateLabel,         window.timerIconLabel, window.logIconLabel,
            window.connectionIconLabel,   window.txLabel,        window.rxLabel,
            window.deviceLabel};
        // findChildren searches the whole subtree, so any extra label placed anywhere inside the
        // status bar breaks this count of ten.
        QCOMPARE(window.ui.statusBar->findChildren<QLabel *>().size(), 10);
        for (QLabel *label : expected) {
            QVERIFY(label);
            QCOMPARE(label->parentWidget(), window.ui.statusBar);
        }
        QCOMPARE(window.connectionStatusLabel->text(),
                 QStringLiteral("  <font color='Red'> disconnected</font>  "));
        // The second label starts as 29 spaces, while ClearStatusLabel2 later leaves 9, as the
        // indicator test checks.
        QCOMPARE(window.statusLabel2->text(), QString(29, QLatin1Char(' ')));
        QCOMPARE(window.timerIconLabel->text(),
                 QStringLiteral("<img src=':/images/images/icon_timer_off16.png'>"));
        QCOMPARE(window.logIconLabel->text(),
                 QStringLiteral("<img src=':/images/images/icon_log_off16.png'>"));
        QCOMPARE(window.connectionIconLabel->text(),
                 QStringLiteral("<img src=':/images/images/icon_disconnect16.png'>"));
        QCOMPARE(window.txLabel->text(), QStringLiteral("<font color='black'>TX"));
        QCOMPARE(window.rxLabel->text(), QStringLiteral("<font color='black'>RX"));
        QVERIFY(window.dataRateLabel->isHidden());
        QCOMPARE(window.deviceLabel->width(), 100);
        // Each icon the labels can show must exist in the compiled resources, including the on
        // states that are not visible at start.
        for (const QString &image : {QStringLiteral(":/images/images/icon_timer_off16.png"),
                                     QStringLiteral(":/images/images/icon_timer_on16.png"),
                                     QStringLiteral(":/images/images/icon_log_off16.png"),
                                     QStringLiteral(":/images/images/icon_log_on16.png"),
                                     QStringLiteral(":/images/images/icon_connect16.png"),
                                     QStringLiteral(":/images/images/icon_disconnect16.png")})
            QVERIFY2(QFile::exists(image), qPrintable(image));
    }

    // The indicators turn black again on the window's one-second tick, and neither that
    // tick nor the delayed clearing of the error label touch labels of a status bar that
    // has been replaced (as the customer edition does).
    void indicatorsResetAndSurviveReplacedStatusBar()
    {
        TestWindow window;
        QCOMPARE(window.rxTxLabelTimer.interval(), 1000);
        // Shortens the reset from 1000 ms to 20 ms. The QTRY_COMPARE below polls up to its default
        // five seconds, so this keeps it quick.
        window.setIndicatorResetMs(20);
        window.txLabel->setText(QStringLiteral("<font color='green'>TX"));
        window.rxLabel->setText(QStringLiteral("<font color='green'>RX"));
        window.statusLabel2->setText(QStringLiteral("<font color='red'>error</font>"));
        QTRY_COMPARE(window.txLabel->text(), QStringLiteral("<font color='black'>TX"));
        QCOMPARE(window.rxLabel->text(), QStringLiteral("<font color='black'>RX"));
        window.ClearStatusLabel2();
        QCOMPARE(window.statusLabel2->text(), QString(9, QLatin1Char(' ')));

        // setStatusBar drops the old bar. Delivering the pending DeferredDelete events destroys it
        // and its labels now, not at some later event loop pass.
        window.setStatusBar(new QStatusBar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The label members read null once their labels are gone, which is what the two calls
        // below rely on.
        QVERIFY(!window.txLabel);
        QVERIFY(!window.statusLabel2);
        // Both calls run with the labels destroyed. Any warning they raise is caught by cleanup.
        window.disableStatusLabelRxTimer();
        window.ClearStatusLabel2();
        QSignalSpy tick(&window.rxTxLabelTimer, &QTimer::timeout);
        // Waits for a real tick so the timer's own slot runs against the replaced bar. wait()
        // fails if no timeout arrives within its default five seconds.
        QVERIFY(tick.wait());
    }

    void aboutBoxShowsVersion()
    {
        TestWindow window;
        // The returned object records each dialog the window shows, with its title and text.
        ScriptedDialogs *dialogs = ScriptedDialogs::install();
        window.OnActionAbout();
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].title, QStringLiteral("Info Zol Terminal"));
        const QString text = dialogs->shown[0].text;
        const QRegularExpression version(
            QStringLiteral("<p>Version: (\\d+\\.\\d+\\.\\d+\\.\\d+) rev\\. [0-9a-f]{7}<br>"
                           "Release version<br>"));
        const QRegularExpressionMatch match = version.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // Capture group 1 is the dotted version only, so it must equal getApplicationVersion()
        // exactly.
        QCOMPARE(match.captured(1), getApplicationVersion());
        QVERIFY(text.startsWith(QStringLiteral("<b> Zol Terminal</b>")));
    }

    void windowTitleCarriesVersionAndSuffix()
    {
        TestWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Zol Terminal QT GUI"));
        // After this call the title is "Zol Terminal v", then the version, then the suffix,
        // replacing the plain title set at construction.
        window.SetWindowTitle(QStringLiteral(" - /dev/ttyS0"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Zol Terminal v") + getApplicationVersion()
                     + QStringLiteral(" - /dev/ttyS0"));
    }

    void constructionSetsUpFrame()
    {
        TestWindow window;
        QList<QAction *> fileActions;
        // Separators are skipped, so only real entries count, and Exit must be the single one left
        // in the File menu.
        for (QAction *action : window.ui.menu_File->actions()) {
            if (!action->isSeparator())
                fileActions.append(action);
        }
        QCOMPARE(fileActions, QList<QAction *>{window.ui.action_Exit});
        QVERIFY(window.ui.mainToolBar->isHidden());
        QCOMPARE(window.ui.TabWidget->currentIndex(), 0);
        QCOMPARE(window.ui.TabWidget->minimumHeight(), 220);
        QVERIFY(window.ui.ConnectBarConnectButton->isEnabled());
        QVERIFY(!window.ui.ConnectBarDisconnectButton->isEnabled());
        QCOMPARE(window.ui.transmitComboBox->insertPolicy(), QComboBox::InsertAtTop);
        QVERIFY(!window.ui.transmitComboBox->duplicatesEnabled());
    }

    void actionsSelectMainTab_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("barActive");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("page");
        const struct
        {
            // Object name of the action that is looked up and triggered.
            const char *action;
            int index; // without the connection bar
            const char *pages; // the sub-page widget, if the action chooses a page in it
            // Sub-page expected in pages; it is ignored when pages is empty.
            int page;
        } rows[] = {{"actionTerminal", 1, "terminalTabWidget", 0},
                    {"actionTimer", 1, "terminalTabWidget", 0},
                    {"actionTerminalMenue", 1, "terminalTabWidget", 0},
                    {"actionMenuPeriodSenden", 1, "terminalTabWidget", 0},
                    {"actionSendFile", 1, "terminalTabWidget", 1},
                    {"actionMenuTextSenden", 1, "terminalTabWidget", 1},
                    {"actionLogging", 1, "terminalTabWidget", 2},
                    {"actionMenuLog", 1, "terminalTabWidget", 2},
                    {"actionMenuStressTest", 1, "terminalTabWidget", 3},
                    {"actionConfButtons", 1, "terminalTabWidget", 4},
                    {"actionCalman", 2, "calibrationTabWidget", 0},
                    {"actionCalmanFile", 2, "calibrationTabWidget", 1},
                    {"actionCalmanCAL", 2, "calibrationTabWidget", 2},
                    {"actionCalmanMenue", 2, "calibrationTabWidget", 2},
                    {"actionProfibus", 3, "", 0},
                    {"actionPlot", 4, "", 0},
                    {"actionOstravel", 5, "", 0},
                    {"actionSettings", 8, "", 0},
                    {"actionMenuProgrammeinstelllungen", 8, "", 0}};
        for (const auto &row : rows) {
            // Each action yields two rows. With the connection bar active, the expected main index
            // is one lower: actionSettings expects 8 without the bar and 7 with it.
            QTest::addRow("%s", row.action)
                << row.action << false << row.index << row.pages << row.page;
            QTest::addRow("%s with bar", row.action)
                << row.action << true << row.index - 1 << row.pages << row.page;
        }
    }

    void actionsSelectMainTab()
    {
        QFETCH(QString, action);
        QFETCH(bool, barActive);
        QFETCH(int, index);
        QFETCH(QString, pages);
        QFETCH(int, page);
        // One window serves the whole table: each row sets the state it starts from.
        if (!actionWindow)
            actionWindow = std::make_unique<TestWindow>();
        TestWindow &window = *actionWindow;
        // Every row starts from main tab 0, so the action itself has to move the tab.
        window.ui.TabWidget->setCurrentIndex(0);
        // Sets the member directly, so the row's bar state holds no matter what earlier rows left
        // behind.
        window.connectionBarActive = barActive;
        if (!pages.isEmpty()) // start elsewhere, so the action has to move there
            window.findChild<QTabWidget *>(pages)->setCurrentIndex(page == 0 ? 1 : 0);
        auto *item = window.findChild<QAction *>(action);
        QVERIFY(item);
        item->trigger();
        QCOMPARE(window.ui.TabWidget->currentIndex(), index);
        if (!pages.isEmpty())
            QCOMPARE(window.findChild<QTabWidget *>(pages)->currentIndex(), page);
    }

    void clickIntoATextBlockSelectsIt()
    {
        TestWindow window;
        window.show();
        QPlainTextEdit *blocks[] = {window.ui.Block1TextEdit, window.ui.Block2TextEdit,
                                    window.ui.Block3TextEdit, window.ui.Block4TextEdit,
                                    window.ui.Block5TextEdit};
        // The order 3, 5, 1 forces the spin box to follow each click rather than merely count
        // upward.
        for (int number : {3, 5, 1}) {
            QPlainTextEdit *block = blocks[number - 1];
            QTest::mouseClick(block->viewport(), Qt::LeftButton);
            QCOMPARE(window.ui.BlockNbSpinBox->value(), number);
        }
        // Typing into the block that is already selected leaves the number where the click put it.
        QTest::keyClicks(window.ui.Block1TextEdit, ">A");
        QCOMPARE(window.ui.BlockNbSpinBox->value(), 1);
    }

    void deviceLabelFollowsTheDeviceChoice()
    {
        TestWindow window;
        QCOMPARE(window.deviceLabel->text(), window.ui.deviceComboBox->currentText());
        // Entry 2 of the device list reads Ostravel, and the label must follow the change.
        window.ui.deviceComboBox->setCurrentIndex(2);
        QCOMPARE(window.deviceLabel->text(), QStringLiteral("Ostravel"));
    }

    void autoConnectRunsAfterConstruction_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void autoConnectRunsAfterConstruction()
    {
        QFETCH(bool, ticked);
        TestWindow window;
        QCOMPARE(window.connectCalls, 0);
        window.ui.autoConnectCheckBox->setChecked(ticked);
        // scheduleAutoConnect defers the call. Right after it, Connect has not run; after 400 ms
        // it has run once if the box is ticked and not at all otherwise.
        window.scheduleAutoConnect();
        QCOMPARE(window.connectCalls, 0);
        QTest::qWait(400);
        QCOMPARE(window.connectCalls, ticked ? 1 : 0);
    }

    void hexActionShowsOneDialog()
    {
        TestWindow window;
        window.ui.actionHex->trigger();
        // hexDialog is a single member object, so the second trigger acts on the same dialog and
        // cannot create a second one.
        window.ui.actionHex->trigger();
        QVERIFY(window.hexDialog.isVisible());
        // Hidden again so the dialog is not left on screen when the window is destroyed.
        window.hexDialog.hide();
    }

    void exitClosesAndClosesCommandWindows()
    {
        TestWindow window;
        window.show();
        QSignalSpy closing(&window, &Zol_Terminal_QT::signalCloseCCBWCWidgetsOnClose);
        window.ui.action_Exit->trigger();
        // The close signal is emitted exactly once for one Exit.
        QCOMPARE(closing.count(), 1);
        QVERIFY(!window.isVisible());
    }

    // The history stays offered, but what was typed is never completed from it.
    void typedCommandIsNotCompletedFromTheHistory()
    {
        TestWindow window;
        // The history holds ">S0 1000". Typing ">S0 1" must stay exactly as typed, without being
        // completed to that entry.
        window.historyModel->setStringList({QStringLiteral(">S0 1000")});
        window.ui.transmitComboBox->setCurrentText(QString());
        // A completer works for the line that has the focus.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.ui.transmitComboBox->setFocus();
        // QTRY_VERIFY waits for the focus, since it may arrive only on a later event.
        QTRY_VERIFY(window.ui.transmitComboBox->lineEdit()->hasFocus());
        QTest::keyClicks(window.ui.transmitComboBox->lineEdit(), QStringLiteral(">S0 1"));
        QCOMPARE(window.ui.transmitComboBox->currentText(), QStringLiteral(">S0 1"));
        QCOMPARE(window.ui.transmitComboBox->count(), 1);
    }

    void returnInCommandLineSendsOnce()
    {
        TestWindow window;
        window.ui.transmitComboBox->setEditable(true);
        window.ui.transmitComboBox->setEditText(QStringLiteral(">DON?"));
        QTest::keyClick(window.ui.transmitComboBox, Qt::Key_Return);
        QTest::keyClick(window.ui.transmitComboBox, Qt::Key_Enter, Qt::KeypadModifier);
        // Return and keypad Enter each call the send slot once. historyModel stays empty because
        // the overridden slot adds nothing, so the key path adds nothing by itself.
        QCOMPARE(window.sendButtonCalls, 2);
        QCOMPARE(window.historyModel->rowCount(), 0);
        QTest::keyClick(window.ui.transmitComboBox, Qt::Key_A);
        // An ordinary letter key does not send.
        QCOMPARE(window.sendButtonCalls, 2);
    }

    void splittersFollowMainTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<double>("listShare");  // of the tab splitter; -1 keeps it
        QTest::addColumn<int>("outputPane"); // asked size of the output pane; -1 keeps it
        // 400/1280 is about 0.31 and 50/270 about 0.19. Each is the second pane's share of the tab
        // splitter.
        QTest::newRow("terminal") << 1 << 400.0 / 1280 << -1;
        QTest::newRow("calibration") << 2 << 0.0 << 0;
        QTest::newRow("profibus tester") << 3 << 0.0 << 100;
        QTest::newRow("ostravel") << 5 << 0.0 << 100;
        QTest::newRow("plot") << 4 << 0.0 << -1;
        QTest::newRow("morvel") << 6 << 0.0 << -1;
        QTest::newRow("ruv") << 7 << 50.0 / 270 << -1;
        QTest::newRow("settings") << 8 << 400.0 / 1280 << -1;
    }

    void splittersFollowMainTab()
    {
        QFETCH(int, tab);
        QFETCH(double, listShare);
        QFETCH(int, outputPane);
        TestWindow window;
        window.resize(1200, 1800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<int> outputBefore = window.ui.dbgSplitter->sizes();
        window.ui.TabWidget->setCurrentIndex(tab);

        const QList<int> tabSizes = window.ui.tabSplitter->sizes();
        // Share of the second pane out of the two panes' combined height.
        const double share = double(tabSizes[1]) / (tabSizes[0] + tabSizes[1]);
        // The splitter spreads the height by the asked sizes but keeps its panes' minimum
        // sizes, so the shares come out near, not at, the asked proportion.
        QVERIFY2(qAbs(share - listShare) < 0.07,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(share).arg(tabSizes[0]).arg(tabSizes[1])));
        const QList<int> outputSizes = window.ui.dbgSplitter->sizes();
        if (outputPane < 0) {
            QCOMPARE(outputSizes, outputBefore);
        } else {
            // The asked size is set against the first pane's size from before the switch. For
            // example, 900 px before and an asked 100 give 100 / (900 + 100) = 0.1.
            const double expected = double(outputPane) / (outputBefore[0] + outputPane);
            const double outputShare = double(outputSizes[1]) / (outputSizes[0] + outputSizes[1]);
            QVERIFY2(qAbs(outputShare - expected) < 0.03, qPrintable(QString::number(outputShare)));
        }
    }

    void sliderDoubleClickSetsValue_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("trailingScale");
        QTest::addColumn<QPointF>("position"); // in a 40 x 200 slider
        QTest::addColumn<double>("value");     // the value before is 2
        // The value runs linearly from the maximum at the top to the minimum at the bottom over
        // the 200 px height. At y 2 with range -10..10 it is 10 - 2/200 * 20 = 9.8. At y 50 with
        // 0..100 it is 100 - 50/200 * 100 = 75. A click at x 39 with the leading scale, or at x 1
        // with the trailing scale, leaves the value at 2.
        QTest::newRow("top") << -10.0 << 10.0 << false << QPointF(2, 0) << 10.0;
        QTest::newRow("near top") << -10.0 << 10.0 << false << QPointF(2, 2) << 9.8;
        QTest::newRow("mid height") << -10.0 << 10.0 << false << QPointF(2, 100) << 0.0;
        QTest::newRow("near bottom") << -10.0 << 10.0 << false << QPointF(2, 198) << -9.8;
        QTest::newRow("outside band") << -10.0 << 10.0 << false << QPointF(39, 100) << 2.0;
        QTest::newRow("trailing band") << -10.0 << 10.0 << true << QPointF(39, 150) << -5.0;
        QTest::newRow("trailing outside") << -10.0 << 10.0 << true << QPointF(1, 150) << 2.0;
        QTest::newRow("zero based") << 0.0 << 100.0 << false << QPointF(2, 50) << 75.0;
        QTest::newRow("above zero") << 1.0 << 3.0 << false << QPointF(2, 50) << 2.5;
    }

    void sliderDoubleClickSetsValue()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(bool, trailingScale);
        QFETCH(QPointF, position);
        QFETCH(double, value);
        TestWindow window;
        auto *slider = new QwtSlider(Qt::Vertical, &window);
        slider->setScalePosition(trailingScale ? QwtSlider::TrailingScale
                                               : QwtSlider::LeadingScale);
        slider->setScale(minimum, maximum);
        slider->setHandleSize(QSize(10, 20));
        slider->resize(40, 200);
        slider->setValue(2.0);
        // Registers the slider with the window, after which double clicks on the slider set its
        // value.
        window.watchSlider(slider);

        QMouseEvent click = doubleClickAt(position);
        // sendEvent delivers synchronously, so the value has already changed when the compare
        // runs.
        QCoreApplication::sendEvent(slider, &click);
        QCOMPARE(slider->value(), value);

        QMouseEvent press(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // A plain press is not consumed, so ordinary presses and drags still reach the slider.
        QVERIFY(!window.SliderEventFilter(slider, &press));
    }
};

// Creates the application and runs the private slots in declaration order. The moc include
// supplies the meta-object code for TestZolTerminalQt, whose Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestZolTerminalQt)
#include "tst_zol_terminal_qt.moc"
