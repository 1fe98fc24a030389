// Boxes that ask before a destructive act answer Return and Escape with their harmless
// choice: nothing is reset, erased, overwritten or deleted. The program's own boxes are
// checked with real key presses; the window's boxes through the dialogs it asks.
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// The full window on the pseudo-terminal, with its destructive handlers, the settings path and the
// ui made callable from the test.
class Window : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:

    using Zol_Terminal_QT::SaveCaliValuesToFile;
    using Zol_Terminal_QT::confDeleteIniFileButtonClicked;
    using Zol_Terminal_QT::confSaveIniFileButtonClicked;
    using Zol_Terminal_QT::factoryDefaultController;
    using Zol_Terminal_QT::getConfCalmanPath;
    using Zol_Terminal_QT::OtvFreeHistoryClicked;
    using Zol_Terminal_QT::OtvResetToFactoryClicked;
    using Zol_Terminal_QT::OtvResetToInitialClicked;
    using Zol_Terminal_QT::trivoResetEEPROM;
    using Zol_Terminal_QT::ui;
};

// One value per destructive act. Rows carry it as an int, and the test turns it back into Act.
enum Act { TrivoReset, OtvFreeHistory, OtvResetFactory, OtvResetInitial, MorvelFactoryReset,
           CalibrationOverwrite, ConfOverwrite, ConfDelete };

QByteArray fileText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(gone)", which never equals the kept text, so a
    // deletion shows in the failure output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // QVERIFY in a void helper only returns from the helper. The calling test goes on and fails at
    // its own comparison.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestDestructiveChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { Dialogs::install(nullptr); }
    void keysAnswerTheHarmlessChoice_data();
    void keysAnswerTheHarmlessChoice();
    void realBoxTakesKeysAsTheHarmlessChoice_data();
    void realBoxTakesKeysAsTheHarmlessChoice();
};

void TestDestructiveChoices::initTestCase()
{
    // Confirmation words are put into the settings before any window is built.
    QSettings settings;
    settings.setValue("Morvel/factoryResetWord", "ABCDEFGHIJKLMNOPQRS");
    settings.setValue("Ostravel/ResetInitialConfirmationWord", "ABCDEFGHIJKLMNOPQR");
    settings.setValue("Ostravel/ResetFactoryConfirmationWord", "ABCDEFGHIJKLMNOPQRS");
}

void TestDestructiveChoices::keysAnswerTheHarmlessChoice_data()
{
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("key");
    const std::pair<const char *, Act> acts[] = {
        {"TRIVO EEPROM reset", TrivoReset},
        {"Ostravel free history", OtvFreeHistory},
        {"Ostravel factory reset", OtvResetFactory},
        {"Ostravel initial reset", OtvResetInitial},
        {"Morvel factory reset", MorvelFactoryReset},
        {"calibration file overwrite", CalibrationOverwrite},
        {"Conf settings overwrite", ConfOverwrite},
        {"Conf settings delete", ConfDelete}};
    // Two rows per act, one for Return and one for Escape, sixteen in all.
    for (const auto &[name, act] : acts) {
        QTest::addRow("%s, Return", name) << int(act) << ScriptedDialogs::ReturnKey;
        QTest::addRow("%s, Escape", name) << int(act) << ScriptedDialogs::EscapeKey;
    }
}

void TestDestructiveChoices::keysAnswerTheHarmlessChoice()
{
    QFETCH(int, act);
    QFETCH(int, key);
    ScriptedDialogs *dialogs = ScriptedDialogs::install();
    // The key is queued as the answer to the single box the act is expected to raise.
    dialogs->choices.enqueue(key);
    SimulatedDevice device;
    SimulatorPty pty(device);
    Window window;
    QVERIFY(pty.start() && window.open(pty.slavePath()));
    const QByteArray kept("kept as it was\n");
    const QString confFile = window.getConfCalmanPath() + QStringLiteral("set.ini");
    const QString caliFile = QDir::home().filePath(QStringLiteral("cali.txt"));

    switch (Act(act)) {
    case TrivoReset: window.trivoResetEEPROM(); break;
    case OtvFreeHistory: window.OtvFreeHistoryClicked(); break;
    case OtvResetFactory: window.OtvResetToFactoryClicked(); break;
    case OtvResetInitial: window.OtvResetToInitialClicked(); break;
    case MorvelFactoryReset: window.factoryDefaultController(); break;
    // The file is written first and the file dialog is scripted to pick it, so a save would have
    // to overwrite it.
    case CalibrationOverwrite:
        writeFile(caliFile, kept);
        dialogs->files.enqueue(caliFile);
        window.SaveCaliValuesToFile();
        QCOMPARE(fileText(caliFile), kept);
        break;
    case ConfOverwrite:
        writeFile(confFile, kept);
        // The name prompt is answered with "set", matching the set.ini written just before.
        dialogs->texts.enqueue(QStringLiteral("set"));
        window.confSaveIniFileButtonClicked();
        QCOMPARE(fileText(confFile), kept);
        break;
    case ConfDelete:
        writeFile(confFile, kept);
        // set.ini is added and selected so the delete handler acts on the prepared file.
        window.ui.ConfIniFilesComboBox->addItem(QStringLiteral("set.ini"));
        window.ui.ConfIniFilesComboBox->setCurrentText(QStringLiteral("set.ini"));
        window.confDeleteIniFileButtonClicked();
        QCOMPARE(fileText(confFile), kept);
        break;
    }
    // Exactly one box must appear; an act that asks twice, or not at all, fails.
    QCOMPARE(dialogs->shown.size(), 1);
    // The list of lines before the marker must be empty, so no command of any kind was sent.
    QCOMPARE(device.receivedUpToMarker(QStringLiteral(">MARK ?"),
                                       [&] { window.TransmitMsg(QStringLiteral(">MARK ?")); }),
             QStringList());
    window.close();
    pty.stop();
}

void TestDestructiveChoices::realBoxTakesKeysAsTheHarmlessChoice_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("harmless");
    const QStringList reset{"Na", "Doch"};
    const QStringList overwrite{"Yes", "No", "Cancel"};
    QTest::newRow("Return, harmless last") << int(Qt::Key_Return) << reset << 1;
    QTest::newRow("Escape, harmless last") << int(Qt::Key_Escape) << reset << 1;
    QTest::newRow("Return, harmless first") << int(Qt::Key_Return) << QStringList{"Cancel", "Reset"} << 0;
    QTest::newRow("Return, of three") << int(Qt::Key_Return) << overwrite << 2;
    QTest::newRow("Escape, of three") << int(Qt::Key_Escape) << overwrite << 2;
}

void TestDestructiveChoices::realBoxTakesKeysAsTheHarmlessChoice()
{
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(int, harmless);
    // The real dialogs are used here, not scripted ones.
    Dialogs::install(nullptr);
    QString defaultText;
    // A zero timer fires once the box's own event loop runs. It records the default button,
    // presses the key and, if the box stays open, closes it with -1. That way the test cannot
    // hang, and the answer differs from every button index.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key(key));
        if (box->isVisible()) // a box without an answer to the key
            box->done(-1);
    });
    // The harmless index is the answer expected for both keys, and it must also be the box's
    // default button. For the three-button rows that is index 2, "Cancel".
    const int answer = Dialogs::current().choose(nullptr, QMessageBox::Question, "title", "text",
                                                 "informative", buttons, harmless);
    QCOMPARE(answer, harmless);
    QCOMPARE(defaultText, buttons.at(harmless));
}

QTEST_MAIN(TestDestructiveChoices)
#include "tst_destructivechoices.moc"
