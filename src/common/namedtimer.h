#pragma once

#include <QTimer>

// A stopped timer with the name the windows and tests know it by.
inline QTimer *namedTimer(const QString &name, int intervalMs, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}
