/*
 * Moves the speech tasks between their numbered sections and SpeechTask values. Reading supplies
 * missing defaults and writes them back, except when the numbering has a gap: the result then
 * reports the gap and leaves the file to a rewrite. A rewrite sorts by start time and numbers the
 * sections from 1, so section numbers read earlier no longer hold afterwards and the tasks must be
 * read again.
 */
#include "speechtasks/speechtaskfile.h"

#include "platform/programfolder.h"
#include "store/inicache.h"

#include <algorithm>

namespace {
const QString word = QStringLiteral("TTS");

NumberedList listOf(const QString &path)
{
    return NumberedList(path, word, SpeechTask::keyName(SpeechTask::Name), SpeechTask::keyName(SpeechTask::Index));
}

// The defaults the load writes where a value is empty.
struct BackFill {
    SpeechTask::Key key;
    const char16_t *value;
};
constexpr std::array<BackFill, 2> backFills{{{SpeechTask::Frequency, u"1"}, {SpeechTask::Delay, u"0"}}};
} // namespace

SpeechTaskFile::SpeechTaskFile(QString path)
    : m_path(std::move(path))
{
}

SpeechTaskFile SpeechTaskFile::station()
{
    return SpeechTaskFile(programFile(QStringLiteral("【TTS】.ini")));
}

SpeechTaskRead SpeechTaskFile::read() const
{
    SpeechTaskRead result;
    const NumberedListRead read = listOf(m_path).read();
    if (!read.readable) {
        result.readable = false; // the store has logged the file by name
        return result;
    }
    result.gap = read.gap;
    // Stays unset until a default is missing, so a complete file is not written at all. It is a
    // copy of the cached document, and all defaults go out in one store at the end.
    std::optional<IniDocument> filled;
    for (const NumberedItem &item : read.items) {
        SpeechTask task = SpeechTask::fromItem(item);
        for (const BackFill &fill : backFills) {
            if (!task.value(fill.key).isEmpty())
                continue;
            // The task in memory gets its default even when the file cannot be updated.
            task.value(fill.key) = QString::fromUtf16(fill.value);
            if (read.gap)
                continue; // the rewrite that follows writes every value
            if (!filled) {
                const auto doc = IniCache::get(m_path);
                if (!doc)
                    continue;
                filled = *doc;
            }
            filled->setValue(word + QString::number(task.section), SpeechTask::keyName(fill.key), task.value(fill.key));
        }
        result.tasks.append(task);
    }
    QString error;
    // A failed write only adds a log line; the tasks read are still returned.
    if (filled && !IniCache::store(m_path, *filled, &error))
        result.log.append(QStringLiteral("播音任务的默认值写入失败：%1").arg(error));
    return result;
}

// Tasks starting at 09:00 and 07:00 become TTS2 and TTS1. The new document is filled completely
// before it is handed on, so a value that cannot be set returns false with the file untouched.
bool SpeechTaskFile::rewrite(const QList<SpeechTask> &tasks, QString *error) const
{
    QList<SpeechTask> sorted = tasks;
    sortByStart(sorted);
    IniDocument doc;
    for (int row = 1; row <= sorted.size(); ++row) {
        SpeechTask task = sorted.at(row - 1);
        // Keeps TTS_Index equal to the new section number; the caller's tasks are not changed,
        // since this is a copy.
        task.value(SpeechTask::Index) = QString::number(row);
        for (const auto &[key, value] : task.fields(SpeechTask::rewriteOrder())) {
            if (!doc.setValue(word + QString::number(row), key, value)) {
                if (error)
                    *error = QStringLiteral("任务「%1」的 %2 不能写入").arg(task.name(), key);
                return false;
            }
        }
    }
    return IniCache::rewrite(m_path, doc, error);
}

// Passes the fields on as they are; sorting and renumbering are left to rewrite.
int SpeechTaskFile::add(const SpeechTask &task) const
{
    return listOf(m_path).add(task.fields(SpeechTask::editorOrder()));
}

bool SpeechTaskFile::startsBefore(const SpeechTask &a, const SpeechTask &b)
{
    // An unreadable start counts as midnight and sorts to the front. Equal starts go by section:
    // an unreadable one in section 4 follows 00:00:00 in section 2.
    const int sa = a.startSecond().value_or(0);
    const int sb = b.startSecond().value_or(0);
    return sa != sb ? sa < sb : a.section < b.section;
}

void SpeechTaskFile::sortByStart(QList<SpeechTask> &tasks)
{
    // Stable, so tasks equal in both start and section keep the order they were given in.
    std::stable_sort(tasks.begin(), tasks.end(), startsBefore);
}
