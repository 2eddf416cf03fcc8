#pragma once

#include <QObject>
#include <QString>
#include <QtTest>

// A window's widget by its object name, for tests that work the window as
// an operator would; a missing one fails the test at once.
template<typename T>
T *widgetNamed(const QObject &window, const char *name)
{
    T *widget = window.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
