// The hex frame tester page against the simulated device on a pseudo-terminal: the H0
// frame it composes and sends, the requests it polls and the answers it shows.
#include "mainwindow/maintab.h"
#include "mainwindow/zol_terminal_qt.h"

#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QtTest>
#include <qwt_slider.h>

namespace {

// The main window with its protected members opened up for the tests. Its debug output is cleared
// on construction, so that output() shows only what a test caused.
class HexWindow : public Zol_Terminal_QT
{
public:
    HexWindow() { ui.dbgEdit->clear(); }

    bool open(const QString &port)
    {
        // Sets terminator 0 and fixes the receive cutter's terminator before connecting. The
        // driver is then pointed at this window so that received data reaches it, and the port is
        // opened at 115200.
        SaveTerminator(0);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void showHexTesterPage()
    {
        ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::Calibration));
        ui.calibrationTabWidget->setCurrentWidget(ui.zemokHexTab);
    }
    // A line as the receive path hands it to the answer routing.
    void receive(const QString &line)
    {
        // Passes the line both as text and as Latin-1 bytes, with false as the last argument, into
        // the same routing that received data goes through.
        ParseReceivedData(line, line.toLatin1(), false);
    }
    QString output() const { return ui.dbgEdit->toPlainText(); }

    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::htTimers;
    using Zol_Terminal_QT::mainTabIndex;
    using Zol_Terminal_QT::ui;
};

// Registers of the H0/H1 vocabulary, answered as the interface module does: a query is the
// name, a blank and "?".
struct HexDevice
{
    SimulatedDevice device;
    // Register values read when each request comes in, so a test that changes values (as
    // pageShownPollsTheDevice does with H1) changes the next answer.
    QHash<QString, QString> values{{"H1", QString(32, '0')}, {"CS0T", "650"}, {"CS1T", "0.2"}};

    HexDevice()
    {
        device.addHandler([this](const SimulatedDevice::Request &request)
                              -> std::optional<QStringList> {
            // Any H0 write is answered with "E0", whatever its argument.
            if (request.name == "H0")
                return QStringList{"E0"};
            // A query is answered only for a known register and only when its argument, once
            // trimmed, is "?". The answer is "NAME:value".
            if (request.argument.trimmed() == "?" && values.contains(request.name))
                return QStringList{request.name + ':' + values.value(request.name)};
            // Anything else gets no answer from this handler.
            return std::nullopt;
        });
    }
};

// A device behind a pseudo-terminal with the window connected to it. hex must be declared before
// pty, because pty is built on hex.device and members are constructed in declaration order.
struct Bench
{
    HexDevice hex;
    SimulatorPty pty{hex.device};
    HexWindow window;

    // Both steps must succeed: the pseudo-terminal is started first, then the window opens its
    // slave side.
    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    // What the device has received since the last call, once there are count lines.
    QStringList received(int count)
    {
        QStringList lines;
        // Waits up to 5000 ms for count lines. If fewer lines arrive, the list comes back shorter
        // and the caller's comparison fails.
        for (const QByteArray &line : hex.device.waitForReceivedLines(count, 5000))
            lines.append(QString::fromLatin1(line));
        return lines;
    }
    ~Bench()
    {
        // The driver is disconnected before the pseudo-terminal stops, so the link is closed while
        // its far end still exists.
        window.driver.Disconnect();
        pty.stop();
    }
};

// 32 frame digits with the given bytes at the given positions, all others 00.
QString frame(std::initializer_list<std::pair<int, int>> bytes)
{
    // Builds a 16-byte image, which toHex turns into 32 upper-case digits. For example, {{10,
    // 0x80}} sets byte 10 and every other byte stays 00.
    QByteArray image(16, '\0');
    for (const auto &b : bytes)
        image[b.first] = char(b.second);
    return QString::fromLatin1(image.toHex().toUpper());
}

} // namespace

// Tests that run against the real window. Those using Bench go through the serial link to the
// device; those using a bare HexWindow have no link and check only the widgets and the debug
// output.
class TestHexTesterWindow : public QObject
{
    Q_OBJECT

private slots:
    void syncByteAloneGivesFrame_data();
    void syncByteAloneGivesFrame();
    void frameFields();
    void handEditedFrame_data();
    void handEditedFrame();
    void autoSendSwitchesSendButton();
    void withoutLinkSaysNoFrameWentOut_data();
    void withoutLinkSaysNoFrameWentOut();
    void statusRoundRobin();
    void fullScaleAnswerRescales();
    void fullScaleNoSliderCarriesChangesNothing_data();
    void fullScaleNoSliderCarriesChangesNothing();
    void h1Frame_data();
    void h1Frame();
    void h1StatusBits_data();
    void h1StatusBits();
    void switchAnswers_data();
    void switchAnswers();
    void countAndSlider();
    void editToSlider_data();
    void editToSlider();
    void pageShownPollsTheDevice();
};

void TestHexTesterWindow::syncByteAloneGivesFrame_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("sent");
    QTest::newRow("no address") << false << ">H0 " + QString(30, '0') + "A5";
    QTest::newRow("address 3") << true << "#3 >H0 " + QString(30, '0') + "A5";
}

void TestHexTesterWindow::syncByteAloneGivesFrame()
{
    QFETCH(bool, addressMode);
    QFETCH(QString, sent);
    Bench bench;
    QVERIFY(bench.connected());
    bench.window.ui.htAddrModeCheckBox->setChecked(addressMode);
    bench.window.ui.htAddrSpinBox->setValue(3);
    // Setting the sync spin box alone is enough to send the frame, because auto send is on by
    // default. The received line then shows the frame with the address prefix when address mode is
    // on.
    bench.window.ui.htH0SYNCSpinBox->setValue(0xA5);
    QCOMPARE(bench.window.ui.htH0InputEdit->text(), QString(30, '0') + "A5");
    QCOMPARE(bench.received(1), QStringList{sent});
}

void TestHexTesterWindow::frameFields()
{
    HexWindow w;
    // With auto send off, the button clicks below only build the frame in the H0 field.
    w.ui.htAutoSendCheckBox->setChecked(false);
    // S0 = 0x1234 goes into bytes 0 and 1 low byte first (34 12). The expected image also has byte
    // 5 = 0x32 for S0B 2 and S1B 3. B1 is switched on and then off, so it ends up cleared.
    w.ui.htH0S0Spin->setValue(0x1234);
    w.ui.htH0S0VorzeichenCheck->setChecked(true);
    w.ui.htCASMONButton->click();
    w.ui.htH0S0BSpinBox->setValue(2);
    w.ui.htH0S1BSpinBox->setValue(3);
    w.ui.htBONONButton->click();
    w.ui.htB2ONButton->click();
    w.ui.htB1ONButton->click();
    w.ui.htB1OFFButton->click();
    QCOMPARE(w.ui.htH0InputEdit->text(),
             frame({{0, 0x34}, {1, 0x12}, {4, 0x81}, {5, 0x32}, {7, 0x11}}));
    QVERIFY(w.ui.htBONCheckBox->isChecked());
    QVERIFY(!w.ui.htB1CheckBox->isChecked());
    QVERIFY(w.output().isEmpty()); // built only, nothing sent
}

void TestHexTesterWindow::handEditedFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::newRow("32 digits") << "0123456789abcdef0123456789ABCDEF" << true;
    QTest::newRow("31 digits") << "0123456789ABCDEF0123456789ABCDE" << false;
    QTest::newRow("non-hex digit") << "0123456789ABCDEF0123456789ABCDEG" << false;
}

void TestHexTesterWindow::handEditedFrame()
{
    QFETCH(QString, text);
    QFETCH(bool, sent);
    Bench bench;
    QVERIFY(bench.connected());
    bench.window.ui.htAutoSendCheckBox->setChecked(false);
    bench.window.ui.htH0InputEdit->setText(text);
    bench.window.ui.htSendButton->click();
    // A marker line sent after the frame. Waiting for two lines proves the frame went out, and
    // when only the marker arrives, the frame was refused.
    bench.window.TransmitMsg(QStringLiteral(">MARK ?"));
    const QStringList lines = bench.received(sent ? 2 : 1);
    QCOMPARE(lines.contains(">H0 " + text), sent);
    QCOMPARE(lines.size(), sent ? 2 : 1);
    // A refused frame is named in the debug output, with text that mentions "32 hexadecimal
    // digits".
    QCOMPARE(bench.window.output().contains("32 hexadecimal digits"), !sent);
}

void TestHexTesterWindow::autoSendSwitchesSendButton()
{
    HexWindow w;
    // Auto send is on at start, and while it is on the send button is disabled.
    QVERIFY(w.ui.htAutoSendCheckBox->isChecked());
    QVERIFY(!w.ui.htSendButton->isEnabled());
    w.ui.htAutoSendCheckBox->setChecked(false);
    QVERIFY(w.ui.htSendButton->isEnabled());
}

// Without a link a button that changes the frame still shows it in the H0 field, and the
// page says, once, that the frame did not go out; the send button says the same.
void TestHexTesterWindow::withoutLinkSaysNoFrameWentOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("BON on") << "htBONONButton";
    QTest::newRow("B2 on") << "htB2ONButton";
    QTest::newRow("CASM3 off") << "htCASMOFFButton";
    QTest::newRow("S0 preset 50 %") << "htS0_50Button";
    QTest::newRow("send, auto send off") << "htSendButton";
}

void TestHexTesterWindow::withoutLinkSaysNoFrameWentOut()
{
    QFETCH(QString, button);
    const bool sendButton = button == QLatin1String("htSendButton");
    HexWindow w;
    // CASM is switched on first so that the clicked button has a frame to change. Auto send stays
    // on for every button except the send button, which is only enabled with auto send off.
    w.ui.htSetCSXTButton->click();
    w.ui.htAutoSendCheckBox->setChecked(!sendButton);
    w.ui.htCASMONButton->click();
    w.ui.dbgEdit->clear();
    const QString before = w.ui.htH0InputEdit->text();
    w.findChild<QPushButton *>(button)->click();
    // Every button changes the frame text except the send button.
    QCOMPARE(w.ui.htH0InputEdit->text() != before, !sendButton);
    QCOMPARE(w.output().count("H0 frame not sent: no active connection found."), 1);
    QCOMPARE(w.ui.listViewTransmit->model()->rowCount(), 0); // nothing listed as sent
}

void TestHexTesterWindow::statusRoundRobin()
{
    Bench bench;
    QVERIFY(bench.connected());
    // Eleven ticks send only nine lines, because two of the slots send nothing. This matches the
    // round robin in the logic test.
    for (int tick = 0; tick < 11; ++tick)
        bench.window.OnTimerStatusRequest();
    QCOMPARE(bench.received(9), QStringList({">CS0T ?", ">CS1T ?", ">BON ?", ">CASM ?", ">BX ?",
                                             ">B0 ?", ">B1 ?", ">B2 ?", ">CS0T ?"}));
}

void TestHexTesterWindow::fullScaleAnswerRescales()
{
    HexWindow w;
    w.ui.htCS0TEdit->setText("650");
    w.ui.htSetCSXTButton->click();
    w.ui.htH0S0Spin->setValue(65535);
    w.ui.htH1RequestEnabCheckBox->setChecked(true);
    // An addressed answer is routed like a bare one. The new full scale sets the slider bound and
    // the ramp maximum to 1000, and the scale step to a tenth of it, 100.
    w.receive("#1 >CS0T:1000");
    QCOMPARE(w.ui.htS0Slider->upperBound(), 1000.0);
    QCOMPARE(w.ui.htS0Slider->scaleStepSize(), 100.0);
    QCOMPARE(w.ui.htRamp0TypValDblSpinBox->maximum(), 1000.0);
    QCOMPARE(w.ui.htH0S0Spin->value(), 65535); // the count stays; the slider shows it anew
    // The count 65535 is full scale, so under the new bound the slider shows 1000.
    QCOMPARE(w.ui.htS0Slider->value(), 1000.0);
    w.ui.htS0Slider->setScaleStepSize(7); // a second equal answer leaves the slider alone
    w.receive("#1 >CS0T:1000");
    QCOMPARE(w.ui.htS0Slider->scaleStepSize(), 7.0);
    w.ui.htH1RequestEnabCheckBox->setChecked(false);
    w.receive("CS0T:500"); // not routed while requests are off
    QCOMPARE(w.ui.htS0Slider->upperBound(), 1000.0);
}

// A full scale no slider can carry, answered or typed, keeps the scale and is named in red.
void TestHexTesterWindow::fullScaleNoSliderCarriesChangesNothing_data()
{
    QTest::addColumn<QString>("answer"); // empty: typed instead
    QTest::addColumn<QString>("typed");
    QTest::newRow("answer nan") << "#1 >CS0T:nan" << "";
    QTest::newRow("answer inf") << "#1 >CS0T:inf" << "";
    QTest::newRow("answer 1e308") << "#1 >CS0T:1e308" << "";
    QTest::newRow("typed inf") << "" << "inf";
    QTest::newRow("typed 1e12") << "" << "1e12";
}

void TestHexTesterWindow::fullScaleNoSliderCarriesChangesNothing()
{
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    HexWindow w;
    w.ui.htCS0TEdit->setText("650");
    w.ui.htSetCSXTButton->click();
    w.ui.htH1RequestEnabCheckBox->setChecked(true);
    if (answer.isEmpty()) {
        w.ui.htCS0TEdit->setText(typed);
        w.ui.htSetCSXTButton->click();
    } else {
        w.receive(answer);
    }
    // The answered or typed value is refused, and the bound stays at the 650 that was set first.
    QCOMPARE(w.ui.htS0Slider->upperBound(), 650.0);
    QVERIFY2(w.output().contains("out of range"), qPrintable(w.output()));
}

void TestHexTesterWindow::h1Frame_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("m0");
    QTest::addColumn<double>("m0Shown");
    QTest::addColumn<double>("m1Shown");
    QTest::addColumn<QString>("currentSign");
    QTest::newRow("serial 305419896")
        << frame({{10, 0x78}, {11, 0x56}, {12, 0x34}, {13, 0x12}}) << "305419896" << 0 << 0.0
        << 0.0 << "C Mon pos";
    QTest::newRow("serial 128") << frame({{10, 0x80}}) << "128" << 0 << 0.0 << 0.0
                                << "C Mon pos";
    // The serial is signed 32-bit, so byte 13 = 0x80 alone gives -2147483648.
    QTest::newRow("serial -2147483648") << frame({{13, 0x80}}) << "-2147483648" << 0 << 0.0
                                        << 0.0 << "C Mon pos";
    QTest::newRow("negative monitors")
        << frame({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0x03}}) << "0" << 65535
        << -650.0 << 0.2 << "C Mon neg";
    // A frame of the wrong length still appears in the H1 output field, but it is not decoded: the
    // serial stays empty and the other fields stay at their start values.
    QTest::newRow("20 characters are ignored") << QString(20, 'F') << "" << 0 << 0.0 << 0.0
                                               << "C Mon pos";
    QTest::newRow("15 characters are ignored") << QString(15, 'F') << "" << 0 << 0.0 << 0.0
                                               << "C Mon pos";
}

void TestHexTesterWindow::h1Frame()
{
    QFETCH(QString, digits);
    QFETCH(double, m0Shown);
    QFETCH(double, m1Shown);
    HexWindow w;
    w.ui.htCS0TEdit->setText("650");
    w.ui.htCS1TEdit->setText("0.2");
    w.ui.htSetCSXTButton->click();
    w.ui.htH1RequestEnabCheckBox->setChecked(true);
    w.receive("H1:" + digits);
    QCOMPARE(w.ui.htH1OutputEdit->text(), digits);
    QTEST(w.ui.htH1SerNumberPBEdit->text(), "serial");
    QTEST(w.ui.htH1M0Spin->value(), "m0");
    QVERIFY(qAbs(w.ui.htM0LcdNumber->value() - m0Shown) < 1e-9);
    QVERIFY(qAbs(w.ui.htM1LcdNumber->value() - m1Shown) < 1e-9);
    QTEST(w.ui.htH1CMonPosCheckPB->text(), "currentSign");
    w.ui.htH1RequestEnabCheckBox->setChecked(false);
}

// One status bit of the H1 frame at a time, after a frame with all of them set: the bit's
// own boxes are ticked and every other box is cleared.
void TestHexTesterWindow::h1StatusBits_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QStringList>("ticked");
    const QStringList plus{"htH1VMonPosCheck", "htH1CMonPosCheckPB"};
    QTest::newRow("none") << 5 << -1 << plus;
    QTest::newRow("V Mon neg") << 4 << 0 << QStringList{"htH1CMonPosCheckPB"};
    QTest::newRow("C Mon neg") << 4 << 1 << QStringList{"htH1VMonPosCheck"};
    QTest::newRow("SEL-D") << 5 << 0 << plus + QStringList{"htSELDCheckBox"};
    QTest::newRow("SEL-A") << 5 << 1 << plus + QStringList{"htSELACheckBox"};
    QTest::newRow("CAL") << 5 << 2 << plus + QStringList{"htCALCheckBox"};
    QTest::newRow("X-STAT") << 5 << 3 << plus + QStringList{"htXSTATCheckBox"};
    QTest::newRow("3-REG") << 5 << 4 << plus + QStringList{"ht3REGCheckBox"};
    QTest::newRow("ON-STAT") << 5 << 5 << plus + QStringList{"htONSTATCheckBox"};
    QTest::newRow("V-REG") << 5 << 6 << plus + QStringList{"htH1VREGCheckBox", "htVREGCheckBox"};
    QTest::newRow("I-REG") << 5 << 7 << plus + QStringList{"htH1IREGCheckBox", "htIREGCheckBox"};
}

void TestHexTesterWindow::h1StatusBits()
{
    QFETCH(int, byte);
    QFETCH(int, bit);
    QFETCH(QStringList, ticked);
    const QStringList boxes{"htH1VMonPosCheck", "htH1CMonPosCheckPB", "htSELDCheckBox",
                            "htSELACheckBox", "htCALCheckBox", "htXSTATCheckBox",
                            "ht3REGCheckBox", "htONSTATCheckBox", "htH1VREGCheckBox",
                            "htVREGCheckBox", "htH1IREGCheckBox", "htIREGCheckBox"};
    HexWindow w;
    w.ui.htH1RequestEnabCheckBox->setChecked(true);
    // This first frame sets every status bit, so the second frame below proves that each box it
    // does not tick is cleared.
    w.receive("H1:" + frame({{4, 0x03}, {5, 0xFF}}));
    // For bit -1 the second frame is all zeros, so only the two positive-monitor boxes end up
    // ticked. The sign bits live in byte 4, and a clear bit means positive.
    w.receive("H1:" + frame({{byte, bit < 0 ? 0 : 1 << bit}}));
    for (const QString &name : boxes) {
        const auto *box = w.findChild<QCheckBox *>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(box->isChecked() == ticked.contains(name), qPrintable(name));
    }
    w.ui.htH1RequestEnabCheckBox->setChecked(false);
}

// Each switch answer ticks its own box; without the request box ticked, on another page, no
// answer reaches the tester.
void TestHexTesterWindow::switchAnswers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("requesting");
    // The before column starts the boxes ticked or unticked, so that the rows show both ticking
    // and clearing. "BON:x" clears the box just as "BON:0" does.
    QTest::newRow("BON:1") << "BON:1" << "htGetBONCheckBox" << false << true << true;
    QTest::newRow("BON:0") << "BON:0" << "htGetBONCheckBox" << true << false << true;
    QTest::newRow("BON:x") << "BON:x" << "htGetBONCheckBox" << true << false << true;
    QTest::newRow("addressed CASM") << "#2 >CASM:1" << "htGetCASMCheckBox" << false << true
                                    << true;
    QTest::newRow("CBX is not BX") << "CBX:1" << "htGetBXCheckBox" << false << false << true;
    QTest::newRow("BX") << "BX:1" << "htGetBXCheckBox" << false << true << true;
    QTest::newRow("B0") << "B0:1" << "htGetB0CheckBox" << false << true << true;
    QTest::newRow("B1") << "B1:1" << "htGetB1CheckBox" << false << true << true;
    QTest::newRow("B2") << "B2:1" << "htGetB2CheckBox" << false << true << true;
    // Without the request box ticked, the box keeps its before value: unticked for BON:1 and still
    // ticked for B0:0.
    QTest::newRow("BON:1 not requesting") << "BON:1" << "htGetBONCheckBox" << false << false
                                          << false;
    QTest::newRow("B0:0 not requesting") << "B0:0" << "htGetB0CheckBox" << true << true << false;
}

void TestHexTesterWindow::switchAnswers()
{
    QFETCH(QString, line);
    QFETCH(QString, box);
    QFETCH(bool, before);
    QFETCH(bool, ticked);
    QFETCH(bool, requesting);
    const QStringList boxes{"htGetBONCheckBox", "htGetCASMCheckBox", "htGetBXCheckBox",
                            "htGetB0CheckBox", "htGetB1CheckBox", "htGetB2CheckBox"};
    HexWindow w;
    for (const QString &name : boxes) {
        auto *lamp = w.findChild<QCheckBox *>(name);
        QVERIFY2(lamp, qPrintable(name));
        lamp->setChecked(before);
    }
    w.ui.htH1RequestEnabCheckBox->setChecked(requesting);
    w.receive(line);
    // The answer's own box as the row says; every other box as it was.
    for (const QString &name : boxes)
        QCOMPARE(w.findChild<QCheckBox *>(name)->isChecked(), name == box ? ticked : before);
    w.ui.htH1RequestEnabCheckBox->setChecked(false);
}

void TestHexTesterWindow::countAndSlider()
{
    Bench bench;
    QVERIFY(bench.connected());
    HexWindow &w = bench.window;
    w.ui.htCS0TEdit->setText("650");
    w.ui.htSetCSXTButton->click();
    w.ui.htH0S0Spin->setValue(65535);
    // Count 65535 at full scale 650 puts the slider at 650. The label shows eight decimals, and
    // the frame carries FF FF in bytes 0 and 1.
    QCOMPARE(w.ui.htS0Slider->value(), 650.0);
    QCOMPARE(w.ui.htS0ValueLabel->text(), QString("650.00000000"));
    QCOMPARE(bench.received(1), QStringList{">H0 " + frame({{0, 0xFF}, {1, 0xFF}})});
    // The count is 325 × 65535 / 650 = 32767.5, cut to 32767 (bytes FF 7F).
    w.ui.htS0Slider->setValue(325);
    QCOMPARE(w.ui.htH0S0Spin->value(), 32767);
    QCOMPARE(w.ui.htS0ValueLabel->text(), QString("325.00000000"));
    w.TransmitMsg(QStringLiteral(">MARK ?"));
    // One frame for one move of the slider.
    QCOMPARE(bench.received(2),
             QStringList({">H0 " + frame({{0, 0xFF}, {1, 0x7F}}), ">MARK ?"}));
    w.ui.htH0S0RSpinBox->setValue(6553);
    // Ramp count 6553 shows as 6553 × 650 / 65535 ≈ 64.99504082.
    QVERIFY(qAbs(w.ui.htRamp0TypValDblSpinBox->value() - 64.99504082) < 1e-8);
    QCOMPARE(w.ui.htH0S0RSpinBox->value(), 6553);
    w.ui.htRamp0TypValDblSpinBox->setValue(65);
    QCOMPARE(w.ui.htH0S0RSpinBox->value(), 6553); // 65 x 65535 / 650, cut
    QCOMPARE(w.ui.htRamp0TypValDblSpinBox->value(), 65.0);
    // The 50 % preset gives 65535 / 2 cut to 32767, the same count that the slider gave for 325.
    w.ui.htS0_50Button->click();
    QCOMPARE(w.ui.htH0S0Spin->value(), 32767);
}

void TestHexTesterWindow::editToSlider_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("red");
    QTest::addColumn<double>("slider");
    // Against full scale 650, 1000 is out of range: the edit turns red and the slider keeps its
    // earlier 100. A negative value is not marked red, but the slider clamps it to 0.
    QTest::newRow("above the bound") << "1000" << true << 100.0;
    QTest::newRow("within") << "300" << false << 300.0;
    QTest::newRow("negative passes, slider clamps") << "-100" << false << 0.0;
}

void TestHexTesterWindow::editToSlider()
{
    QFETCH(QString, typed);
    QFETCH(bool, red);
    QFETCH(double, slider);
    HexWindow w;
    w.ui.htAutoSendCheckBox->setChecked(false);
    w.ui.htCS0TEdit->setText("650");
    w.ui.htSetCSXTButton->click();
    w.ui.htS0Slider->setValue(100);
    w.ui.htSetS0Value->setText(typed);
    QTest::keyClick(w.ui.htSetS0Value, Qt::Key_Return);
    QCOMPARE(w.ui.htSetS0Value->styleSheet().contains("255, 0, 0"), red);
    // The slider settles on the value its count stands for.
    QVERIFY2(qAbs(w.ui.htS0Slider->value() - slider) < 0.02,
             qPrintable(QString::number(w.ui.htS0Slider->value())));
    // The 0 % preset sets the edit's style back to a white background.
    w.ui.htS0_0Button->click();
    QCOMPARE(w.ui.htSetS0Value->styleSheet(),
             QString("QLineEdit { background: rgb(255, 255, 255); }"));
}

void TestHexTesterWindow::pageShownPollsTheDevice()
{
    Bench bench;
    QVERIFY(bench.connected());
    HexWindow &w = bench.window;
    bench.hex.values["H1"] = frame({{10, 0x78}, {11, 0x56}, {12, 0x34}, {13, 0x12}});
    // A 100 ms request interval, so that QTRY_COMPARE below sees a polled H1 answer well within
    // its wait.
    w.ui.htH0RQIntervalSpinBox->setValue(100);
    QVERIFY(!w.ui.htH1RequestEnabCheckBox->isChecked());
    // Showing the page ticks the request box and starts both timers. The serial from the H1 answer
    // then proves that polling reaches the device and routes the answer back.
    w.showHexTesterPage();
    QVERIFY(w.ui.htH1RequestEnabCheckBox->isChecked());
    QVERIFY(w.htTimers[0].isActive() && w.htTimers[1].isActive());
    QTRY_COMPARE(w.ui.htH1SerNumberPBEdit->text(), QString("305419896"));
    // Leaving for another calibration page unticks the request box and stops the timers, and
    // coming back ticks it again.
    w.ui.calibrationTabWidget->setCurrentWidget(w.ui.trivoTab);
    QVERIFY(!w.ui.htH1RequestEnabCheckBox->isChecked());
    QVERIFY(!w.htTimers[0].isActive());
    w.ui.calibrationTabWidget->setCurrentWidget(w.ui.zemokHexTab);
    QVERIFY(w.ui.htH1RequestEnabCheckBox->isChecked());
    // Starting the CalMan link leaves hex requests on and CalMan's own box unticked.
    w.StartCalManCommunication();
    QVERIFY(w.ui.htH1RequestEnabCheckBox->isChecked());
    QVERIFY(!w.ui.activCalmanCheckBox->isChecked());
    // Leaving the calibration tab altogether turns requests off.
    w.ui.TabWidget->setCurrentIndex(w.mainTabIndex(MainTab::Terminal));
    QVERIFY(!w.ui.htH1RequestEnabCheckBox->isChecked());
}

QTEST_MAIN(TestHexTesterWindow)
#include "tst_hextesterwindow.moc"
