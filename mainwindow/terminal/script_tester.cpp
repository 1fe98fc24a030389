// The script tester: runs the Python test script against the supply while the window's own
// link is closed, shows its output and its verdict, and opens its result files.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/terminal/custom/scripttestercommand.h"
#include "mainwindow/terminal/custom/scripttesterverdict.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>

namespace {

// The launcher named in the native settings store; "py", then "python3" when none is named.
QString configuredLauncher()
{
    // Reads the native QSettings store under fixed organization and application names, apart from
    // the INI settings file. An unset key gives an empty string, which findLauncher receives as
    // the configured launcher.
    const QSettings store(QStringLiteral("Zol Plenavi GmbH"), QStringLiteral("Zol_Terminal"));
    return store.value(QStringLiteral("pythonLauncher")).toString();
}

// A port that reports no serial number still adds an entry, as an empty string.
QStringList portSerialNumbers()
{
    QStringList serials;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        serials.append(port.serialNumber());
    return serials;
}

} // namespace

// Workbooks first, then JSON files, each by name alone, from the scripts folder and below.
void Zol_Terminal_QT::py_cmd_test_load_test_file_list()
{
    // Clearing first keeps a refresh from duplicating entries. Only file names are kept, so the
    // open actions join a name to the top scripts or results folder, even for a file found in a
    // subfolder.
    ui.cmd_tester_files_comboBox->clear();
    const QString folder = getTesterScriptsPath();
    for (const QString &filter : {QStringLiteral("*.xlsx"), QStringLiteral("*.json")}) {
        QDirIterator files(folder, {filter}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            ui.cmd_tester_files_comboBox->addItem(files.fileName());
        }
    }
}

// A missing script is reported at once, but the connection check returns first. Only when every
// check passes is the link closed, the controls locked and the launcher started, with
// pyTestBusyTimer running at 500 ms.
void Zol_Terminal_QT::py_cmd_test_start_button_clicked()
{
    QString script = getTesterPath() + QLatin1String("cmd_tester.py");
    if (!QFileInfo(script).isFile()) {
        printErrorMessage(tr("%1 not found!").arg(script));
        script.clear();
    }
    if (!driver.IsConnected()) {
        ui.py_cmd_test_text_output->insertPlainText(tr("Not connected."));
        ui.dbgEdit->append(
            QStringLiteral("<font color='red'>%1</font>").arg(tr("Not connected.")));
        return;
    }
    if (script.isEmpty()) {
        printErrorMessage(tr("No CMD Tester scripts found."));
        return;
    }
    const QString testFile = ui.cmd_tester_files_comboBox->currentText();
    if (testFile.isEmpty())
        return;
    // Without a launcher the link is left open: there is nothing to hand it to.
    const QString launcher = ScriptTesterProcess::findLauncher(configuredLauncher());
    if (launcher.isEmpty()) {
        printErrorMessage(tr("Python launcher not found: install py or python3, or name the "
                             "launcher in the setting pythonLauncher."));
        return;
    }
    const int interfaceIndex = ui.ConnectBarInterfacesComboBox->currentIndex();
    // The port argument is built from the interface index, the serial numbers of the available
    // ports, the selected USB port and the host IP.
    const QString port = ScriptTesterCommand::portArgument(
        interfaceIndex, portSerialNumbers(), ui.connectionTabUsbPortComboBox->currentText(),
        ui.ConnectBarHostIPEdit->text());

    // The script opens the port itself.
    Disconnect();
    // From here until the finished or failed handler runs, the tester controls stay locked. Both
    // handlers call Connect to reopen the link.
    setScriptTesterRunning(true);
    ui.py_cmd_test_result_label->setText(tr("Test: evaluating..."));
    ui.py_cmd_test_result_label->setStyleSheet(QStringLiteral("QLabel {color : black; }"));
    ui.py_cmd_test_text_output->clear();
    pyTestProcess.start(launcher,
                        ScriptTesterCommand::arguments(script, testFile, interfaceIndex, port));
    pyTestBusyTimer.start(500);
}

// A single switch sets the button text and the enabled state of every tester control. Because the
// start button is in the list, a second run cannot be started while one is running.
void Zol_Terminal_QT::setScriptTesterRunning(bool running)
{
    ui.py_cmd_test_start_button->setText(running ? tr("Running") : tr("Start"));
    for (QWidget *control : {static_cast<QWidget *>(ui.py_cmd_test_start_button),
                             static_cast<QWidget *>(ui.py_cmd_test_clear_button),
                             static_cast<QWidget *>(ui.py_cmd_test_refresh_files_button),
                             static_cast<QWidget *>(ui.py_cmd_test_open_xls_input_button),
                             static_cast<QWidget *>(ui.py_cmd_test_open_xls_button),
                             static_cast<QWidget *>(ui.py_cmd_test_open_pdf_button),
                             static_cast<QWidget *>(ui.cmd_tester_files_comboBox),
                             static_cast<QWidget *>(ui.py_cmd_test_text_output)})
        control->setEnabled(!running);
}

void Zol_Terminal_QT::py_cmd_test_append_sript_output()
{
    // The output view is disabled while running and was cleared at start, so its cursor stays at
    // the end and each chunk lands after the one before.
    const QString text = pyTestProcess.takeOutput();
    if (text.isEmpty())
        return;
    ui.py_cmd_test_text_output->insertPlainText(text);
    ui.py_cmd_test_text_output->ensureCursorVisible();
}

// Shared by both end handlers: unlocks the controls, stops the busy timer and shows a full
// progress bar.
void Zol_Terminal_QT::endScriptTesterRun()
{
    setScriptTesterRunning(false);
    pyTestBusyTimer.stop();
    py_cmd_tester_test_running_gui_update_stop();
}

// Output is collected before the verdict is read, so the last lines count. Connect comes last,
// after the process has ended.
void Zol_Terminal_QT::py_cmd_test_script_finished()
{
    py_cmd_test_append_sript_output(); // what arrived with the end of the process
    endScriptTesterRun();
    ui.py_cmd_test_result_label->setText(tr("Test: finished"));
    py_cmd_test_find_test_result_in_test_output();
    Connect();
}

// The run never began: back to idle, say why, and give the link back.
void Zol_Terminal_QT::py_cmd_test_script_failed(const QString &reason)
{
    // The label turns red here; on a normal finish the verdict supplies its own style instead.
    endScriptTesterRun();
    ui.py_cmd_test_result_label->setText(tr("Test: ERROR"));
    ui.py_cmd_test_result_label->setStyleSheet(QStringLiteral("QLabel {color : red; }"));
    printErrorMessage(tr("The Python launcher could not be started: %1").arg(reason));
    Connect();
}

// The verdict is read from the whole output text. An empty style sheet keeps the black style set
// at start.
void Zol_Terminal_QT::py_cmd_test_find_test_result_in_test_output()
{
    const ScriptTesterVerdict verdict =
        ScriptTesterVerdict::fromOutput(ui.py_cmd_test_text_output->toPlainText());
    ui.py_cmd_test_result_label->setText(verdict.text);
    if (!verdict.styleSheet.isEmpty())
        ui.py_cmd_test_result_label->setStyleSheet(verdict.styleSheet);
}

// A range of 0..0 shows the busy animation.
void Zol_Terminal_QT::py_cmd_tester_test_running_gui_update()
{
    ui.py_cmd_test_running_progressbar->setRange(0, 0);
    ui.py_cmd_test_running_progressbar->setValue(0);
}

void Zol_Terminal_QT::py_cmd_tester_test_running_gui_update_stop()
{
    // A full bar marks the run as over, whatever the verdict.
    ui.py_cmd_test_running_progressbar->setRange(0, 100);
    ui.py_cmd_test_running_progressbar->setValue(100);
}

void Zol_Terminal_QT::py_cmd_test_clear_button_clicked()
{
    ui.py_cmd_test_text_output->clear();
}

void Zol_Terminal_QT::py_cmd_test_open_xls_output()
{
    // The result workbook has the selected test file's name inside the results folder.
    openWithDesktop(getTesterResultsPath() + ui.cmd_tester_files_comboBox->currentText());
}

void Zol_Terminal_QT::py_cmd_test_open_pdf_output()
{
    // The PDF name adds .pdf to the full name, so a.xlsx gives a.xlsx.pdf.
    openWithDesktop(getTesterResultsPath() + ui.cmd_tester_files_comboBox->currentText()
                    + QLatin1String(".pdf"));
}

void Zol_Terminal_QT::py_cmd_test_open_xls_test_file()
{
    // The input file is opened from the scripts folder under its plain name.
    openWithDesktop(getTesterScriptsPath() + ui.cmd_tester_files_comboBox->currentText());
}
