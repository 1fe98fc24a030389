// The Morvel tab in the window against four simulated controllers on a pseudo-terminal:
// polling, answers, set-value channels, administration, calibration with its write guard and
// the firmware flash.
#include "morvelwindow.h"

#include "devicetabs/morvelsecrets.h"
#include "support/scripteddialogs.h"
#include "support/simulatedmorvel.h"
#include "support/simulatorpty.h"

#include <QSettings>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// Each byte becomes one character through Latin-1, so the lists compare and print as plain strings
// whatever bytes the controllers receive.
QStringList texts(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &line : lines)
        out << QString::fromLatin1(line);
    return out;
}

// The write guard lines as controller #2 should receive them with the register and the unlock and
// lock values that setDeviceSecrets stores.
const QString unlockLine = QStringLiteral("#2 >TGARD 1");
const QString lockLine = QStringLiteral("#2 >TGARD 0");

// Writes the keys the window reads for the factory reset and the write guard; tests that remove a
// key call this again at their end so the later tests see all four.
void setDeviceSecrets()
{
    QSettings settings;
    settings.setValue("Morvel/factoryResetWord", "ABCDEFGHIJKLMNOPQRS");
    settings.setValue("Morvel/writeGuardRegister", "TGARD");
    settings.setValue("Morvel/writeGuardUnlock", "1");
    settings.setValue("Morvel/writeGuardLock", "0");
}

// Delivers a FocusIn event straight to the widget without activating the window; the step pads act
// on the field marked this way, and a slider then takes key presses.
void focus(QWidget *widget)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(widget, &in);
}

// The status lamps of the four controllers and the answers that light them.
QList<QPair<const char *, const char *>> morvelLamps()
{
    // The first of each pair is an answer without its value (the data function appends ':' and a
    // value); the second is the object name of the check box it should move.
    return {{"#0 >DILCAB", "MorvelStatusDevice0StatusExtReleaseCheckBox"},
            {"#0 >DILVAC", "MorvelStatusDevice0StatusVakuumCheckBox"},
            {"#0 >D1", "MorvelStatusDevice0StatusIntReleaseCheckBox"},
            {"#0 >DVR", "MorvelSetAndMonitorCathodeStatusVREGCheckBox"},
            {"#0 >DIR", "MorvelSetAndMonitorCathodeStatusIREGCheckBox"},
            {"#0 >DON", "MorvelSetAndMonitorCathodeStatusONSTATCheckBox"},
            {"#0 >D3", "MorvelSetAndMonitorCathodeStatusOvervoltageCheckBox"},
            {"#0 >D4", "MorvelSetAndMonitorCathodeStatusOvercurrentCheckBox"},
            {"#0 >D9", "MorvelSetAndMonitorCathodeStatusMicroFlashoverCheckBox"},
            {"#1 >DIR1", "MorvelSetAndMonitorHeaterStatusIREGCheckBox"},
            {"#1 >DON1", "MorvelSetAndMonitorHeaterStatusONSTATCheckBox"},
            {"#1 >D0", "MorvelSetAndMonitorHeaterStatusOvertempCheckBox"},
            {"#1 >DVR", "MorvelSetAndMonitorWehneltStatusVREGCheckBox"},
            {"#1 >DIR", "MorvelSetAndMonitorWehneltStatusIREGCheckBox"},
            {"#1 >DON", "MorvelSetAndMonitorWehneltStatusONSTATCheckBox"},
            {"#1 >D1", "MorvelSetAndMonitorEmissionOtherReleaseCheckBox"},
            {"#1 >D2", "MorvelSetAndMonitorEmissionOtherOKCheckBox"}};
}

} // namespace

// Four controllers and a window linked to them, showing the Morvel page with its polling off.
struct Bench
{
    // Members are built in declaration order, so the scripted dialogs are in place before the
    // window is constructed and can answer its message boxes and file choices.
    ScriptedDialogs *dialogs = ScriptedDialogs::install();
    // The simulated controllers and the pseudo-terminal both take this device in their
    // initializers, so it must be declared before them.
    SimulatedDevice device;
    SimulatedMorvel morvel{device};
    SimulatorPty pty{device};
    // Declared last, the window is destroyed first, while the pseudo-terminal and the device it
    // talks to still exist.
    MorvelWindow window;

    explicit Bench(const QString &interfaceName = QStringLiteral("USB"))
    {
        // A failed start or open aborts the whole run through qFatal rather than failing one test.
        if (!pty.start() || !window.open(pty.slavePath(), interfaceName))
            qFatal("cannot open the simulated controllers");
        // Unchecking start-communication keeps the poll timers off, so a test sees only the lines
        // it causes; tests that need polling check the box again.
        window.ui.MorvelStatusSettingsStartComCheckBox->setChecked(false);
        window.showPage(MainTab::Morvel);
    }
    // Returns the lines the device received, waiting for count lines or until the time runs out.
    QStringList sent(int count, int timeoutMs = 3000)
    {
        return texts(device.waitForReceivedLines(count, timeoutMs));
    }
    // Nothing reaches the controllers within the time.
    QStringList sentWithin(int ms)
    {
        // Waits the full time and then takes everything received so far, so an empty list proves
        // silence over that interval.
        QTest::qWait(ms);
        return texts(device.takeReceivedLines());
    }
    // An answer line as a controller sends it unasked, handled once the condition holds.
    bool answer(const QByteArray &line, const std::function<bool()> &done)
    {
        // Adds the CR LF line end a controller would send.
        pty.send(line + "\r\n");
        // Processes events until the condition holds, giving false after 3000 ms without it.
        return QTest::qWaitFor(done, 3000);
    }
    // KSPG code 0 gives a cathode full scale of 60000 V; tests that compute set values from a
    // percentage call this first so the scale is known.
    void rangeOf60kV()
    {
        QVERIFY(
            answer("#0 >KSPG:0", [this] { return window.morvelCathodeVFullScale == 60000.0f; }));
    }
};

// Each private slot builds its own Bench, so the window, the simulated controllers and the
// pseudo-terminal are fresh for every test.
class TestMorvelWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Clearing first removes values left by earlier runs, such as login tokens, before the
        // secrets are stored.
        QSettings().clear();
        setDeviceSecrets();
    }

    void everyConnectionIsMade()
    {
        // Static because the handler is a captureless lambda, which can convert to the plain
        // function pointer QtMessageHandler but cannot capture a local list.
        static QStringList failures;
        failures.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.contains(QLatin1String("cannot connect")))
                    failures << message;
            });
        {
            // The inner block destroys the window before the old handler comes back, so warnings
            // from both construction and destruction are caught.
            MorvelWindow window;
        }
        qInstallMessageHandler(previous);
        QCOMPARE(failures, QStringList());
    }

    // --- polling ---

    void pollingIntervals()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // A base interval of 100 ms goes to timers 1 to 4 unchanged, while timers 0 and 5 run at
        // five times it: 5 × 100 = 500.
        w.ui.MorvelStatusSettingsTimerIntervalSlider->setValue(100);
        const int expected[] = {500, 100, 100, 100, 100, 500};
        for (int timer = 0; timer < 6; ++timer)
            QCOMPARE(w.morvelTimers[timer].interval(), expected[timer]);
        QVERIFY(!w.output().contains("fallback"));
        // 99 is refused and replaced by 250; timers 0 and 5 follow at 5 × 250 = 1250, the others
        // at 250, while 100 itself was accepted without a fallback message.
        QCOMPARE(w.setMorvelTimerInterval(99), 250);
        QVERIFY(w.output().contains(
            "Value for timer init was not greater than 100, fallback to default: 250 ms"));
        QCOMPARE(w.morvelTimers[0].interval(), 1250);
        QCOMPARE(w.morvelTimers[1].interval(), 250);
        QCOMPARE(w.morvelTimers[5].interval(), 1250);
    }

    void pollingRunsOnlyWhenEveryConditionHolds()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // Timers 0 and 5 serve as a sample of all six.
        auto running
            = [&w] { return w.morvelTimers[0].isActive() && w.morvelTimers[5].isActive(); };
        w.ui.MorvelStatusSettingsStartComCheckBox->setChecked(true);
        QVERIFY(running());
        QCOMPARE(w.ui.MorvelInfoBarCommunicationLabel->text(), QStringLiteral("Communication: ON"));
        w.showPage(MainTab::Terminal);
        QVERIFY(!running());
        QCOMPARE(w.ui.MorvelInfoBarCommunicationLabel->text(),
                 QStringLiteral("Communication: OFF"));
        w.showPage(MainTab::Morvel);
        QVERIFY(running());
        // The flash tool flag is set directly; asking for the timers again must not start them
        // while it is set.
        w.morvelFlashtoolVisible = true;
        w.initiateMorvelTimer(true);
        QVERIFY(!running());
        w.morvelFlashtoolVisible = false;
        // After the disconnect and its state change handler, even an explicit request leaves the
        // timers stopped.
        w.driver.Disconnect();
        w.onInterfaceConnectionStateChange();
        QVERIFY(!running());
        w.initiateMorvelTimer(true);
        QVERIFY(!running());
    }

    // A poll tick sends its step's queries; the real controllers answer into the widgets.
    // While the connection bar replaces the Connection page, the Morvel page is index 5.
    void pollingFollowsTheConnectionBar()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.ui.MorvelStatusSettingsStartComCheckBox->setChecked(true);
        w.enableConnectionBar(true);
        // Going to page 0 first guarantees a real change of index when page 5 is selected next.
        w.ui.TabWidget->setCurrentIndex(0);
        w.ui.TabWidget->setCurrentIndex(5);
        QVERIFY(w.morvelTimers[1].isActive());
        // Page 6 is another page in this layout, so leaving the Morvel page stops the monitor
        // timer.
        w.ui.TabWidget->setCurrentIndex(6);
        QVERIFY(!w.morvelTimers[1].isActive());
    }

    // Switching the bar on or off while the Morvel page is shown keeps it polling.
    void pollingSurvivesTheBarSwitch()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.ui.MorvelStatusSettingsStartComCheckBox->setChecked(true);
        // Without the bar, the Morvel page sits at the index MainTab::Morvel; turning the bar on
        // or off moves its index but not the polling.
        w.ui.TabWidget->setCurrentIndex(MainTab::Morvel);
        QVERIFY(w.morvelTimers[1].isActive());
        w.enableConnectionBar(true);
        QVERIFY(w.morvelTimers[1].isActive());
        w.enableConnectionBar(false);
        QVERIFY(w.morvelTimers[1].isActive());
    }

    void pollStepReachesTheWidgets()
    {
        Bench bench;
        // Register M0 of simulated controller #0 will answer 12345.
        bench.morvel.setValue(0, "M0", "12345");
        bench.window.OnTimerMorvelMonitor(); // idle tick
        bench.window.OnTimerMorvelMonitor(); // step 1
        // The second tick sends the five M queries of step 1 to controller #0.
        QCOMPARE(bench.sent(5),
                 (QStringList{"#0 >M0 ?", "#0 >M1 ?", "#0 >M2 ?", "#0 >M3 ?", "#0 >M4 ?"}));
        // The answer from the simulator travels back through the pseudo-terminal to the cathode
        // voltage LCD.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return bench.window.ui.MorvelSetAndMonitorCathodeMonitorVActualLCD->value()
                       == 12345;
            },
            3000));
    }

    void noRangeSilencesCalibrationPolls()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.toggleCalibrationModeUI(true); // analog-output panel in use
        // Range value 1 stands for no known cathode range; the slider data map code 9 to it as
        // well.
        QCOMPARE(int(w.morvelCathodeVRange), 1);
        // Without a range the calibration timer sends nothing in these six ticks, while the
        // analog-output timer sends its eight M queries to #3.
        for (int tick = 0; tick < 6; ++tick) // an idle tick, four skipped steps, an idle tick
            w.OnTimerMorvelCali();
        for (int tick = 0; tick < 8; ++tick)
            w.OnTimerMorvelAnalogOut();
        QCOMPARE(bench.sentWithin(200),
                 (QStringList{"#3 >M0 ?", "#3 >M1 ?", "#3 >M2 ?", "#3 >M3 ?", "#3 >M4 ?",
                              "#3 >M5 ?", "#3 >M6 ?", "#3 >M7 ?"}));
        // After these ticks both step counters are back at 1, ready for a new round.
        QCOMPARE(w.morvelPollSteps[4], 1);
        QCOMPARE(w.morvelPollSteps[5], 1);
        // Once the range is known, the next calibration tick begins with the gain and offset
        // queries of CS0; sent(8) waits for eight lines and only the first two are compared.
        bench.rangeOf60kV();
        w.OnTimerMorvelCali();
        QCOMPARE(bench.sent(8).mid(0, 2), (QStringList{"#0 >CS0GP ?", "#0 >CS0OP ?"}));
    }

    // --- answers ---

    void answersMoveWidgets_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown");
        // The answer in amperes is shown in µA with two decimals: 0.0001 A × 10^6 = 100.00.
        QTest::newRow("wehnelt current in uA")
            << QByteArray("#1 >M11:0.0001") << "MorvelSetAndMonitorWehneltSliderILCD"
            << "100.00";
        // 0.00012 A × 10^6 = 120.00 µA on the emission set label.
        QTest::newRow("emission set in uA")
            << QByteArray("#1 >S2:0.00012") << "MorvelSetAndMonitorEmissionStatusSetISetValueLabel"
            << "120.00";
        // The calibration value is shown as a whole number: 1234.6 becomes 1235.
        QTest::newRow("monitor calibration")
            << QByteArray("#2 >CM3GP:1234.6")
            << "MorvelSetAndMonitorHeaterCalibrateMonIGainValueLineEdit"
            << "1235";
        // The operating hours keep their unit as the controller sends it.
        QTest::newRow("operating hours")
            << QByteArray("#3 >TIME:1234 h") << "MorvelStatusOpHours3LabelValue"
            << "1234 h";
        // A negative gain is shown as sent.
        QTest::newRow("analog output")
            << QByteArray("#3 >CS6GP:-1") << "MorvelAnalogOutputHeaterIsetGainLineEdit"
            << "-1";
    }
    void answersMoveWidgets()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, object);
        QFETCH(QString, shown);
        Bench bench;
        QWidget *widget = bench.window.ui.MorvelTab->findChild<QWidget *>(object);
        QVERIFY(widget);
        // An LCD has no text property, so its value is formatted with two decimals; every other
        // widget is read through its text property.
        auto text = [widget] {
            if (auto *lcd = qobject_cast<QLCDNumber *>(widget))
                return QString::number(lcd->value(), 'f', 2);
            return widget->property("text").toString();
        };
        QVERIFY(bench.answer(line, [&] { return text() == shown; }));
    }

    // Each status lamp takes its own register of its own controller: it lights for a value
    // above 0, even a fraction, and goes dark for 0; every other lamp keeps its state.
    void lampAnswersMoveOnlyTheirLamp_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<bool>("lit");
        for (const auto &row : morvelLamps()) {
            // Every lamp gets two rows: 0.5, which must light it, and 0, which must darken it.
            for (const char *value : {"0.5", "0"}) {
                // For example "#0 >DILCAB:0.5" as both the line and the row name.
                const QByteArray line = QByteArray(row.first) + ':' + value;
                QTest::newRow(line.constData()) << line << QString(row.second)
                                                << (QByteArray(value) == "0.5");
            }
        }
    }
    void lampAnswersMoveOnlyTheirLamp()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, lamp);
        QFETCH(bool, lit);
        Bench bench;
        QWidget *page = bench.window.ui.MorvelTab;
        for (const auto &row : morvelLamps()) {
            auto *box = page->findChild<QCheckBox *>(row.second);
            QVERIFY2(box, row.second);
            // Every lamp starts in the opposite of the expected state, so only a real change can
            // satisfy the wait.
            box->setChecked(!lit);
        }
        auto *target = page->findChild<QCheckBox *>(lamp);
        QVERIFY(bench.answer(line, [&] { return target->isChecked() == lit; }));
        // Afterwards all the other lamps must still be in the opposite state, showing the answer
        // moved only its own lamp.
        for (const auto &row : morvelLamps()) {
            if (lamp != QLatin1String(row.second))
                QVERIFY2(page->findChild<QCheckBox *>(row.second)->isChecked() != lit, row.second);
        }
    }

    void answersSendNothingBack()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // 2.9 selects index 2, so the fraction is dropped.
        QVERIFY(bench.answer("#0 >S0B:2.9", [&] {
            return w.ui.MorvelSetAndMonitorCathodeRampBehaviorValueComboBox->currentIndex() == 2;
        }));
        // The CALI answer checks the calibration button and enables the analog-output panel.
        QVERIFY(bench.answer(
            "#0 >CALI:1", [&] { return w.ui.MorvelStatusDeviceCalibrationButton->isChecked(); }));
        QVERIFY(w.ui.MorvelAnalogOutputGroupBox->isEnabled());
        QVERIFY(bench.answer("#0 >BON:1", [&] {
            return w.ui.MorvelSetAndMonitorCathodeControlONButton->isChecked();
        }));
        // The condition holds at once; the silence check that follows gives this answer time to be
        // handled.
        QVERIFY(bench.answer("#0 >S1B:7", [&] { return true; }));
        QCOMPARE(bench.sentWithin(300), QStringList());
        // The heater ramp box on the heater page keeps no selection after this answer from
        // controller #0.
        QCOMPARE(w.ui.MorvelSetAndMonitorHeaterRampBehaviorValueComboBox_2->currentIndex(), -1);
    }

    void unknownAddressIsReported()
    {
        Bench bench;
        // Address #4 is beyond the four controllers #0 to #3 and is reported in the output.
        QVERIFY(bench.answer("#4 >S0:5", [&] {
            return bench.window.output().contains("ERROR: Address not found");
        }));
    }

    void loginAnswers_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("loggedIn");
        // The row name, the shown word and whether the service level is reached; only the second
        // token gives the service level, and a token with extra characters counts as unknown.
        QTest::newRow("open") << QByteArray("QEV_ZIDA") << "OPEN" << false;
        QTest::newRow("service") << QByteArray("QEV_DRINKAL") << "SERVICE" << true;
        QTest::newRow("unknown") << QByteArray("QEV_ZIDAX") << "UNKNOWN" << false;
    }
    void loginAnswers()
    {
        QFETCH(QByteArray, token);
        QFETCH(QString, word);
        QFETCH(bool, loggedIn);
        Bench bench;
        MorvelWindow &w = bench.window;
        QVERIFY(bench.answer("#2 >LOGIN:" + token, [&] {
            return w.ui.MorvelStatusDevice0AccessLevelLabel->text() == word;
        }));
        // Only the service level checks the service button and enables the calibration button.
        QCOMPARE(w.ui.MorvelStatusDevice0ServiceLogButton->isChecked(), loggedIn);
        QCOMPARE(w.ui.MorvelStatusDeviceCalibrationButton->isEnabled(), loggedIn);
        // A login answer changes only the screen and sends nothing.
        QCOMPARE(bench.sentWithin(100), QStringList());
    }

    // The device leaving the service class ends calibration mode on screen without a command.
    void loginAnswerEndsCalibrationSilently()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // Sets the service level on screen so the calibration button can be used; checking it
        // sends four CALI lines.
        w.toggleServiceLogCommandUI(UserService);
        w.ui.MorvelStatusDeviceCalibrationButton->setChecked(true);
        QCOMPARE(bench.sent(4).size(), 4);
        // An open-level answer from controller #0 disables the calibration button.
        QVERIFY(bench.answer("#0 >LOGIN:QEV_ZIDA", [&] {
            return !w.ui.MorvelStatusDeviceCalibrationButton->isEnabled();
        }));
        QVERIFY(!w.ui.MorvelStatusDeviceCalibrationButton->isChecked());
        QVERIFY(!w.ui.MorvelAnalogOutputGroupBox->isEnabled());
        QCOMPARE(bench.sentWithin(150), QStringList());
    }

    // A device with other tokens needs only changed settings.
    void loginTokensComeFromTheSettings()
    {
        // Set before the Bench is built, so the window reads this token when it starts.
        QSettings().setValue("LoginTokens/service", "SVC_X");
        Bench bench;
        MorvelWindow &w = bench.window;
        w.ui.MorvelStatusDevice0ServiceLogButton->setChecked(true);
        // The first of the four login lines carries the token from the settings.
        QCOMPARE(bench.sent(4).first(), QStringLiteral("#0 >LOGIN SVC_X"));
        // The built-in service token now shows as unknown, while the token from the settings gives
        // the service level.
        QVERIFY(bench.answer("#0 >LOGIN:QEV_DRINKAL", [&] {
            return w.ui.MorvelStatusDevice0AccessLevelLabel->text() == "UNKNOWN";
        }));
        QVERIFY(bench.answer("#0 >LOGIN:SVC_X", [&] {
            return w.ui.MorvelStatusDevice0AccessLevelLabel->text() == "SERVICE";
        }));
        // Removed at the end so later tests use the built-in tokens again.
        QSettings().remove("LoginTokens/service");
    }

    // --- set-value channels ---

    void presetsAndEdits()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        bench.rangeOf60kV();
        // The 50 percent preset at 60000 V full scale sends 60000 × 0.5 = 30000 and moves the spin
        // box, line edit and slider with it.
        w.ui.MorvelSetAndMonitorCathodeV_50Button->click();
        QCOMPARE(bench.sent(1), QStringList{"#0 >S0 30000"});
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeV_SpinBox->value(), 50);
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeV_LineEdit->text(), QStringLiteral("30000"));
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeSliderV->value(), 30000.0);

        QLineEdit *emission = w.ui.MorvelSetAndMonitorEmissionStatusSetISetLineEdit;
        // The emission field takes µA and sends amperes to controller #1: 100 µA goes out as
        // 0.0001.
        emission->setText("100");
        QTest::keyClick(emission, Qt::Key_Return);
        QCOMPARE(bench.sent(1), QStringList{"#1 >S2 0.0001"});
        // 300 µA is above the emission slider's top of 250 µA; the field turns red.
        emission->setText("300");
        QTest::keyClick(emission, Qt::Key_Return);
        QVERIFY(emission->styleSheet().contains("255, 0, 0"));
        emission->setText("abc");
        QTest::keyClick(emission, Qt::Key_Return);
        // This silence covers both the 300 entry and the text that is no number.
        QCOMPARE(bench.sentWithin(200), QStringList());
    }

    // Typed digits go out once, on Return; leaving the box sends nothing.
    void spinBoxSendsOnReturnOnly()
    {
        Bench bench;
        bench.rangeOf60kV();
        QSpinBox *spin = bench.window.ui.MorvelSetAndMonitorCathodeV_SpinBox;
        spin->selectAll();
        // Typing and then losing focus sends nothing.
        QTest::keyClicks(spin, "80");
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(spin, &out);
        QCOMPARE(bench.sentWithin(200), QStringList());
        spin->selectAll();
        QTest::keyClicks(spin, "75");
        QCOMPARE(bench.sentWithin(100), QStringList());
        // 75 percent of 60000 V is 45000, sent once on Return.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(bench.sent(1), QStringList{"#0 >S0 45000"});
        // The up arrow steps one percent and sends at once: 76 × 600 = 45600.
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(bench.sent(1), QStringList{"#0 >S0 45600"});
        QCOMPARE(bench.sentWithin(100), QStringList());
    }

    void rampGradientSendsATypedNumber()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // Checking the gradient button switches it to send mode, shown by its text.
        w.ui.MorvelSetAndMonitorHeaterRampGradientButton_2->setChecked(true);
        QCOMPARE(w.ui.MorvelSetAndMonitorHeaterRampGradientButton_2->text(),
                 QStringLiteral("send"));
        w.ui.MorvelSetAndMonitorHeaterRampGradientValueLineEdit_2->setText("0.5");
        // Return sends the typed gradient to controller #1 and puts the button back to its normal
        // text.
        QTest::keyClick(w.ui.MorvelSetAndMonitorHeaterRampGradientValueLineEdit_2, Qt::Key_Return);
        QCOMPARE(bench.sent(1), QStringList{"#1 >S1R 0.5"});
        QCOMPARE(w.ui.MorvelSetAndMonitorHeaterRampGradientButton_2->text(),
                 QStringLiteral("Gradient"));
    }

    void rangeCheckWarnsButShows()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // The click turns the range check on; before any range is known, 5000 is outside the
        // limit, so a warning is logged but the label still shows the value.
        w.ui.MorvelStatusSettingsEnableRangeCheck->click();
        QVERIFY(bench.answer("#0 >S0:5000", [&] {
            return w.ui.MorvelSetAndMonitorCathodeStatusSetVSetLabelValue->text() == "5000";
        }));
        QVERIFY(w.output().contains("Warning: Value 5000 of command S0, address 0 out of range!"));
        bench.rangeOf60kV();
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeOtherVRangeLabelValue->text(),
                 QStringLiteral("60kV"));
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeSliderV->maximum(), 60000.0);
        // Clearing the output log leaves only what the next answer writes.
        w.ui.dbgEdit->clear();
        // 60000 at a 60 kV full scale is inside the range, so no warning follows.
        QVERIFY(bench.answer("#0 >M0:60000", [&] {
            return w.ui.MorvelSetAndMonitorCathodeMonitorVActualLCD->value() == 60000;
        }));
        QVERIFY(!w.output().contains("Warning"));
    }

    // With set overwrite the answers move the set-value widgets, still without a command back.
    void setOverwrite()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        bench.rangeOf60kV();
        // Without set overwrite this answer must not move the button; the wait after it gives the
        // answer time to be handled first.
        QVERIFY(bench.answer("#0 >KMIO:1", [&] { return true; }));
        QTest::qWait(100);
        QVERIFY(!w.ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton->isChecked());
        w.ui.MorvelStatusSettingsEnableSetOverwrite->click();
        QVERIFY(bench.answer("#0 >KMIO:1", [&] {
            return w.ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton->text()
                   == "KMI ON";
        }));
        QVERIFY(bench.answer("#0 >S0:30001", [&] {
            return w.ui.MorvelSetAndMonitorCathodeV_LineEdit->text() == "30001";
        }));
        // 30001 of 60000 is just over 50 percent, and the spin box shows 51.
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeV_SpinBox->value(), 51);
        // 0.0003 A is 300 µA, above the 250 µA top, so the field turns red as if typed.
        QVERIFY(bench.answer("#1 >S2:0.0003", [&] {
            return w.ui.MorvelSetAndMonitorEmissionStatusSetISetLineEdit->styleSheet().contains(
                "255, 0, 0");
        }));
        QCOMPARE(bench.sentWithin(200), QStringList());
    }

    void hardwareResetPulse()
    {
        Bench bench;
        QElapsedTimer clock;
        clock.start();
        bench.window.ui.MorvelStatusDevice0SwtichResetHWButton->click();
        QCOMPARE(bench.sent(1), QStringList{"#0 >B0 1"});
        // The reset line goes back to 0 at least 250 ms after the button was clicked.
        QCOMPARE(bench.sent(1, 3000), QStringList{"#0 >B0 0"});
        QVERIFY(clock.elapsed() >= 250);
    }

    void percentageScale()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // The first click puts the sliders on a 0 to 100 percent scale, the second puts back each
        // channel's own limit.
        w.ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox->click();
        QCOMPARE(w.ui.MorvelSetAndMonitorHeaterISlider->maximum(), 100.0);
        w.ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox->click();
        QCOMPARE(w.ui.MorvelSetAndMonitorHeaterISlider->maximum(), 4.0);
        QCOMPARE(w.ui.MorvelSetAndMonitorWehneltSliderV->maximum(), 4000.0);
        // No cathode range is known, so the cathode slider keeps 100.
        QCOMPARE(w.ui.MorvelSetAndMonitorCathodeSliderV->maximum(), 100.0); // no range: unchanged
        QCOMPARE(bench.sentWithin(100), QStringList());
    }

    // End takes a slider to the top of its scale: the channel's limit, never the form's 0..100
    // or a range the cathode no longer has.
    void slidersCarryTheirChannelsScale_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QByteArrayList>("ranges");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("sent");
        QTest::newRow("heater from the start")
            << "MorvelSetAndMonitorHeaterISlider" << QByteArrayList() << 4.0 << "#1 >S1 4";
        QTest::newRow("wehnelt from the start")
            << "MorvelSetAndMonitorWehneltSliderV" << QByteArrayList() << 4000.0 << "#1 >S0 4000";
        // The emission top of 250 µA goes out in amperes as 0.00025.
        QTest::newRow("emission from the start")
            << "MorvelSetAndMonitorEmissionISlider" << QByteArrayList() << 250.0
            << "#1 >S2 0.00025";
        QTest::newRow("cathode 60 kV")
            << "MorvelSetAndMonitorCathodeSliderV" << QByteArrayList{"#0 >KSPG:0"} << 60000.0
            << "#0 >S0 60000";
        // Code 4 after code 0 changes the top to 20000 V.
        QTest::newRow("cathode 60 kV, then 20 kV")
            << "MorvelSetAndMonitorCathodeSliderV" << QByteArrayList{"#0 >KSPG:0", "#0 >KSPG:4"}
            << 20000.0 << "#0 >S0 20000";
        // Code 9 loses the range: the top falls back to 100 and End sends a set value of 0.
        QTest::newRow("cathode range lost")
            << "MorvelSetAndMonitorCathodeSliderV" << QByteArrayList{"#0 >KSPG:0", "#0 >KSPG:9"}
            << 100.0 << "#0 >S0 0";
    }
    void slidersCarryTheirChannelsScale()
    {
        QFETCH(QString, slider);
        QFETCH(QByteArrayList, ranges);
        QFETCH(double, top);
        QFETCH(QString, sent);
        Bench bench;
        auto *widget = bench.window.findChild<QwtSlider *>(slider);
        QVERIFY(widget);
        for (const QByteArray &range : ranges) {
            // The range code is the number after ':', for example 4 from "#0 >KSPG:4".
            const int code = range.mid(range.indexOf(':') + 1).toInt();
            QVERIFY(bench.answer(range, [&] {
                // Code 9 must leave the no-range value 1; every other code is stored as it is.
                return bench.window.morvelCathodeVRange == (code == 9 ? 1 : code);
            }));
        }
        // A relative tolerance of one millionth because the emission bound is a float.
        QVERIFY(qAbs(widget->upperBound() - top) <= top * 1e-6); // emission: a float in µA
        // Nothing goes out before the key press.
        QCOMPARE(bench.sentWithin(50), QStringList());
        focus(widget);
        // End sends the top of the slider's scale as one set-value line.
        QTest::keyClick(widget, Qt::Key_End);
        QCOMPARE(bench.sent(1), QStringList{sent});
    }

    // --- administration ---

    void administration()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // Tab index 1 is controller #1's error log, which both the read button text and the delete
        // command follow.
        w.ui.MorvelErrorLogOutputTabWidget->setCurrentIndex(1);
        QCOMPARE(w.ui.MorvelErrorLayoutReadErrorLogButton->text(), QStringLiteral("Read #1"));
        w.ui.MorvelErrorLogOutputTextEdit1->setPlainText("old");
        w.ui.MorvelErrorLayoutDeleteErrorLogButton->click();
        // The delete command to #1 ends in a space and clears that log's view.
        QCOMPARE(bench.sent(1), QStringList{"#1 >HISD "});
        QVERIFY(w.ui.MorvelErrorLogOutputTextEdit1->toPlainText().isEmpty());
        // An address with 300 in it and an empty address are both refused without a line.
        w.ui.MorvelNetworkSettingsIPLineEdit->setText("10.0.0.300");
        w.ui.MorvelNetworkSettingsIPButton->click();
        w.ui.MorvelNetworkSettingsIPLineEdit->setText("");
        w.ui.MorvelNetworkSettingsIPButton->click();
        QCOMPARE(bench.sentWithin(150), QStringList());
        w.ui.MorvelNetworkSettingsGatewayLineEdit->setText("10.0.0.1");
        w.ui.MorvelNetworkSettingsGatewayButton->click();
        QCOMPARE(bench.sent(1), QStringList{"#0 >CGW 10.0.0.1"});
        w.ui.MorvelStatusDevice0ServiceLogButton->setChecked(true);
        // A service login goes to all four controllers in address order.
        QCOMPARE(bench.sent(4), (QStringList{"#0 >LOGIN QEV_DRINKAL", "#1 >LOGIN QEV_DRINKAL",
                                             "#2 >LOGIN QEV_DRINKAL", "#3 >LOGIN QEV_DRINKAL"}));
        // The tooltip does not show the login token.
        QVERIFY(!w.ui.MorvelStatusDevice0ServiceLogButton->toolTip().contains("QEV"));
    }

    void factoryResetAsksFirst()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.ui.MorvelStatusFactoryDefaultuCAdressSpinBox->setValue(2);
        // The first click is answered No and sends nothing; the second is answered Yes.
        bench.dialogs->buttons.enqueue(QMessageBox::No);
        w.ui.MorvelStatusFactoryDefaultuCButton->click();
        QCOMPARE(bench.sentWithin(150), QStringList());
        bench.dialogs->buttons.enqueue(QMessageBox::Yes);
        w.ui.MorvelStatusFactoryDefaultuCButton->click();
        // The reset goes to the address in the spin box with the word from the settings.
        QCOMPARE(bench.sent(1), QStringList{"#2 >RESF ABCDEFGHIJKLMNOPQRS"});
        QSettings().remove("Morvel/factoryResetWord");
        // Without the word no confirmation box is shown, the refusal is logged, and the word
        // itself never appears in the output.
        const int asked = bench.dialogs->shown.size();
        w.ui.MorvelStatusFactoryDefaultuCButton->click();
        QCOMPARE(bench.dialogs->shown.size(), asked);
        QVERIFY(w.output().contains("Factory reset refused"));
        QVERIFY(!w.output().contains("ABCDEFGHIJKLMNOPQRS"));
        setDeviceSecrets();
    }

    // --- calibration ---

    void calibrationModeGoesToAllFour()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.toggleServiceLogCommandUI(UserService);
        w.ui.MorvelStatusDeviceCalibrationButton->setChecked(true);
        QCOMPARE(bench.sent(4),
                 (QStringList{"#0 >CALI 1", "#1 >CALI 1", "#2 >CALI 1", "#3 >CALI 1"}));
        QVERIFY(w.ui.MorvelSetAndMonitorCathodeControlToggleCalButton->isEnabled());
        // Switching the heater calibration toggle off and on again leaves it on before calibration
        // mode ends.
        w.ui.MorvelSetAndMonitorHeaterControlToggleCalButton->setChecked(false);
        w.ui.MorvelSetAndMonitorHeaterControlToggleCalButton->setChecked(true);
        w.ui.MorvelStatusDeviceCalibrationButton->setChecked(false);
        QCOMPARE(bench.sent(4),
                 (QStringList{"#0 >CALI 0", "#1 >CALI 0", "#2 >CALI 0", "#3 >CALI 0"}));
        // Leaving calibration mode hides the heater calibration group even though its toggle was
        // on, and disables the analog-output panel.
        QVERIFY(w.ui.MorvelSetAndMonitorHeaterGroupBoxCalibrate->isHidden());
        QVERIFY(!w.ui.MorvelAnalogOutputGroupBox->isEnabled());
    }

    void stepPadWritesBehindTheGuard()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        // The focused field is the one the pads act on.
        QLineEdit *field = w.ui.MorvelSetAndMonitorHeaterCalibrateMonIGainValueLineEdit;
        field->setText("1200");
        focus(field);
        QElapsedTimer clock;
        clock.start();
        w.ui.MorvelSetAndMonitorHeaterCalibrateAdd100Button->click();
        // The first step opens the guard on #2 and then writes 1200 + 100 = 1300 to the field's
        // register.
        QCOMPARE(bench.sent(2), (QStringList{unlockLine, "#2 >CM3GP 1300"}));
        QCOMPARE(field->text(), QStringLiteral("1300"));
        // Another pad acts on the same field; the guard is already open.
        w.ui.MorvelSetAndMonitorCathodeCalibrateAdd10Button->click();
        // While the guard is open another step needs no unlock: 1300 + 10 = 1310.
        QCOMPARE(bench.sent(1), QStringList{"#2 >CM3GP 1310"});
        // The guard closes by itself at least 450 ms after the first step.
        QCOMPARE(bench.sent(1, 3000), QStringList{lockLine});
        QVERIFY(clock.elapsed() >= 450);
        w.ui.MorvelSetAndMonitorHeaterCalibrateSub1Button->click();
        // Once closed, the next step opens it again: 1310 − 1 = 1309.
        QCOMPARE(bench.sent(2), (QStringList{unlockLine, "#2 >CM3GP 1309"}));
        QCOMPARE(bench.sent(1, 3000), QStringList{lockLine});
    }

    void stepPadRefusals()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        QLineEdit *field = w.ui.MorvelSetAndMonitorEmissionCalibrateMonSetIGainLineEdit;
        // A value with a fraction is not stepped: the field keeps 12.5, turns red and nothing goes
        // out.
        field->setText("12.5");
        focus(field);
        w.ui.MorvelSetAndMonitorEmissionCalibrateAdd1Button->click();
        QCOMPARE(field->text(), QStringLiteral("12.5"));
        QVERIFY(field->styleSheet().contains("255, 0, 0"));
        QCOMPARE(bench.sentWithin(150), QStringList());
        // No range known: the cathode set-voltage field changes but no field line goes out.
        QLineEdit *cathode = w.ui.MorvelSetAndMonitorCathodeCalibrateSetVOffsetValueLineEdit;
        cathode->setText("5");
        focus(cathode);
        w.ui.MorvelSetAndMonitorCathodeCalibrateAdd1Button->click();
        QCOMPARE(cathode->text(), QStringLiteral("6"));
        // Without a cathode range the field goes from 5 to 6, but only the guard lines reach the
        // device.
        QCOMPARE(bench.sent(2, 3000), (QStringList{unlockLine, lockLine}));
        // Without the lock value the step is refused before the field changes, and nothing is
        // sent.
        QSettings().remove("Morvel/writeGuardLock");
        w.ui.MorvelSetAndMonitorCathodeCalibrateAdd1Button->click();
        QCOMPARE(cathode->text(), QStringLiteral("6"));
        QVERIFY(w.output().contains("write guard is not configured"));
        QCOMPARE(bench.sentWithin(150), QStringList());
        setDeviceSecrets();
    }

    // --- firmware flash ---

    // Each answer line acts once, also when its CR and LF, or its chunks, arrive in separate
    // reads as USB converters deliver them.
    void flashWritesTheImage_data()
    {
        QTest::addColumn<bool>("splitLineEnd");
        QTest::addColumn<int>("chunkSize");
        QTest::newRow("whole lines") << false << 0;
        // Chunk size 0 leaves lines whole; the split flag sends the CR and the LF in separate
        // reads.
        QTest::newRow("CR and LF apart") << true << 0;
        QTest::newRow("chunks of 5 bytes") << false << 5;
    }
    void flashWritesTheImage()
    {
        QFETCH(bool, splitLineEnd);
        QFETCH(int, chunkSize);
        Bench bench;
        SimulatorPty::Delivery delivery;
        delivery.splitLineEnd = splitLineEnd;
        delivery.chunkSize = chunkSize;
        bench.pty.setDelivery(delivery);
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        // Controller #0 reports revision 1.0 before the flash and 2.0 after its restart; the
        // window's own copy is set to 1.0 so the final message can name the old one.
        bench.morvel.setValue(0, "CFR", "1.0");
        bench.morvel.setRevisionAfterRestart("2.0");
        w.controllerFirmwareTexts[0].cfr = "1.0";
        const QByteArray image(300, 'A');
        QVERIFY(loadImage(w, image));
        w.showPage(MainTab::Terminal); // the answers reach the flash whatever page is shown
        w.flashWindow->startButton->click();
        // Nineteen lines: the unlock, six control lines, three image parts and nine lines after
        // them.
        QStringList lines = bench.sent(19, 8000);
        // The eighth expected line is taken from the received lines because image part contents
        // vary; only their prefix is checked below.
        QCOMPARE(lines.mid(0, 8),
                 (QStringList{unlockLine, "#0 >FLSHFW 0", "#0>FLSHSZ 300", "#0 >FLSHFW 6",
                              "#0 >FLSHFW 1", "#0 >FLSHFW 3", "#0 >FLSHFW 4"}
                  + QStringList{lines.value(7)}));
        for (int part = 0; part < 3; ++part)
            QVERIFY(lines.value(7 + part).startsWith("#0 >FWPART:"));
        QCOMPARE(lines.mid(10),
                 (QStringList{"#0 >FLSHFW 2", "#0 >FLSHFW 9", "#0 >FLSHFW 7", "#0 >FLSHFW 5",
                              "#0 >FLSHFW 10", "#0 >CFN ?", "#0 >CFV ?", "#0 >CFR ?", lockLine}));
        // The 300 image bytes arrive filled with zero bytes up to 384.
        QCOMPARE(bench.morvel.receivedImage(), image + QByteArray(84, '\0'));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return w.flashWindow->messageView->toPlainText().contains(
                    "New Firmwareversion on controller #0: 2.0 (old was: 1.0)");
            },
            3000));
        // The version table for controller #0 shows the new revision in its third column.
        QCOMPARE(w.flashWindow->versionLabels[0][2]->text(), QStringLiteral("2.0"));
        // The flash check ends once the new revision is reported, and no further line follows.
        QVERIFY(!w.morvelFlashCheckActive);
        QCOMPARE(bench.sentWithin(200), QStringList());
    }

    void flashRefusals_data()
    {
        QTest::addColumn<int>("refusedStep");
        QTest::addColumn<quint32>("sizeEcho");
        QTest::addColumn<QString>("crc");
        QTest::addColumn<QString>("lastStep");
        // Step −1 refuses no step; the CRC row has the simulator report another CRC, the size row
        // has it echo 3000 instead of 300.
        QTest::newRow("CRC mismatch") << -1 << 0u << "deadbeef"
                                      << "#0 >FLSHFW 9";
        QTest::newRow("size echo of 3000") << -1 << 3000u << ""
                                           << "#0>FLSHSZ 300";
    }
    // A flash that gets no fitting answer ends in the time-out box; Abort closes the guard.
    void flashRefusals()
    {
        QFETCH(int, refusedStep);
        QFETCH(quint32, sizeEcho);
        QFETCH(QString, crc);
        QFETCH(QString, lastStep);
        Bench bench;
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        // A short time-out brings the time-out box quickly after the flash stalls.
        w.morvelFlashTimeoutMs = 600;
        bench.morvel.refuseStep(refusedStep);
        if (sizeEcho)
            bench.morvel.setSizeEcho(sizeEcho);
        if (!crc.isEmpty())
            bench.morvel.setReportedCrc(crc);
        QVERIFY(loadImage(w, QByteArray(300, 'A')));
        // Abort answers the time-out box.
        bench.dialogs->buttons.enqueue(QMessageBox::Abort);
        w.flashWindow->startButton->click();
        QVERIFY(QTest::qWaitFor([&] { return !bench.dialogs->shown.isEmpty(); }, 8000));
        QCOMPARE(bench.dialogs->shown.last().text,
                 QStringLiteral("Communication lost. Retry or stop process?"));
        // All lines since the start: the step where the flash stalled comes just before the lock.
        const QStringList lines = bench.sentWithin(100);
        QCOMPARE(lines.last(), lockLine);
        QCOMPARE(lines.value(lines.size() - 2), lastStep);
        // In neither case is FLSHFW 7 sent.
        QVERIFY(!lines.contains("#0 >FLSHFW 7"));
        QVERIFY(!w.morvelFlashCheckActive);
    }

    // Each reported controller starts the next, up to #3.
    void flashOfAllAddresses()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        bench.morvel.setRevisionAfterRestart("2.0");
        // With all addresses chosen the flash goes through #0 to #3 in turn, each after the one
        // before reports its revision.
        w.flashWindow->allAddressesButton->setChecked(true);
        QVERIFY(w.flashAllAddressesMode);
        QVERIFY(loadImage(w, QByteArray(200, 'B')));
        w.flashWindow->startButton->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return w.flashWindow->messageView->toPlainText().contains("controller #3: 2.0");
            },
            20000));
        const QString messages = w.flashWindow->messageView->toPlainText();
        // #3 is already proven by the wait, so only #0 to #2 are checked here.
        for (int address = 0; address < 3; ++address)
            QVERIFY(messages.contains(QStringLiteral("controller #%1: 2.0").arg(address)));
        // After the last controller the address is back at 0, and no box was needed.
        QCOMPARE(w.flashAddress, 0);
        QVERIFY(bench.dialogs->shown.isEmpty());
    }

    // A controller that gives no revision after the restart asks for a power cycle.
    void silentControllerAsksForPowerCycle()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        // The simulator is given no revision after restart here, so the controller stays silent
        // after the flash.
        w.flashWindow->addressBox->setValue(1);
        QCOMPARE(w.flashAddress, 1);
        QVERIFY(loadImage(w, QByteArray(200, 'B')));
        w.flashWindow->startButton->click();
        QVERIFY(QTest::qWaitFor([&] { return !bench.dialogs->shown.isEmpty(); }, 8000));
        QVERIFY(bench.dialogs->shown.last().text.startsWith("Device not responding"));
        // The guard is closed when the power cycle box appears.
        QVERIFY(bench.sentWithin(100).contains(lockLine));
    }

    void firmwareFilesOutsideTheLimitsAreRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << qint64(0) << "Error: Filesize <= 0.";
        // One byte more than 16 MiB is refused just as an empty file is.
        QTest::newRow("beyond the limit") << qint64(16 * 1024 * 1024 + 1) << "Error: Filesize >";
    }
    void firmwareFilesOutsideTheLimitsAreRefused()
    {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        Bench bench;
        MorvelWindow &w = bench.window;
        // A valid image is loaded first so the refused file can be shown to leave its size at 300.
        QVERIFY(loadImage(w, QByteArray(300, 'A')));
        QFile file(dir.filePath("odd.bin"));
        // resize creates a file of exactly the row's size.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        file.close();
        QVERIFY(!w.frmw_loadFirmwareFile(file.fileName()));
        QVERIFY(w.output().contains(message));
        QCOMPARE(w.firmwareSize, 300u);
    }

    // Retry closes the guard and starts the flash of the same controller again.
    void timeoutRetryStartsAgain()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        w.morvelFlashTimeoutMs = 600;
        // A size echo of 3000 against 300 makes every attempt stall after FLSHSZ.
        bench.morvel.setSizeEcho(3000);
        QVERIFY(loadImage(w, QByteArray(300, 'A')));
        // Retry answers the first box and Abort the second.
        bench.dialogs->buttons.enqueue(QMessageBox::Retry);
        bench.dialogs->buttons.enqueue(QMessageBox::Abort);
        w.flashWindow->startButton->click();
        QVERIFY(QTest::qWaitFor([&] { return bench.dialogs->shown.size() == 2; }, 8000));
        // Each attempt sends the same four lines and closes the guard before the next one starts.
        const QStringList once = {unlockLine, "#0 >FLSHFW 0", "#0>FLSHSZ 300", lockLine};
        QCOMPARE(bench.sentWithin(100), once + once);
        QVERIFY(!w.morvelFlashCheckActive);
    }

    void flashStopsOnNok()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        prepareFlash(w);
        // Step 3 is answered NOK: the flash stops after FLSHFW 3, closes the guard and enables the
        // start button again.
        bench.morvel.refuseStep(3);
        QVERIFY(loadImage(w, QByteArray(300, 'A')));
        w.flashWindow->startButton->click();
        const QStringList lines = bench.sent(7, 8000);
        QCOMPARE(lines.mid(4), (QStringList{"#0 >FLSHFW 1", "#0 >FLSHFW 3", lockLine}));
        QVERIFY(w.flashWindow->messageView->toPlainText().contains("Response from Device: NOK"));
        QVERIFY(!w.morvelFlashCheckActive);
        QVERIFY(w.flashWindow->startButton->isEnabled());
    }

    void restartOfAllAddresses()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.flashWindow->allAddressesButton->setChecked(true);
        bench.dialogs->buttons.enqueue(QMessageBox::Yes);
        w.flashWindow->restartButton->click();
        // The restart goes from #3 down to #0 between the unlock and the lock.
        QCOMPARE(bench.sent(6), (QStringList{unlockLine, "#3>RESTBL", "#2>RESTBL", "#1>RESTBL",
                                             "#0>RESTBL", lockLine}));
        QCOMPARE(w.flashAddress, 0);
        // The confirmation lists the controllers in the same order as the restart.
        QVERIFY(bench.dialogs->shown.last().informativeText.endsWith("#3, #2, #1, #0"));
    }

    // The two address choices exclude each other and one is always ticked: what is ticked is
    // what a restart uses, and the confirmation names those controllers.
    void flashAddressChoiceIsExclusive()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        QCheckBox *target = w.flashWindow->targetAddressButton;
        QCheckBox *all = w.flashWindow->allAddressesButton;
        QVERIFY(target->isChecked() && !all->isChecked());
        w.flashWindow->addressBox->setValue(2);
        all->click();
        QVERIFY(!target->isChecked());
        QVERIFY(w.flashAllAddressesMode);
        all->click(); // a click on the ticked choice keeps it
        QVERIFY(all->isChecked());
        QVERIFY(w.flashAllAddressesMode);
        target->click();
        QVERIFY(target->isChecked() && !all->isChecked());
        QVERIFY(!w.flashAllAddressesMode);
        QCOMPARE(w.flashAddress, 2);
        // 7 is no controller address, so the box and the flash address stay at 2.
        w.flashWindow->addressBox->setValue(7); // no controller: the box goes back
        QCOMPARE(w.flashAddress, 2);
        QCOMPARE(w.flashWindow->addressBox->value(), 2);
        QVERIFY(target->isChecked());
        bench.dialogs->buttons.enqueue(QMessageBox::Yes);
        w.flashWindow->restartButton->click();
        // Only #2 is restarted, between the unlock and the lock.
        QCOMPARE(bench.sent(3), (QStringList{unlockLine, "#2>RESTBL", lockLine}));
        QVERIFY(bench.dialogs->shown.last().informativeText.endsWith(
            "restarted into the bootloader: #2"));
    }

    void flashNeedsUsb()
    {
        // The window is opened as an RS232 interface, so the flash is refused before any line is
        // sent.
        Bench bench(QStringLiteral("RS232"));
        MorvelWindow &w = bench.window;
        QVERIFY(loadImage(w, QByteArray(300, 'A')));
        w.flashWindow->startButton->click();
        QVERIFY(w.output().contains("Please connect to USB-Interface first."));
        QCOMPARE(bench.sentWithin(150), QStringList());
        QVERIFY(!w.morvelFlashCheckActive);
    }

    void flashWindowStopsPolling()
    {
        Bench bench;
        MorvelWindow &w = bench.window;
        w.ui.MorvelStatusSettingsStartComCheckBox->setChecked(true);
        QVERIFY(w.morvelTimers[0].isActive());
        // Opening the flash tool stops the poll timers and sends twelve lines, including the
        // revision query to #3.
        w.ui.MorvelStatusFirmwareFlashtoolButton->click();
        QVERIFY(w.morvelFlashtoolVisible);
        QVERIFY(!w.morvelTimers[0].isActive());
        QVERIFY(bench.sent(12).contains("#3 >CFR ?"));
        w.flashWindow->close(); // its own close control takes the hide path
        QVERIFY(!w.flashWindow->isVisible());
        QVERIFY(w.morvelTimers[0].isActive());
        // Polling is switched off again before the Bench is destroyed.
        w.ui.MorvelStatusSettingsStartComCheckBox->setChecked(false);
    }

private:
    // A short start delay speeds up the flash; tests that need the time-out box lower the 5000 ms
    // time-out afterwards.
    void prepareFlash(MorvelWindow &w)
    {
        w.morvelFlashStartDelayMs = 20;
        w.morvelFlashReportDelayMs = 300;
        w.morvelFlashTimeoutMs = 5000;
    }
    // Writes the image to the temporary directory, queues its name for the scripted file dialog
    // and clicks the file button; true only when the window took exactly the image's length.
    bool loadImage(MorvelWindow &w, const QByteArray &image)
    {
        if (!dir.isValid())
            return false;
        QFile file(dir.filePath("image.bin"));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return false;
        file.close();
        // The Bench has installed a ScriptedDialogs as the current dialogs, so the cast matches
        // that object.
        ScriptedDialogs *dialogs = static_cast<ScriptedDialogs *>(&Dialogs::current());
        dialogs->files.enqueue(file.fileName());
        w.flashWindow->fileButton->click();
        return w.firmwareSize == quint32(image.size());
    }
    // One directory for the whole test object; each load writes image.bin again.
    QTemporaryDir dir;
};

// Builds the application object and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestMorvelWindow)
#include "tst_morvelwindow.moc"
