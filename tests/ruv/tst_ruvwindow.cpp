// The RUV tab in the window against a simulated RUV bus on a pseudo-terminal: the poll, the
// answers and the widgets they reach, the set-value controls, HV on, the calibration register
// and its stepper, the column modules' address and the command row.
#include "ruvwindow.h"

#include "support/scripteddialogs.h"
#include "support/simulatedruvdevice.h"
#include "support/simulatorpty.h"
#include "widgets/zolcalibrateregister.h"
#include "widgets/zolcustomcommandboxrow.h"
#include "widgets/zolsetvaluecontrol.h"
#include "widgets/zolslider.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QSpinBox>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// Converts the raw byte lines taken from the simulated device into QStrings through Latin-1, so
// that they can be compared directly with QStringList literals and printed readably when a
// comparison fails.
QStringList texts(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &line : lines)
        out << QString::fromLatin1(line);
    return out;
}

// A window on the RUV page linked to a simulated bus; the poll runs fast.
struct Bench
{
    // Members are built in declaration order, so the scripted dialogs are in place before the
    // window is constructed. The device exists before the bus and the pty that are built on it.
    // The window is destroyed first, before the pty and the device it talks to.
    ScriptedDialogs *dialogs = ScriptedDialogs::install();
    SimulatedDevice device;
    SimulatedRuvDevice bus{device};
    SimulatorPty pty{device};
    RuvWindow window;

    Bench()
    {
        // Set before open() and showRuvPage(), which start the poll timer;
        // pollRunsOnlyOnThePageWithAnOpenLink checks that the timer then runs at this 5 ms
        // interval.
        window.ruvPollInterval = 5;
        // qFatal ends the whole run rather than one test, because a Bench without a link has
        // nothing to check. The pty must be started before its slave path can be opened, and the
        // && keeps that order.
        if (!pty.start() || !window.open(pty.slavePath()))
            qFatal("cannot open the simulated bus");
        // The poll runs only while the RUV page is shown and the link is open, so this call is
        // what starts the cycles that the tests read.
        window.showRuvPage();
    }
    // The page without its poll, so that only the tests' own acts send.
    void stopPolling()
    {
        // The timer stops first, and then lines already in flight are drained: each wait takes up
        // to 200 ms and the loop ends at the first empty result. Without the drain, leftover poll
        // queries would appear at the head of a later sent() and break its comparison.
        window.ruvTimer.stop();
        while (!device.waitForReceivedLines(1, 200).isEmpty()) {
        }
    }
    // Waits until count lines have arrived or the timeout has passed, and returns what came. A
    // shortfall shows up as a failed comparison against the expected list.
    QStringList sent(int count, int timeoutMs = 20000)
    {
        return texts(device.waitForReceivedLines(count, timeoutMs));
    }
    // Everything sent within a short while; for checks that nothing goes out.
    QStringList sentMeanwhile() { return sent(1000, 300); }
    // An answer line that the bus sends on its own, once the window has taken it.
    bool answer(const QString &line, const std::function<bool()> &taken)
    {
        // Unlike window.receive(), which hands the window a line directly, this writes the line
        // with CRLF into the pty. The line then travels the real receive path, and qWaitFor
        // processes events and polls the predicate for up to 10 s before returning false.
        pty.send(line.toLatin1() + "\r\n");
        return QTest::qWaitFor(taken, 10000);
    }
};

// Finds the control's inner widgets by object name. findChild returns nullptr when no child has
// that name, and the callers dereference the result at once.
ZolSlider *sliderOf(ZolSetValueControl *control)
{
    return control->findChild<ZolSlider *>(QStringLiteral("sliderPanelSetSlider"));
}

QLineEdit *editOf(ZolSetValueControl *control)
{
    return control->findChild<QLineEdit *>(QStringLiteral("sliderPanelSetLineEdit"));
}

QSpinBox *spinOf(ZolSetValueControl *control)
{
    return control->findChild<QSpinBox *>(QStringLiteral("sliderPanelSetSpinBox"));
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // The event's button is always the left one, and buttons gives the held state. sendEvent
    // delivers it synchronously, so the release and move events reach the slider in the order they
    // are sent.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The slider hands on the presses beside its handle; the first press it keeps is on it.
QPoint handlePoint(QWidget *slider)
{
    // Scans row by row from the bottom and left to right within each row. The result is the
    // lowest, then leftmost, point whose press the slider accepts. A press it ignores is one it
    // hands on, off the handle.
    for (int y = slider->height() - 1; y >= 0; --y) {
        for (int x = 0; x < slider->width(); ++x) {
            // Built here rather than through sendMouse because its accepted flag is read after the
            // send.
            QMouseEvent press(QEvent::MouseButtonPress, QPoint(x, y),
                              slider->mapToGlobal(QPoint(x, y)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(slider, &press);
            // Each probe press is released at once, so that the slider is never left in a drag
            // while the next point is tried.
            sendMouse(slider, QEvent::MouseButtonRelease, QPoint(x, y), Qt::NoButton);
            if (press.isAccepted())
                return QPoint(x, y);
        }
    }
    // (-1, -1) means no point was accepted; sliderDragSendsOnceOnRelease checks y >= 0 against
    // this.
    return QPoint(-1, -1);
}

// setText alone is not the user's act; the Return key is what makes the control send its value.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The first 17 lines of the first poll cycle: the nominal queries at address 0, then at the column
// address 4, then at address 2, then CFN.
const QStringList kFirstCycleHead{
    "#0 >CMAVT ?", "#0 >CMAIT ?", "#0 >CMAVRT ?", "#0 >CMAIRT ?", "#0 >CSAT ?",  "#4 >CMHIT ?",
    "#4 >CSHT ?",  "#4 >CMEVT ?", "#4 >CMEIT ?",  "#4 >CSET ?",   "#4 >CMSVT ?", "#4 >CSST ?",
    "#2 >CM0T ?",  "#2 >CS0T ?",  "#2 >CM1T ?",   "#2 >CS1T ?",   "#0 >CFN ?"};

} // namespace

// Each slot builds its own window, most through a Bench on a fresh pty, so no state carries from
// one test to the next.
class TestRuvWindow : public QObject
{
    Q_OBJECT

private slots:
    // Ids 1 to 32 in the order of the records; CSAO is the register at start.
    void setUpGivesButtonIdsAndClosedControls()
    {
        // Installed before the window is constructed, as in Bench.
        ScriptedDialogs::install();
        RuvWindow window;
        QButtonGroup *group = window.ui.ruvCalibrateButtonGroup;
        // The group holds 32 buttons with ids 1 to 32. Id 1, CSAO, is checked at start, and the
        // label shows its name behind the address prefix "#0 >".
        QCOMPARE(group->buttons().size(), 32);
        QCOMPARE(group->button(1)->text(), QString("CSAO"));
        QCOMPARE(group->button(12)->text(), QString("CSHG"));
        QCOMPARE(group->button(19)->text(), QString("CMEIO"));
        QCOMPARE(group->button(32)->text(), QString("CM1G"));
        QVERIFY(group->exclusive());
        QCOMPARE(group->checkedId(), 1);
        QCOMPARE(window.ui.ruvCalibratePpmValueRegisterLabel->text(), QString("#0 >CSAO"));
        // All six set-value controls start closed, with a placeholder upper bound of 100, until
        // their nominal pair is known.
        const auto controls = {window.ui.ruvAccSourceSetVSetValueControl,
                               window.ui.ruvColumnModulesHeaterSetISetValueControl,
                               window.ui.ruvColumnModulesExtractorSetVSetValueControl,
                               window.ui.ruvColumnModulesSuppressorSetVSetValueControl,
                               window.ui.ruvColSetVSetValueControl,
                               window.ui.ruvCapSetVSetValueControl};
        for (ZolSetValueControl *control : controls) {
            QVERIFY(!control->isEnabled());
            QCOMPARE(sliderOf(control)->upperBound(), 100.0);
        }
        // The status boxes only display: they take no mouse or focus. The HV on box does take
        // mouse events, because clicking it sends BON (see hvOnAnswerTicksTheBoxWithoutSending).
        QVERIFY(window.ui.ruvAccSourceStatus15VCheckBox->testAttribute(
            Qt::WA_TransparentForMouseEvents));
        QCOMPARE(window.ui.ruvAccSourceStatus15VCheckBox->focusPolicy(), Qt::NoFocus);
        QVERIFY(!window.ui.ruvAccSourceStatusHVOnCheckBox->testAttribute(
            Qt::WA_TransparentForMouseEvents));
        QCOMPARE(window.ui.ruvCalibratePpmValueSlider->upperBound(), 1000000.0);
        QCOMPARE(window.ui.ruvCalibratePpmValueSlider->orientation(), Qt::Horizontal);
    }

    void firstCycleReadsNominalsThenLaterCyclesStartAtTheStatus()
    {
        Bench bench;
        bench.window.announceConnected();
        const QStringList lines = bench.sent(61);
        QCOMPARE(lines.mid(0, kFirstCycleHead.size()), kFirstCycleHead);
        QCOMPARE(lines.at(17), QString("#1 >CFNNUM ?"));
        QCOMPARE(lines.at(58), QString("#0 >CSAO?"));
        QCOMPARE(lines.at(59), QString("#1 >CFNNUM ?"));
        QCOMPARE(lines.at(60), QString("#1 >CFV ?"));
        QVERIFY(bench.window.ruvPoll.firstCycleDone());
    }

    void pollOfTqx200WithBothGroupsOff()
    {
        Bench bench;
        bench.window.ui.ruvInfoFrameDeviceSeriesComboBox->setCurrentIndex(1);
        bench.window.ui.ruvAccSourceGroupBox->setChecked(false);
        bench.window.ui.ruvColumnModulesGroupBox->setChecked(false);
        bench.window.announceConnected();
        const QStringList lines = bench.sent(22);
        QCOMPARE(lines.at(12), QString("#0 >CFN ?"));
        QCOMPARE(lines.mid(13, 3), (QStringList{"#1 >CFNNUM ?", "#1 >CFV ?", "#0 >CSAO?"}));
        QCOMPARE(lines.mid(16, 6), (QStringList{"#1 >CFNNUM ?", "#1 >CFV ?", "#0 >CSAO?",
                                                "#1 >CFNNUM ?", "#1 >CFV ?", "#0 >CSAO?"}));
    }

    // Leaving the page stops the timer, and returning resumes the poll at the same step rather
    // than from the start. Disconnecting both stops the timer and closes any set-value control
    // that was open.
    void pollRunsOnlyOnThePageWithAnOpenLink()
    {
        Bench bench;
        QVERIFY(bench.window.ruvTimer.isActive());
        QCOMPARE(bench.window.ruvTimer.interval(), 5);
        bench.window.ui.TabWidget->setCurrentIndex(1);
        QVERIFY(!bench.window.ruvTimer.isActive());
        const int step = bench.window.ruvPoll.step();
        bench.window.showRuvPage();
        QVERIFY(bench.window.ruvTimer.isActive());
        QCOMPARE(bench.window.ruvPoll.step(), step);
        bench.window.ui.ruvAccSourceSetVSetValueControl->setEnabled(true);
        bench.window.disconnectLink();
        QVERIFY(!bench.window.ruvTimer.isActive());
        QVERIFY(!bench.window.ui.ruvAccSourceSetVSetValueControl->isEnabled());
    }

    // Record 0 holds the source's set point. CSAT alone, 30000, leaves the control closed. Once
    // CMAVT makes the pair known, the range becomes 0 to the CSAT value, 30000.
    void nominalPairOpensTheSetValueControl()
    {
        Bench bench;
        bench.stopPolling();
        ZolSetValueControl *sa = bench.window.ui.ruvAccSourceSetVSetValueControl;
        auto &records = bench.window.ruvCalibrationRecords;
        QVERIFY(
            bench.answer("#0 >CSAT:30000", [&] { return records[0].setPointNominal == 30000; }));
        QVERIFY(!sa->isEnabled());
        QCOMPARE(sliderOf(sa)->upperBound(), 100.0);
        QVERIFY(bench.answer("#0 >CMAVT:30000", [&] { return records.nominalsKnown(0); }));
        QVERIFY(sa->isEnabled());
        QCOMPARE(sliderOf(sa)->lowerBound(), 0.0);
        QCOMPARE(sliderOf(sa)->upperBound(), 30000.0);
        // A later CSAT of 20000 leaves the upper bound at 30000, and taking answers sends nothing.
        bench.window.receive("#0 >CSAT:20000");
        QCOMPARE(sliderOf(sa)->upperBound(), 30000.0);
        QCOMPARE(bench.sentMeanwhile(), QStringList());
    }

    // Each COL / CAP control opens once its own pair is known, in any order.
    void colCapControlsOpenWithTheirOwnPairs()
    {
        // The COL range comes from CS0T, giving 8000 and not CM0T's 10000. CM1T alone leaves CAP
        // closed until CS1T gives it 400. Together with nominalPairOpensTheSetValueControl, this
        // covers both orders of a pair.
        Bench bench;
        bench.stopPolling();
        for (const char *line : {"#2 >CM0T:10000", "#2 >CS0T:8000", "#2 >CM1T:500"})
            bench.window.receive(line);
        QVERIFY(bench.window.ui.ruvColSetVSetValueControl->isEnabled());
        QCOMPARE(sliderOf(bench.window.ui.ruvColSetVSetValueControl)->upperBound(), 8000.0);
        QVERIFY(!bench.window.ui.ruvCapSetVSetValueControl->isEnabled());
        bench.window.receive("#2 >CS1T:400");
        QVERIFY(bench.window.ui.ruvCapSetVSetValueControl->isEnabled());
        QCOMPARE(sliderOf(bench.window.ui.ruvCapSetVSetValueControl)->upperBound(), 400.0);
    }

    // A BON answer ticks the box and sends nothing back. Each click then sends the box's new
    // state: a click on the ticked box sends BON 0, and the next click sends BON 1.
    void hvOnAnswerTicksTheBoxWithoutSending()
    {
        Bench bench;
        bench.stopPolling();
        QCheckBox *hv = bench.window.ui.ruvAccSourceStatusHVOnCheckBox;
        QVERIFY(bench.answer("#0 >BON:1", [&] { return hv->isChecked(); }));
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        hv->click();
        QCOMPARE(bench.sent(1), QStringList{"#0 >BON 0"});
        hv->click();
        QCOMPARE(bench.sent(1), QStringList{"#0 >BON 1"});
    }

    void answersReachTheirWidgets_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("before");
        // A check box starts in the opposite state, so that the answer has to change it.
        auto row = [](const char *name, const char *line, int series, int column,
                      const char *widget, const char *property, const QVariant &value) {
            // For a check box, "before" is the opposite of the expected state, so a passing row
            // proves the answer changed it. Other rows get an invalid QVariant and leave the
            // widget as built.
            const QVariant before
                = QString(property) == "checked" ? QVariant(!value.toBool()) : QVariant();
            QTest::newRow(name) << QString(line) << series << column << QString(widget)
                                << QString(property) << value << before;
        };
        row("DMODE 0 of the source", "#0 >DMODE:0", 0, 4, "ruvAccSourceStatusAccModuleCheckBox",
            "checked", true);
        row("DMODE 0 of the column", "#5 >DMODE:0", 0, 5,
            "ruvColumnModulesStatusColumModuleCheckBox", "checked", false);
        row("DREL of the column", "#5 >DREL:1", 0, 5,
            "ruvColumnModulesStatusModulesReleasedCheckBox", "checked", true);
        // An answer from address 6 while the column address is 5 must leave the box as it was, so
        // "before" and the expected value are both false here.
        QTest::newRow("DREL of another module")
            << "#6 >DREL:1" << 0 << 5 << "ruvColumnModulesStatusModulesReleasedCheckBox"
            << "checked" << QVariant(false) << QVariant(false);
        // The same S0 answer of address 2 reaches the COL display under series 0, but not under
        // series 1, where the COL/CAP group is disabled.
        row("S0 with TQX140", "#2 >S0:100", 0, 4, "ruvColSetULCD", "value", 100.0);
        row("S0 with TQX200", "#2 >S0:100", 1, 4, "ruvColSetULCD", "value", 0.0);
        // A line without "#n >" is taken as address 0.
        row("no address is 0", "MAV:5", 0, 4, "ruvAccSourceReadVMonitorLCDNumber", "value", 5.0);
        row("CFN text", "#0 >CFN:A1234567", 0, 4, "ruvInfoFrame0CfnnumLineEdit", "text",
            "A1234567");
        row("CFNNUM of the info address", "#1 >CFNNUM:F 77", 0, 4, "ruvInfoFrameFabrikNrLineEdit",
            "text", "F 77");
        row("CFV of the info address", "#1 >CFV:1.02", 0, 4, "ruvInfoFrameFirmwareVersionLineEdit",
            "text", "1.02");
        // Only address 1 feeds the firmware field; CFV from address 0 leaves it empty.
        row("CFV of address 0", "#0 >CFV:1.02", 0, 4, "ruvInfoFrameFirmwareVersionLineEdit", "text",
            "");
        // 1.23456 is shown with three decimals, as 1.235.
        row("SH three decimals", "#5 >SH:1.23456", 0, 5, "ruvColumnModulesHeaterSetILCDNumber",
            "value", 1.235);
        // Under series 0, column address 10 is valid, and its extractor monitor reaches the column
        // display.
        row("column address 10", "#10 >MEV:7", 0, 10,
            "ruvColumnModulesUExtractorUIVMonitorLCDNumber", "value", 7.0);
        // With the column address at 4, a column answer from address 12 leaves the display at 0.
        row("address 12", "#12 >MEV:1", 0, 4, "ruvColumnModulesUExtractorUIVMonitorLCDNumber",
            "value", 0.0);
        row("DCOM of the source", "#0 >DCOM:1", 0, 4, "ruvAccSourceCommunicationActiveCheckBox",
            "checked", true);
        row("DCOM of the column", "#6 >DCOM:1", 0, 6, "ruvColumnModulesCommunicationActiveCheckBox",
            "checked", true);
        row("CAP monitor", "#3 >M1:2.5", 0, 4, "ruvColMonitorILCD", "value", 2.5);
        row("error code", "#7 >KE:3", 0, 4, "ruvColumnModulesCErrosColumnKELineEdit", "text", "3");
        row("60 V fault", "#0 >D60V:1", 0, 4, "ruvAccSourceStatus60VFaultCheckBox", "checked",
            true);
        row("suppressor regulation", "#4 >DSV:0", 0, 4,
            "ruvColumnModulesUSuppressorStatusVRegCheckBox", "checked", false);
        // A status box follows v > 0: a fraction above 0 ticks it, 0 and below clear it; the
        // source's module box is the other way round.
        const struct
        {
            // Each prefix is tried with 0.5, 0 and -1; only 0.5 counts as above 0.
            const char *line;
            int column;
            const char *widget;
        } lamps[] = {
            {"#0 >D15V:", 4, "ruvAccSourceStatus15VCheckBox"},
            {"#0 >D60V:", 4, "ruvAccSourceStatus60VFaultCheckBox"},
            {"#0 >DAV:", 4, "ruvAccSourceStatusVRegCheckBox"},
            {"#0 >DAI:", 4, "ruvAccSourceStatusCRegCheckBox"},
            {"#0 >DREL:", 4, "ruvAccSourceStatusModuleReleasedCheckBox"},
            {"#0 >DON:", 4, "ruvAccSourceStatusOffStatusCheckBox"},
            {"#0 >DCAL:", 4, "ruvAccSourceStatusCalOpenCheckBox"},
            {"#5 >DMODE:", 5, "ruvColumnModulesStatusColumModuleCheckBox"},
            {"#5 >DON:", 5, "ruvColumnModulesStatusOffStatusCheckBox"},
            {"#5 >DCAL:", 5, "ruvColumnModulesStatusCALOpenCheckBox"},
            {"#2 >DCAL:", 4, "ruvColCapStatusCALCloseAddress2CheckBox"},
            {"#3 >DCAL:", 4, "ruvColCapStatusCALCloseAddress3CheckBox"},
            {"#5 >DHI:", 5, "ruvColumnModulesHeaterStatusCRegCheckBox"},
            {"#5 >DEV:", 5, "ruvColumnModulesUExtractorVRegCheckBox"},
            {"#5 >DSV:", 5, "ruvColumnModulesUSuppressorStatusVRegCheckBox"},
        };
        for (const auto &lamp : lamps) {
            for (const char *value : {"0.5", "0", "-1"}) {
                const QString line = QLatin1String(lamp.line) + value;
                // "before" is always the opposite of the expected state, so each of the three rows
                // has to move the box.
                const bool ticked = QLatin1String(value) == QLatin1String("0.5");
                QTest::newRow(qPrintable(line)) << line << 0 << lamp.column << lamp.widget
                                                << "checked" << QVariant(ticked)
                                                << QVariant(!ticked);
            }
        }
        // The source's DMODE box is inverted: 0 and -1 tick it, and 0.5 clears it. This agrees
        // with the "DMODE 0 of the source" row above.
        for (const char *value : {"0.5", "0", "-1"}) {
            const QString line = QStringLiteral("#0 >DMODE:") + value;
            const bool ticked = QLatin1String(value) != QLatin1String("0.5");
            QTest::newRow(qPrintable(line))
                << line << 0 << 4 << "ruvAccSourceStatusAccModuleCheckBox" << "checked"
                << QVariant(ticked) << QVariant(!ticked);
        }
        // Three decimals, rounded at the fourth.
        row("MHI three decimals", "#5 >MHI:2.0004", 0, 5,
            "ruvColumnModulesHeaterStatusIHIMonitorLCDNumber", "value", 2.0);
        // 2.0006 rounds up to 2.001, while 2.0004 above rounds down to 2.000; SH 0.0996 below
        // becomes 0.100.
        row("MHI rounds up", "#5 >MHI:2.0006", 0, 5,
            "ruvColumnModulesHeaterStatusIHIMonitorLCDNumber", "value", 2.001);
        row("SH rounds up", "#5 >SH:0.0996", 0, 5, "ruvColumnModulesHeaterSetILCDNumber", "value",
            0.1);
    }

    // The window is never connected, so no poll runs, and receive() feeds the line straight to the
    // parser.
    void answersReachTheirWidgets()
    {
        QFETCH(QString, line);
        QFETCH(int, series);
        QFETCH(int, column);
        QFETCH(QString, widget);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, before);
        ScriptedDialogs::install();
        RuvWindow window;
        window.showRuvPage();
        // The series is set before the column address because it sets the address range: under
        // series 0, an address below 4 is raised to 4 (see deviceSeriesSetsTheColumnAddressRange).
        window.ui.ruvInfoFrameDeviceSeriesComboBox->setCurrentIndex(series);
        window.ui.ruvColumnModulesAdressSpinBox->setValue(column);
        QObject *target = window.findChild<QObject *>(widget);
        QVERIFY(target);
        if (before.isValid())
            target->setProperty(qPrintable(property), before);
        window.receive(line);
        // Display values are doubles and a rounded value such as 2.001 need not be exact, so
        // values are compared within 1e-9. The failure message prints the value actually shown.
        if (property == QLatin1String("value"))
            QVERIFY2(qAbs(target->property("value").toDouble() - value.toDouble()) < 1e-9,
                     qPrintable(target->property("value").toString()));
        else
            QCOMPARE(target->property(qPrintable(property)), value);
    }

    void unparsableLineIsReported()
    {
        ScriptedDialogs::install();
        RuvWindow window;
        window.showRuvPage();
        // "#x" is not a number, so the line is reported in the output pane and the display stays
        // at its initial 0.
        window.receive("#x >MEV:1");
        QVERIFY(window.output().contains("Error: Cannot parse response: #x >MEV:1"));
        QCOMPARE(window.ui.ruvColumnModulesUExtractorUIVMonitorLCDNumber->value(), 0.0);
    }

    void commandRowTakesAnswersOfItsWholeRegister_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("its register") << "#0 >MAV ?"
                                      << "#0 >MAV:12.5"
                                      << "12.5";
        // The answer must name the command's whole register: a MAVR query takes no MAV answer,
        // even at the same address.
        QTest::newRow("longer register") << "#0 >MAVR?"
                                         << "#0 >MAV:12.5"
                                         << "";
        QTest::newRow("other address") << "#0 >MAV ?"
                                       << "#4 >MAV:12.5"
                                       << "";
        // A command without a query mark takes no answer at all.
        QTest::newRow("no query") << "#0 >MAV"
                                  << "#0 >MAV:12.5"
                                  << "";
    }

    void commandRowTakesAnswersOfItsWholeRegister()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        ScriptedDialogs::install();
        RuvWindow window;
        window.showRuvPage();
        ZolCustomCommandBoxRow *row = window.ui.ruvZolCustomCommandBoxRow;
        row->setActive(true);
        row->setCommandText(command);
        window.receive(answer);
        // The row's label shows the answer's value, or stays empty when the row did not take it.
        QTEST(row->findChild<QLabel *>()->text(), "shown");
    }

    void commandRowSendsItsCommandUnchanged()
    {
        Bench bench;
        bench.stopPolling();
        ZolCustomCommandBoxRow *row = bench.window.ui.ruvZolCustomCommandBoxRow;
        row->setActive(true);
        // Sent exactly as typed, without the space before "?" that the poll's own queries carry.
        row->setCommandText("#3 >DCAL?");
        row->findChild<QPushButton *>()->click();
        QCOMPARE(bench.sent(1), QStringList{"#3 >DCAL?"});
    }

    void ppmOfTheSelectedRegister_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("positive");
        const QString yellow = "QLCDNumber {background: rgba(255, 255, 0, 1); }";
        const QString red = "QLCDNumber {background: rgba(255,   0, 0, 1); }";
        // The ppm value is (SA - MAV) / nominal × 10^6, shown as a magnitude, with the sign in the
        // pos/neg boxes: (1000 - 999) / 2000 × 10^6 = 500, positive.
        QTest::newRow("500 ppm") << QStringList{"#0 >CSAT:2000", "#0 >CMAVT:2000", "#0 >SA:1000",
                                                "#0 >MAV:999"}
                                 << 500.0 << yellow << true;
        // (0 - 50) / 25000 × 10^6 = -2000, shown as 2000 in red, with positive false.
        QTest::newRow("2000 ppm below")
            << QStringList{"#0 >CSAT:25000", "#0 >CMAVT:25000", "#0 >SA:0", "#0 >MAV:50"} << 2000.0
            << red << false;
        // Nominal values of 10000 make 1 count 100 ppm exactly: the colour changes at 100 and
        // 2000 ppm; zero counts as positive, also after a negative reading.
        const QString green = "QLCDNumber {background: rgba(  0, 255, 0, 1); }";
        const QStringList nominals{"#0 >CSAT:10000", "#0 >CMAVT:10000"};
        const auto reading = [&nominals](const QString &set, const QString &monitor) {
            return nominals + QStringList{"#0 >SA:" + set, "#0 >MAV:" + monitor};
        };
        // (0 - 1) / 10000 × 10^6 = -100: still green, and negative.
        QTest::newRow("100 above") << reading("0", "1") << 100.0 << green << false;
        QTest::newRow("100 below") << reading("1", "0") << 100.0 << green << true;
        // 1.01 / 10000 × 10^6 = 101, the first value shown yellow. The bands are: up to 100 green,
        // above 100 and below 2000 yellow, 2000 and above red.
        QTest::newRow("101") << reading("1.01", "0") << 101.0 << yellow << true;
        QTest::newRow("1999") << reading("0", "19.99") << 1999.0 << yellow << false;
        QTest::newRow("2000") << reading("20", "0") << 2000.0 << red << true;
        // After the -100 reading, SA 0 and MAV 0 give 0, and the positive box is ticked again.
        QTest::newRow("0 after negative")
            << reading("0", "1") + QStringList{"#0 >CSAO:-12", "#0 >MAV:0"} << 0.0 << green
            << true;
        // With a set-point nominal of 0.5, the same readings as the 500 ppm row leave the display
        // at 0, unstyled, and not positive.
        QTest::newRow("nominal 0.5")
            << QStringList{"#0 >CSAT:0.5", "#0 >CMAVT:2000", "#0 >SA:1000", "#0 >MAV:999"} << 0.0
            << QString() << false;
    }

    void ppmOfTheSelectedRegister()
    {
        QFETCH(QStringList, answers);
        ScriptedDialogs::install();
        RuvWindow window;
        window.showRuvPage();
        for (const QString &answer : answers)
            window.receive(answer);
        // Every case ends with an answer of the selected register CSAO, whose value lands in the
        // stepper's edit as "-12".
        window.receive("#0 >CSAO:-12");
        QCOMPARE(window.ui.ruvCalibrateRegister->findChild<QLineEdit *>("setCalRegEdit")->text(),
                 QString("-12"));
        QTEST(window.ui.ruvCalibratePpmValueLcd->value(), "shown");
        QTEST(window.ui.ruvCalibratePpmValueLcd->styleSheet(), "style");
        QTEST(window.ui.ruvCalibratePpmValuePosCheckBox->isChecked(), "positive");
        QFETCH(QString, style);
        // An unstyled display has no sign state to check. When a style is set, exactly one of the
        // neg/pos boxes is ticked.
        if (!style.isEmpty()) {
            QVERIFY(window.ui.ruvCalibratePpmValueNegCheckBox->isChecked()
                    != window.ui.ruvCalibratePpmValuePosCheckBox->isChecked());
            // The logarithmic bar starts at 1 ppm.
            QFETCH(double, shown);
            // The bar shows max(ppm, 1), so a reading of 0 ppm sits at 1.
            QCOMPARE(window.ui.ruvCalibratePpmValueSlider->value(), qMax(shown, 1.0));
        }
    }

    // Values go out once, on Return in the edit or a step of the spin box: typed digits and a
    // focus change send nothing.
    void setValuesGoOutOnTheUsersAct()
    {
        // The nominals of 2000000 give a range wide enough for all the values below.
        Bench bench;
        bench.stopPolling();
        bench.window.receive("#0 >CSAT:2000000");
        bench.window.receive("#0 >CMAVT:2000000");
        ZolSetValueControl *sa = bench.window.ui.ruvAccSourceSetVSetValueControl;
        // The typed value is sent times 1000: 12.345 goes out as 12345.
        typeInto(editOf(sa), "12.345");
        QCOMPARE(bench.sent(1), QStringList{"#0 >SA 12345"});
        // 1234.567 × 1000 = 1234567, sent with six significant digits as 1.23457e+06.
        typeInto(editOf(sa), "1234.567");
        QCOMPARE(bench.sent(1), QStringList{"#0 >SA 1.23457e+06"});

        QSpinBox *spin = spinOf(sa);
        spin->selectAll();
        QTest::keyClicks(spin, "5");
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &focusOut);
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        // Typing 5 and moving the focus away sent nothing and left the spin box at 62. That is the
        // percentage of the 2000000 range reached by the last value: 1234567 / 2000000 is about
        // 61.7 %.
        QCOMPARE(spin->value(), 62);
        // One step up gives 63 %, and 63 % of 2000000 is 1260000, which goes out as 1.26e+06.
        QTest::keyClick(spin, Qt::Key_Up);
        const QStringList stepped = bench.sent(1);
        QCOMPARE(stepped.size(), 1);
        QVERIFY(stepped.first().startsWith("#0 >SA 1.26e+06"));
        spin->selectAll();
        QTest::keyClicks(spin, "50");
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        // Digits alone send nothing; Return on 50 sends 50 % of 2000000, that is 1e+06.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(bench.sent(1), QStringList{"#0 >SA 1e+06"});
    }

    // A drag sends one set value, when the handle is let go.
    void sliderDragSendsOnceOnRelease()
    {
        Bench bench;
        // The window must be shown at a real size before handlePoint can find the handle in the
        // slider's geometry.
        bench.window.resize(1600, 1000);
        bench.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
        bench.stopPolling();
        bench.window.receive("#0 >CSAT:30000");
        bench.window.receive("#0 >CMAVT:30000");
        ZolSlider *slider = sliderOf(bench.window.ui.ruvAccSourceSetVSetValueControl);
        const QPoint start = handlePoint(slider);
        QVERIFY(start.y() >= 0);
        // The probe presses and releases of handlePoint must not have sent a value.
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        sendMouse(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Dragging upward in 10-pixel steps while the button is held sends nothing until the
        // release.
        for (int dy = 10; dy <= 60; dy += 10)
            sendMouse(slider, QEvent::MouseMove, start - QPoint(0, dy), Qt::LeftButton);
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        sendMouse(slider, QEvent::MouseButtonRelease, start - QPoint(0, 60), Qt::NoButton);
        const QStringList sent = bench.sent(1);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().startsWith("#0 >SA "), qPrintable(sent.first()));
        // The drag upward leaves a value above 0, and exactly one SA line is sent, with nothing
        // after it.
        QVERIFY(slider->value() > 0);
        QCOMPARE(bench.sentMeanwhile(), QStringList());
    }

    void columnModuleSetValuesGoToTheColumnAddress()
    {
        Bench bench;
        bench.window.ui.ruvColumnModulesAdressSpinBox->setValue(7);
        bench.stopPolling();
        bench.window.receive("#7 >CSET:5000");
        bench.window.receive("#7 >CMEVT:5000");
        // Column set values go to the column address, 7, also scaled by 1000: 2.5 is sent as 2500.
        typeInto(editOf(bench.window.ui.ruvColumnModulesExtractorSetVSetValueControl), "2.5");
        QCOMPARE(bench.sent(1), QStringList{"#7 >SE 2500"});
    }

    void calibrationRegisterAtTheColumnAddress()
    {
        Bench bench;
        bench.window.ui.ruvColumnModulesAdressSpinBox->setValue(5);
        bench.stopPolling();
        // The heater's calibrate button selects CSHG, record 4, at the column address 5, and
        // queries it at once.
        bench.window.ui.ruvColumnModulesHeaterCalibrateCSGOButton->click();
        QCOMPARE(bench.window.ui.ruvCalibratePpmValueRegisterLabel->text(), QString("#5 >CSHG"));
        QCOMPARE(bench.sent(1), QStringList{"#5 >CSHG ?"});
        QCOMPARE(bench.window.ruvCurrentCalibrationRecord, 4);
        bench.window.receive("#5 >CSHG:1000");
        // Each plus100 step sends the new value counted from the last answer: 1000 becomes 1100,
        // then 1200.
        for (int i = 0; i < 2; ++i)
            bench.window.ui.ruvCalibrateRegister->findChild<QPushButton *>("plus100_Button")
                ->click();
        QCOMPARE(bench.sent(2), (QStringList{"#5 >CSHG 1100", "#5 >CSHG 1200"}));
        // Back to a register of the source: queried at address 0.
        bench.window.ui.ruvAccSourceCalibrateCSAOButton->click();
        // Selecting a source register queries it at address 0 again, whatever the column address
        // is.
        QCOMPARE(bench.sent(1), QStringList{"#0 >CSAO ?"});
    }

    // A new column address resets the column-module displays and reads the selected register
    // there, but sends no set value to the new module.
    void columnAddressChangeSendsNoSetValues()
    {
        // The extractor's nominal pair, CSET and CMEVT at 5000, is known at address 5 before the
        // address changes.
        Bench bench;
        bench.window.ui.ruvColumnModulesAdressSpinBox->setValue(5);
        bench.stopPolling();
        for (const char *line : {"#5 >CSHT:3", "#5 >CMHIT:3", "#5 >CSET:5000", "#5 >CMEVT:5000",
                                 "#5 >CSST:500", "#5 >CMSVT:500", "#5 >SE:100", "#5 >MEV:99"})
            bench.window.receive(line);
        bench.window.ui.ruvColumnModulesUExtractorCalibrateCMEIOButton->click();
        QCOMPARE(bench.sent(1), QStringList{"#5 >CMEIO ?"});
        // The only line sent is the new query of the selected register at address 6.
        bench.window.ui.ruvColumnModulesAdressSpinBox->setValue(6);
        QCOMPARE(bench.sent(1), QStringList{"#6 >CMEIO ?"});
        QCOMPARE(bench.sentMeanwhile(), QStringList());
        QCOMPARE(bench.window.ui.ruvCalibratePpmValueRegisterLabel->text(), QString("#6 >CMEIO"));
        const auto &records = bench.window.ruvCalibrationRecords;
        // Records 4 to 7 follow the column address. The extractor's set point drops to 0 while its
        // nominal 5000 is kept, so its control stays open.
        for (int i = 4; i <= 7; ++i)
            QCOMPARE(records[i].address, 6);
        QCOMPARE(records[5].setPoint, 0.0);
        QCOMPARE(records[5].setPointNominal, 5000.0);
        QCOMPARE(bench.window.ui.ruvColumnModulesUExtractorSetVLCDNumber->value(), 0.0);
        QVERIFY(bench.window.ui.ruvColumnModulesExtractorSetVSetValueControl->isEnabled());
    }

    void deviceSeriesSetsTheColumnAddressRange()
    {
        ScriptedDialogs::install();
        RuvWindow window;
        QSpinBox *address = window.ui.ruvColumnModulesAdressSpinBox;
        // Under series 0, address 2 is raised to the minimum of 4.
        address->setValue(2);
        QCOMPARE(address->value(), 4);
        // Series 1 disables the COL/CAP group and admits address 2, and record 5 takes that
        // address.
        window.ui.ruvInfoFrameDeviceSeriesComboBox->setCurrentIndex(1);
        QVERIFY(!window.ui.ruvColCapGroupBox->isEnabled());
        address->setValue(2);
        QCOMPARE(address->value(), 2);
        QCOMPARE(window.ruvCalibrationRecords[5].address, 2);
        // Back on series 0, the address is raised to 4 again, and the record follows.
        window.ui.ruvInfoFrameDeviceSeriesComboBox->setCurrentIndex(0);
        QVERIFY(window.ui.ruvColCapGroupBox->isEnabled());
        QCOMPARE(address->value(), 4);
        QCOMPARE(window.ruvCalibrationRecords[5].address, 4);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestRuvWindow)
#include "tst_ruvwindow.moc"
