#pragma once
// Stands in for the main window: records the window messages that reach it and the thread
// that handled them.
#include "platform/windowmessage.h"

#include <QObject>
#include <QThread>
#include <QVector>

class MessageRecorder : public QObject
{
public:
    struct Message
    {
        unsigned message;
        quintptr wParam;
        qintptr lParam;
        QThread *thread;
    };

    QVector<Message> messages;

    bool event(QEvent *e) override
    {
        if (e->type() != platform::WindowMessageEvent::eventType())
            return QObject::event(e);
        auto *m = static_cast<platform::WindowMessageEvent *>(e);
        messages.append({m->message, m->wParam, m->lParam, QThread::currentThread()});
        return true;
    }
};
