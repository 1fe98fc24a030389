#include "mainwindow/terminal/custom/scripttesterprocess.h"

#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDecoder>

ScriptTesterProcess::ScriptTesterProcess(QObject *parent) : QObject(parent)
{
    // A traceback goes to standard error; the user must see it and the verdict must find it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process, &QProcess::readyRead, this, &ScriptTesterProcess::outputAvailable);
    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &ScriptTesterProcess::finished);
    connect(&process, &QProcess::errorOccurred, this, &ScriptTesterProcess::onError);
}

ScriptTesterProcess::~ScriptTesterProcess()
{
    // The window may close during a run; no script is left behind holding the port.
    if (process.state() != QProcess::NotRunning) {
        process.disconnect(this);
        process.kill();
        process.waitForFinished(1000);
    }
}

QString ScriptTesterProcess::findLauncher(const QString &configured)
{
    const QStringList candidates = configured.isEmpty()
                                       ? QStringList{QStringLiteral("py"), QStringLiteral("python3")}
                                       : QStringList{configured};
    for (const QString &name : candidates) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void ScriptTesterProcess::start(const QString &launcher, const QStringList &arguments)
{
    decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    process.start(launcher, arguments, QIODevice::ReadWrite);
}

bool ScriptTesterProcess::isRunning() const
{
    return process.state() != QProcess::NotRunning;
}

QString ScriptTesterProcess::takeOutput()
{
    const QByteArray bytes = process.readAll();
    if (!decoder)
        return QString();
    QString text = decoder->toUnicode(bytes);
    // A zero byte would end the text in the output field; it carries nothing to read.
    text.remove(QChar(0));
    return text;
}

void ScriptTesterProcess::onError(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        emit failedToStart(process.errorString());
}
