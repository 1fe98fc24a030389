#pragma once
// The calibration window with its transfer state open to the tests, the answer routing
// recorded per target, and a simulated module on a pseudo-terminal that answers the
// calibration-list requests from a list of lines.
#include "calmanwindow.h"

#include "support/scripteddialogs.h"

#include <QMutex>
#include <QMutexLocker>

class CalibrationWindow : public CalManWindow
{
public:
    using Zol_Terminal_QT::caliListTimer;
    using Zol_Terminal_QT::calManMonitorDlg;
    using Zol_Terminal_QT::listPacer;
    using Zol_Terminal_QT::monitorTimer;

    // The text each target received, in order.
    QList<QPair<AnswerRouter::Target, QString>> routed;

    void deliverAnswer(AnswerRouter::Target target, QString &text, const QByteArray &bytes,
                       bool isErrorReply) override
    {
        Zol_Terminal_QT::deliverAnswer(target, text, bytes, isErrorReply);
        routed.append({target, text});
    }
    void receiveError(const QString &line)
    {
        ParseReceivedData(line + QStringLiteral("\r\n"), (line + QStringLiteral("\r\n")).toLatin1(),
                          true);
    }
    QString output() const { return ui.dbgEdit->toPlainText(); }
    QString outputHtml() const { return ui.dbgEdit->toHtml(); }
};

// Answers ">CLIST" with the header line and every ">CLIST?" with the next line of the list;
// a mute module answers nothing.
class ListModule
{
public:
    void setLines(const QStringList &lines)
    {
        QMutexLocker lock(&mutex);
        list = lines;
        next = 0;
    }
    void setMute(bool on)
    {
        QMutexLocker lock(&mutex);
        mute = on;
    }
    void install(SimulatedDevice &device)
    {
        device.addHandler(
            [this](const SimulatedDevice::Request &request) -> std::optional<QStringList> {
                if (request.name != QLatin1String("CLIST"))
                    return std::nullopt;
                QMutexLocker lock(&mutex);
                if (mute)
                    return QStringList();
                if (request.argument.isEmpty()) {
                    next = 0;
                    return QStringList{QStringLiteral("\"Name\"  Content")};
                }
                return QStringList{next < list.size() ? list.at(next++) : QStringLiteral(">*")};
            });
    }

private:
    QMutex mutex;
    QStringList list;
    int next = 0;
    bool mute = false;
};

struct CalibrationBench
{
    SimulatedDevice device;
    SimulatorPty pty{device};
    ListModule module;
    CalibrationWindow window;
    ScriptedDialogs *dialogs = ScriptedDialogs::install();

    CalibrationBench() { module.install(device); }
    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    // Connected, on a calibration sub-page, with the poll timers held still.
    bool onPage(int page)
    {
        if (!connected())
            return false;
        window.showCalibrationPage(page);
        window.calMan.setPollingActive(false);
        return true;
    }
    QStringList received() { return device.takeReceivedText(); }
    QStringList receivedUpToMarker()
    {
        const QString marker = QStringLiteral(">MARK?");
        return device.receivedUpToMarker(marker, [&] { window.TransmitMsg(marker); });
    }
    ~CalibrationBench()
    {
        window.calManMonitorDlg.close();
        window.close();
        pty.stop();
        Dialogs::install(nullptr);
    }
};
