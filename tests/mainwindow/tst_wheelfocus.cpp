// The mouse wheel over a control that sends to the supply: without keyboard focus the
// control keeps its value, nothing goes out and the page scrolls; with focus the control
// takes the wheel. Real wheel events to the controls on their pages, in both windows.
#include "customer/zol_kundenterminal_qt.h"
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <qwt_slider.h>

namespace {

// receive() feeds a line to the window as if the supply had answered: it appends CR LF and passes
// both the display text and the raw bytes to the parser.
class FullWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    void receive(const QByteArray &line)
    {
        const QByteArray raw = line + "\r\n";
        ParseReceivedData(ReceiveLineCutter::displayText(raw), raw, false);
    }
};

class CustomerWindow : public Zol_Kundenterminal_QT
{
public:
    // The settings folder is a temporary directory owned by the test.
    explicit CustomerWindow(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}
    bool open(const QString &port)
    {
        // Terminator mode 2 is set before connecting and matches device.setTerminatorMode(2) in
        // the customer test; the link runs at 115200 baud with 8 data bits.
        SaveTerminator(2);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { driver.Disconnect(); }
    using Zol_Kundenterminal_QT::readControlAnswer;
};

// Every tab page on the way to the control is made the current one.
void showOnItsPage(QWidget *control)
{
    // For every tab widget among the control's ancestors, the page that contains the control is
    // made current; the control and all its ancestors are then enabled so that neither the wheel
    // nor focus is blocked by a disabled parent.
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(w);
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control))
                tabs->setCurrentIndex(i);
        }
    }
    for (QWidget *w = control; w; w = w->parentWidget())
        w->setEnabled(true);
}

// A slider's value, a spin box's value or a combo box's index, as a double; any other widget type
// gives NaN.
double valueOf(QWidget *control)
{
    if (auto *slider = qobject_cast<QwtAbstractSlider *>(control))
        return slider->value();
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return spin->value();
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->currentIndex();
    return qQNaN();
}

// A value in the middle, so a notch can move it; set quietly, as an answer would.
void setMiddle(QWidget *control)
{
    // Signals are blocked so that placing the value emits no change and sends nothing to the
    // device. A slider whose bounds are equal gets the scale 0–100 so its middle is 50; a combo
    // box with at least two entries goes to index 1.
    const QSignalBlocker blocker(control);
    if (auto *slider = qobject_cast<QwtSlider *>(control)) {
        if (slider->lowerBound() == slider->upperBound()) // a tab that waits for its nominal
            slider->setScale(0, 100);
        slider->setValue((slider->minimum() + slider->maximum()) / 2);
    }
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        spin->setValue((spin->minimum() + spin->maximum()) / 2);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setCurrentIndex(box->count() > 1 ? 1 : 0);
}

// The nearest scroll area above the control supplies the page scrollbar; a control with no scroll
// area above it gives null.
QScrollBar *pageScrollBar(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area->verticalScrollBar();
    }
    return nullptr;
}

void turnWheelOver(QWidget *control)
{
    // One notch away from the user (angle delta y = 120, no pixel delta) at the control's centre,
    // sent synchronously straight to the control.
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent wheel(at, control->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
}

// Lines the device received that are no queries: set values, switches, resets.
QStringList writes(SimulatedDevice &device, const std::function<void()> &sendMarker)
{
    // Query lines end in '?' once trimmed; everything else counts as a write.
    const QStringList lines = device.receivedUpToMarker(QStringLiteral(">MARK ?"), sendMarker);
    QStringList sets;
    for (const QString &line : lines) {
        if (!line.trimmed().endsWith(QLatin1Char('?')))
            sets.append(line);
    }
    return sets;
}

// The control on its page without focus, then with it.
void checkWheel(QWidget *window, QWidget *control, SimulatedDevice &device,
                const std::function<void()> &sendMarker)
{
    // The window takes focus so the control does not have it, and the page scrollbar is set to its
    // middle so that an upward scroll can show as a smaller value. That scroll is only checked
    // when the page can actually scroll (maximum > 0).
    showOnItsPage(control);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->setFocus();
    setMiddle(control);
    QScrollBar *page = pageScrollBar(control);
    if (page)
        page->setValue(page->maximum() / 2);
    const int pageBefore = page ? page->value() : 0;
    const double before = valueOf(control);
    QVERIFY(!control->hasFocus());
    turnWheelOver(control);
    QCOMPARE(valueOf(control), before);
    QCOMPARE(writes(device, sendMarker), QStringList());
    if (page && page->maximum() > 0)
        QVERIFY(page->value() < pageBefore);

    // The focused phase only checks that the value moved; writes are not checked here.
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    turnWheelOver(control);
    QVERIFY(valueOf(control) != before);
}

} // namespace

class TestWheelFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }
    void fullWindowControlsTakeTheWheelOnlyWithFocus_data();
    void fullWindowControlsTakeTheWheelOnlyWithFocus();
    void customerControlsTakeTheWheelOnlyWithFocus_data();
    void customerControlsTakeTheWheelOnlyWithFocus();
};

void TestWheelFocus::fullWindowControlsTakeTheWheelOnlyWithFocus_data()
{
    QTest::addColumn<QString>("control");
    // A non-empty answer is fed after the page is shown and before the wheel check.
    QTest::addColumn<QByteArray>("answer"); // opens the control where it waits for a range
    QTest::newRow("calibration S0 slider") << "s0_USlider" << QByteArray();
    QTest::newRow("calibration S1 percent") << "S1_pUserSetSpinBox" << QByteArray();
    QTest::newRow("conf slider") << "ConfSlider1" << QByteArray();
    QTest::newRow("hex tester slider") << "htS0Slider" << QByteArray();
    QTest::newRow("profibus tester slider") << "H0_S0Slider" << QByteArray();
    QTest::newRow("ostravel S0 slider") << "OtvS0Slider" << QByteArray("CS0T:5000");
    QTest::newRow("ostravel ramp behaviour")
        << "OtvRampSettingsRampBehaviorValueComboBox" << QByteArray();
    QTest::newRow("morvel cathode slider") << "MorvelSetAndMonitorCathodeSliderV" << QByteArray();
    QTest::newRow("morvel heater percent") << "MorvelSetAndMonitorHeaterI_SpinBox" << QByteArray();
    QTest::newRow("morvel ramp behaviour")
        << "MorvelSetAndMonitorCathodeRampBehaviorValueComboBox" << QByteArray();
    QTest::newRow("ruv column address") << "ruvColumnModulesAdressSpinBox" << QByteArray();
}

void TestWheelFocus::fullWindowControlsTakeTheWheelOnlyWithFocus()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, answer);
    SimulatedDevice device;
    SimulatorPty pty(device);
    FullWindow window;
    // Showing the window at a fixed size gives qWaitForWindowActive a window to wait for and gives
    // the pages room to scroll.
    window.resize(900, 500);
    window.show();
    QVERIFY(pty.start() && window.open(pty.slavePath()));
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    showOnItsPage(widget);
    if (!answer.isEmpty())
        window.receive(answer);
    checkWheel(&window, widget, device, [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); });
    window.close();
    pty.stop();
}

void TestWheelFocus::customerControlsTakeTheWheelOnlyWithFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("voltage slider") << "controlVSlider";
    QTest::newRow("voltage percent") << "controlVSliderPercentSpinBox";
    QTest::newRow("current ramp mode") << "controlIRampModeComboBox";
}

void TestWheelFocus::customerControlsTakeTheWheelOnlyWithFocus()
{
    QFETCH(QString, control);
    QTemporaryDir folder;
    SimulatedDevice device;
    device.setTerminatorMode(2);
    SimulatorPty pty(device);
    CustomerWindow window(folder.path());
    window.resize(900, 500);
    window.show();
    QVERIFY(pty.start() && window.open(pty.slavePath()));
    // The two answers are handed straight to the window's answer reader, not over the port, before
    // the controls are looked up.
    window.readControlAnswer(QStringLiteral("CS0T:1000"));
    window.readControlAnswer(QStringLiteral("CS1T:2"));
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    checkWheel(&window, widget, device, [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); });
    window.close();
    pty.stop();
}

QTEST_MAIN(TestWheelFocus)
#include "tst_wheelfocus.moc"
