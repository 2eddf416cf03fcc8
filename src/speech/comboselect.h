#pragma once

#include <QComboBox>
#include <QString>

// Selects the item whose text is exactly text; false, and the list as it
// was, when there is none.
inline bool selectText(QComboBox *list, const QString &text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}
