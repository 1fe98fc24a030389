// Random answers through every tab's answer handling, with each tab shown in turn: registers
// of the tab's own vocabulary with values no supply should send (nan, inf, 1e308, negative,
// empty, text, very long). Nothing may crash and nothing but queries may reach the link: an
// answer never sends a set value, a switch or a reset.
#include "customer/zol_kundenterminal_qt.h"
#include "mainwindow/maintab.h"
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers fed to each tab and to the customer window. The event loop runs after every hundredth
// answer, so six times per tab: at answers 0, 100, 200, 300, 400 and 500.
constexpr int AnswersPerTab = 600;

// The full window, linked to the simulated device through the pseudo-terminal, with two helpers
// that drive one tab at a time.
class FuzzWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    // The line goes to the tab's own answer handling, whatever its polling state.
    void answer(AnswerRouter::Target target, const QByteArray &line)
    {
        // The CR LF ending is added so the raw bytes and the text cut from them look like a line
        // read from the link.
        const QByteArray raw = line + "\r\n";
        QString text = ReceiveLineCutter::displayText(raw);
        deliverAnswer(target, text, raw, false);
    }
    // Selects the main tab through mainTabIndex, which maps the MainTab value to the widget's
    // index. A subPage of -1 leaves the calibration pages untouched.
    void show(int mainTab, int subPage)
    {
        ui.TabWidget->setCurrentIndex(mainTabIndex(mainTab));
        if (subPage >= 0)
            ui.calibrationTabWidget->setCurrentIndex(subPage);
    }
};

// The customer window, given a folder of its own and opened on the same kind of simulated device
// as the full window.
class FuzzCustomerWindow : public Zol_Kundenterminal_QT
{
public:
    explicit FuzzCustomerWindow(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}
    bool open(const QString &port)
    {
        // The terminator choice is stored as 0 before connecting. ConnectRS232 then opens the port
        // at 115200 baud with 8 data bits and its remaining arguments at 0, and its result tells
        // the test whether the port opened.
        SaveTerminator(0);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { driver.Disconnect(); }
    using Zol_Kundenterminal_QT::readControlAnswer;
};

// One row of the table: where the answers go, which page must be shown and which register names
// randomAnswer may pick.
struct Tab
{
    const char *name;
    int mainTab;
    int subPage; // of the calibration tab, -1 for none
    AnswerRouter::Target target;
    bool addressed; // answers carry "#n >"
    QStringList registers;
};

// Eight rows, shown and fed in this order. The calibration and conf rows extend the shared
// set-value registers with their own.
QList<Tab> tabs()
{
    const QStringList setValues{"S0", "S1", "M0", "M1", "CS0T", "CS1T", "CM0T", "CM1T", "BON", "B0",
                                "B1", "B2", "BX", "CALI", "CFN", "CFNNUM", "DON", "DVR", "DIR"};
    return {
        {"calibration", MainTab::Calibration, 0, AnswerRouter::CalManAnswer, false,
         setValues + QStringList{"CS0OP", "CS0GP", "CS1OP", "CS1GP", "CM0O", "CM0GP", "LOGIN"}},
        {"conf", MainTab::Calibration, 3, AnswerRouter::ConfPage, false,
         setValues + QStringList{"CS0OP", "CS0GP", "CSAT", "KE"}},
        {"hex tester", MainTab::Calibration, 4, AnswerRouter::HexTester, false,
         {"CS0T", "CS1T", "H1", "BON", "CASM", "BX", "B0", "B1", "B2"}},
        {"trivo", MainTab::Calibration, 5, AnswerRouter::TrivoPanel, false,
         {"K", "E", "C", "S0", "CS0OP", "V"}},
        {"plot", MainTab::Plot, -1, AnswerRouter::PlotTab, true, {"M0", "M1", "S0", "S1", "M7"}},
        {"ostravel", MainTab::Ostravel, -1, AnswerRouter::OstravelTab, false,
         {"M0",    "M1",    "S0",    "S1",   "S0L",  "S1L",  "S0A",  "S0R",  "S0B",   "CS0T",
          "CS1T",  "CALI",  "CDLOC", "CDFIN", "CILOCK", "BON", "DVR",  "DIR",  "DMAINS", "HOUT1",
          "CFN",   "CFNNUM", "CADR", "CCS",  "IP",   "MASK", "GW",   "HIS",  "AUT1",  "AUT2",
          "LOGIN", "CPLRTY", "ARC",  "CS0OP", "CS0GP", "TIME", "CHAN"}},
        {"morvel", MainTab::Morvel, -1, AnswerRouter::MorvelTab, true,
         {"S0",   "S1",   "S2",   "S0A", "S1A",  "S2A",  "S0R", "S0B",  "S1B",  "S2B",
          "M0",   "M1",   "M4",   "M17", "KSPG", "KMI",  "KMIO", "BON", "BON1", "DON",
          "D0",   "D9",   "CALI", "LOGIN", "CS0OP", "CS2GP", "CM1O", "ARC", "HIS", "IP",
          "TIME", "B1",   "CFN",  "CFV"}},
        {"ruv", MainTab::Ruv, -1, AnswerRouter::RuvTab, true,
         {"CSAT", "CMAVT", "CMAIT", "CS0T", "CM0T", "CS1T", "CM1T", "CSET", "CMEVT", "DMODE",
          "DREL", "DON", "DCAL", "DCOM", "KE", "KA", "CFN", "CFNNUM", "CFV", "M0", "M1", "S0",
          "S1", "CS0OP", "CS0GP"}},
    };
}

// Four kinds of value, each picked with a chance of one in four by bounded(4): a fixed value from
// the table, a double between -1e6 and 1e6 with 8 significant digits, a run of printable text, or
// an integer of random size.
QByteArray randomValue(QRandomGenerator &rng)
{
    static const QByteArray fixed[] = {"nan",   "-nan",  "inf",    "-inf",  "1e308", "-1e308",
                                       "1e-308", "0",    "-1",     "",      "abc",   "1,5",
                                       "E5",    "1e12",  "4294967296", "-2147483649", "1.0.0"};
    switch (rng.bounded(4)) {
    case 0:
        return fixed[rng.bounded(int(std::size(fixed)))];
    case 1:
        return QByteArray::number(rng.generateDouble() * 2e6 - 1e6, 'g', 8);
    case 2: {
        QByteArray text;
        // Between 1 and 2999 characters from 0x21 to 0x7E, so no space, CR or LF can split the
        // answer into several lines.
        for (int i = rng.bounded(1, 3000); i > 0; --i)
            text += char(rng.bounded(0x21, 0x7F));
        return text;
    }
    default:
        // A shift of 0 to 63 bits spreads the magnitude from 1 digit to 19. With no shift and the
        // top bit set, the cast gives a negative number.
        return QByteArray::number(qint64(rng.generate64() >> rng.bounded(64)));
    }
}

// For example ">CS0T:1e308" on an unaddressed tab, or "#3 >M0:nan" on an addressed one, whose
// address runs from 0 to 4.
QByteArray randomAnswer(QRandomGenerator &rng, const Tab &tab)
{
    const QByteArray name = tab.registers.at(rng.bounded(tab.registers.size())).toLatin1();
    const QByteArray prefix
        = tab.addressed ? "#" + QByteArray::number(rng.bounded(0, 5)) + " >" : QByteArray(">");
    return prefix + name + ':' + randomValue(rng);
}

quint32 seedOfThisRun()
{
    // A failing run is repeated with ZOL_FUZZ_SEED set to the seed it printed.
    bool fixedSeed = false;
    // toUInt sets fixedSeed to false when the variable is unset or is not an unsigned number, and
    // then a fresh random seed is drawn.
    quint32 seed = qEnvironmentVariable("ZOL_FUZZ_SEED").toUInt(&fixedSeed);
    if (!fixedSeed)
        seed = QRandomGenerator::global()->generate();
    // The seed is printed whether it was fixed or drawn, so any failing run can be repeated
    // exactly.
    qInfo("seed %u (repeat with ZOL_FUZZ_SEED=%u)", seed, seed);
    return seed;
}

// The lines the device received that are no queries.
QStringList writes(SimulatedDevice &device, const std::function<void()> &sendMarker)
{
    QStringList sets;
    // Trimmed lines ending in '?' are queries and are dropped. The marker itself ends in '?', so
    // it never counts as a write.
    for (const QString &line : device.receivedUpToMarker(QStringLiteral(">MARK ?"), sendMarker)) {
        if (!line.trimmed().endsWith(QLatin1Char('?')))
            sets.append(line);
    }
    return sets;
}

} // namespace

class TestAnswerFuzz : public QObject
{
    Q_OBJECT

private slots:
    // Scripted dialogs answer any box that an answer might open, so no run waits for a user.
    void initTestCase() { ScriptedDialogs::install(); }
    void everyTabTakesRandomAnswersWithoutSending();
    void customerWindowTakesRandomAnswersWithoutSending();
};

void TestAnswerFuzz::everyTabTakesRandomAnswersWithoutSending()
{
    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    FuzzWindow window;
    QVERIFY(window.open(pty.slavePath()));
    // One generator serves all tabs in table order, so one seed reproduces the whole sequence of
    // answers.
    QRandomGenerator rng(seedOfThisRun());
    for (const Tab &tab : tabs()) {
        window.show(tab.mainTab, tab.subPage);
        for (int i = 0; i < AnswersPerTab; ++i) {
            window.answer(tab.target, randomAnswer(rng, tab));
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
        const QStringList sent
            = writes(device, [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); });
        // A failure names the tab and lists the offending lines joined by " | ".
        QVERIFY2(sent.isEmpty(), qPrintable(tab.name + QStringLiteral(": ") + sent.join(" | ")));
    }
    window.close();
    pty.stop();
}

void TestAnswerFuzz::customerWindowTakesRandomAnswersWithoutSending()
{
    QTemporaryDir folder;
    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    FuzzCustomerWindow window(folder.path());
    QVERIFY(window.open(pty.slavePath()));
    QRandomGenerator rng(seedOfThisRun());
    // Only the register list and the unaddressed prefix matter here. readControlAnswer takes the
    // text directly, so mainTab, subPage and target go unused.
    const Tab control{"control page", 0, -1, AnswerRouter::CalManAnswer, false,
                      {"S0", "S1", "M0", "M1", "CS0T", "CS1T", "S0A", "S1A", "S0R", "S1R", "DON",
                       "DVR", "DIR", "CDLOC", "BON", "S0B", "S1B"}};
    // Each answer is handed to the control page's handler as text, without the CR LF ending.
    for (int i = 0; i < AnswersPerTab; ++i)
        window.readControlAnswer(QString::fromLatin1(randomAnswer(rng, control)));
    QCOMPARE(writes(device, [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); }),
             QStringList());
    window.close();
    pty.stop();
}

QTEST_MAIN(TestAnswerFuzz)
#include "tst_answerfuzz.moc"
