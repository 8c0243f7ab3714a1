// Ends the event loop once the watched window has been painted: the moment a
// start-up benchmark measures to.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitWhenPainted final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};
