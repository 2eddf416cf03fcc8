/*
 * Keeps the no-play dates as a sorted list of texts in memory and writes the whole list out after
 * a change. add and remove change the list first, then write it, and put the old list back when
 * the write fails. Lookups compare texts, which works because dates are brought into one fixed
 * form before they are stored or searched for.
 */
#include "tasks/noplaydates.h"

#include "platform/programfolder.h"
#include "store/inicache.h"
#include "store/inidocument.h"
#include "store/inilist.h"

#include <algorithm>

namespace {
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

KeyedListLayout layout()
{
    return {QStringLiteral("Holiday"), QStringLiteral("Date"), QStringLiteral("The number of Date"),
            QStringLiteral("quantity")};
}

// A stored date: "yyyy-MM-dd", or the same with one-digit month or day as a
// hand-edited file may hold; written back in the long form.
QDate readDate(const QString &text)
{
    // "2025-5-1" fails the two-digit format and is read by the second one; loadAtStart then keeps
    // it as "2025-05-01".
    const QDate date = QDate::fromString(text.trimmed(), dateFormat);
    return date.isValid() ? date : QDate::fromString(text.trimmed(), QStringLiteral("yyyy-M-d"));
}
} // namespace

NoPlayDates::NoPlayDates(QString path)
    : m_path(std::move(path))
{
}

NoPlayDates NoPlayDates::station()
{
    return NoPlayDates(programFile(QStringLiteral("【DATE】.ini")));
}

QStringList NoPlayDates::loadAtStart(const QDate &today)
{
    QStringList log;
    // Cleared before the read, so a file that cannot be read leaves an empty list.
    m_dates.clear();
    const KeyedListRead read = KeyedList::read(m_path, layout());
    if (!read.readable)
        return log; // the store has logged the file by name
    bool allRead = true;
    for (const QString &value : read.values) {
        const QDate date = readDate(value);
        if (!date.isValid()) {
            allRead = false;
            log.append(QStringLiteral("停播日期「%1」无法识别，已跳过").arg(value));
            continue;
        }
        if (date >= today)
            m_dates.append(date.toString(dateFormat));
    }
    // Text order is calendar order here because year, month and day have fixed widths. unique
    // drops only equal neighbours, so the sort must come first.
    std::sort(m_dates.begin(), m_dates.end());
    m_dates.erase(std::unique(m_dates.begin(), m_dates.end()), m_dates.end());
    if (!allRead) {
        log.append(QStringLiteral("停播日期文件保持原样，请检查：%1").arg(m_path));
        return log;
    }
    QString error;
    if (!write(&error))
        log.append(QStringLiteral("停播日期文件写入失败：%1").arg(error));
    return log;
}

NoPlayDates::AddResult NoPlayDates::add(const QDate &date, QString *error)
{
    const QString text = date.toString(dateFormat);
    if (m_dates.contains(text))
        return AddResult::Duplicate;
    const QStringList before = m_dates;
    // lower_bound relies on the list being sorted and gives the place that keeps it so, with no
    // new sort.
    m_dates.insert(std::lower_bound(m_dates.begin(), m_dates.end(), text), text);
    if (!write(error)) {
        m_dates = before;
        return AddResult::WriteFailed;
    }
    return AddResult::Added;
}

bool NoPlayDates::remove(const QString &date, QString *error)
{
    if (!m_dates.contains(date))
        return true;
    const QStringList before = m_dates;
    m_dates.removeAll(date);
    if (!write(error)) {
        m_dates = before;
        return false;
    }
    return true;
}

bool NoPlayDates::write(QString *error) const
{
    // The [Holiday] section stands first even when the list is empty.
    IniDocument doc = IniDocument::parse(QByteArrayLiteral("[Holiday]\r\n"));
    KeyedList::write(doc, layout(), m_dates);
    return IniCache::rewrite(m_path, doc, error);
}

bool NoPlayDates::contains(const QDate &date) const
{
    return m_dates.contains(date.toString(dateFormat));
}
