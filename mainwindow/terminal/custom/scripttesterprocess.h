#pragma once
// Runs the script tester's Python script as a separate process. Its standard output and
// standard error arrive as one text, decoded as UTF-8 across chunk boundaries; a launcher
// that cannot be started is reported instead of leaving the caller waiting for an end.
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <memory>

class QTextDecoder;

class ScriptTesterProcess : public QObject
{
    Q_OBJECT

public:
    explicit ScriptTesterProcess(QObject *parent = nullptr);
    ~ScriptTesterProcess() override;

    // The launcher to start: `configured` when set, else "py", else "python3", each looked up
    // on PATH; empty when none is found.
    static QString findLauncher(const QString &configured);

    void start(const QString &launcher, const QStringList &arguments);
    bool isRunning() const;
    // Everything the script wrote since the last call.
    QString takeOutput();

signals:
    void outputAvailable();
    void finished();
    void failedToStart(const QString &reason);

private:
    void onError(QProcess::ProcessError error);

    QProcess process;
    std::unique_ptr<QTextDecoder> decoder;
};
