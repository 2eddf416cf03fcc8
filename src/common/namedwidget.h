#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

// A widget (or any object) given the name the windows and tests know it by.
template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives each object its name at once.
inline void nameAll(std::initializer_list<std::pair<QObject *, const char *>> names)
{
    for (const auto &[object, name] : names)
        object->setObjectName(QString::fromLatin1(name));
}
