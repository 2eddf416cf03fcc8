#pragma once

#include <QString>

// A widget (or any object) given the name the windows and tests know it by.
template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
