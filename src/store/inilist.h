#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class IniDocument;

// The two list layouts every list file of the station uses.
//
// Numbered sections: one section per item, named by a fixed word and the
// item's number from 1 ("FileInfo1"), with a name key (an empty name means
// the item is absent) and an index key repeating the number.
//
// Keyed list: single values in one section under a fixed word and a number
// from 0 ("Date0"), with their count under a key of its own.

using IniFields = QList<QPair<QString, QString>>; // key, value in writing order

struct NumberedItem {
    int section = 0;                         // number of the section it was read from
    IniFields fields;                        // every key of the section, in file order
    bool cut = false;                        // the file ends inside this section, in mid-line
    QString value(const QString &key) const; // "" when missing (key case ignored)
};

struct NumberedListRead {
    QList<NumberedItem> items; // ordered by section number
    bool gap = false;          // numbers are not exactly 1..n, or an item was absent
    bool readable = true;      // false when the file exists but could not be read
};

class NumberedList {
public:
    NumberedList(QString filePath, QString word, QString nameKey, QString indexKey = QStringLiteral("Index"));

    // Every section named word + number (numbers above the count included),
    // in number order; sections with an empty name key are skipped as gaps.
    NumberedListRead read() const;

    // Writes a new item as the first free number after the highest in use;
    // gives that number, or 0 when the write failed.
    int add(const IniFields &fields) const;

    // Replaces the fields of an item in place.
    bool update(int section, const IniFields &fields) const;

    // Sets one key in several items (section number -> value) in one atomic
    // write, each as update() would set it. An item whose value cannot be
    // stored is left as it was and its number added to refused. True when
    // nothing was left to write; false (file unchanged) when the write failed.
    bool updateKey(const QString &key, const QMap<int, QString> &valueBySection, QList<int> *refused = nullptr) const;

    // Removes the item's section.
    bool remove(int section) const;

    // Replaces the whole file by the items in display order, as sections 1..n,
    // each with its fields in the given order and the index key set to its
    // row number (added last when the fields lack it). One atomic write,
    // refused when the file holds what could not be read (IniCache::rewrite).
    bool rewrite(const QList<IniFields> &itemsInOrder) const;

    QString filePath() const { return m_path; }

private:
    QString m_path;
    QString m_word;
    QString m_nameKey;
    QString m_indexKey;
};

struct KeyedListRead {
    QStringList values;   // the values found, in key order
    bool complete = true; // false when a counted key was missing or empty
    bool readable = true; // false when the file exists but could not be read
};

struct KeyedListLayout {
    QString section;      // where the values live ("Holiday")
    QString word;         // key word ("Date" gives Date0, Date1, ...)
    QString countSection; // where the count lives ("The number of Date")
    QString countKey;     // "quantity"
};

namespace KeyedList {

// Reads the count, then word0 .. word(count-1); missing or empty keys are skipped.
KeyedListRead read(const QString &filePath, const KeyedListLayout &layout);

// Puts the values as word0 .. word(n-1) and their count into a document that
// the caller then saves; a section already in the document keeps its place.
void write(IniDocument &doc, const KeyedListLayout &layout, const QStringList &values);

} // namespace KeyedList
