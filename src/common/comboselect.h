#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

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

// Lists the items with none chosen, then chooses text when it is one of them.
inline void fillAndSelect(QComboBox *list, const QStringList &items, const QString &text)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
    selectText(list, text);
}
