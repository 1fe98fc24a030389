// Typed text that becomes a value: text that is no number (or no integer, where a register
// takes one) is refused in red on every tab and nothing goes to the supply.
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QtTest>

namespace {

// Window opens the terminal main window on the simulated port; the constructor empties dbgEdit so
// that output() holds only what the window logs during the current test row.
class Window : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    Window() { ui.dbgEdit->clear(); }
    QString output() const { return ui.dbgEdit->toPlainText(); }
    // "name", or "page/name" where another widget has the same name.
    template <typename T> T *widget(const QString &path)
    {
        // A path such as "calmanTab/setCalRegEdit" first finds the object named calmanTab anywhere
        // under the window, then searches only below it for setCalRegEdit; a path without a slash
        // searches the whole window, and an unknown first section gives nullptr.
        QObject *parent = path.contains(QLatin1Char('/'))
                              ? findChild<QObject *>(path.section(QLatin1Char('/'), 0, 0))
                              : this;
        return parent ? parent->findChild<T *>(path.section(QLatin1Char('/'), -1)) : nullptr;
    }
};

// The members are built in declaration order, so the device exists before the pty that takes it,
// and the window comes last; the destructor closes the window before stopping the pty.
struct Bench
{
    SimulatedDevice device;
    SimulatorPty pty{device};
    Window window;

    // The && short-circuits, so the window never tries to open a slave path when the pty failed to
    // start.
    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    QStringList received()
    {
        // The marker query goes out after the action under test, so the lines the device collects
        // up to it are the ones that action caused; an empty list means nothing was sent.
        const QString marker = QStringLiteral(">MARK ?");
        return device.receivedUpToMarker(marker, [&] { window.TransmitMsg(marker); });
    }
    ~Bench()
    {
        window.close();
        pty.stop();
    }
};

} // namespace

class TestTypedValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }
    void registerStepsNeedAnInteger_data();
    void registerStepsNeedAnInteger();
    void limitEditorsTakeNumbersOnly_data();
    void limitEditorsTakeNumbersOnly();
    void limitEditorsRefuseADecimalComma();
};

void TestTypedValues::registerStepsNeedAnInteger_data()
{
    QTest::addColumn<QString>("field");  // the register value the step starts from
    QTest::addColumn<QString>("read");   // the register's read-back, which names it
    QTest::addColumn<QString>("button"); // a step button
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sent");
    // Each entry pairs one tab's start-value field, its read-back field and its +10 step button;
    // the calibration tab needs the page prefix because its widget names repeat elsewhere.
    const struct
    {
        const char *tab, *field, *read, *button;
    } editors[] = {{"Ostravel", "OtvSetCalRegEdit", "OtvGetCalRegEdit", "OtvPlus10_Button"},
                   {"Conf", "CongSetCalRegEdit", "ConfGetCalRegEdit", "ConfPlus10_Button"},
                   {"calibration", "calmanTab/setCalRegEdit", "calmanTab/getCalRegEdit",
                    "calmanTab/plus10_Button"}};
    for (const auto &e : editors) {
        // Five refused texts per tab: empty, letters, a decimal, exponent form and a number too
        // large for a 32-bit int, so 3 × 5 = 15 rows that all expect no writes.
        for (const char *text : {"", "abc", "12.5", "1e3", "99999999999"})
            QTest::addRow("%s, \"%s\"", e.tab, text)
                << e.field << e.read << e.button << text << QStringList();
    }
    // The accepted case: start value 100 plus the +10 step sends 110, to the register named by the
    // read-back ">CS0OP:100".
    QTest::newRow("Ostravel, integer") << "OtvSetCalRegEdit" << "OtvGetCalRegEdit"
                                       << "OtvPlus10_Button" << "100" << QStringList{">CS0OP 110"};
}

void TestTypedValues::registerStepsNeedAnInteger()
{
    QFETCH(QString, field);
    QFETCH(QString, read);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QStringList, sent);
    Bench bench;
    QVERIFY(bench.connected());
    Window &w = bench.window;
    QVERIFY(w.widget<QLineEdit>(field) && w.widget<QLineEdit>(read));
    // The read-back is filled before the click because it names the register the step writes.
    w.widget<QLineEdit>(read)->setText(QStringLiteral(">CS0OP:100"));
    w.widget<QLineEdit>(field)->setText(text);
    w.widget<QPushButton>(button)->click();
    QCOMPARE(bench.received(), sent);
    // A refusal must be reported in the debug output and must leave the typed text in the field
    // for correction.
    if (sent.isEmpty()) {
        QVERIFY2(w.output().contains(QLatin1String("is no integer")), qPrintable(w.output()));
        QCOMPARE(w.widget<QLineEdit>(field)->text(), text);
    }
}

void TestTypedValues::limitEditorsTakeNumbersOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sent");
    // Each tuple holds the row name, the toggle button that opens and closes the editor, and its
    // line edit.
    const std::tuple<const char *, const char *, const char *> editors[] = {
        {"current limit", "OtvCurrentLimitButton", "OtvCurrentLimitLineEdit"},
        {"voltage limit", "OtvVoltageLimitButton", "OtvVoltageLimitLineEdit"},
        {"ramp gradient", "OtvRampSettingsRampGradientButton", "OtvRampSettingsValueLineEdit"}};
    for (const auto &[name, button, edit] : editors) {
        // Three refused texts per editor, 3 × 3 = 9 rows; "1,5" checks that a decimal comma is not
        // read as a decimal point.
        for (const char *text : {"abc", "1,5", "nan"})
            QTest::addRow("%s, \"%s\"", name, text) << button << edit << text << QStringList();
    }
    // The current limit is typed as 1.5 and sent as 0.0015, a factor of 1000 smaller, while the
    // voltage limit 3000 goes out unchanged.
    QTest::newRow("current limit, number")
        << "OtvCurrentLimitButton" << "OtvCurrentLimitLineEdit" << "1.5" << QStringList{">S1L 0.0015"};
    QTest::newRow("voltage limit, number")
        << "OtvVoltageLimitButton" << "OtvVoltageLimitLineEdit" << "3000" << QStringList{">S0L 3000"};
}

// Closing the editor with text that is no number keeps it open and red.
void TestTypedValues::limitEditorsTakeNumbersOnly()
{
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QStringList, sent);
    Bench bench;
    QVERIFY(bench.connected());
    auto *toggle = bench.window.widget<QPushButton>(button);
    auto *field = bench.window.widget<QLineEdit>(edit);
    // The first click opens the editor and the second tries to close it with the typed text; the
    // toggle's checked state afterwards shows whether the editor stayed open.
    toggle->click();
    field->setText(text);
    toggle->click();
    QCOMPARE(bench.received(), sent);
    QCOMPARE(toggle->isChecked(), sent.isEmpty());
    QCOMPARE(field->styleSheet().contains(QLatin1String("255, 0, 0")), sent.isEmpty());
    QCOMPARE(field->text(), text);
}

void TestTypedValues::limitEditorsRefuseADecimalComma()
{
    // No connection is made here: the validators are called directly, so "1,5" may be Intermediate
    // but never Acceptable, while "abc" must be Invalid outright.
    Bench bench;
    for (const char *name :
         {"OtvCurrentLimitLineEdit", "OtvVoltageLimitLineEdit", "OtvRampSettingsValueLineEdit"}) {
        auto *field = bench.window.widget<QLineEdit>(name);
        QVERIFY(field->validator());
        QString comma = QStringLiteral("1,5");
        int at = 0;
        QVERIFY(field->validator()->validate(comma, at) != QValidator::Acceptable);
        QString letters = QStringLiteral("abc");
        QCOMPARE(field->validator()->validate(letters, at), QValidator::Invalid);
    }
}

QTEST_MAIN(TestTypedValues)
#include "tst_typedvalues.moc"
