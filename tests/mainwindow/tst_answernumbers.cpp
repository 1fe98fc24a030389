// Numbers in answers that no widget can take ("nan", "inf", 1e308) change nothing on any tab
// or in the customer window, send nothing and are named in red.
#include "customer/zol_kundenterminal_qt.h"
#include "mainwindow/maintab.h"
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The full window with its debug output cleared at construction, so output() holds only what the
// test's answers produce. receive feeds a line through ParseReceivedData, the whole receive path,
// rather than through one tab's handler.
class FullWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    FullWindow() { ui.dbgEdit->clear(); }
    void receive(const QByteArray &line)
    {
        const QByteArray raw = line + "\r\n";
        // The CR LF ending makes the raw bytes those of a received line, and the display text is
        // cut from them.
        ParseReceivedData(ReceiveLineCutter::displayText(raw), raw, false);
    }
    QString output() const { return ui.dbgEdit->toPlainText(); }
};

class CustomerWindow : public Zol_Kundenterminal_QT
{
public:
    // The customer window on a temporary folder, with its debug output likewise cleared before the
    // test.
    explicit CustomerWindow(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder)
    {
        form.dbgEdit->clear();
    }
    QString output() const { return form.dbgEdit->toPlainText(); }
    using Zol_Kundenterminal_QT::readControlAnswer;
};

// "name" or "parent/name": the property read from that object.
QVariant probe(QObject *window, const QString &path, const char *property)
{
    // Each part of the path is looked up among the descendants of the object found before it. Once
    // a part is missing, the object stays null and an invalid QVariant comes back. For example
    // "ruvAccSourceSetVSetValueControl/sliderPanelSetSlider" finds the control anywhere in the
    // window, then the slider inside it.
    QObject *object = window;
    for (const QString &name : path.split(QLatin1Char('/')))
        object = object ? object->findChild<QObject *>(name) : nullptr;
    return object ? object->property(property) : QVariant();
}

void showPageOf(QObject *window, const QString &path)
{
    // Only the first part of the path is looked for. Every tab widget among its ancestors, however
    // deeply nested, is switched to the page that contains it. Nothing happens when the widget is
    // not found.
    auto *target = qobject_cast<QWidget *>(
        window->findChild<QObject *>(path.section(QLatin1Char('/'), 0, 0)));
    for (QWidget *w = target ? target->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(target))
                    tabs->setCurrentIndex(i);
            }
        }
    }
}

} // namespace

class TestAnswerNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }
    void unusableNumbersChangeNothing_data();
    void unusableNumbersChangeNothing();
    void customerWindowKeepsItsScale_data();
    void customerWindowKeepsItsScale();
};

void TestAnswerNumbers::unusableNumbersChangeNothing_data()
{
    QTest::addColumn<QString>("widget"); // the widget that would show the number
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QList<QByteArray>>("before"); // answers that give it a sound value
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("reason"); // in the red line

    // Both nominals are given sound values first, so either slider has a finite bound to keep.
    const QList<QByteArray> otvRange{"CS0T:5000", "CS1T:0.5"};
    QTest::newRow("ostravel S0 nominal nan")
        << "OtvS0Slider" << QByteArray("upperBound") << otvRange << QByteArray("CS0T:nan")
        << "no finite number";
    QTest::newRow("ostravel S1 nominal inf")
        << "OtvS1Slider" << QByteArray("upperBound") << otvRange << QByteArray("CS1T:inf")
        << "no finite number";
    QTest::newRow("ostravel S0 nominal 1e308")
        << "OtvS0Slider" << QByteArray("upperBound") << otvRange << QByteArray("CS0T:1e308")
        << "out of range";
    QTest::newRow("ostravel S0 nominal beyond any slider")
        << "OtvS0Slider" << QByteArray("upperBound") << otvRange << QByteArray("CS0T:1e12")
        << "out of range";
    QTest::newRow("ostravel S1 nominal beyond in mA")
        << "OtvS1Slider" << QByteArray("upperBound") << otvRange << QByteArray("CS1T:1e7")
        << "out of range";
    QTest::newRow("ostravel limit nan")
        << "OtvVoltageLimitLabel" << QByteArray("text") << QList<QByteArray>{"S0L:4000"}
        << QByteArray("S0L:-inf") << "no finite number";
    QTest::newRow("ostravel read-back inf")
        << "otvS0ReadEdit" << QByteArray("text") << QList<QByteArray>{"S0:12.5"}
        << QByteArray("S0:inf") << "no finite number";
    QTest::newRow("morvel set value nan")
        << "MorvelSetAndMonitorCathodeSetVLCD" << QByteArray("value")
        << QList<QByteArray>{"#0 >S0:1000"} << QByteArray("#0 >S0:nan") << "no finite number";
    QTest::newRow("morvel set value 1e308")
        << "MorvelSetAndMonitorCathodeV_LineEdit" << QByteArray("text")
        << QList<QByteArray>{"#0 >S0:1000"} << QByteArray("#0 >S0:1e308") << "out of range";
    QTest::newRow("ruv nominal 1e308")
        << "ruvAccSourceSetVSetValueControl/sliderPanelSetSlider" << QByteArray("upperBound")
        << QList<QByteArray>{"#0 >CSAT:100", "#0 >CMAVT:100"} << QByteArray("#0 >CSAT:1e308")
        << "out of range";
    QTest::newRow("ruv nominal inf")
        << "ruvAccSourceSetVSetValueControl/sliderPanelSetSlider" << QByteArray("upperBound")
        << QList<QByteArray>{"#0 >CSAT:100", "#0 >CMAVT:100"} << QByteArray("#0 >CSAT:inf")
        << "no finite number";
    // An empty reason skips the check of the red line for this row; only the unchanged bound and
    // the absence of writes are checked.
    QTest::newRow("calibration nominal inf")
        << "s0_USlider" << QByteArray("upperBound") << QList<QByteArray>{"CS0T:1000"}
        << QByteArray("CS0T:inf") << "";
    QTest::newRow("calibration nominal 1e308")
        << "s0_USlider" << QByteArray("upperBound") << QList<QByteArray>{"CS0T:1000"}
        << QByteArray("CS0T:1e308") << "out of range";
}

void TestAnswerNumbers::unusableNumbersChangeNothing()
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QList<QByteArray>, before);
    QFETCH(QByteArray, answer);
    QFETCH(QString, reason);
    SimulatedDevice device;
    SimulatorPty pty(device);
    FullWindow window;
    QVERIFY(pty.start() && window.open(pty.slavePath()));
    // Morvel set-value answers move the set controls too.
    QVERIFY(QMetaObject::invokeMethod(&window, "enableSetOverwrite", Q_ARG(bool, true)));
    // The widget's page is made current before any answer arrives.
    showPageOf(&window, widget);
    for (const QByteArray &line : before)
        window.receive(line);
    // The value after the sound answers. An invalid one means the path or property is wrong, and
    // the row could prove nothing.
    const QVariant sound = probe(&window, widget, property);
    QVERIFY(sound.isValid());
    // What the window has sent so far is taken away, so the check below sees only lines sent after
    // the bad answer.
    device.takeReceivedText();

    window.receive(answer);
    // The bad answer must leave the property exactly as the sound answers set it, in type and in
    // value.
    QCOMPARE(probe(&window, widget, property), sound);
    if (!reason.isEmpty())
        QVERIFY2(window.output().contains(reason), qPrintable(window.output()));
    const QStringList received = device.receivedUpToMarker(
        QStringLiteral(">MARK ?"), [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); });
    // Every line the window sent after the bad answer, up to the marker, must be a query ending in
    // '?'.
    for (const QString &line : received)
        QVERIFY2(line.trimmed().endsWith(QLatin1Char('?')), qPrintable(line));
    window.close();
    pty.stop();
}

void TestAnswerNumbers::customerWindowKeepsItsScale_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nan") << "CS0T:nan" << "no finite number";
    QTest::newRow("inf") << "CS0T:inf" << "no finite number";
    QTest::newRow("1e308") << "CS0T:1e308" << "out of range";
    QTest::newRow("beyond any slider") << "CS0T:1e12" << "out of range";
}

// No device here: answers go straight to readControlAnswer.
void TestAnswerNumbers::customerWindowKeepsItsScale()
{
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    CustomerWindow window(folder.path());
    window.readControlAnswer(QStringLiteral("CS0T:1000"));
    const QVariant sound = probe(&window, QStringLiteral("controlVSlider"), "upperBound");
    // The sound answer CS0T:1000 sets the slider's upper bound to 1000.0 and shows "1000" in the
    // value edit. Both must survive each bad answer.
    QCOMPARE(sound.toDouble(), 1000.0);
    window.readControlAnswer(answer);
    QCOMPARE(probe(&window, QStringLiteral("controlVSlider"), "upperBound"), sound);
    QCOMPARE(probe(&window, QStringLiteral("controlVTypeValueEdit"), "text").toString(),
             QStringLiteral("1000"));
    QVERIFY2(window.output().contains(reason), qPrintable(window.output()));
}

QTEST_MAIN(TestAnswerNumbers)
#include "tst_answernumbers.moc"
