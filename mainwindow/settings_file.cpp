// "terminal_settings.ini" in the data folder: every setting of the full window, read into the
// widgets and written back from them. The keys are listed once, in reading order, in
// settingBindings(); the store matches them without regard to case.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/boundedfile.h"
#include "mainwindow/programsecrets.h"
#include "mainwindow/settingbinding.h"
#include "mainwindow/terminalsettingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTextBlock>

namespace {

// Up to this many history entries are kept in the model and written, counting from the first row.
// Rows beyond that are removed from the live model as well.
const int storedHistoryLength = 20;
// This key records whether the import of older settings has been settled. It stays false after a
// cancelled import question, so the question comes back on the next start.
const char migratedKey[] = "settingsMigrated";
// This key holds the program version that last wrote the file. When it is missing or differs,
// WriteSettings clears the file before writing.
const char versionKey[] = "version";

// A combo box takes a stored text only when it lists exactly that text.
bool chooseExisting(QComboBox *box, const QString &text)
{
    // The search is exact and case sensitive, so "none" does not select "NONE". On a miss the box
    // keeps its current index and the caller learns of it through the returned false.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    return index >= 0;
}

// Captions, titles and file paths are no commands: a button named "Login admin" keeps its
// name.
bool holdsCommands(const QString &key)
{
    // The match is at the key's end and ignores case. For example, "KButton3_Name", "TextFilePath"
    // and "geometry" are left as they are, while "KButton3_Cmd" and "StresstestCmd" are filtered.
    static const QRegularExpression names(QStringLiteral("(Name|Title|Path|File|geometry)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return !names.match(key).hasMatch();
}

// A command text without its lines that carry a token or confirmation word.
QVariant withoutSecrets(const SecretCommand &secrets, const QString &key, const QVariant &value)
{
    // Only plain strings are filtered. A bool or int passes unchanged, and so does the history's
    // string list, which storedHistory has already stripped of secret entries.
    if (value.type() != QVariant::String || !holdsCommands(key))
        return value;
    return secrets.withoutSecretLines(value.toString());
}

} // namespace

// The settings file itself must be a regular file of bounded size; otherwise the store works
// on no file (defaults in, nothing out) and a red line names it.
QString Zol_Terminal_QT::checkedSettingsFilePath()
{
    // An empty path skips the check, so it comes back empty without a red line.
    const QString path = getTerminalSettingsFilePath();
    const QString refusal
        = path.isEmpty() ? QString() : BoundedFile::refusal(path, BoundedFile::SettingsFileBytes);
    if (refusal.isEmpty())
        return path;
    printErrorMessage(refusal.toHtmlEscaped());
    return QString();
}

// Reads each binding's stored value, or its default, and hands it to `apply` in the order
// settingBindings() lists them. The import runs before this loop, so imported keys are read in the
// same pass. Bindings without `apply` (LogPath, ConfCalmanSet) are skipped and are only written.
void Zol_Terminal_QT::ReadSettings()
{
    TerminalSettingsStore store(checkedSettingsFilePath());
    // migrateSettings returns false when its question is cancelled. That value is stored, and the
    // import is offered again on the next read.
    if (!store.value(migratedKey, false).toBool())
        store.setValue(migratedKey, migrateSettings(store));
    for (const SettingBinding &binding : settingBindings()) {
        if (binding.apply)
            binding.apply(store.value(binding.key, binding.defaultValue));
    }
}

// Writes every binding that has `current`, after the version check and secret filtering. A version
// change clears all older keys, so keys that are no longer bound do not linger.
void Zol_Terminal_QT::WriteSettings()
{
    TerminalSettingsStore store(checkedSettingsFilePath());
    const QString program = CZolTerminalDriver::ProgramVersion();
    const QString stored = store.value(versionKey).toString();
    // A stored version that is missing, or for which compareVersionStrings returns true against
    // the running version, clears the file. Only the import flag is carried across the clear.
    if (stored.isEmpty() || compareVersionStrings(stored, program)) {
        // The import question stays answered across the clear.
        const QVariant migrated = store.value(migratedKey);
        store.clear();
        if (migrated.isValid())
            store.setValue(migratedKey, migrated);
    }
    store.setValue(versionKey, program);
    const SecretCommand secrets = programSecrets();
    for (const SettingBinding &binding : settingBindings()) {
        if (!binding.current)
            continue;
        const QVariant value = binding.current();
        const QVariant kept = withoutSecrets(secrets, binding.key, value);
        // A value that withoutSecrets changed had at least one line removed. A note naming the key
        // is shown, and the shortened text is still stored.
        if (kept != value)
            ui.dbgEdit->append(tr("<font color='black'>%1 holds a login token or confirmation "
                                  "word; that line was not stored in the settings file.</font>")
                                   .arg(binding.key.toHtmlEscaped()));
        store.setValue(binding.key, kept);
    }
    if (!store.sync())
        printErrorMessage(tr("Settings file %1 couldn't be written.")
                              .arg(getTerminalSettingsFilePath().toHtmlEscaped()));
}

// Builds a fresh list on each call. ReadSettings and WriteSettings both use it, so reading and
// writing see the same keys in the same order. The order decides the apply sequence, for example
// the current tab is set only after every other widget has been restored.
QVector<SettingBinding> Zol_Terminal_QT::settingBindings()
{
    QVector<SettingBinding> bindings;
    appendViewSettingBindings(bindings);
    appendTerminalSettingBindings(bindings);
    appendConnectionSettingBindings(bindings);
    appendProgramSettingBindings(bindings);
    appendButtonSettingBindings(bindings);
    appendCalibrationSettingBindings(bindings);
    appendTesterSettingBindings(bindings);
    appendOstravelSettingBindings(bindings);
    bindings.append({QStringLiteral("terminalCurrentTab"), 0,
                     [this](const QVariant &v) { ui.TabWidget->setCurrentIndex(v.toInt()); },
                     [this] { return QVariant(ui.TabWidget->currentIndex()); }});
    return bindings;
}

void Zol_Terminal_QT::appendViewSettingBindings(QVector<SettingBinding> &bindings)
{
    bindings.append(Setting::checkBox(QStringLiteral("highDpiScaling"), ui.highDpiScalingCheckBox, true));
    // The default is an invalid QVariant, so on a first start, with no stored geometry,
    // restoreGeometry is not called and the window keeps its initial size.
    bindings.append({QStringLiteral("geometry"), QVariant(),
                     [this](const QVariant &v) {
                         if (v.isValid())
                             restoreGeometry(v.toByteArray());
                     },
                     [this] { return QVariant(saveGeometry()); }});
    // With no stored history the default is a list holding one empty string, so the model starts
    // with a single blank entry.
    bindings.append({QStringLiteral("transmitComboBox"), QStringList(QString()),
                     [this](const QVariant &v) { historyModel->setStringList(v.toStringList()); },
                     [this] { return QVariant(storedHistory()); }});
}

// The history cut to its first entries (the live one too), without token logins.
QStringList Zol_Terminal_QT::storedHistory()
{
    // With 25 rows, rows 20 to 24 are removed (count 25 - 20 = 5). This changes the combo box's
    // model itself, not only the written copy.
    if (historyModel->rowCount() > storedHistoryLength)
        historyModel->removeRows(storedHistoryLength,
                                 historyModel->rowCount() - storedHistoryLength);
    QStringList history = historyModel->stringList();
    const SecretCommand secrets = programSecrets();
    history.erase(
        std::remove_if(history.begin(), history.end(),
                       [&secrets](const QString &entry) { return secrets.carriesSecret(entry); }),
        history.end());
    return history;
}

void Zol_Terminal_QT::appendTerminalSettingBindings(QVector<SettingBinding> &bindings)
{
    bindings.append(Setting::lineEdit(QStringLiteral("PeriodInterval"), ui.periodEdit, "50"));
    bindings.append(Setting::lineEdit(QStringLiteral("PeriodCmd"), ui.CmdPeriodEdit, QString()));
    bindings.append(
        Setting::checkBox(QStringLiteral("PeriodMaxNbChecked"), ui.PerSendMaxCntCheckBox, false));
    bindings.append(Setting::spinBox(QStringLiteral("PeriodCycleNb"), ui.PerSendMaxCntSpinBox, 100));
    bindings.append(Setting::lineEdit(QStringLiteral("LineDelay"), ui.lineDelayEdit, "50"));
    // Only the first line of the path field is written. Reading it back goes through
    // loadSettingsTextFile, which also loads the named file.
    bindings.append({QStringLiteral("TextFilePath"), QString(),
                     [this](const QVariant &v) { loadSettingsTextFile(v.toString()); },
                     [this] { return QVariant(ui.filePathEdit->document()->firstBlock().text()); }});
    // The log path has no `apply`, so it is recorded in the file but never set from it.
    bindings.append({QStringLiteral("LogPath"), QVariant(), nullptr,
                     [this] { return QVariant(ui.PathLogEdit->text()); }});
}

// The text file named in the settings is shown again when it still exists. Only a regular
// file of bounded size is read: a FIFO or a device named there would hang the start.
void Zol_Terminal_QT::loadSettingsTextFile(const QString &path)
{
    // The path is shown before any check. A missing file clears it again, while a file that can't
    // be read or holds binary data leaves the path visible beside the red line.
    ui.filePathEdit->setText(path);
    if (!QFileInfo::exists(path)) {
        ui.filePathEdit->clear();
        return;
    }
    QByteArray content;
    QString error;
    if (!BoundedFile::read(path, BoundedFile::TextFileBytes, &content, &error)) {
        ui.dbgEdit->append(QStringLiteral("<font color='red'>%1 %2</font>")
                               .arg(tr("Text file couldn't be opened."), error.toHtmlEscaped()));
        return;
    }
    // Any NUL byte marks the file as binary, and it is not shown in the text view.
    const int end = content.indexOf('\0');
    if (end >= 0) {
        ui.dbgEdit->append(QStringLiteral("<font color='red'>%1</font>")
                               .arg(BoundedFile::binaryRefusal(path, content).toHtmlEscaped()));
        return;
    }
    // As a read in text mode: the view takes LF line ends only.
    ui.FileToSendEdit->setPlainText(QString::fromUtf8(content.replace("\r", "")));
    ui.dbgEdit->append(QStringLiteral("<font color='green'>%1</font>")
                           .arg(tr("Text file was successfully red.")));
}

void Zol_Terminal_QT::appendConnectionSettingBindings(QVector<SettingBinding> &bindings)
{
    // Each key is bound to two widgets that show the same connection value: one in the connection
    // bar and one on the connection tab.
    struct Pair
    {
        const char *key;
        QWidget *bar;
        QWidget *tab;
        const char *defaultText;
    };
    const Pair pairs[] = {
        {"USBPort", ui.ConnectBarUsbPortComboBox, ui.connectionTabUsbPortComboBox, ""},
        {"USBBaudrate", ui.ConnectBarUsbBaudtareComboBox, ui.connectionTabUSBBaudtareComboBox,
         "115200"},
        {"HostIP", ui.ConnectBarHostIPEdit, ui.connectionTabHostIPEdit, ""},
        {"LocalIP", ui.ConnectBarLocalIPComboBox, ui.connectionTabLocalIPComboBox, ""},
        {"HostPort", ui.ConnectBarHostPortEdit, ui.connectionTabHostPortEdit, "2101"},
        {"LocalPort", ui.ConnectBarLocalPortEdit, ui.connectionTabLocalPortEdit, "0"},
        {"COMPort", ui.ConnectBarComPortComboBox, ui.connectionTabComPortComboBox, ""},
        {"COMBaud", ui.ConnectBarComBaudrateComboBox, ui.connectionTabComBaudrateComboBox,
         "9600"},
        {"COMDatabits", ui.ConnectBarComDataBitsComboBox, ui.connectionTabComDataBitsComboBox,
         "8"},
        {"COMParity", ui.ConnectBarComParityComboBox, ui.connectionTabComParityComboBox,
         "NONE"},
        {"COMStopbits", ui.ConnectBarComStopBitsComboBox, ui.connectionTabComStopBitsComboBox,
         "1"},
        {"COMFlowctrl", ui.ConnectBarComFlowCtrlComboBox, ui.connectionTabComFlowCtrlComboBox,
         "NONE"},
    };
    for (const Pair &pair : pairs) {
        QWidget *bar = pair.bar;
        QWidget *tab = pair.tab;
        // On read, the stored text goes to both widgets, so switching between bar and tab shows
        // the same value. On write, it is taken from whichever of the two is active at that
        // moment.
        bindings.append({QLatin1String(pair.key), QLatin1String(pair.defaultText),
                         [bar, tab](const QVariant &v) {
                             for (QWidget *w : {bar, tab})
                                 setConnectionWidgetText(w, v.toString());
                         },
                         [this, bar, tab] {
                             return QVariant(connectionWidgetText(connectionBarActive ? bar : tab));
                         }});
    }
    // This binding is applied after the port and address values, so the interface widgets are
    // switched once their fields are filled. The connection bar flag that follows is applied last
    // in this group.
    bindings.append({QStringLiteral("ChosenInterface"), QStringLiteral("USB"),
                     [this](const QVariant &v) {
                         currentInterfaceName = v.toString();
                         ui.ConnectBarInterfacesComboBox->setCurrentText(currentInterfaceName);
                         setConnectWidgetInterface(currentInterfaceName);
                     },
                     [this] { return QVariant(currentInterfaceName); }});
    bindings.append({QStringLiteral("connectionBar"), false,
                     [this](const QVariant &v) { enableConnectionBar(v.toBool()); },
                     [this] { return QVariant(connectionBarActive); }});
}

// A combo box takes only a text it already lists; otherwise it keeps its selection. A line edit
// takes any text. Other widget kinds are left untouched.
void Zol_Terminal_QT::setConnectionWidgetText(QWidget *widget, const QString &text)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        chooseExisting(box, text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
}

// Widgets other than a combo box or line edit give an empty string, which is then stored for the
// key.
QString Zol_Terminal_QT::connectionWidgetText(QWidget *widget)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return QString();
}

void Zol_Terminal_QT::appendProgramSettingBindings(QVector<SettingBinding> &bindings)
{
    bindings.append(Setting::checkBox(QStringLiteral("AutoReconnect"), ui.autoConnectCheckBox, false));
    bindings.append({QStringLiteral("showDbg"), true,
                     [this](const QVariant &v) {
                         ui.dbgCheckBox->setChecked(v.toBool());
                         ui.dbgEdit->setHidden(v.toBool());
                     },
                     [this] { return QVariant(ui.dbgCheckBox->isChecked()); }});
    bindings.append({QStringLiteral("showMenu"), true,
                     [this](const QVariant &v) {
                         ui.showMenueBarCheckBox->setChecked(v.toBool());
                         ui.mainToolBar->setHidden(v.toBool());
                     },
                     [this] { return QVariant(ui.showMenueBarCheckBox->isChecked()); }});
    bindings.append(Setting::checkBox(QStringLiteral("loadCustomWidget"),
                             ui.loadCustomCommandOnStartupcheckBox, false));
    bindings.append(Setting::checkBox(QStringLiteral("SendReceiveTimestamp"),
                             ui.loadSendReceiveTimestampsSettingCheckBox, true));
    // SaveTerminator runs only when the stored text is one of the listed terminators. Otherwise
    // the box and the terminator in use both stay unchanged.
    bindings.append({QStringLiteral("Terminator"), QStringLiteral("LF"),
                     [this](const QVariant &v) {
                         if (chooseExisting(ui.terminatorComboBox, v.toString()))
                             SaveTerminator(ui.terminatorComboBox->currentIndex());
                     },
                     [this] { return QVariant(ui.terminatorComboBox->currentText()); }});
    bindings.append({QStringLiteral("iDevice"), QStringLiteral("Auto"),
                     [this](const QVariant &v) {
                         ui.deviceComboBox->setCurrentText(v.toString());
                         SaveDevice(ui.deviceComboBox->currentIndex());
                     },
                     [this] { return QVariant(ui.deviceComboBox->currentText()); }});
    // The stored value is an index, not a text. It is set on the box and also handed to
    // CheckSumChanged so the checksum mode follows the box.
    bindings.append({QStringLiteral("Checksum"), 0,
                     [this](const QVariant &v) {
                         ui.checkSumComboBox->setCurrentIndex(v.toInt());
                         CheckSumChanged(v.toInt());
                     },
                     [this] { return QVariant(ui.checkSumComboBox->currentIndex()); }});
    // The font is stored as an index. The default -1 means that nothing has been stored yet, and
    // "Courier New" is chosen by name in that case.
    bindings.append({QStringLiteral("fontTxRx"), -1,
                     [this](const QVariant &v) {
                         if (v.toInt() >= 0)
                             ui.fontComboBox->setCurrentIndex(v.toInt());
                         else
                             ui.fontComboBox->setCurrentText(QStringLiteral("Courier New"));
                     },
                     [this] { return QVariant(ui.fontComboBox->currentIndex()); }});
    bindings.append(Setting::lineEdit(QStringLiteral("StresstestInterval"), ui.stressIntervalEdit, "100"));
    bindings.append(Setting::plainText(QStringLiteral("StresstestCmd"), ui.stressCmdTextEdit));
    bindings.append(Setting::plainText(QStringLiteral("StresstestSoll"), ui.stressSollTextEdit));
}

void Zol_Terminal_QT::appendButtonSettingBindings(QVector<SettingBinding> &bindings)
{
    // Buttons are numbered from 1 in the order configurableButtons returns them. The first becomes
    // "KButton1_Name" / "KButton1_Cmd", both defaulting to empty. A change in that order moves
    // stored commands to other buttons.
    const QList<QKPushButton *> buttons = configurableButtons();
    for (int i = 0; i < buttons.size(); ++i)
        Setting::appendCommandButton(bindings, QStringLiteral("KButton"), i + 1, buttons[i], QString());
    QPlainTextEdit *blocks[] = {ui.Block1TextEdit, ui.Block2TextEdit, ui.Block3TextEdit,
                                ui.Block4TextEdit, ui.Block5TextEdit};
    QLineEdit *titles[] = {ui.Block1TitleLineEdit, ui.Block2TitleLineEdit,
                           ui.Block3TitleLineEdit, ui.Block4TitleLineEdit,
                           ui.Block5TitleLineEdit};
    for (int i = 0; i < 5; ++i)
        bindings.append(Setting::plainText(QStringLiteral("KBlock%1_Cmd").arg(i + 1), blocks[i]));
    for (int i = 0; i < 5; ++i)
        bindings.append(Setting::lineEdit(QStringLiteral("KBlock%1_Title").arg(i + 1), titles[i], QString()));
    // The spin box is set first, and KBlockNmChanged then receives the same number.
    bindings.append({QStringLiteral("KBlock_Nm"), 0,
                     [this](const QVariant &v) {
                         ui.BlockNbSpinBox->setValue(v.toInt());
                         KBlockNmChanged(v.toInt());
                     },
                     [this] { return QVariant(ui.BlockNbSpinBox->value()); }});
    bindings.append(Setting::spinBox(QStringLiteral("KBlock_Delay"), ui.BlockDelaySpinBox, 100));
    bindings.append(Setting::checkBox(QStringLiteral("KBlock_ILoop"), ui.infiniteLoopCheckBox, false));
    QKRadioButton *radios[] = {ui.Custom1Button, ui.Custom2Button, ui.Custom3Button,
                               ui.Custom4Button, ui.Custom5Button, ui.Custom6Button,
                               ui.Custom7Button};
    // Caption and command of the radio buttons share a default. Custom1Button starts with
    // "custom1" as both its caption and its command.
    for (int i = 0; i < 7; ++i)
        Setting::appendCommandButton(bindings, QStringLiteral("KRadio"), i + 1, radios[i],
                            QStringLiteral("custom%1").arg(i + 1));
}

void Zol_Terminal_QT::appendCalibrationSettingBindings(QVector<SettingBinding> &bindings)
{
    QLineEdit *registers[] = {ui.m0_Edit, ui.m1_Edit, ui.m2_Edit, ui.m3_Edit};
    QCheckBox *enabled[] = {ui.m0checkBox, ui.m1checkBox, ui.m2checkBox, ui.m3checkBox};
    // Key numbers start at 1 while default registers start at 0. For example, m0_Edit is stored as
    // "ReadOutReg1" with default ">M0", and m3_Edit as "ReadOutReg4" with default ">M3".
    for (int i = 0; i < 4; ++i)
        bindings.append(Setting::lineEdit(QStringLiteral("ReadOutReg%1").arg(i + 1), registers[i],
                                 QStringLiteral(">M%1").arg(i)));
    for (int i = 0; i < 4; ++i)
        bindings.append(
            Setting::checkBox(QStringLiteral("ReadOutReg%1Enab").arg(i + 1), enabled[i], false));
    bindings.append(Setting::spinBox(QStringLiteral("CalmanS0User"), ui.S0_pUserSetSpinBox, 0));
    bindings.append(Setting::spinBox(QStringLiteral("CalmanS1User"), ui.S1_pUserSetSpinBox, 0));
    bindings.append(
        Setting::spinBox(QStringLiteral("CalmanContextDigits"), ui.calmanContextDigits_spinbox, 3));
    // The monitor rows keep 0-based key numbers ("CalmanMon0", "CalmanMonEn0"), unlike the
    // read-out registers above. The row count comes from CCalManMonitorDlg::RowCount.
    for (int row = 0; row < CCalManMonitorDlg::RowCount; ++row)
        bindings.append(Setting::lineEdit(QStringLiteral("CalmanMon%1").arg(row),
                                 calManMonitorDlg.commandEdits[row], QString()));
    for (int row = 0; row < CCalManMonitorDlg::RowCount; ++row)
        bindings.append(Setting::checkBox(QStringLiteral("CalmanMonEn%1").arg(row),
                                 calManMonitorDlg.checkBoxes[row], false));
    bindings.append(Setting::lineEdit(QStringLiteral("AddCalCmd1"), ui.addCmdCal1Edit, ">CFN"));
    bindings.append(Setting::checkBox(QStringLiteral("AddCalCmdEnab1"), ui.addCal1CheckBox, false));
    bindings.append(Setting::spinBox(QStringLiteral("ZEMOKCaliTimerInt"), ui.delayCaliSpinBox, 150));
    bindings.append(Setting::checkBox(QStringLiteral("ZEMOKCaliFileDate"),
                             ui.saveCaliFileWithDateCheckBox, false));
    // The chosen register set of the Conf page is recorded, not restored.
    bindings.append({QStringLiteral("ConfCalmanSet"), QVariant(), nullptr,
                     [this] { return QVariant(ui.ConfIniFilesComboBox->currentText()); }});
}

// The PROFIBUS tester's type values and the notation of the hex tester's monitor displays.
void Zol_Terminal_QT::appendTesterSettingBindings(QVector<SettingBinding> &bindings)
{
    bindings.append(Setting::lineEdit(QStringLiteral("Profibus_CS0T"), ui.H0_CS0TEdit, "0"));
    bindings.append(Setting::lineEdit(QStringLiteral("Profibus_CS1T"), ui.H0_CS1TEdit, "0"));
    // This yields the keys "HT_Mon0Float", "HT_Mon0DecPoint", "HT_Mon1Float" and
    // "HT_Mon1DecPoint".
    Setting::appendLcdFormat(bindings, QStringLiteral("HT_"), 0, ui.htM0LcdNumber);
    Setting::appendLcdFormat(bindings, QStringLiteral("HT_"), 1, ui.htM1LcdNumber);
}
