/*
 * Handles two list layouts in INI files: one section per item, numbered from 1, and one section of
 * keys numbered from 0 with their count stored apart. The NumberedList writers take the shared
 * cached document, change a private copy and hand that to IniCache, so giving up halfway leaves
 * file and cache as they were. rewrite() starts from an empty document instead. KeyedList::write
 * only changes the document passed in; saving it is left to the caller.
 */
#include "store/inilist.h"

#include "store/inicache.h"
#include "store/leadingnumber.h"

#include <algorithm>

namespace {
// The number of a section named word + number ("FileInfo12" gives 12); 0 for
// any other name, leading zeros included, since such a name is never probed.
int sectionNumber(const QString &name, const QString &word)
{
    // A name equal to the word alone stops here too, so digits is never empty below.
    if (name.size() <= word.size() || !name.startsWith(word, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(name).mid(word.size());
    if (digits.front() == QLatin1Char('0'))
        return 0;
    // Checked by hand because toInt() would also take a sign or blanks.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    // Digits too large for an int fail the conversion and count as no number.
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// Number -> value of the keys word + number of one section.
QMap<int, QString> numberedKeys(const IniDocument &doc, const QString &section, const QString &word)
{
    QMap<int, QString> found;
    for (const auto &[key, value] : doc.entries(section)) {
        // Number 0 is tested apart, since sectionNumber() gives 0 for "no number" as well; with
        // the word "K", "K0" is taken here and "K01" is skipped.
        if (key.compare(word + QLatin1Char('0'), Qt::CaseInsensitive) == 0)
            found.insert(0, value);
        else if (const int n = sectionNumber(key, word); n > 0)
            found.insert(n, value);
    }
    return found;
}
} // namespace

// The first field of that name in any letter case; a missing key and an empty value look the same
// to the caller.
QString NumberedItem::value(const QString &key) const
{
    for (const auto &[k, v] : fields)
        if (k == key || k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

NumberedList::NumberedList(QString filePath, QString word, QString nameKey, QString indexKey)
    : m_path(std::move(filePath)),
      m_word(std::move(word)),
      m_nameKey(std::move(nameKey)),
      m_indexKey(std::move(indexKey))
{
}

NumberedListRead NumberedList::read() const
{
    NumberedListRead result;
    const auto doc = IniCache::get(m_path);
    if (!doc) {
        result.readable = false;
        return result;
    }
    const QStringList names = doc->sectionNames();
    // Number -> place of its section in the file; the first of duplicates,
    // which is also the one a lookup by its name finds.
    QMap<int, qsizetype> sections;
    for (qsizetype at = 0; at < names.size(); ++at) {
        const int n = sectionNumber(names.at(at), m_word);
        if (n == 0)
            continue;
        if (sections.contains(n))
            result.gap = true; // a duplicate is dropped at the next rewrite
        else
            sections.insert(n, at);
    }
    const QString lastSection = names.isEmpty() ? QString() : names.last();
    result.items.reserve(sections.size());
    int expected = 1;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        NumberedItem item{it.key(), doc->entriesAt(it.value()), false};
        // A section without a name value is no item, yet its number is still taken in the file;
        // the gap flag tells of it.
        if (item.value(m_nameKey).isEmpty()) {
            result.gap = true;
            continue;
        }
        // Sections 1, 3 and 4 give three items that keep those numbers, and the gap is set at 3,
        // where 2 was expected.
        if (it.key() != expected)
            result.gap = true;
        ++expected;
        // Only the text at the end of the file can be broken off, so the last section's name
        // decides.
        item.cut = doc->endsInMidLine() && names.at(it.value()) == lastSection;
        result.items.append(std::move(item));
    }
    return result;
}

// Gives the new section's number, or 0 when nothing was written. Numbers continue after the
// highest one present and holes are not filled: sections 1, 2 and 5 lead to 6. Sections that
// read() passes over for lack of a name count too, so they are never written into.
int NumberedList::add(const IniFields &fields) const
{
    const auto current = IniCache::get(m_path);
    if (!current)
        return 0;
    int highest = 0;
    for (const QString &name : current->sectionNames())
        highest = std::max(highest, sectionNumber(name, m_word));
    const int number = highest + 1;
    IniDocument doc = *current;
    // The index field always carries the new number, whatever the caller put there.
    IniFields withIndex = fields;
    bool hasIndex = false;
    for (auto &[key, value] : withIndex)
        if (key.compare(m_indexKey, Qt::CaseInsensitive) == 0) {
            value = QString::number(number);
            hasIndex = true;
        }
    if (!hasIndex)
        withIndex.append({m_indexKey, QString::number(number)});
    for (const auto &[key, value] : withIndex)
        if (!doc.setValue(m_word + QString::number(number), key, value))
            return 0;
    return IniCache::store(m_path, doc) ? number : 0;
}

// Fields not listed keep their values. A number without a section gets one at the end of the file,
// because setValue() adds what is missing.
bool NumberedList::update(int section, const IniFields &fields) const
{
    const auto current = IniCache::get(m_path);
    if (!current)
        return false;
    IniDocument doc = *current;
    for (const auto &[key, value] : fields)
        if (!doc.setValue(m_word + QString::number(section), key, value))
            return false;
    return IniCache::store(m_path, doc);
}

// Sets one key in many sections with a single save. Unlike update(), a refused value does not stop
// the others: its section number is appended to refused, which is not cleared first. The result is
// true even when every value was refused, so a caller who cares must look at that list.
bool NumberedList::updateKey(const QString &key, const QMap<int, QString> &valueBySection, QList<int> *refused) const
{
    const auto current = IniCache::get(m_path);
    if (!current)
        return false;
    IniDocument doc = *current;
    bool changed = false;
    for (auto it = valueBySection.cbegin(); it != valueBySection.cend(); ++it) {
        if (doc.setValue(m_word + QString::number(it.key()), key, it.value()))
            changed = true;
        else if (refused)
            refused->append(it.key());
    }
    return !changed || IniCache::store(m_path, doc);
}

// The other sections keep their numbers, so removing 2 of 3 leaves 1 and 3 until the next
// rewrite().
bool NumberedList::remove(int section) const
{
    const auto current = IniCache::get(m_path);
    if (!current)
        return false;
    IniDocument doc = *current;
    // A section already absent counts as removed, and the file is not touched.
    if (!doc.removeSection(m_word + QString::number(section)))
        return true;
    return IniCache::store(m_path, doc);
}

// Numbers the items 1, 2, 3 and so on by their place, replacing any index they carry: an item that
// was 7 and now stands second becomes 2. Whatever else the file held, such as foreign sections or
// loose lines, is gone afterwards.
bool NumberedList::rewrite(const QList<IniFields> &itemsInOrder) const
{
    IniDocument doc;
    for (int row = 1; row <= itemsInOrder.size(); ++row) {
        const QString section = m_word + QString::number(row);
        bool hasIndex = false;
        for (const auto &[key, value] : itemsInOrder.at(row - 1)) {
            const bool isIndex = key.compare(m_indexKey, Qt::CaseInsensitive) == 0;
            hasIndex = hasIndex || isIndex;
            if (!doc.setValue(section, key, isIndex ? QString::number(row) : value))
                return false;
        }
        if (!hasIndex)
            doc.setValue(section, m_indexKey, QString::number(row));
    }
    return IniCache::rewrite(m_path, doc);
}

namespace KeyedList {

KeyedListRead read(const QString &filePath, const KeyedListLayout &layout)
{
    KeyedListRead result;
    const auto doc = IniCache::get(filePath);
    if (!doc) {
        result.readable = false;
        result.complete = false;
        return result;
    }
    const int count = leadingInt(doc->value(layout.countSection, layout.countKey).value_or(QString()));
    const QMap<int, QString> keys = numberedKeys(*doc, layout.section, layout.word);
    int expected = 0;
    // Keys numbered at or above the count are leftovers and ignored. With count 3 and keys 0 and
    // 2, both values are returned, but 2 where 1 was expected clears complete. Values close up, so
    // a place in the result need not equal the key's number.
    for (auto it = keys.cbegin(); it != keys.cend() && it.key() < count; ++it) {
        if (it.key() != expected || it.value().isEmpty())
            result.complete = false;
        expected = it.key() + 1;
        if (!it.value().isEmpty())
            result.values.append(it.value());
    }
    // Catches keys missing at the end: count 4 with keys 0 to 2 leaves expected at 3.
    if (expected < count)
        result.complete = false;
    return result;
}

// Keys beyond the new count stay in the document: going from five values to three leaves keys 3
// and 4 behind, and the count of 3 makes read() pass over them.
void write(IniDocument &doc, const KeyedListLayout &layout, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        doc.setValue(layout.section, layout.word + QString::number(i), values.at(i));
    doc.setValue(layout.countSection, layout.countKey, QString::number(values.size()));
}

} // namespace KeyedList
