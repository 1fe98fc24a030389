#pragma once
// The full window as the connection tests drive it: its protected state opened up, and the
// settings the port scans read kept in a store of the test's own.
#include "mainwindow/zol_terminal_qt.h"
#include "support/scripteddialogs.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTextEdit>

class ConnectWindow : public Zol_Terminal_QT
{
public:
    using Zol_Terminal_QT::comPortModel;
    using Zol_Terminal_QT::connectionBarActive;
    using Zol_Terminal_QT::connectionIconLabel;
    using Zol_Terminal_QT::connectionStatusLabel;
    using Zol_Terminal_QT::currentInterfaceName;
    using Zol_Terminal_QT::dataRateByteCount;
    using Zol_Terminal_QT::dataRateLabel;
    using Zol_Terminal_QT::receiveCutter;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::gpibModel;
    using Zol_Terminal_QT::localIpModel;
    using Zol_Terminal_QT::mainTabIndex;
    using Zol_Terminal_QT::rxModel;
    using Zol_Terminal_QT::txModel;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::ui;

    QString output() const { return ui.dbgEdit->toPlainText(); }

    // The state after the receive path detected a terminator, whatever the device kind.
    void markTerminatorDetected()
    {
        const bool fixed = receiveCutter.isTerminatorFixed();
        receiveCutter.setTerminatorFixed(false);
        receiveCutter.append("\n", 1);
        receiveCutter.detectTerminator();
        receiveCutter.buffer().clear();
        receiveCutter.setTerminatorFixed(fixed);
    }
};

// Settings in the test's own store; call before the first window is built.
inline void useTestSettings(const char *testName)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
    QSettings().clear();
}
