// The Conf tab in the main window: its start box, the nine pollers, the answer parser, the set
// actions and the register-set files. A value goes out only on the user's act, once.
#include "confwindow.h"

#include "mainwindow/terminal/custom/terminaldatafolder.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

// Drives the main window's Conf tab through a ConfWindow: its widgets, its poller slots called
// directly as ticks, and its answer parser. Before each test, init installs ScriptedDialogs, whose
// queues of texts, choices and files answer prompts in order and whose shown list records each
// prompt. init also empties the confCalman folder, so the only set files are those the test
// writes. takeSent returns the commands sent since the last take, so each comparison sees only its
// own ticks. Answers arrive through receive, which depends on the start box, or directly through
// confParseReceivedData.
class TestConfWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startBoxFollowsTheSubPage();
    void answersReachTheParserOnlyWhilePolling();
    void pollQueryReachesTheDevice();
    void setRegisterPolling();
    void tabLedPolling();
    void pageRowPolling();
    void monitorPolling();
    void caliRegisterPolling();
    void restartStartsAtTheFirstRow();
    void zeroIntervalIsNotApplied();
    void pageAddressInAnswers_data();
    void pageAddressInAnswers();
    void caliRegisterAnswers();
    void tabRowAnswers();
    void pageRowAnswers();
    void answerMovesSliderAndSendsNothing();
    void sliderSendsOncePerUserAct();
    void bitAndSetRegisters();
    void caliSteps_data();
    void caliSteps();
    void caliWrite();
    void malformedCommandsAreRefused();
    void saveAndLoad();
    void overwriteAsksFirst();
    void saveNameMustBeAFileName_data();
    void saveNameMustBeAFileName();
    void loadTakesTheFullItemName();
    void loadResetsWhatTheFileLacks();
    void missingFileOnLoad();
    void fileBindsCalibrationRegistersOnly();
    void deleteAsksFirst();
    void absurdPrecisionFromAFile();
    void unreadableSetFilesAreRefused_data();
    void unreadableSetFilesAreRefused();

private:
    ScriptedDialogs *dialogs = nullptr;
};

void TestConfWindow::init()
{
    dialogs = ScriptedDialogs::install();
    // A new window lists the set files already in the folder (see saveAndLoad), so a file left by
    // an earlier test would change what the load tests find.
    QDir(TerminalDataFolder::path() + QStringLiteral("confCalman")).removeRecursively();
}

// Calls one poller slot through a member pointer as many times as ticks asks, as its timer would,
// and returns only what those calls sent.
static QStringList tick(ConfWindow &window, void (Zol_Terminal_QT::*poller)(), int ticks)
{
    for (int i = 0; i < ticks; ++i)
        (window.*poller)();
    return window.takeSent();
}

void TestConfWindow::startBoxFollowsTheSubPage()
{
    // Showing the page ticks the start box and starts every poller timer; the first timer runs
    // every 200 ms by default. Leaving the sub-page or the main tab unticks the box and stops the
    // timers, and coming back ticks it again.
    ConfWindow window;
    window.showConfPage();
    QVERIFY(window.ui.ConfStartComCheckBox->isChecked());
    for (const QTimer &timer : window.confTimers)
        QVERIFY(timer.isActive());
    QCOMPARE(window.confTimers[0].interval(), 200);
    window.ui.calibrationTabWidget->setCurrentWidget(window.ui.calmanTab);
    QVERIFY(!window.ui.ConfStartComCheckBox->isChecked());
    for (const QTimer &timer : window.confTimers)
        QVERIFY(!timer.isActive());
    window.ui.calibrationTabWidget->setCurrentWidget(window.ui.confCaliTab);
    QVERIFY(window.ui.ConfStartComCheckBox->isChecked());
    window.ui.TabWidget->setCurrentIndex(1);
    QVERIFY(!window.ui.ConfStartComCheckBox->isChecked());
}

void TestConfWindow::answersReachTheParserOnlyWhilePolling()
{
    ConfWindow window;
    // Answers given to receive reach the parser only while the start box is ticked, so the same
    // 'DON:1' is ignored first and lights the LED afterwards.
    window.confLedBoxes[0]->command = QStringLiteral(">DON?");
    window.receive(QStringLiteral("DON:1"));
    QVERIFY(!window.confLedBoxes[0]->isChecked());
    window.ui.ConfStartComCheckBox->setChecked(true);
    window.receive(QStringLiteral("DON:1"));
    QVERIFY(window.confLedBoxes[0]->isChecked());
}

// A real peer: the query of a tick arrives at the device as it was sent.
void TestConfWindow::pollQueryReachesTheDevice()
{
    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    // Binds the base window to a real serial link on the pty's slave side at 115200 baud and 8
    // data bits, and disconnects the driver in the destructor body, before the base part is
    // destroyed.
    struct LinkedWindow : Zol_Terminal_QT
    {
        bool open(const QString &port)
        {
            SaveTerminator(0);
            receiveCutter.setTerminatorFixed(true);
            driver.SetWindowHandle(this);
            return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
        }
        ~LinkedWindow() override { driver.Disconnect(); }
        using Zol_Terminal_QT::confSetRegEdits;
    } window;
    QVERIFY(window.open(pty.slavePath()));
    window.confSetRegEdits[0]->setText(QStringLiteral("#3 >s0 12.5"));
    window.OnTimerUpdateSetReg();
    QStringList lines;
    // Gathers the device's received lines until at least one has arrived or qWaitFor's timeout
    // ends. The set command '#3 >s0 12.5' must arrive only as its query '#3 >S0 ?'.
    QVERIFY(QTest::qWaitFor([&] {
        for (const QByteArray &line : device.takeReceivedLines())
            lines << QString::fromLatin1(line);
        return !lines.isEmpty();
    }));
    QCOMPARE(lines, QStringList{QStringLiteral("#3 >S0 ?")});
    pty.stop();
}

void TestConfWindow::setRegisterPolling()
{
    ConfWindow window;
    const QStringList rows = {QStringLiteral(">s0 12.5"), QStringLiteral("#3 >S0 12.5"),
                              QString(),                  QStringLiteral(">DON?"),
                              QStringLiteral("S0 1"),     QStringLiteral("#x >S0 1")};
    for (int row = 0; row < rows.size(); ++row)
        window.confSetRegEdits[row]->setText(rows[row]);
    // Empty rows and rows without '>' send nothing but still use a tick, so ten ticks give four
    // queries and the eleventh tick is row 0 again. Set commands go out as queries, and '>DON?' is
    // normalised to '>DON ?'.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateSetReg, 10),
             (QStringList{">S0 ?", "#3 >S0 ?", ">DON ?", "#0 >S0 ?"}));
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateSetReg, 1), QStringList{">S0 ?"});
}

void TestConfWindow::tabLedPolling()
{
    ConfWindow window;
    window.confLedBoxes[2]->command = QStringLiteral(">DON?");
    // Only row 2 has a command. It is polled on the third tick and again fifteen ticks later,
    // after one full round of the LED rows, and '>DON?' goes out as typed.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 2), QStringList());
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 1), QStringList{">DON?"});
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 14), QStringList());
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 1), QStringList{">DON?"});
    // A set command bound to an LED is polled as the query of its register, never sent.
    window.confLedBoxes[3]->command = QStringLiteral("#2 >S0 30000");
    // After eighteen ticks the counter points at row 3, so this new command is polled at once.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 1), QStringList{"#2 >S0 ?"});
}

void TestConfWindow::pageRowPolling()
{
    ConfWindow window;
    // Each LED command names its row and page, so each query below shows where it came from. The
    // poller puts '>' in front and ' ?' after.
    for (int page : {4, 7}) {
        for (int led = 0; led < 6; ++led)
            window.page(page)->statusLeds[led]->command = QStringLiteral("L%1P%2").arg(led).arg(page);
    }
    window.ui.ConfTabWidgetLeft->setCurrentIndex(4);
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabRegLedsL, 3),
             (QStringList{">L0P4 ?", ">L1P4 ?", ">L2P4 ?"}));
    window.ui.ConfTabWidgetLeft->setCurrentIndex(7);
    // Switching the left tab to page 7 restarts at row 0. The right poller stays silent because no
    // right-side page has LED commands.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabRegLedsL, 1), QStringList{">L0P7 ?"});
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabRegLedsR, 6), QStringList());
    // A row whose name carries a value would make a set command: its tick passes.
    window.page(7)->statusLeds[1]->command = QStringLiteral("S0 30000");
    // After one tick on page 7 the counter stands at row 1. The first of these two ticks therefore
    // falls on the row that carries a value and is skipped, and the second polls row 2.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabRegLedsL, 2), QStringList{">L2P7 ?"});

    QConfCalmanTab *right = window.page(12);
    for (int row = 0; row < 4; ++row) {
        right->autoRegisterEdits[row]->setText(QStringLiteral("A%1").arg(row + 1));
        right->autoEnableBoxes[row]->setChecked(row != 1);
    }
    right->addressModeCheckBox->setChecked(true);
    right->addressSpinBox->setValue(9);
    // Right tab index 2 shows page 12. Row 1 (A2) is disabled and skipped but uses its tick, and
    // the page address 9 goes in front, so five ticks give A1, A3, A4 and then A1 again.
    window.ui.ConfTabWidgetRight->setCurrentIndex(2);
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabAutoRegsR, 5),
             (QStringList{"#9 >A1 ?", "#9 >A3 ?", "#9 >A4 ?", "#9 >A1 ?"}));
}

void TestConfWindow::monitorPolling()
{
    ConfWindow window;
    window.page(0)->monitorRegisterEdits[0]->setText(QStringLiteral("M0"));
    window.page(0)->monitorRegisterEdits[1]->setText(QStringLiteral("M1"));
    // 'BON 1' carries a value, so page 1's monitor row never makes a query. Back on page 0 the
    // slots alternate between M0 and M1, with an empty third tick.
    window.page(1)->monitorRegisterEdits[0]->setText(QStringLiteral("BON 1"));
    window.ui.ConfTabWidgetLeft->setCurrentIndex(1);
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabMonValuesL, 3), QStringList());
    window.ui.ConfTabWidgetLeft->setCurrentIndex(0);
    for (const char *expected : {">M0 ?", ">M1 ?", "", ">M0 ?", ">M1 ?", ""})
        QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabMonValuesL, 1).join(QString()),
                 QString::fromLatin1(expected));
}

void TestConfWindow::caliRegisterPolling()
{
    ConfWindow window;
    // Without a chosen calibration register the poller sends nothing. Clicking a button stores the
    // register together with the page address in force, '#5 CS0GP'. From then on every tick polls
    // that register rather than one row in turn.
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabCali, 2), QStringList());
    QConfCalmanTab *page = window.page(15);
    page->addressModeCheckBox->setChecked(true);
    page->addressSpinBox->setValue(5);
    page->caliRegisterButtons[3]->command = QStringLiteral("CS0GP");
    page->caliRegisterButtons[3]->click();
    QCOMPARE(window.confCaliRegister, QStringLiteral("#5 CS0GP"));
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabCali, 2),
             (QStringList{"#5 >CS0GP ?", "#5 >CS0GP ?"}));
    page->addressModeCheckBox->setChecked(false); // takes effect at the next choice only
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabCali, 1), QStringList{"#5 >CS0GP ?"});
    page->caliRegisterButtons[4]->click(); // no command: polling of the register ends
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateTabCali, 1), QStringList());
}

void TestConfWindow::restartStartsAtTheFirstRow()
{
    ConfWindow window;
    // All interval spin boxes get 10000, which is then applied. Unticking and ticking the start
    // box keeps that interval but sets every poller back to its first row, although the LED poller
    // had reached row 4 and the set-register poller row 1.
    for (QSpinBox *box : window.ui.tabTimer->findChildren<QSpinBox *>())
        box->setValue(10000);
    window.ui.ConfSetTimerIntButton->click();
    for (int n = 0; n < 15; ++n)
        window.confLedBoxes[n]->command = QStringLiteral(">L%1 ?").arg(n + 1);
    window.confSetRegEdits[0]->setText(QStringLiteral(">R1 5"));
    window.confSetRegEdits[1]->setText(QStringLiteral(">R2 5"));
    window.ui.ConfStartComCheckBox->setChecked(true);
    tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 4);
    tick(window, &Zol_Terminal_QT::OnTimerUpdateSetReg, 1);
    window.ui.ConfStartComCheckBox->setChecked(false);
    window.ui.ConfStartComCheckBox->setChecked(true);
    QCOMPARE(window.confTimers[0].interval(), 10000);
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateLED, 1), QStringList{">L1 ?"});
    QCOMPARE(tick(window, &Zol_Terminal_QT::OnTimerUpdateSetReg, 1), QStringList{">R1 ?"});
}

void TestConfWindow::zeroIntervalIsNotApplied()
{
    ConfWindow window;
    // A zero interval is refused with a message naming '0 ms', and the LED timer keeps its 200 ms.
    // The valid set-register interval from the same click is applied to timer 8.
    window.ui.ConfTimerLEDSpinBox->setValue(0);
    window.ui.ConfTimerSetRegSpinBox->setValue(750);
    window.ui.ConfSetTimerIntButton->click();
    QCOMPARE(window.confTimers[0].interval(), 200);
    QCOMPARE(window.confTimers[8].interval(), 750);
    QVERIFY(window.lastMessage().contains(QStringLiteral("0 ms")));
}

// With address mode on, the answer must start with exactly '#5 '; without it, an addressed answer
// still counts. The register 's0' is upper-cased to the key 'S0:', and the answer's case must
// match. Base 16 does not change the match for address 5.
void TestConfWindow::pageAddressInAnswers_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("address 5") << true << "#5 S0:100" << "100";
    QTest::newRow("no address") << true << "S0:100" << "";
    QTest::newRow("leading zero") << true << "#05 S0:100" << "";
    QTest::newRow("> after address") << true << "#5 >S0:100" << "";
    QTest::newRow("page without address mode") << false << "#5 S0:100" << "100";
    QTest::newRow("longer register") << false << "CS0:7" << "";
    QTest::newRow("lower-case answer") << false << "s0:1.5" << "";
}

void TestConfWindow::pageAddressInAnswers()
{
    QFETCH(bool, addressMode);
    QFETCH(QString, line);
    ConfWindow window;
    QConfCalmanTab *page = window.page(6);
    page->addressModeCheckBox->setChecked(addressMode);
    page->addressSpinBox->setValue(5);
    page->addressBase = 16;
    page->setDisplayIntegerBase();
    page->autoRegisterEdits[0]->setText(QStringLiteral("s0"));
    page->autoEnableBoxes[0]->setChecked(true);
    window.confParseReceivedData(line);
    QTEST(page->autoValueEdits[0]->text(), "shown");
}

void TestConfWindow::caliRegisterAnswers()
{
    ConfWindow window;
    QConfCalmanTab *page = window.page(0);
    page->caliRegisterButtons[0]->command = QStringLiteral("CS0OP");
    page->caliRegisterButtons[0]->click();
    // Each answer for the chosen register is shown whole in the get field, and its value, cut to
    // an integer, in the set field: 123.9 becomes 123.
    const QStringList answers = {"CS0OP:123.9", "CS0OP:-7.5", "CS0OP:5", "CS0OP:6"};
    const QStringList values = {"123", "-7", "5", "5"};
    for (int i = 0; i < answers.size(); ++i) {
        window.confParseReceivedData(answers[i]);
        QCOMPARE(window.ui.CongSetCalRegEdit->text(), values[i]);
        QCOMPARE(window.ui.ConfGetCalRegEdit->text(), answers[i]);
    }
    // The fourth answer, 'CS0OP:6', is shown in the get field but leaves the set field at 5. After
    // the get button is pressed, the next answer, with a leading '>', fills the set field again
    // with 8.
    window.ui.ConfGetCalRegButton->click();
    window.confParseReceivedData(QStringLiteral(">CS0OP:8"));
    QCOMPARE(window.ui.CongSetCalRegEdit->text(), QStringLiteral("8"));

    page->caliRegisterButtons[1]->command = QStringLiteral("CS0G");
    page->caliRegisterButtons[1]->click();
    // Choosing CS0G empties the get field, and an answer for the longer register CS0GP is passed
    // over. No answer here sends anything.
    QVERIFY(window.ui.ConfGetCalRegEdit->text().isEmpty());
    window.confParseReceivedData(QStringLiteral("CS0GP:5"));
    QVERIFY(window.ui.ConfGetCalRegEdit->text().isEmpty());
    window.confParseReceivedData(QStringLiteral("CS0G:4"));
    QCOMPARE(window.ui.CongSetCalRegEdit->text(), QStringLiteral("4"));
    QCOMPARE(window.takeSent(), QStringList());
}

void TestConfWindow::tabRowAnswers()
{
    ConfWindow window;
    // The LED bound to '#3 >DON?' lights only for a lone '1', so 'DON:10' puts it out.
    window.confLedBoxes[4]->command = QStringLiteral("#3 >DON?");
    window.confSetRegEdits[0]->setText(QStringLiteral("#3 >s0 10"));
    window.confSetRegEdits[1]->setText(QStringLiteral(">TEXT$"));
    window.confSetRegEdits[2]->setText(QStringLiteral(">S0 1"));
    window.confParseReceivedData(QStringLiteral("#3 DON:1"));
    QVERIFY(window.confLedBoxes[4]->isChecked());
    window.confParseReceivedData(QStringLiteral("#3 DON:10"));
    QVERIFY(!window.confLedBoxes[4]->isChecked());
    // The blanks and the '>' before the address are stripped, and row 0, whose key is '#3 S0:',
    // shows the trimmed line.
    window.confParseReceivedData(QStringLiteral(" >#3 S0:7 "));
    QCOMPARE(window.confGetRegEdits[0]->text(), QStringLiteral("#3 S0:7"));
    QVERIFY(window.confGetRegEdits[2]->text().isEmpty()); // hidden behind the "$" row
    // A line that carries no register key appears in row 1, whose command ends in '$'.
    window.confParseReceivedData(QStringLiteral("load 50%"));
    QCOMPARE(window.confGetRegEdits[1]->text(), QStringLiteral("load 50%"));
}

void TestConfWindow::pageRowAnswers()
{
    ConfWindow window;
    QConfCalmanTab *page = window.page(19);
    page->statusLeds[5]->command = QStringLiteral("don");
    page->monitorRegisterEdits[0]->setText(QStringLiteral("M0"));
    page->monitorRegisterEdits[1]->setText(QStringLiteral("M0"));
    // One answer fills every monitor row bound to its register, on any page, each in its own
    // page's notation. Page 19, with 'E' and precision 3, shows 1.235E+03, while page 18 shows the
    // default 1234.56. The lower-case LED command 'don' still matches 'DON:1'.
    page->notationFormat = QLatin1Char('E');
    page->precision = 3;
    window.page(18)->monitorRegisterEdits[0]->setText(QStringLiteral("M0"));
    window.confParseReceivedData(QStringLiteral("M0:1234.56"));
    QCOMPARE(page->monitorValueEdits[0]->text(), QStringLiteral("1.235E+03"));
    QCOMPARE(page->monitorValueEdits[1]->text(), QStringLiteral("1.235E+03"));
    QCOMPARE(window.page(18)->monitorValueEdits[0]->text(), QStringLiteral("1234.56"));
    window.confParseReceivedData(QStringLiteral("DON:1"));
    QVERIFY(page->statusLeds[5]->isChecked());
}

void TestConfWindow::answerMovesSliderAndSendsNothing()
{
    ConfWindow window;
    QConfCalmanTab *page = window.page(2);
    page->sliders[0]->setScale(0, 100);
    page->sliderRegisterEdits[0]->setText(QStringLiteral("S0"));
    // Parsed directly, the answer leaves the slider at 0 while its auto update is off. With auto
    // update and the start box on, the answer moves the slider to 40 without emitting sliderMoved,
    // so the value is not sent back.
    QSignalSpy moved(page->sliders[0], &QwtSlider::sliderMoved);
    window.confParseReceivedData(QStringLiteral("S0:40"));
    QCOMPARE(page->sliders[0]->value(), 0.0); // auto update off
    page->sliderUpdateBoxes[0]->setChecked(true);
    window.ui.ConfStartComCheckBox->setChecked(true);
    window.receive(QStringLiteral("S0:40"));
    QCOMPARE(page->sliders[0]->value(), 40.0);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(window.takeSent(), QStringList());
}

void TestConfWindow::sliderSendsOncePerUserAct()
{
    ConfWindow window;
    QConfCalmanTab *page = window.page(11);
    QwtSlider *slider = page->sliders[1];
    page->sliderRegisterEdits[1]->setText(QStringLiteral("S1"));
    page->sliderMinEdits[1]->setText(QStringLiteral("0"));
    page->sliderMaxEdits[1]->setText(QStringLiteral("1000"));
    // Rescaling gives the slider a range of 0 to 1000, so the 50% button sends 500, written in E
    // notation with six decimals.
    page->RescaleSlider2ButtonClicked();
    page->ui.ConfSet50Slider2Button->click();
    QCOMPARE(window.takeSent(), QStringList{">S1 5.000000E+02"});
    // The drag step sends once and carries the slider's value of 500, not the signal's 250.
    emit slider->sliderMoved(250); // one step of a drag
    QCOMPARE(window.takeSent(), QStringList{">S1 5.000000E+02"});
    page->ui.ConfSlider2ValueEdit->setText(QStringLiteral("100"));
    QTest::keyClick(page->ui.ConfSlider2ValueEdit, Qt::Key_Return);
    QCOMPARE(window.takeSent(), QStringList{">S1 1.000000E+02"});
    slider->resize(60, 200);
    page->sliderUpdateBoxes[1]->setChecked(true);
    // With auto update on, releasing the mouse button is one user act and sends once.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(58, 50), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &release);
    QCOMPARE(window.takeSent(), QStringList{">S1 7.500000E+02"});
    slider->setValue(10); // a programmatic change is no user act
    // Page 11's first set-register row keeps its default name CS0T, so the value 2 goes out as
    // '>CS0T 2.000000E+00'. The programmatic setValue above adds nothing to what was sent.
    page->setRegisterValueEdits[0]->setText(QStringLiteral("2"));
    page->setRegisterButtons[0]->click();
    QCOMPARE(window.takeSent(), QStringList{">CS0T 2.000000E+00"});
}

void TestConfWindow::bitAndSetRegisters()
{
    ConfWindow window;
    // ON and OFF append ' 1' and ' 0' to the row's text. Row 5 is empty, so its button sends
    // nothing. A set-register button sends its row exactly as typed, lower case included.
    window.confBitRegEdits[0]->setText(QStringLiteral(">BX"));
    window.confBitRegEdits[9]->setText(QStringLiteral("#3 >BX"));
    window.ui.ConfBitReg1ONButton->click();
    window.ui.ConfBitReg1OFFButton->click();
    window.ui.ConfBitReg10ONButton->click();
    window.ui.ConfBitReg5ONButton->click();
    QCOMPARE(window.takeSent(), (QStringList{">BX 1", ">BX 0", "#3 >BX 1"}));
    window.confSetRegEdits[6]->setText(QStringLiteral(">s0 12.5"));
    window.ui.ConfSetReg7Button->click();
    QCOMPARE(window.takeSent(), QStringList{">s0 12.5"});
}

// '12.7', '-0.5' and an empty field are not integers. From 5, a step of -10000 goes below zero to
// -9995.
void TestConfWindow::caliSteps_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // empty: the step is refused and nothing sent
    QTest::newRow("+10") << "100" << "ConfPlus10_Button" << "110";
    QTest::newRow("-1 from 12.7") << "12.7" << "ConfMinus1_Button" << "";
    QTest::newRow("+1 from -0.5") << "-0.5" << "ConfPlus1_Button" << "";
    QTest::newRow("+100 from empty") << "" << "ConfPlus100_Button" << "";
    QTest::newRow("-10000") << "5" << "ConfMinus10000_Button" << "-9995";
}

// A step starts from the integer in the field; from anything else it is refused, as a write
// of it is.
void TestConfWindow::caliSteps()
{
    QFETCH(QString, value);
    QFETCH(QString, button);
    ConfWindow window;
    QConfCalmanTab *page = window.page(3);
    page->addressModeCheckBox->setChecked(true);
    page->addressSpinBox->setValue(5);
    // The page address and the upper-cased register form '#5 CS0GP', so a step sends '#5 >CS0GP'
    // followed by the new value.
    page->caliRegisterButtons[9]->command = QStringLiteral("cs0gp");
    page->caliRegisterButtons[9]->click();
    window.ui.CongSetCalRegEdit->setText(value);
    window.ui.confCaliTab->findChild<QPushButton *>(button)->click();
    QFETCH(QString, shown);
    if (shown.isEmpty()) {
        QCOMPARE(window.ui.CongSetCalRegEdit->text(), value);
        QCOMPARE(window.takeSent(), QStringList());
        QVERIFY(window.ui.dbgEdit->toPlainText().contains(QLatin1String("is no integer")));
        return;
    }
    QCOMPARE(window.ui.CongSetCalRegEdit->text(), shown);
    QCOMPARE(window.takeSent(), QStringList{"#5 >CS0GP " + shown});
    QCOMPARE(window.confCaliRegister, QStringLiteral("#5 CS0GP"));
}

void TestConfWindow::caliWrite()
{
    ConfWindow window;
    window.ui.CongSetCalRegEdit->setText(QStringLiteral("150"));
    // The write takes the register from the get field's text before its colon, as it stands:
    // '#5>CS0GP', with no blank added. It then appends the set field's integer.
    window.ui.ConfGetCalRegEdit->setText(QStringLiteral("#5>CS0GP:123"));
    window.ui.ConfSetCalRegButton->click();
    QCOMPARE(window.takeSent(), QStringList{"#5>CS0GP 150"});
    window.ui.CongSetCalRegEdit->setText(QStringLiteral("1.5"));
    window.ui.ConfSetCalRegButton->click();
    QCOMPARE(window.takeSent(), QStringList());
    QVERIFY(window.lastMessage().contains(QStringLiteral("no integer")));
}

void TestConfWindow::malformedCommandsAreRefused()
{
    ConfWindow window;
    // A command without '>' is refused with a message naming the command.
    window.confSetRegEdits[0]->setText(QStringLiteral("S0 1"));
    window.ui.ConfSetReg1Button->click();
    QCOMPARE(window.lastMessage(), QStringLiteral("Kirnet check for command S0 1 failed!"));
    QConfCalmanTab *page = window.page(1);
    // Page address 100 makes both the set-register command and the page's next LED query fail the
    // check.
    page->addressModeCheckBox->setChecked(true);
    page->addressSpinBox->setValue(100);
    page->statusLeds[0]->command = QStringLiteral("DON");
    page->setRegisterButtons[1]->click();
    QCOMPARE(window.lastMessage(),
             QStringLiteral("Kirnet check for command #100 >CS0T 0.000000E+00 failed!"));
    window.ui.ConfTabWidgetLeft->setCurrentIndex(1);
    window.OnTimerUpdateTabRegLedsL();
    QCOMPARE(window.lastMessage(), QStringLiteral("Kirnet check for command #100 >DON ? failed!"));
    page->sliderRegisterEdits[0]->clear();
    emit page->sliders[0]->sliderMoved(1); // an empty builder result is refused too
    QCOMPARE(window.lastMessage(), QStringLiteral("Kirnet check for command failed!"));
    // None of the refused commands reaches the device.
    QCOMPARE(window.takeSent(), QStringList());
}

// Gives page 13, shown as right tab 3, and a few top rows values that differ from the defaults,
// including a leading blank and commas inside texts, so that a save and load can be compared item
// by item.
static void fillSomeRows(ConfWindow &window)
{
    QConfCalmanTab *page = window.page(13);
    window.ui.ConfTabWidgetRight->setTabText(3, QStringLiteral("Supply A"));
    page->addressModeCheckBox->setChecked(true);
    page->addressSpinBox->setValue(31);
    page->addressBase = 16;
    page->setDisplayIntegerBase();
    page->notationFormat = QLatin1Char('E');
    page->precision = 3;
    page->statusLeds[1]->command = QStringLiteral("DON");
    page->statusLeds[1]->colorChecked = 3;
    page->statusLeds[1]->colorUnchecked = 4;
    page->caliRegisterButtons[2]->setText(QStringLiteral("gain, fine"));
    page->caliRegisterButtons[2]->command = QStringLiteral("CS0GP");
    page->sliderMinEdits[0]->setText(QStringLiteral("-10"));
    page->sliderMaxEdits[0]->setText(QStringLiteral("10"));
    window.confSetRegEdits[3]->setText(QStringLiteral(" >CS0T 1,5"));
    window.confBitRegEdits[8]->setText(QStringLiteral("#2 >CPLRTY"));
    window.confLedBoxes[14]->command = QStringLiteral(">DON?");
    window.confLedBoxes[14]->colorChecked = 5;
}

void TestConfWindow::saveAndLoad()
{
    ConfWindow saved;
    fillSomeRows(saved);
    dialogs->texts.enqueue(QStringLiteral("bench"));
    saved.ui.confSaveIniFileButton->click();
    // The save does not refresh the saving window's file list. A window built afterwards lists
    // bench.ini and selects it.
    QVERIFY(QFile::exists(saved.getConfCalmanPath() + QStringLiteral("bench.ini")));
    QCOMPARE(saved.ui.ConfIniFilesComboBox->count(), 0); // listed after the next refresh

    ConfWindow loaded;
    QCOMPARE(loaded.ui.ConfIniFilesComboBox->currentText(), QStringLiteral("bench.ini"));
    // Set before the load, so the test can see the file replace page 0's first calibration
    // command.
    loaded.page(0)->caliRegisterButtons[0]->command = QStringLiteral("CS1GP");
    loaded.ui.confLoadIniFileButton->click();
    QConfCalmanTab *page = loaded.page(13);
    QCOMPARE(loaded.ui.ConfTabWidgetRight->tabText(3), QStringLiteral("Supply A"));
    // An untouched left caption keeps its default 'Tab 1', and address 31 in base 16 is shown as
    // '1f'.
    QCOMPARE(loaded.ui.ConfTabWidgetLeft->tabText(0), QStringLiteral("Tab 1"));
    QVERIFY(page->addressModeCheckBox->isChecked());
    QCOMPARE(page->addressSpinBox->value(), 31);
    QCOMPARE(page->addressSpinBox->text(), QStringLiteral("1f"));
    QCOMPARE(page->notationFormat, QChar('E'));
    QCOMPARE(page->precision, 3);
    QCOMPARE(page->statusLeds[1]->command, QStringLiteral("DON"));
    QCOMPARE(page->statusLeds[1]->colorChecked, 3);
    QCOMPARE(page->statusLeds[1]->colorUnchecked, 4);
    QCOMPARE(page->caliRegisterButtons[2]->text(), QStringLiteral("gain, fine"));
    QCOMPARE(page->sliders[0]->lowerBound(), -10.0);
    QCOMPARE(page->sliders[0]->upperBound(), 10.0);
    QCOMPARE(loaded.confSetRegEdits[3]->text(), QStringLiteral(" >CS0T 1,5"));
    QCOMPARE(loaded.confBitRegEdits[8]->text(), QStringLiteral("#2 >CPLRTY"));
    QCOMPARE(loaded.confLedBoxes[14]->colorChecked, 5);
    // The loaded page 0's first choice became the chosen register (empty in this set).
    QVERIFY(loaded.confCaliRegister.isEmpty());
}

void TestConfWindow::overwriteAsksFirst()
{
    ConfWindow window;
    fillSomeRows(window);
    dialogs->texts.enqueue(QStringLiteral("bench"));
    window.ui.confSaveIniFileButton->click();
    window.ui.confSearchIniFileButton->click();
    const QString path = window.getConfCalmanPath() + QStringLiteral("bench.ini");
    window.confBitRegEdits[8]->setText(QStringLiteral(">CHANGED"));

    // Saving again under an existing name asks with Save and Cancel. Choice 1 is Cancel and leaves
    // the file as it was.
    dialogs->texts.enqueue(QStringLiteral("bench"));
    dialogs->choices.enqueue(1); // Cancel
    window.ui.confSaveIniFileButton->click();
    QCOMPARE(dialogs->shown.last().text, QStringLiteral("Settings file already exists"));
    QCOMPARE(dialogs->shown.last().offeredButtons, (QStringList{"Save", "Cancel"}));
    QCOMPARE(ConfRegisterSetFile::read(path).bitRegisters[8], QStringLiteral("#2 >CPLRTY"));

    dialogs->texts.enqueue(QStringLiteral("bench"));
    // Choice 0 is Save and overwrites the file with the changed bit register.
    dialogs->choices.enqueue(0); // Save
    window.ui.confSaveIniFileButton->click();
    QCOMPARE(ConfRegisterSetFile::read(path).bitRegisters[8], QStringLiteral(">CHANGED"));
}

void TestConfWindow::saveNameMustBeAFileName_data()
{
    QTest::addColumn<QString>("name");
    // Empty names and names with a slash or backslash are refused before any file is written,
    // inside or outside the folder.
    QTest::newRow("empty") << "";
    QTest::newRow("slash") << "../outside";
    QTest::newRow("backslash") << "a\\b";
}

void TestConfWindow::saveNameMustBeAFileName()
{
    QFETCH(QString, name);
    ConfWindow window;
    dialogs->texts.enqueue(name);
    window.ui.confSaveIniFileButton->click();
    QVERIFY(window.lastMessage().contains(QStringLiteral("no settings name")));
    QDir folder(window.getConfCalmanPath());
    QCOMPARE(folder.entryList(QDir::Files), QStringList());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("../outside.ini"))));
}

void TestConfWindow::loadTakesTheFullItemName()
{
    ConfWindow window;
    const QString folder = window.getConfCalmanPath();
    ConfRegisterSet set;
    set.bitRegisters[0] = QStringLiteral(">COLD");
    // Loading 'set.old.ini' must take the whole item text, since its set holds '>COLD' and the
    // other file holds '>CNEW'.
    QVERIFY(ConfRegisterSetFile::write(set, folder + QStringLiteral("set.old.ini"), nullptr));
    set.bitRegisters[0] = QStringLiteral(">CNEW");
    QVERIFY(ConfRegisterSetFile::write(set, folder + QStringLiteral("set.ini"), nullptr));
    window.ui.confSearchIniFileButton->click();
    QCOMPARE(window.ui.ConfIniFilesComboBox->count(), 2);
    window.ui.ConfIniFilesComboBox->setCurrentText(QStringLiteral("set.old.ini"));
    window.ui.confLoadIniFileButton->click();
    QCOMPARE(window.confBitRegEdits[0]->text(), QStringLiteral(">COLD"));

    // The load-by-dialog button opens its file dialog in the confCalman folder and loads the file
    // chosen there.
    dialogs->files.enqueue(folder + QStringLiteral("set.ini"));
    window.ui.confSearchLoadIniFileButton->click();
    QCOMPARE(window.confBitRegEdits[0]->text(), QStringLiteral(">CNEW"));
    QCOMPARE(dialogs->startFolders, QStringList{folder});
}

// A file with only page 3 sets that page and puts every other item back to its default.
void TestConfWindow::loadResetsWhatTheFileLacks()
{
    ConfWindow window;
    fillSomeRows(window);
    QConfCalmanTab *page = window.page(13);
    page->setRegisterNameEdits[1]->setText(QStringLiteral("CS1T"));
    page->setRegisterValueEdits[1]->setText(QStringLiteral("7"));
    const QString path = window.getConfCalmanPath() + QStringLiteral("only3.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A '[tab3]' section holding only a caption and address mode is enough to set page 3.
    file.write("[tab3]\nCaption=Three\nAddressingMode\\Enabled=true\n");
    file.close();
    dialogs->files.enqueue(path);
    window.ui.confSearchLoadIniFileButton->click();
    QCOMPARE(window.ui.ConfTabWidgetLeft->tabText(3), QStringLiteral("Three"));
    QVERIFY(window.page(3)->addressModeCheckBox->isChecked());
    QCOMPARE(window.ui.ConfTabWidgetRight->tabText(3), QString());
    // Page 13 falls back to its defaults: no address mode, address 0 in base 10, notation 'G' with
    // precision 6, set-register names CS0T with values 50000 and 0.01, empty commands, and LED
    // colours 1 and 0.
    QVERIFY(!page->addressModeCheckBox->isChecked());
    QCOMPARE(page->addressSpinBox->value(), 0);
    QCOMPARE(page->addressBase, 10);
    QCOMPARE(page->addressSpinBox->displayIntegerBase(), 10);
    QCOMPARE(page->notationFormat, QChar('G'));
    QCOMPARE(page->precision, 6);
    QCOMPARE(page->setRegisterNameEdits[1]->text(), QStringLiteral("CS0T"));
    QCOMPARE(page->setRegisterValueEdits[0]->text(), QStringLiteral("50000"));
    QCOMPARE(page->setRegisterValueEdits[1]->text(), QStringLiteral("0.01"));
    QVERIFY(page->statusLeds[1]->command.isEmpty());
    QCOMPARE(page->statusLeds[1]->colorChecked, 1);
    QCOMPARE(page->statusLeds[1]->colorUnchecked, 0);
    QVERIFY(page->caliRegisterButtons[2]->text().isEmpty());
    QVERIFY(window.confSetRegEdits[3]->text().isEmpty());
    QCOMPARE(window.confLedBoxes[14]->colorChecked, 1);
}

void TestConfWindow::missingFileOnLoad()
{
    ConfWindow window;
    window.confBitRegEdits[0]->setText(QStringLiteral(">KEEP"));
    window.page(0)->caliRegisterButtons[0]->command = QStringLiteral("CS0OP");
    // The list is empty because init cleared the folder. The load therefore shows one error dialog
    // and changes nothing in the set, yet page 0's first calibration command still becomes the
    // chosen register.
    window.ui.confLoadIniFileButton->click();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Load settings error"));
    QCOMPARE(dialogs->shown[0].informativeText, QStringLiteral("Settings file not found"));
    QCOMPARE(window.confBitRegEdits[0]->text(), QStringLiteral(">KEEP"));
    QCOMPARE(window.confCaliRegister, QStringLiteral("CS0OP")); // the choice is taken all the same
}

// A shared file cannot make the tab's buttons, sliders or pollers switch, set or reset the
// supply: such bindings stay empty and each is named in red.
void TestConfWindow::fileBindsCalibrationRegistersOnly()
{
    ConfWindow window;
    const QString path = window.getConfCalmanPath() + QStringLiteral("shared.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Kept from this file: slider register CS1T, calibration register CS0GP, the LED queries DON
    // and '>DON?', and the addressed set row '#2 >CS0GP 5'. Dropped: RESF, BOOT, RESI, 'S0 30000'
    // on an LED, '>S0 30000' as a set row and '>BON' as a bit row.
    file.write("[TAB2]\nSlider1\\Cmd=RESF\nSlider2\\Cmd=CS1T\nSlider1\\RegName=BOOT\n"
               "CaliRegister0\\Cmd=CS0GP\nCaliRegister1\\Cmd=RESI\n"
               "StatusLED0\\Cmd=DON\nStatusLED1\\Cmd=S0 30000\n"
               "[SetReg]\nReg0\\Caption=>S0 30000\nReg1\\Caption=\"#2 >CS0GP 5\"\n"
               "[BitRegister]\nBitRegister0\\Caption=>BON\n"
               "[StatusLED3]\nCmd=>DON?\n");
    file.close();
    dialogs->files.enqueue(path);
    window.ui.ConfStartComCheckBox->setChecked(true);
    window.ui.confSearchLoadIniFileButton->click();
    QConfCalmanTab *page = window.page(2);
    QCOMPARE(page->sliderRegisterEdits[0]->text(), QString());
    QCOMPARE(page->sliderRegisterEdits[1]->text(), QStringLiteral("CS1T"));
    QCOMPARE(page->setRegisterNameEdits[0]->text(), QString());
    QCOMPARE(page->caliRegisterButtons[0]->command, QStringLiteral("CS0GP"));
    QCOMPARE(page->caliRegisterButtons[1]->command, QString());
    QCOMPARE(page->statusLeds[0]->command, QStringLiteral("DON"));
    QCOMPARE(page->statusLeds[1]->command, QString());
    QCOMPARE(window.confSetRegEdits[0]->text(), QString());
    QCOMPARE(window.confSetRegEdits[1]->text(), QStringLiteral("#2 >CS0GP 5"));
    QCOMPARE(window.confBitRegEdits[0]->text(), QString());
    QCOMPARE(window.confLedBoxes[3]->command, QStringLiteral(">DON?"));
    const QString output = window.ui.dbgEdit->toPlainText();
    // Each dropped binding is named in the output after 'Register set: ' as group/key = quoted
    // value, and the output contains red text.
    for (const char *refused :
         {"TAB2/Slider1/Cmd = \"RESF\"", "TAB2/Slider1/RegName = \"BOOT\"",
          "TAB2/CaliRegister1/Cmd = \"RESI\"", "TAB2/StatusLED1/Cmd = \"S0 30000\"",
          "SetReg/Reg0/Caption = \">S0 30000\"", "BitRegister/BitRegister0/Caption = \">BON\""})
        QVERIFY2(output.contains(QStringLiteral("Register set: ") + refused), refused);
    QVERIFY(window.ui.dbgEdit->toHtml().contains(QStringLiteral("#ff0000")));
    window.takeSent();
    // The buttons whose bindings were dropped send nothing.
    page->setRegisterButtons[0]->click();
    window.ui.ConfSetReg1Button->click();
    window.ui.ConfBitReg1ONButton->click();
    QCOMPARE(window.takeSent(), QStringList());
}

void TestConfWindow::deleteAsksFirst()
{
    ConfWindow window;
    const QString path = window.getConfCalmanPath() + QStringLiteral("gone.ini");
    QVERIFY(ConfRegisterSetFile::write(ConfRegisterSet(), path, nullptr));
    window.ui.confSearchIniFileButton->click();
    // Choice 1 cancels the confirmation and keeps the file; choice 0 deletes it and empties the
    // list.
    dialogs->choices.enqueue(1); // Cancel
    window.ui.confDeleteIniFileButton->click();
    QVERIFY(QFile::exists(path));
    QCOMPARE(dialogs->shown.last().text, QStringLiteral("Delete settings? "));
    dialogs->choices.enqueue(0); // OK
    window.ui.confDeleteIniFileButton->click();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window.ui.ConfIniFilesComboBox->count(), 0);
    dialogs->choices.enqueue(0); // with an empty list nothing is deleted
    window.ui.confDeleteIniFileButton->click();
    QVERIFY(QDir(window.getConfCalmanPath()).exists());
}

// The next answer after loading such a set aborted the program inside the number formatting.
void TestConfWindow::absurdPrecisionFromAFile()
{
    ConfWindow window;
    const QString path = window.getConfCalmanPath() + QStringLiteral("precise.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A precision of 2147483647 is held at 10 on load, so 1.5 is shown with ten decimals.
    file.write("[TAB2]\nNotationFormat=102\nPrecision=2147483647\nM0Caption=M0\n");
    file.close();
    dialogs->files.enqueue(path);
    window.ui.confSearchLoadIniFileButton->click();
    QCOMPARE(window.page(2)->precision, 10);
    window.confParseReceivedData(QStringLiteral("M0:1.5"));
    QCOMPARE(window.page(2)->monitorValueEdits[0]->text(), QStringLiteral("1.5000000000"));
}

void TestConfWindow::unreadableSetFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("too large") << QStringLiteral("large");
    QTest::newRow("200,000 entries") << QStringLiteral("entries");
}

// A FIFO would make the read wait forever, a huge file fill the memory: each is named in red
// and nothing of the set changes.
void TestConfWindow::unreadableSetFilesAreRefused()
{
    QFETCH(QString, kind);
    ConfWindow window;
    window.confBitRegEdits[0]->setText(QStringLiteral(">KEEP"));
    QString path = window.getConfCalmanPath() + QStringLiteral("odd.ini");
    // A FIFO is made with mkfifo, /dev/zero serves as a device, a 5 MiB file as one too large, and
    // 200,000 keys after a valid bit-register line as too many entries.
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("large")) {
            QVERIFY(file.resize(5 * 1024 * 1024));
        } else {
            file.write("[BitRegister]\nBitRegister0\\Caption=>GONE\n[Extra]\n");
            for (int i = 0; i < 200000; ++i)
                file.write(QByteArray("k") + QByteArray::number(i) + "=1\n");
        }
    }
    dialogs->files.enqueue(path);
    window.ui.confSearchLoadIniFileButton->click();
    // In every case the bit row keeps '>KEEP', the message names the path and no dialog appears.
    // Even the valid '>GONE' line of the long file is not taken.
    QCOMPARE(window.confBitRegEdits[0]->text(), QStringLiteral(">KEEP"));
    QVERIFY(window.lastMessage().contains(path));
    QCOMPARE(dialogs->shown.size(), 0);
    // Removes the file made for this row and leaves /dev/zero alone.
    QVERIFY(kind == QLatin1String("device") || QFile::remove(path));
}

QTEST_MAIN(TestConfWindow)
#include "tst_confwindow.moc"
