// The main window's data folder, device notes, custom command-button windows with their
// files and macros, and the script tester, each against a temporary home folder.
#include "mainwindow/zol_terminal_qt.h"

#include "link/ptypair.h"
#include "support/filesizelimit.h"
#include "support/scripteddialogs.h"
#include "widgets/customcommandbutton.h"
#include "widgets/customcommandbuttonwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Records sent texts and link calls instead of writing to a supply, and exposes the protected
// members the tests reach.
class Window : public Zol_Terminal_QT
{
public:
    // Every non-empty text handed to TransmitMsg, in order.
    QStringList sent;
    // "Connect" and "Disconnect" in the order the window calls them.
    QStringList linkCalls;
    QString port; // what Connect opens

    using Zol_Terminal_QT::TransmitMsg;
    // Keeps the text and writes nothing; empty texts are dropped.
    void TransmitMsg(const QString &text) override
    {
        if (!text.isEmpty())
            sent.append(text);
    }
    // Records the call, then opens the serial link on port, so a reconnect after the script tester
    // really brings the driver up.
    void Connect() override
    {
        linkCalls.append("Connect");
        driver.ConnectRS232(port, 9600, 8, 0, 0, 0);
    }
    void Disconnect() override
    {
        linkCalls.append("Disconnect");
        driver.Disconnect();
    }
    // Only direct children count, so button windows the main window owns are found and nested
    // widgets are not.
    QList<CustomCommandButtonWindow *> buttonWindows() const
    {
        return findChildren<CustomCommandButtonWindow *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The status bar's connection text for a USB converter of that text.
    QString statusLinkText(const QString &device)
    {
        // Puts the window on the USB interface with the connection bar inactive, then lets
        // SetConnectInfo build the label for the chosen device; gives an empty text when there is
        // no label.
        currentInterfaceName = QStringLiteral("USB");
        connectionBarActive = false;
        ui.connectionTabUsbPortComboBox->addItem(device);
        ui.connectionTabUsbPortComboBox->setCurrentText(device);
        SetConnectInfo(true);
        return connectionStatusLabel ? connectionStatusLabel->text() : QString();
    }

    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::macroTimer;
    using Zol_Terminal_QT::ui;
};

// Catches what the program hands to the desktop's default programs.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The slot named in setUrlHandler; it keeps each URL instead of opening a program.
    void open(const QUrl &url) { opened.append(url); }
};

void writeFile(const QString &path, const QByteArray &content)
{
    // Makes the parent folders first, so any nested path can be written; a failed open fails the
    // calling test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stub test script: records its arguments beside itself and answers by test file name.
const char stubScript[] = R"(import sys, pathlib
pathlib.Path(sys.argv[0]).with_name("args.txt").write_text("\n".join(sys.argv), encoding="utf-8")
print("checking", sys.argv[4], flush=True)
if sys.argv[4].startswith("success"):
    print("overall_result: SUCCESS")
elif sys.argv[4].startswith("failed"):
    print("overall_result: FAILED")
else:
    print("overall_result: SUCCESS")
    print("Error: no answer from the supply", file=sys.stderr)
)";

} // namespace

class TestCustomMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dataFolderPathsAreMadeOnDemand_data();
    void dataFolderPathsAreMadeOnDemand();
    void settingsFileCreatedOnceAndNeverTruncated();
    void unmakeableDataFolderIsReported();
    void desktopGetsLocalFileUrls();

    void deviceNotesReadAtConstruction();
    void missingNotesFileIsCreatedEmpty();

    void savedWindowOpensWithSameRows();
    void unreadableAndUnwritableFilesAreReported();
    void fileThatIsNotJsonOpensEmptyWindow();
    void autoloadOpensFilesOfFolderAndSubFolders();
    void autoloadIsBounded();
    void saveOnAFullDiskKeepsTheOldFile();
    void badButtonFiles_data();
    void badButtonFiles();
    void deviceNoteIsTextInTheStatusBar();
    void closingMainWindowClosesButtonWindows();
    void macroRunsThroughTransmitAndStopsFromAnyWindow();

    void testFileListWorkbooksFirst();
    void scriptTesterRun_data();
    void scriptTesterRun();
    void scriptTesterRefusesWithoutLinkOrScript();
    void missingLauncherIsReportedLinkKept();
    void launcherThatCannotStartReturnsToIdleAndReconnects();

private:
    // The data folder under the temporary HOME, ending in a slash so subfolder names can be
    // appended.
    QString dataPath() const { return home.path() + "/TerminalData/"; }
    void startScriptTester(Window &window, const QString &testFile);

    // Template in /tmp; it stays for the whole run and is removed with the object.
    QTemporaryDir home{"/tmp/custom_XXXXXX"};
    ScriptedDialogs *dialogs = nullptr;
    UrlCatcher urls;
    // One pseudo-terminal pair for all tests; its port is where the driver connects.
    PtyPair pty;
};

void TestCustomMainWindow::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(pty.isValid());
    // HOME points at the temporary folder, so the data folder and the settings land there.
    qputenv("HOME", home.path().toLocal8Bit());
    // Unset so Qt's settings on Linux fall back to the config folder under the temporary HOME.
    qunsetenv("XDG_CONFIG_HOME");
    // File URLs go to the catcher instead of the desktop.
    QDesktopServices::setUrlHandler("file", &urls, "open");
}

// Every test starts with no data folder, empty settings and no caught URLs.
void TestCustomMainWindow::init()
{
    dialogs = ScriptedDialogs::install();
    QDir(dataPath()).removeRecursively();
    QSettings("Zol Plenavi GmbH", "Zol_Terminal").clear();
    urls.opened.clear();
}

void TestCustomMainWindow::cleanup()
{
    QDir(dataPath()).removeRecursively();
}

void TestCustomMainWindow::dataFolderPathsAreMadeOnDemand_data()
{
    // Each subfolder is relative to the data folder; the empty name means the data folder itself.
    QTest::addColumn<QString>("folder");
    QTest::newRow("data folder") << "";
    QTest::newRow("register sets") << "confCalman/";
    QTest::newRow("tester script") << "cmd_tester/";
    QTest::newRow("tester results") << "cmd_tester_results/";
    QTest::newRow("tester test files") << "cmd_tester_scripts/";
}

void TestCustomMainWindow::dataFolderPathsAreMadeOnDemand()
{
    QFETCH(QString, folder);
    Window window;
    // Maps each folder to the getter that must return it.
    const QHash<QString, std::function<QString()>> operations{
        {"", [&] { return window.getTerminalDataPath(); }},
        {"confCalman/", [&] { return window.getConfCalmanPath(); }},
        {"cmd_tester/", [&] { return window.getTesterPath(); }},
        {"cmd_tester_results/", [&] { return window.getTesterResultsPath(); }},
        {"cmd_tester_scripts/", [&] { return window.getTesterScriptsPath(); }},
    };
    const QString expected = dataPath() + folder;
    // Deleted while the program runs: the next call makes it again.
    QDir(dataPath()).removeRecursively();
    QCOMPARE(operations[folder](), expected);
    // The getter has made the folder, not just named it.
    QVERIFY(QFileInfo(expected).isDir());
    // A second call returns the same path once the folder exists.
    QCOMPARE(operations[folder](), expected);
}

void TestCustomMainWindow::settingsFileCreatedOnceAndNeverTruncated()
{
    Window window;
    window.ui.dbgEdit->clear();
    const QString path = dataPath() + "terminal_settings.ini";
    // The first call creates the file and logs "File … created.".
    QCOMPARE(window.getTerminalSettingsFilePath(), path);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(window.ui.dbgEdit->toPlainText(), QString("File %1 created.").arg(path));

    writeFile(path, "[General]\nversion=1\n");
    window.ui.dbgEdit->clear();
    QCOMPARE(window.getTerminalSettingsFilePath(), path);
    // createFile on the existing file still returns true and leaves its content untouched; after
    // the clear, the two calls together log exactly one "File … created." line.
    QVERIFY(window.createFile(path));
    QCOMPARE(readFile(path), QByteArray("[General]\nversion=1\n"));
    QCOMPARE(window.ui.dbgEdit->toPlainText(), QString("File %1 created.").arg(path));
}

void TestCustomMainWindow::unmakeableDataFolderIsReported()
{
    Window window;
    window.ui.dbgEdit->clear();
    // A plain file where the folder belongs.
    QDir(dataPath()).removeRecursively();
    // The plain file stops the data folder from being made.
    writeFile(home.path() + "/TerminalData", "not a folder");
    // The getter gives an empty path and reports the folder, in red, as missing.
    QCOMPARE(window.getTerminalDataPath(), QString());
    QVERIFY(window.ui.dbgEdit->toHtml().contains("color:#ff0000"));
    QVERIFY(window.ui.dbgEdit->toPlainText().contains(dataPath() + " does not exist."));
    // Removed here because cleanup only removes folders.
    QFile::remove(home.path() + "/TerminalData");
}

void TestCustomMainWindow::desktopGetsLocalFileUrls()
{
    Window window;
    window.openTerminalDataFolder();
    window.openDeviceCustomNotesFile();
    // '#' and '?' in the name must stay part of the file path rather than becoming a URL fragment
    // or query.
    window.ui.cmd_tester_files_comboBox->addItem("run #2?.xlsx");
    window.py_cmd_test_open_xls_output();
    window.py_cmd_test_open_pdf_output();
    window.py_cmd_test_open_xls_test_file();
    QStringList opened;
    for (const QUrl &url : qAsConst(urls.opened)) {
        QVERIFY(url.isLocalFile());
        opened.append(url.toLocalFile());
    }
    // Expected in call order: the data folder, the notes file, the results workbook, its PDF named
    // workbook plus ".pdf", and the test file under the scripts folder.
    QCOMPARE(opened, (QStringList{dataPath(), dataPath() + "deviceCustomNotes.txt",
                                  dataPath() + "cmd_tester_results/run #2?.xlsx",
                                  dataPath() + "cmd_tester_results/run #2?.xlsx.pdf",
                                  dataPath() + "cmd_tester_scripts/run #2?.xlsx"}));
}

void TestCustomMainWindow::deviceNotesReadAtConstruction()
{
    // Each note is "SERIAL : text;" on its own line.
    writeFile(dataPath() + "deviceCustomNotes.txt",
              "FT12AB34 : lab rack 3;\nFT56CD78 : spare;\n");
    Window window;
    // A device string matches by the serial in its parentheses; an unknown serial gives an empty
    // note.
    QCOMPARE(window.returnMatchingDeviceString("USB Serial Converter (FT12AB34)"),
             QString("lab rack 3"));
    QCOMPARE(window.returnMatchingDeviceString("USB Serial Converter (FT56CD78)"),
             QString("spare"));
    QCOMPARE(window.returnMatchingDeviceString("USB Serial Converter (FT00XX00)"), QString());
    // A notes file with entries is read without any message about it.
    QVERIFY(!window.ui.dbgEdit->toPlainText().contains("deviceCustomNotes"));
}

void TestCustomMainWindow::missingNotesFileIsCreatedEmpty()
{
    Window window;
    const QString path = dataPath() + "deviceCustomNotes.txt";
    // A missing notes file is created empty, with both a creation message and a note that it has
    // no entries.
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    const QString output = window.ui.dbgEdit->toPlainText();
    QVERIFY(output.contains(QString("File %1 created.").arg(path)));
    QVERIFY(output.contains("No entries in deviceCustomNotes.txt found."));

    window.ui.dbgEdit->clear();
    // A line without the " : " separator makes the content invalid.
    window.parseDeviceCustomNotesContent("FT12AB34 lab rack 3");
    QCOMPARE(window.ui.dbgEdit->toPlainText(), QString("deviceCustomNotes.txt is invalid."));
}

void TestCustomMainWindow::savedWindowOpensWithSameRows()
{
    Window window;
    // The spin box sets how many rows the next created window gets.
    window.ui.ccw_numButtonsspinBox->setValue(2);
    window.ui.ccw_CreateButton->click();
    QCOMPARE(window.buttonWindows().size(), 1);
    CustomCommandButtonWindow *created = window.buttonWindows().first();
    QCOMPARE(created->buttons.size(), 2);
    created->listNameEdit->setText("Bench");
    created->buttons[0]->macroNameEdit->setText("A");
    created->buttons[0]->macroEdit->setPlainText(">S0 1\n%500\n>S0 2");
    created->buttons[1]->macroNameEdit->setText("B");
    created->buttons[1]->macroEdit->setPlainText(">DOF");

    const QString file = dataPath() + "bench.json";
    // The queued path is what the next file dialog returns.
    dialogs->files.enqueue(file);
    created->saveButton->click();
    const QJsonObject json = QJsonDocument::fromJson(readFile(file)).object();
    QCOMPARE(json.value("ListName").toString(), QString("Bench"));
    const QJsonArray rows = json.value("ButtonEntries").toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].toObject().value("ButtonName").toString(), QString("A"));
    QCOMPARE(rows[0].toObject().value("ButtonText").toString(), QString(">S0 1\n%500\n>S0 2"));
    QCOMPARE(rows[1].toObject().value("ButtonName").toString(), QString("B"));
    QCOMPARE(rows[1].toObject().value("ButtonText").toString(), QString(">DOF"));

    dialogs->files.enqueue(file);
    window.ui.ccw_openButton->click();
    QCOMPARE(window.buttonWindows().size(), 2);
    CustomCommandButtonWindow *opened = window.buttonWindows().last();
    QCOMPARE(opened->listNameEdit->text(), QString("Bench"));
    QCOMPARE(opened->buttons.size(), 2);
    // A loaded row shows its name on its send button.
    QCOMPARE(opened->buttons[0]->sendMacroButton->text(), QString("A"));
    QCOMPARE(opened->buttons[0]->macroEdit->toPlainText(), QString(">S0 1\n%500\n>S0 2"));
    QCOMPARE(opened->buttons[1]->sendMacroButton->text(), QString("B"));
    QCOMPARE(opened->buttons[1]->macroEdit->toPlainText(), QString(">DOF"));
}

void TestCustomMainWindow::unreadableAndUnwritableFilesAreReported()
{
    Window window;
    window.ui.dbgEdit->clear();
    // A missing file gives the first "Unable to open file.".
    window.createCCBWidgetFromJsonData(dataPath() + "missing.json");
    window.ui.ccw_openButton->click(); // dialog cancelled
    QCOMPARE(window.buttonWindows().size(), 0);
    window.saveCCButtonListToJsonFile("Bench", {">a", "A"}); // dialog cancelled
    // The folder does not exist, so this save fails as well and creates no file.
    dialogs->files.enqueue(dataPath() + "no_folder/bench.json");
    window.saveCCButtonListToJsonFile("Bench", {">a", "A"});
    // Two failed opens, then two failed writes: one from the cancelled dialog, one from the
    // missing folder.
    QCOMPARE(window.ui.dbgEdit->toPlainText(),
             QString("Unable to open file.\nUnable to open file.\nUnable to write file.\n"
                     "Unable to write file."));
    QVERIFY(!QFileInfo::exists(dataPath() + "no_folder/bench.json"));
}

void TestCustomMainWindow::fileThatIsNotJsonOpensEmptyWindow()
{
    Window window;
    writeFile(dataPath() + "broken.json", "ListName = Bench\n");
    // Text that is not JSON still opens a window, with no name and no rows.
    window.createCCBWidgetFromJsonData(dataPath() + "broken.json");
    QCOMPARE(window.buttonWindows().size(), 1);
    QCOMPARE(window.buttonWindows().first()->listNameEdit->text(), QString());
    QCOMPARE(window.buttonWindows().first()->buttons.size(), 0);
}

void TestCustomMainWindow::autoloadOpensFilesOfFolderAndSubFolders()
{
    // At start-up the window opens the button files under the data folder and its subfolders.
    writeFile(dataPath() + "bench.json",
              R"({"ListName": "Bench", "ButtonEntries": [{"ButtonName": "A", "ButtonText": ">a"}]})");
    writeFile(dataPath() + "cmd_tester_scripts/plan.json", R"({"steps": []})");
    writeFile(dataPath() + "notes.txt", "not a button file");
    Window window;
    QStringList names;
    for (const CustomCommandButtonWindow *opened : window.buttonWindows())
        names.append(opened->listNameEdit->text());
    names.sort();
    // Sorted because discovery order is not fixed: the subfolder's JSON opens as a window with no
    // name, and notes.txt is skipped.
    QCOMPARE(names, (QStringList{"", "Bench"}));
}

// Thousands of files under the data folder opened a window each at start-up.
void TestCustomMainWindow::autoloadIsBounded()
{
    // 25 files in a subfolder, more than the 20 the window opens.
    for (int i = 0; i < 25; ++i)
        writeFile(dataPath() + QString("many/list%1.json").arg(i), R"({"ListName": "L"})");
    Window window;
    QCOMPARE(window.buttonWindows().size(), 20);
    QVERIFY(window.ui.dbgEdit->toPlainText().contains(
        "Only the first 20 command-button files were opened"));
}

// Measured before: an unparsable 8,192-byte fragment in place of the old list.
void TestCustomMainWindow::saveOnAFullDiskKeepsTheOldFile()
{
    const QString file = dataPath() + "bench.json";
    const QByteArray good = R"({"ListName": "Old"})";
    writeFile(file, good);
    Window window;
    window.ui.dbgEdit->clear();
    dialogs->files.enqueue(file);
    {
        // The limit holds only inside the braces; the 500-character macro makes the new file much
        // longer than the old one.
        const FileSizeLimit fullDisk(64);
        window.saveCCButtonListToJsonFile("Bench", {QString(500, 'x'), "A"});
    }
    // The old file keeps its content byte for byte.
    QCOMPARE(readFile(file), good);
    const QString output = window.ui.dbgEdit->toPlainText();
    QVERIFY2(output.startsWith("Unable to write file. " + file)
                 && output.contains("left as it was"),
             qPrintable(output));
}

// kind: how the file is made; rows and name: the window it opens (rows -1: none opens).
void TestCustomMainWindow::badButtonFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // 5000 identical entries, to reach the row limit.
    QByteArray many = R"({"ListName": "Many", "ButtonEntries": [)";
    for (int i = 0; i < 5000; ++i)
        many += QByteArray(i ? "," : "") + R"({"ButtonName": "B", "ButtonText": ">a"})";
    many += "]}";
    // Empty, truncated, NUL-containing and lower-case-key files open an empty window; their empty
    // message is found in any output.
    QTest::newRow("empty") << "file" << QByteArray() << 0 << ""
                           << "";
    QTest::newRow("truncated") << "file" << QByteArray(R"({"ListName": "Ben)") << 0 << ""
                               << "";
    // The length 17 is given so the NUL byte and the rest are kept in the array.
    QTest::newRow("NUL byte") << "file" << QByteArray("{\"ListName\": \"A\0B\"}", 17) << 0 << ""
                              << "";
    // Only 100 rows open, and the message names the 4900 (5000 - 100) left out.
    QTest::newRow("5,000 entries") << "file" << many << 100 << "Many"
                                   << "only the first 100 rows were opened, 4900 more";
    // Keys are matched by case, so "listname" is not read.
    QTest::newRow("odd-case keys") << "file" << QByteArray(R"({"listname": "Odd"})") << 0 << ""
                                   << "";
    // A 10 MB file is refused before any window opens.
    QTest::newRow("10 MB") << "file" << QByteArray(10 * 1024 * 1024, ' ') << -1 << ""
                           << "larger than";
    // A FIFO is refused as no regular file, and no window opens.
    QTest::newRow("fifo") << "fifo" << QByteArray() << -1 << ""
                          << "is no regular file";
}

void TestCustomMainWindow::badButtonFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, rows);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Outside the data folder, which the window opens at start-up.
    const QString file = home.path() + "/odd/bad.json";
    if (kind == "file") {
        writeFile(file, content);
    } else {
        QDir().mkpath(home.path() + "/odd");
        // Makes the named pipe readable and writable by the owner only.
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    Window window;
    window.ui.dbgEdit->clear();
    window.createCCBWidgetFromJsonData(file);
    QCOMPARE(window.buttonWindows().size(), rows < 0 ? 0 : 1);
    if (rows >= 0) {
        QCOMPARE(window.buttonWindows().first()->buttons.size(), rows);
        QCOMPARE(window.buttonWindows().first()->listNameEdit->text(), name);
    }
    QVERIFY2(window.ui.dbgEdit->toPlainText().contains(message),
             qPrintable(window.ui.dbgEdit->toPlainText()));
    // Removed because home lasts for the whole run.
    QDir(home.path() + "/odd").removeRecursively();
}

// A "<" in a note broke the status bar's rich text.
void TestCustomMainWindow::deviceNoteIsTextInTheStatusBar()
{
    writeFile(dataPath() + "deviceCustomNotes.txt", "FT12AB34 : rack <b>3</b> & co;\n");
    Window window;
    // The stored note keeps its markup characters as typed.
    QCOMPARE(window.returnMatchingDeviceString("Converter (FT12AB34)"),
             QString("rack <b>3</b> & co"));
    // In the status bar the same note appears escaped, so it shows as text.
    QVERIFY(window.statusLinkText("Converter (FT12AB34)")
                .contains("rack &lt;b&gt;3&lt;/b&gt; &amp; co"));
}

void TestCustomMainWindow::closingMainWindowClosesButtonWindows()
{
    auto window = std::make_unique<Window>();
    // One created window with no name, one loaded from "Bench".
    window->ui.ccw_CreateButton->click();
    writeFile(dataPath() + "bench.json", R"({"ListName": "Bench"})");
    window->createCCBWidgetFromJsonData(dataPath() + "bench.json");
    // QPointer turns null once its window is deleted, which shows the window closed with the main
    // window.
    QList<QPointer<CustomCommandButtonWindow>> opened;
    for (CustomCommandButtonWindow *w : window->buttonWindows())
        opened.append(w);
    QCOMPARE(opened.size(), 2);
    window->close();
    // Deletion may come later from the event loop, so the check is retried.
    QTRY_VERIFY(std::all_of(opened.begin(), opened.end(), [](auto &w) { return w.isNull(); }));
    QSettings store("Zol Plenavi GmbH", "Zol_Terminal");
    // Each window's geometry is stored under "ccbwTestGeometry" plus its list name: "Bench" gives
    // "ccbwTestGeometryBench", the unnamed window the bare key.
    QVERIFY(store.contains("ccbwTestGeometryBench"));
    QVERIFY(store.contains("ccbwTestGeometry"));
}

void TestCustomMainWindow::macroRunsThroughTransmitAndStopsFromAnyWindow()
{
    Window window;
    window.ui.ccw_numButtonsspinBox->setValue(1);
    window.ui.ccw_CreateButton->click();
    window.ui.ccw_CreateButton->click();
    CustomCommandButtonWindow *first = window.buttonWindows().at(0);
    CustomCommandButtonWindow *second = window.buttonWindows().at(1);

    first->buttons[0]->macroEdit->setPlainText(">DON?");
    first->buttons[0]->sendMacroButton->click();
    // A one-line macro goes out through TransmitMsg, and the macro timer stops after it.
    QTRY_COMPARE(window.sent, QStringList{">DON?"});
    QTRY_VERIFY(!window.macroTimer.isActive());

    window.sent.clear();
    first->buttons[0]->macroEdit->setPlainText(">S0 1\n$5000\n>S0 2");
    first->buttons[0]->sendMacroButton->click();
    // The first line goes out before the "$" line holds the macro back from the second command.
    QTRY_COMPARE(window.sent, QStringList{">S0 1"});
    // Stop is pressed in the other window, yet it stops the shared macro timer.
    second->buttons[0]->stopMacroButton->click();
    QVERIFY(!window.macroTimer.isActive());
    QTest::qWait(150);
    // After 150 ms the second command still has not gone out.
    QCOMPARE(window.sent, QStringList{">S0 1"});
}

void TestCustomMainWindow::testFileListWorkbooksFirst()
{
    Window window;
    writeFile(dataPath() + "cmd_tester_scripts/b.json", "{}");
    writeFile(dataPath() + "cmd_tester_scripts/deeper/a.xlsx", "");
    writeFile(dataPath() + "cmd_tester_scripts/notes.txt", "");
    // Switching to the tester tab fills the list of test files.
    window.ui.terminalTabWidget->setCurrentWidget(window.ui.py_cmd_tester);
    QStringList items;
    for (int i = 0; i < window.ui.cmd_tester_files_comboBox->count(); ++i)
        items.append(window.ui.cmd_tester_files_comboBox->itemText(i));
    // Only .xlsx and .json files are listed, workbooks first, by bare name, including the one in a
    // subfolder; notes.txt is left out.
    QCOMPARE(items, (QStringList{"a.xlsx", "b.json"}));
}

void TestCustomMainWindow::startScriptTester(Window &window, const QString &testFile)
{
    // The stub is placed where the window looks for the tester script.
    writeFile(dataPath() + "cmd_tester/cmd_tester.py", stubScript);
    writeFile(dataPath() + "cmd_tester_scripts/" + testFile, "{}");
    window.port = pty.port();
    // Connected through the driver directly, so linkCalls shows only what the tester itself does.
    QVERIFY(window.driver.ConnectRS232(pty.port(), 9600, 8, 0, 0, 0));
    window.ui.py_cmd_test_refresh_files_button->click();
    window.ui.cmd_tester_files_comboBox->setCurrentText(testFile);
    window.ui.py_cmd_test_start_button->click();
}

void TestCustomMainWindow::scriptTesterRun_data()
{
    QTest::addColumn<QString>("testFile");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("colour");
    // The stub answers by the test file's name: "success…" passes, "failed…" fails, and anything
    // else passes but writes to standard error, which yields ERROR.
    QTest::newRow("success") << "success.json" << "Test: SUCCESS" << "green";
    QTest::newRow("failed") << "failed.json" << "Test: FAILED" << "red";
    QTest::newRow("error on standard error") << "error.json" << "Test: ERROR" << "red";
}

void TestCustomMainWindow::scriptTesterRun()
{
    QFETCH(QString, testFile);
    QFETCH(QString, verdict);
    QFETCH(QString, colour);
    Window window;
    window.ui.ConnectBarInterfacesComboBox->setCurrentIndex(2);
    window.ui.ConnectBarHostIPEdit->setText("127.0.0.1");
    startScriptTester(window, testFile);
    // Before the script runs the window drops the link, so the script can use the port.
    QCOMPARE(window.linkCalls, QStringList{"Disconnect"});
    QVERIFY(!window.driver.IsConnected());
    QCOMPARE(window.ui.py_cmd_test_start_button->text(), QString("Running"));
    QVERIFY(!window.ui.py_cmd_test_start_button->isEnabled());
    QVERIFY(!window.ui.cmd_tester_files_comboBox->isEnabled());
    QCOMPARE(window.ui.py_cmd_test_result_label->text(), QString("Test: evaluating..."));

    // A real Python process runs the stub, so up to 20 s are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(window.ui.py_cmd_test_start_button->isEnabled(), 20000);
    QCOMPARE(window.ui.py_cmd_test_start_button->text(), QString("Start"));
    QCOMPARE(window.ui.py_cmd_test_result_label->text(), verdict);
    QCOMPARE(window.ui.py_cmd_test_result_label->styleSheet(),
             QString("QLabel {color : %1; }").arg(colour));
    QVERIFY(window.ui.py_cmd_test_text_output->toPlainText().contains("checking " + testFile));
    QCOMPARE(window.ui.py_cmd_test_running_progressbar->maximum(), 100);
    QCOMPARE(window.ui.py_cmd_test_running_progressbar->value(), 100);
    // After the run the window reconnects through Connect, which opens port again.
    QCOMPARE(window.linkCalls, (QStringList{"Disconnect", "Connect"}));
    QVERIFY(window.driver.IsConnected());
    const QString script = dataPath() + "cmd_tester/cmd_tester.py";
    // The stub wrote its arguments: the script path, "0", "1", the host IP set above, the test
    // file and the test file plus ".xls".
    QCOMPARE(QString::fromUtf8(readFile(dataPath() + "cmd_tester/args.txt")).split('\n'),
             (QStringList{script, "0", "1", "127.0.0.1", testFile, testFile + ".xls"}));
    window.driver.Disconnect();
}

void TestCustomMainWindow::scriptTesterRefusesWithoutLinkOrScript()
{
    Window window;
    writeFile(dataPath() + "cmd_tester_scripts/plan.json", "{}");
    window.ui.py_cmd_test_refresh_files_button->click();
    window.ui.dbgEdit->clear();
    window.ui.py_cmd_test_start_button->click();
    const QString script = dataPath() + "cmd_tester/cmd_tester.py";
    // Without a link and without the script, the tester refuses and says so in its own output.
    QCOMPARE(window.ui.py_cmd_test_text_output->toPlainText(), QString("Not connected."));
    QCOMPARE(window.ui.dbgEdit->toPlainText(),
             QString("%1 not found!\nNot connected.").arg(script));

    // With the link up but the script still missing, it refuses again, with another message, and
    // never drops the link.
    QVERIFY(window.driver.ConnectRS232(pty.port(), 9600, 8, 0, 0, 0));
    window.ui.dbgEdit->clear();
    window.ui.py_cmd_test_start_button->click();
    QCOMPARE(window.ui.dbgEdit->toPlainText(),
             QString("%1 not found!\nNo CMD Tester scripts found.").arg(script));
    QVERIFY(window.linkCalls.isEmpty());
    QCOMPARE(window.ui.py_cmd_test_start_button->text(), QString("Start"));
    window.driver.Disconnect();
}

void TestCustomMainWindow::missingLauncherIsReportedLinkKept()
{
    Window window;
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir emptyBin(home.path() + "/bin_XXXXXX");
    // With PATH naming an empty folder no launcher can be found; PATH is restored right after the
    // start.
    qputenv("PATH", emptyBin.path().toLocal8Bit());
    window.ui.dbgEdit->clear();
    startScriptTester(window, "plan.json");
    qputenv("PATH", oldPath);
    QVERIFY(window.ui.dbgEdit->toPlainText().contains("Python launcher not found"));
    QVERIFY(window.linkCalls.isEmpty());
    // The link stays up and no Disconnect is made when the launcher is missing.
    QVERIFY(window.driver.IsConnected());
    QVERIFY(window.ui.py_cmd_test_start_button->isEnabled());
    window.driver.Disconnect();
}

void TestCustomMainWindow::launcherThatCannotStartReturnsToIdleAndReconnects()
{
    const QString launcher = home.path() + "/broken_python";
    // An executable whose interpreter line names a path that does not exist, so the process cannot
    // start.
    writeFile(launcher, "#!/no/such/interpreter\n");
    QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The setting points the tester at this launcher instead of a search in PATH.
    QSettings("Zol Plenavi GmbH", "Zol_Terminal").setValue("pythonLauncher", launcher);
    Window window;
    window.ui.dbgEdit->clear();
    startScriptTester(window, "plan.json");
    // The failed start is reported asynchronously, so the check is retried.
    QTRY_VERIFY(window.ui.py_cmd_test_start_button->isEnabled());
    QCOMPARE(window.ui.py_cmd_test_start_button->text(), QString("Start"));
    QCOMPARE(window.ui.py_cmd_test_result_label->text(), QString("Test: ERROR"));
    QVERIFY(window.ui.dbgEdit->toPlainText().contains("could not be started"));
    // The link is dropped before the attempt and reopened after the failure, as in a normal run.
    QCOMPARE(window.linkCalls, (QStringList{"Disconnect", "Connect"}));
    QVERIFY(window.driver.IsConnected());
    window.driver.Disconnect();
}

QTEST_MAIN(TestCustomMainWindow)
#include "tst_custom_mainwindow.moc"
