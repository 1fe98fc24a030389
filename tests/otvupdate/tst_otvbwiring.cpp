// The Ostravel page's connections of the firmware update, login and history, AUT recordings,
// digital I/O frames and calibration files: each exists once the window is built (it can be
// taken apart again).
#include "mainwindow/zol_terminal_qt.h"

#include <QtTest>

namespace {

class WiredWindow : public Zol_Terminal_QT
{
public:
    QObject *named(const QString &name)
    {
        if (name == QLatin1String("window"))
            return this;
        if (name == QLatin1String("bootTransfer"))
            return bootTransfer;
        if (name == QLatin1String("otvCaliReadTimer"))
            return &otvCaliReadTimer;
        if (name == QLatin1String("otvCaliSendTimer"))
            return &otvCaliSendTimer;
        return findChild<QObject *>(name);
    }
};

// sender | signal | slot [| receiver, the window when empty]
const char *const rowText[] = {
    "OtvSendBootCmdButton|clicked()|OtvSendJumpToBootloaderClicked()",
    "OtvBootOpenFileButton|clicked()|OtvBootOpenFileButtonClicked()",
    "OtvBootStartButton|clicked()|OtvBootStartButtonClicked()",
    "bootTransfer|progress(int)|setValue(int)|OtvBootProgressBar",
    "bootTransfer|message(QString)|append(QString)|OtvBootMsgTextEdit",
    "window|printOtvBootloaderMessage(QString)|append(QString)|OtvBootMsgTextEdit",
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

class TestOtvBWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredWindow> wired;

private slots:
    void initTestCase() { wired = std::make_unique<WiredWindow>(); }
    void cleanupTestCase() { wired.reset(); }

    void everyRowIsConnected_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("receiver");
        for (const char *text : rowText) {
            const QStringList parts = QString::fromLatin1(text).split('|');
            QTest::newRow(qPrintable(parts[0] + ' ' + parts[2]))
                << parts[0] << parts[1] << parts[2] << parts.value(3);
        }
    }
    void everyRowIsConnected()
    {
        QFETCH(QString, sender);
        QFETCH(QString, signal);
        QFETCH(QString, slot);
        QFETCH(QString, receiver);
        QObject *from = wired->named(sender);
        QVERIFY2(from, qPrintable(sender + " is missing"));
        QObject *to = receiver.isEmpty() ? wired.get() : wired->named(receiver);
        QVERIFY2(to, qPrintable(receiver + " is missing"));
        QVERIFY2(QObject::disconnect(from, '2' + signal.toLatin1(), to, '1' + slot.toLatin1()),
                 qPrintable(sender + ' ' + signal + " is not connected to " + slot));
    }
};

QTEST_MAIN(TestOtvBWiring)
#include "tst_otvbwiring.moc"
