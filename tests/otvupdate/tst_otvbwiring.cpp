// The Ostravel page's connections of the firmware update, login and history, AUT recordings,
// digital I/O frames and calibration files: each exists once the window is built (it can be
// taken apart again).
#include "mainwindow/zol_terminal_qt.h"

#include "support/connectiontable.h"

#include <QtTest>

namespace {

// Subclasses the main window so rows can name bootTransfer and the two calibration timers, which
// are reached here rather than by object name.
class WiredWindow : public Zol_Terminal_QT
{
public:
    // bootTransfer is already a pointer and is returned as it is, while the timers are members and
    // are returned by address. Any other name gives nullptr.
    QObject *named(const QString &name)
    {
        if (name == QLatin1String("bootTransfer"))
            return bootTransfer;
        if (name == QLatin1String("otvCaliReadTimer"))
            return &otvCaliReadTimer;
        if (name == QLatin1String("otvCaliSendTimer"))
            return &otvCaliSendTimer;
        return nullptr;
    }
};

// The rows, as the connection table reads them.
const char *const rowText[] = {
    "OtvSendBootCmdButton|clicked()|OtvSendJumpToBootloaderClicked()",
    "OtvBootOpenFileButton|clicked()|OtvBootOpenFileButtonClicked()",
    "OtvBootStartButton|clicked()|OtvBootStartButtonClicked()",
    "bootTransfer|progress(int)|OtvBootProgressBar.setValue(int)",
    "bootTransfer|message(QString)|OtvBootMsgTextEdit.append(QString)",
    "window|printOtvBootloaderMessage(QString)|OtvBootMsgTextEdit.append(QString)",
    "bootTransfer|packet(int,int)|OtvBootGetPacketNumber(int,int)",
    "OtvTabWidget|currentChanged(int)|OtvBootloaderCommunication()",
    "OtvLoginSet0Button|clicked()|OtvSetLOGIN0Clicked()",
    "OtvLoginSet3Button|clicked()|OtvSetLOGIN3Clicked()",
    "OtvLoginSet4Button|clicked()|OtvSetLOGIN4Clicked()",
    "OtvReadHistoryButton|clicked()|OtvReadHistoryClicked()",
    "OtvDeleteHistoryButton|clicked()|OtvDeleteHistoryClicked()",
    "OtvFreeHistoryButton|clicked()|OtvFreeHistoryClicked()",
    "OtvResetMicroCtrlButton|clicked()|OtvResetMicroCtrlClicked()",
    "OtvResetToFactoryButton|clicked()|OtvResetToFactoryClicked()",
    "OtvResetToInitialButton|clicked()|OtvResetToInitialClicked()",
    "OtvAutStartButton|clicked()|OtvAutStartButtonClicked()",
    "OtvAutStopButton|clicked()|OtvAutStopButtonClicked()",
    "OtvAutClearButton|clicked()|OtvAutClearButtonClicked()",
    "OtvAutSaveFileButton|clicked()|OtvAutSaveFileButtonClicked()",
    "OtvHIN0S0Edit|textChanged(QString)|OtvHIN0Changed()",
    "OtvHIN0S1Edit|textChanged(QString)|OtvHIN0Changed()",
    "otvHIN0BONCheckBox|toggled(bool)|OtvHIN0Changed()",
    "OtvHIN0SendButton|clicked()|OtvSendHIN0Clicked()",
    "OtvHOUT1GetButton|clicked()|OtvHOUT1GetButtonClicked()",
    "OtvHexAsciiSendButton|clicked()|OtvHexAsciiSendButtonClicked()",
    "OtvHexDataEdit|textEdited(QString)|OtvHexDataCntEditTextChanged(QString)",
    "OtvSaveCaliIntoFileButton|clicked()|OtvSaveCaliIntoFileButtonClicked()",
    "OtvCancelSaveCaliIntoFileButton|clicked()|OtvCancelSaveCaliIntoFileButtonClicked()",
    "OtvOpenCaliFileButton|clicked()|OtvOpenCaliFileButtonClicked()",
    "OtvSaveCaliValInDeviceButton|clicked()|OtvSaveCaliValInDeviceButtonClicked()",
    "OtvCancelSaveCaliValInDeviceButton|clicked()|OtvCancelSaveCaliValInDeviceButtonClicked()",
    "otvCaliReadTimer|timeout()|OtvOnTimerReadCaliValues()",
    "otvCaliSendTimer|timeout()|OtvOnTimerSendCaliValues()",
};

} // namespace

// A single window serves every row: it is built before the first row and destroyed after the last.
class TestOtvBWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredWindow> wired;

private slots:
    // Constructing the window must make every connection in rowText, including those on
    // bootTransfer and the calibration timers.
    void initTestCase() { wired = std::make_unique<WiredWindow>(); }
    void cleanupTestCase() { wired.reset(); }

    // Each entry of rowText becomes a data row of its own, so a missing connection fails only that
    // row.
    void everyRowIsConnected_data() { ConnectionTable::addRows(ConnectionTable::rows(rowText)); }
    void everyRowIsConnected()
    {
        // Names are resolved through named(), which relies on wired still holding the window.
        ConnectionTable::checkRow(wired.get(),
                                  [this](const QString &name) { return wired->named(name); });
    }
};

// QTEST_MAIN creates the QApplication that the window's widgets need.
QTEST_MAIN(TestOtvBWiring)
#include "tst_otvbwiring.moc"
