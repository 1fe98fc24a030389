// The full window's settings file: defaults from an empty file, a round trip of the keys,
// keys in another spelling, the command history, the version clear, the text file rule,
// the connection bar, and the one-time import from the older native store.
#include "mainwindow/zol_terminal_qt.h"

#include "platform/winutils.h"
#include "support/scripteddialogs.h"
#include "widgets/qklcdnumber.h"
#include "widgets/qkpushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStringListModel>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The full window without a link, with the members the settings code touches made callable.
// output() is the debug text where messages about the file appear.
class SettingsWindow : public Zol_Terminal_QT
{
public:
    using Zol_Terminal_QT::connectionBarActive;
    using Zol_Terminal_QT::currentInterfaceName;
    using Zol_Terminal_QT::enableConnectionBar;
    using Zol_Terminal_QT::getTerminalSettingsFilePath;
    using Zol_Terminal_QT::historyModel;
    using Zol_Terminal_QT::ui;

    QString output() const { return ui.dbgEdit->toPlainText(); }
};

QSettings olderStore()
{
    // The older native store, addressed by organisation and application name rather than by a file
    // path. The import tests fill it, and init clears it.
    return QSettings(QStringLiteral("Zol Plenavi GmbH"), QStringLiteral("Zol_Terminal"));
}

// The order of the casts matters. QCheckBox is also a QAbstractButton, so it is tried first and
// yields its checked state rather than its text. A widget of any other kind gives an invalid
// QVariant, whose empty string fails the comparison.
QVariant widgetValue(QWidget *w)
{
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *check = qobject_cast<QCheckBox *>(w))
        return check->isChecked();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        return plain->toPlainText();
    if (auto *text = qobject_cast<QTextEdit *>(w))
        return text->toPlainText();
    return QVariant();
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsWindow> window;
    // Points into the scripted dialogs that Dialogs owns once they are installed. It is valid from
    // init until cleanup installs none.
    ScriptedDialogs *dialogs = nullptr;

    // The path comes from the window, so it can only be asked for while a window exists.
    QString settingsPath() { return window->getTerminalSettingsFilePath(); }
    void writeFile(const QMap<QString, QVariant> &values)
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        // Clearing first leaves only the given keys. The file is written when the QSettings object
        // goes out of scope.
        file.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
    }
    QVariant stored(const QString &key)
    {
        // A new QSettings object each time, so the value is read from the file as the window last
        // wrote it.
        return QSettings(settingsPath(), QSettings::IniFormat).value(key);
    }
    QWidget *widget(const QString &name)
    {
        auto *w = window->findChild<QWidget *>(name);
        // qFatal ends the whole run, not just one row, when the table names a widget that does not
        // exist.
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }

private slots:
    void init()
    {
        // Each test gets fresh scripted dialogs, with empty queues and an empty list of shown
        // boxes.
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        Dialogs::install(std::move(scripted));
        // The older store is emptied so no import is offered unless a test fills it.
        olderStore().clear();
        window = std::make_unique<SettingsWindow>();
        // The settings file is removed after the window is built, since its path is asked from the
        // window. Every test therefore starts without a file.
        QFile::remove(settingsPath());
    }
    void cleanup()
    {
        // The window is destroyed while the scripted dialogs are still installed, the reverse of
        // the order in init.
        window.reset();
        Dialogs::install(nullptr);
    }

    // One window reads an empty file; every widget of the table shows its default.
    void emptyFileGivesTheDefaults()
    {
        // Values are compared as strings, so 100 must show as "100" and true as "true".
        const QList<QPair<const char *, QVariant>> rows = {
            {"periodEdit", "50"},
            {"PerSendMaxCntSpinBox", 100},
            {"lineDelayEdit", "50"},
            {"connectionTabHostPortEdit", "2101"},
            {"ConnectBarHostPortEdit", "2101"},
            {"connectionTabLocalPortEdit", "0"},
            {"connectionTabComBaudrateComboBox", "9600"},
            {"connectionTabComDataBitsComboBox", "8"},
            {"connectionTabComParityComboBox", "NONE"},
            {"connectionTabComStopBitsComboBox", "1"},
            {"connectionTabComFlowCtrlComboBox", "NONE"},
            {"connectionTabUSBBaudtareComboBox", "115200"},
            // "LF" is read, then the device kind "Auto" fixes the terminator choice at CR+LF.
            {"terminatorComboBox", "CR+LF"},
            {"deviceComboBox", "Auto"},
            {"checkSumComboBox", "NONE"},
            {"fontComboBox", "Courier New"},
            {"stressIntervalEdit", "100"},
            {"BlockDelaySpinBox", 100},
            {"Custom1Button", "custom1"},
            {"Custom7Button", "custom7"},
            {"m0_Edit", ">M0"},
            {"m3_Edit", ">M3"},
            {"calmanContextDigits_spinbox", 3},
            {"addCmdCal1Edit", ">CFN"},
            {"delayCaliSpinBox", 150},
            {"dbgCheckBox", true},
            {"showMenueBarCheckBox", true},
            {"loadSendReceiveTimestampsSettingCheckBox", true},
            {"highDpiScalingCheckBox", true},
            {"OtvCS0TEdit", "50000"},
            {"OtvCS1TEdit", "0.01"},
            {"OtvSetS0_SpinBox", 0},
            {"OtvCustom1Button", "custom1"},
            {"OtvCustom7Button", "custom7"},
            {"OtvStartComCheckBox", false},
            {"H0_CS0TEdit", "0"},
            {"H0_CS1TEdit", "0"},
        };
        window->ReadSettings();
        for (const auto &row : rows) {
            const QString shown = widgetValue(widget(QString::fromLatin1(row.first))).toString();
            QVERIFY2(shown == row.second.toString(),
                     qPrintable(QStringLiteral("%1 shows \"%2\"").arg(row.first, shown)));
        }
    }

    void emptyFileGivesTheDefaultState()
    {
        window->ReadSettings();
        QCOMPARE(window->ui.TabWidget->currentIndex(), 0);
        // With nothing stored, the interface is USB, the first tab is current, and the debug pane
        // and tool bar are hidden.
        QCOMPARE(window->currentInterfaceName, QStringLiteral("USB"));
        QVERIFY(window->ui.dbgEdit->isHidden());
        QVERIFY(window->ui.mainToolBar->isHidden());
        // An empty history still holds one entry, the empty string.
        QCOMPARE(window->historyModel->stringList(), QStringList(QString()));
        QCOMPARE(window->ui.Custom3Button->command, QStringLiteral("custom3"));
        // The four monitor displays start at 5 decimals and not in fixed notation.
        for (QKLcdNumber *lcd : {window->ui.OtvM0LcdNumber, window->ui.OtvM1LcdNumber,
                                 window->ui.htM0LcdNumber, window->ui.htM1LcdNumber}) {
            QCOMPARE(lcd->decimals, 5);
            QVERIFY(!lcd->fixedNotation);
        }
    }

    // File -> widgets -> file keeps every value: each key reaches its widget and comes back.
    void everyKeySurvivesARoundTrip()
    {
        // Keys and values as the window writes them. Each is read into its widget and must come
        // back unchanged in its string form.
        QMap<QString, QVariant> values = {
            {"highDpiScaling", false},        {"PeriodInterval", "75"},
            {"PeriodCmd", ">M0 ?"},           {"PeriodMaxNbChecked", true},
            {"PeriodCycleNb", 7},             {"LineDelay", "20"},
            {"USBBaudrate", "9600"},          {"HostIP", "10.0.0.5"},
            {"HostPort", "4001"},             {"LocalPort", "5000"},
            {"COMBaud", "38400"},             {"COMDatabits", "7"},
            {"COMParity", "EVEN"},            {"COMStopbits", "2"},
            {"COMFlowctrl", "HARDWARE"},      {"ChosenInterface", "LAN"},
            {"connectionBar", false},         {"AutoReconnect", true},
            {"showDbg", false},               {"showMenu", false},
            {"loadCustomWidget", true},       {"SendReceiveTimestamp", false},
            {"Terminator", "CR+LF"},          {"iDevice", "Ostravel"},
            {"Checksum", 2},                  {"StresstestInterval", "300"},
            {"StresstestCmd", ">A\n>B"},      {"StresstestSoll", "A:1"},
            {"KBlock_Nm", 3},                 {"KBlock_Delay", 250},
            {"KBlock_ILoop", true},           {"CalmanS0User", 40},
            {"CalmanS1User", 60},             {"CalmanContextDigits", 5},
            {"AddCalCmd1", ">CFV"},           {"AddCalCmdEnab1", true},
            {"ZEMOKCaliTimerInt", 300},       {"ZEMOKCaliFileDate", true},
            {"terminalCurrentTab", 2},
        };
        // Numbered keys: 20 buttons, 5 blocks, 7 radios and 4 read-out registers counted from 1,
        // plus 12 monitor rows counted from 0 with every even row enabled.
        for (int i = 1; i <= 20; ++i) {
            values.insert(QStringLiteral("KButton%1_Name").arg(i), QStringLiteral("B%1").arg(i));
            values.insert(QStringLiteral("KButton%1_Cmd").arg(i), QStringLiteral(">K%1").arg(i));
        }
        for (int i = 1; i <= 5; ++i) {
            values.insert(QStringLiteral("KBlock%1_Cmd").arg(i), QStringLiteral(">L%1\n>M").arg(i));
            values.insert(QStringLiteral("KBlock%1_Title").arg(i), QStringLiteral("T%1").arg(i));
        }
        for (int i = 1; i <= 7; ++i) {
            values.insert(QStringLiteral("KRadio%1_Name").arg(i), QStringLiteral("R%1").arg(i));
            values.insert(QStringLiteral("KRadio%1_Cmd").arg(i), QStringLiteral(">R%1").arg(i));
        }
        for (int i = 1; i <= 4; ++i) {
            values.insert(QStringLiteral("ReadOutReg%1").arg(i), QStringLiteral(">CM%1").arg(i));
            values.insert(QStringLiteral("ReadOutReg%1Enab").arg(i), true);
        }
        for (int row = 0; row < 12; ++row) {
            values.insert(QStringLiteral("CalmanMon%1").arg(row), QStringLiteral(">M%1").arg(row));
            values.insert(QStringLiteral("CalmanMonEn%1").arg(row), row % 2 == 0);
        }
        values.insert("Profibus_CS0T", "1000");
        values.insert("Profibus_CS1T", "2.5");
        values.insert("HT_Mon0Float", true);
        values.insert("HT_Mon1DecPoint", 2);
        values.insert("OTV_StartCommunication", true);
        values.insert("OTV_CS0T", "40000");
        values.insert("OTV_CS1T", "0.02");
        values.insert("OTV_Mon0Float", true);
        values.insert("OTV_Mon1DecPoint", 3);
        values.insert("OTV_S0Percent", 25);
        values.insert("OTV_S1Percent", 75);
        for (int i = 1; i <= 7; ++i) {
            values.insert(QStringLiteral("OTV_KRadio%1_Name").arg(i), QStringLiteral("O%1").arg(i));
            values.insert(QStringLiteral("OTV_KRadio%1_Cmd").arg(i), QStringLiteral(">O%1").arg(i));
        }
        // A marked migration and the current version keep the read from offering the older store
        // or clearing the file.
        values.insert("settingsMigrated", true);
        values.insert("version", getApplicationVersion());
        writeFile(values);

        window->ReadSettings();
        window->WriteSettings();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(stored(it.key()).toString() == it.value().toString(), qPrintable(it.key()));
    }

    // Files of older versions spell the Ostravel radios "Otv_KRadio…", newer ones "OTV_KRadio…".
    void ostravelRadioKeysInBothSpellings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("writer's form") << "OTV_KRadio3_Cmd";
        QTest::newRow("older form") << "Otv_KRadio3_Cmd";
    }
    void ostravelRadioKeysInBothSpellings()
    {
        QFETCH(QString, key);
        // Only this one key is in the file, and either spelling must set the third Ostravel
        // button's command.
        writeFile({{key, ">CS0GP ?"}});
        window->ReadSettings();
        QCOMPARE(window->ui.OtvCustom3Button->command, QStringLiteral(">CS0GP ?"));
    }

    void chosenRegisterSetIsRecordedNotRestored()
    {
        window->ui.ConfIniFilesComboBox->addItems({"a.ini", "b.ini"});
        window->ui.ConfIniFilesComboBox->setCurrentIndex(1);
        // The chosen set is written as ConfCalmanSet, yet reading the file leaves the combo box
        // where it is.
        window->WriteSettings();
        QCOMPARE(stored("ConfCalmanSet").toString(), QStringLiteral("b.ini"));
        window->ui.ConfIniFilesComboBox->setCurrentIndex(0);
        window->ReadSettings();
        QCOMPARE(window->ui.ConfIniFilesComboBox->currentText(), QStringLiteral("a.ini"));
    }

    void keysAreMatchedWithoutRegardToCase()
    {
        // Keys in another letter case are read as if spelt the writer's way, then written back
        // only in that spelling.
        writeFile({{"periodinterval", "70"}, {"KRADIO3_CMD", ">X"},
                   {"version", getApplicationVersion()}});
        window->ReadSettings();
        QCOMPARE(window->ui.periodEdit->text(), QStringLiteral("70"));
        QCOMPARE(window->ui.Custom3Button->command, QStringLiteral(">X"));
        window->WriteSettings();
        const QStringList keys = QSettings(settingsPath(), QSettings::IniFormat).allKeys();
        QVERIFY(keys.contains("PeriodInterval"));
        QVERIFY(!keys.contains("periodinterval"));
        QVERIFY(!keys.contains("KRADIO3_CMD"));
    }

    // Twenty-five entries, with login lines at indices 1 to 3. After writing, the model keeps the
    // first 20, indices 0 to 19, and the file gets 18 of them: the two lines carrying a token are
    // dropped, while the query ">LOGIN ?" stays.
    void historyKeepsTwentyAndNoTokenLogins()
    {
        QStringList history;
        for (int i = 0; i < 25; ++i)
            history << QStringLiteral(">S0 %1").arg(i);
        history[1] = QStringLiteral(">LOGIN secret");
        history[2] = QStringLiteral("#3 >clogin other");
        history[3] = QStringLiteral(">LOGIN ?");
        window->historyModel->setStringList(history);
        window->WriteSettings();

        QCOMPARE(window->historyModel->rowCount(), 20);
        const QStringList written = stored("transmitComboBox").toStringList();
        QCOMPARE(written.size(), 18);
        QVERIFY(!written.join('\n').contains("secret"));
        QVERIFY(!written.join('\n').contains("other"));
        QVERIFY(written.contains(">LOGIN ?"));
        // The last written entry is index 19, so entries 20 to 24 were cut.
        QCOMPARE(written.last(), QStringLiteral(">S0 19"));
    }

    // Every spelling of a command that carries a token or confirmation word stays out.
    void historyKeepsNoSecretInAnySpelling_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("stored");
        QTest::newRow("address with letters") << "#1f >LOGIN tok1" << false;
        QTest::newRow("equals sign") << ">LOGIN=tok1" << false;
        QTest::newRow("comma") << ">LOGIN,tok1" << false;
        QTest::newRow("open-class login") << "#0 >PLOIN tok1" << false;
        QTest::newRow("boot word") << ">BOOT TOK1" << false;
        QTest::newRow("factory reset word") << ">resf tok1" << false;
        QTest::newRow("initial reset word") << "#2>Resi:tok1" << false;
        QTest::newRow("without the greater-than sign") << "login\ttok1" << false;
        // Rows marked true are kept: a reset without a word, a query, and a register whose name
        // only begins with LOGIN.
        QTest::newRow("history freed without word") << ">RESF" << true;
        QTest::newRow("login query") << ">LOGIN?" << true;
        QTest::newRow("other register") << ">LOGINS tok1" << true;
    }
    void historyKeepsNoSecretInAnySpelling()
    {
        QFETCH(QString, entry);
        QFETCH(bool, stored);
        window->historyModel->setStringList({QStringLiteral(">S0 1"), entry});
        window->WriteSettings();
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // For dropped rows the token may appear nowhere in the file, in any letter case, since the
        // text is lowered before the search.
        QVERIFY(stored || !text.toLower().contains("tok1"));
        // this-> is needed because the fetched bool named stored hides the member function.
        QCOMPARE(this->stored("transmitComboBox").toStringList().contains(entry), stored);
    }

    // Commands of buttons and blocks lose the lines that carry secrets; names stay.
    void commandSettingsKeepNoSecrets()
    {
        // The token is the button's whole command, so the command is stored empty. The button's
        // name is stored even though it contains "Login".
        window->ui.K1Button->command = QStringLiteral("#1 >LOGIN tok2");
        window->ui.K1Button->setText(QStringLiteral("Login admin"));
        // The block keeps the lines around the reset that carries a word; only the middle line is
        // dropped.
        window->ui.Block1TextEdit->setPlainText(QStringLiteral(">S0 1\n>RESF TOK2\n>S0 2"));
        window->WriteSettings();
        QCOMPARE(stored("KButton1_Cmd").toString(), QString());
        QCOMPARE(stored("KButton1_Name").toString(), QStringLiteral("Login admin"));
        QCOMPARE(stored("KBlock1_Cmd").toString(), QStringLiteral(">S0 1\n>S0 2"));
        QVERIFY(window->output().contains("KButton1_Cmd holds a login token"));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Upper-casing the file catches the token in any case, including the block's TOK2.
        QVERIFY(!file.readAll().toUpper().contains("TOK2"));
    }

    void versionDecidesTheClear_data()
    {
        QTest::addColumn<QString>("storedVersion");
        QTest::addColumn<bool>("cleared");
        // Older and empty versions clear the file; a string that is no version does not, and
        // neither does the current version.
        QTest::newRow("older") << "1.0.17.12" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("no version string") << "abc" << false;
        QTest::newRow("current") << getApplicationVersion() << false;
    }
    void versionDecidesTheClear()
    {
        QFETCH(QString, storedVersion);
        QFETCH(bool, cleared);
        // The marked migration keeps the import out of the picture, so only the version rule
        // decides. WriteSettings alone applies it.
        writeFile({{"version", storedVersion}, {"obsoleteKey", "x"}, {"settingsMigrated", true}});
        window->WriteSettings();
        QCOMPARE(stored("obsoleteKey").isValid(), !cleared);
        // Whether or not the file was cleared, the version is rewritten as the current one and the
        // migration mark survives.
        QCOMPARE(stored("version").toString(), getApplicationVersion());
        QCOMPARE(stored("settingsMigrated").toBool(), true);
    }

    void textFileIsShownAgainWhenItExists()
    {
        const QString path = QDir::home().filePath("lines.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(">A\n>B\n");
        // The file is closed before the window reads it, so its content is flushed to disk.
        file.close();
        writeFile({{"TextFilePath", path}});
        window->ReadSettings();
        // An existing file named by TextFilePath is read into the edit and reported in the debug
        // output.
        QCOMPARE(window->ui.FileToSendEdit->toPlainText(), QStringLiteral(">A\n>B\n"));
        QVERIFY(window->output().contains("Text file was successfully red."));

        window->ui.FileToSendEdit->setPlainText("kept");
        QFile::remove(path);
        // Once the file is gone, a read clears the shown path and leaves the edit's text alone.
        window->ReadSettings();
        QVERIFY(window->ui.filePathEdit->toPlainText().isEmpty());
        QCOMPARE(window->ui.FileToSendEdit->toPlainText(), QStringLiteral("kept"));
    }

    // A FIFO made the start wait forever, a device would be read until the memory ran out;
    // binary data was cut at its first NUL byte and reported as read.
    void unreadableTextFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("too large") << "large";
        QTest::newRow("NUL byte") << "binary";
    }
    void unreadableTextFilesAreRefused()
    {
        QFETCH(QString, kind);
        // Not const, because the device row points it at /dev/zero instead.
        QString path = QDir::home().filePath("odd.txt");
        // A FIFO or file left by an earlier failed run is removed first; otherwise mkfifo would
        // fail.
        QFile::remove(path);
        QFile file(path);
        if (kind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            path = QStringLiteral("/dev/zero");
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "large")
                QVERIFY(file.resize(5 * 1024 * 1024));
            else
                file.write(QByteArray(">A\n>B\0>C\n", 9));
            file.close();
        }
        writeFile({{"TextFilePath", path}});
        window->ui.FileToSendEdit->setPlainText("kept");
        window->ReadSettings();
        // Each refused file leaves the edit as it was, names its path in the output and is never
        // reported as read.
        QCOMPARE(window->ui.FileToSendEdit->toPlainText(), QStringLiteral("kept"));
        QVERIFY2(window->output().contains(path), qPrintable(window->output()));
        QVERIFY(!window->output().contains("successfully"));
        // Removes the home file even for the device row, where nothing was made. A failed check
        // above skips this line, which is why the start of the test removes the file too.
        QFile::remove(QDir::home().filePath("odd.txt"));
    }

    // The settings file itself as a FIFO or grown huge: start and save go on with the
    // defaults, and the file is left alone.
    void settingsFileThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("fifo") << "fifo" << "Can not create file";
        QTest::newRow("too large") << "large" << "is larger than";
    }
    void settingsFileThatCannotBeRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString path = settingsPath(); // asking for it makes a missing file
        // The guard removes the FIFO or large file even when a check returns early.
        const auto removeAfterwards = qScopeGuard([&path] { QFile::remove(path); });
        QFile::remove(path);
        if (kind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(5 * 1024 * 1024));
        }
        // A value other than the default is set first, so the read must actively put back 50.
        window->ui.periodEdit->setText("7");
        window->ReadSettings();
        QCOMPARE(window->ui.periodEdit->text(), QStringLiteral("50"));
        window->WriteSettings();
        // Both the message and the path must appear after the read and the write.
        QVERIFY2(window->output().contains(message) && window->output().contains(path),
                 qPrintable(window->output()));
        // The file stays untouched: the FIFO still empty, the large file still 5 MiB.
        QCOMPARE(QFileInfo(path).size(), kind == "fifo" ? 0 : 5 * 1024 * 1024);
    }

    void connectionKeysFollowTheActiveWidgets()
    {
        // With the bar active, HostPort must come from the bar's edit, 7000, not from the tab's
        // 8000.
        window->enableConnectionBar(true);
        window->ui.ConnectBarHostPortEdit->setText("7000");
        window->ui.connectionTabHostPortEdit->setText("8000");
        window->WriteSettings();
        QCOMPARE(stored("HostPort").toString(), QStringLiteral("7000"));
        QCOMPARE(stored("connectionBar").toBool(), true);

        // A second window on the same file shows 7000 in both edits and starts with the bar
        // active.
        SettingsWindow second;
        second.ReadSettings();
        QCOMPARE(second.ui.ConnectBarHostPortEdit->text(), QStringLiteral("7000"));
        QCOMPARE(second.ui.connectionTabHostPortEdit->text(), QStringLiteral("7000"));
        QVERIFY(second.connectionBarActive);
    }

    void olderSettingsAreOfferedOnce_data()
    {
        QTest::addColumn<QStringList>("olderKeys");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("migrated");
        QTest::addColumn<bool>("imported");
        const QStringList two = {"PeriodInterval", "LineDelay"};
        // No key, one key, or only one key besides ccbwTestGeometrylist and pythonLauncher:
        // nothing is asked, and the migration is marked done without an import.
        QTest::newRow("none") << QStringList() << 0 << false << true << false;
        QTest::newRow("one key") << QStringList{"PeriodInterval"} << 0 << false << true << false;
        QTest::newRow("only the program's own keys")
            << QStringList{"ccbwTestGeometrylist", "pythonLauncher", "PeriodInterval"} << 0
            << false << true << false;
        // With two keys the question is asked: Yes imports and marks, No marks without importing,
        // and Cancel does neither.
        QTest::newRow("yes") << two << int(QMessageBox::Yes) << true << true << true;
        QTest::newRow("no") << two << int(QMessageBox::No) << true << true << false;
        QTest::newRow("cancel") << two << int(QMessageBox::Cancel) << true << false << false;
    }
    void olderSettingsAreOfferedOnce()
    {
        QFETCH(QStringList, olderKeys);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, migrated);
        QFETCH(bool, imported);
        {
            // The inner scope destroys the QSettings object, which writes the older store before
            // the window reads it.
            QSettings older = olderStore();
            for (const QString &key : olderKeys)
                older.setValue(key, key == "PeriodInterval" ? "33" : "44");
        }
        // Rows that expect no box queue no button.
        if (answer)
            dialogs->buttons.enqueue(QMessageBox::StandardButton(answer));
        window->ReadSettings();

        QCOMPARE(dialogs->shown.size(), asked ? 1 : 0);
        QCOMPARE(stored("settingsMigrated").toBool(), migrated);
        QCOMPARE(window->ui.periodEdit->text(), QString(imported ? "33" : "50"));
        QCOMPARE(stored("version").toString(), QString(imported ? "1.0.17.12" : ""));
        // pythonLauncher is never carried into the file, even on import.
        QVERIFY(!stored("pythonLauncher").isValid());
        if (asked) {
            QCOMPARE(dialogs->shown.first().text, QStringLiteral("Keep the previous settings?"));
            QVERIFY(dialogs->shown.first().informativeText.contains("terminal_settings.ini\n\""));
        }
        window->ReadSettings();
        // A second read asks again only after Cancel, which makes 2 boxes. Otherwise the count
        // stays at 1 or 0.
        QCOMPARE(dialogs->shown.size(), asked && !migrated ? 2 : int(asked));
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
