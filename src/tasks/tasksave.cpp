/*
 * Checks a task draft and stores it in two places: the task's own list file and its section of the
 * task list. save() runs all checks and finds the section to edit before it writes, then writes
 * the list file, then the section, and removes the old list file of a renamed task last. If the
 * section cannot be written, the list file is put back from the bytes taken beforehand.
 */
#include "tasks/tasksave.h"

#include "common/dialoghelpers.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "store/inicache.h"
#include "store/inilist.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString taskWord = QStringLiteral("FileInfo");
const QString writeFailed = QStringLiteral("写文件时出错");

bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// True when a section of the file, named word + a number, holds the name
// under the key.
bool fileHoldsName(const QString &path, const QString &word, const QString &key, const QString &name,
                   const QString &except, bool *readable)
{
    const auto doc = IniCache::get(path);
    // The flag is only ever set to false, so the caller can pass one flag through several calls
    // and test it once.
    if (!doc) {
        *readable = false;
        return false;
    }
    for (const QString &section : doc->sectionNames()) {
        if (!section.startsWith(word, Qt::CaseInsensitive))
            continue;
        const QString stored = doc->value(section, key).value_or(QString());
        // Sections without a name never clash. The excepted name lets an edit keep its own name or
        // change its letter case: "Morning" may become "morning". With an empty exception every
        // stored name counts.
        if (!stored.trimmed().isEmpty() && sameName(stored, name) && (except.isEmpty() || !sameName(stored, except)))
            return true;
    }
    return false;
}

// A list file as it was before a save, so a failed save can put it back.
struct FileBefore {
    explicit FileBefore(const QString &p)
        : path(p),
          bytes(FileBytes::read(p))
    {
    }
    bool restore() const
    {
        // Held bytes are written back. Without any, the path has to end up free: an absent file
        // already counts as restored, a present one is removed.
        return bytes ? FileBytes::write(path, *bytes) : (!QFileInfo::exists(path) || QFile::remove(path));
    }
    QString path;
    std::optional<QByteArray> bytes;
};
} // namespace

TaskSave::TaskSave(QString songPath, QString ttsPath)
    : m_songPath(std::move(songPath)),
      m_ttsPath(std::move(ttsPath))
{
}

TaskSave TaskSave::station()
{
    return TaskSave(programFile(QStringLiteral("【SONG】.ini")), programFile(QStringLiteral("【TTS】.ini")));
}

QString TaskSave::refusal(const TaskDraft &draft, const QString &editTaskOldName, bool *volumeRefused) const
{
    const int volume = leadingInt(draft.type);
    // Both ends of the range are allowed: 0 and 100 pass, 101 is refused. This check comes first,
    // so a bad volume is reported before a bad name.
    if (draft.type.isEmpty() || volume < 0 || volume > 100) {
        if (volumeRefused)
            *volumeRefused = true;
        return QStringLiteral("音量设置不正确！");
    }
    if (draft.name.trimmed().isEmpty())
        return QStringLiteral("任务名称不能为空");
    if (const QString refused = taskNameRefusal(draft.name); !refused.isEmpty())
        return refused;
    if (!chkSameNameSong(draft.name, editTaskOldName))
        return QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！");
    return {};
}

bool TaskSave::chkSameNameSong(const QString &name, const QString &editTaskOldName) const
{
    // A file that cannot be read cannot show the name free.
    bool readable = true;
    const bool media = fileHoldsName(m_songPath, taskWord, QStringLiteral("Name"), name, editTaskOldName, &readable);
    // No exception is given for the speech tasks: an edit that keeps its name is still refused
    // when a speech task has the same one.
    const bool speech =
        fileHoldsName(m_ttsPath, QStringLiteral("TTS"), QStringLiteral("TTS_Name"), name, {}, &readable);
    return readable && !media && !speech;
}

std::optional<int> TaskSave::sectionOf(int editTaskIndex, const QString &editTaskOldName) const
{
    const auto doc = IniCache::get(m_songPath);
    if (!doc)
        return std::nullopt;
    // The number taken at opening may be out of date, since a sorted rewrite renumbers the
    // sections. If the task opened as FileInfo4 is now FileInfo2, the name test fails here and the
    // search below finds 2. Both tests heed letter case, unlike sameName().
    const QString opened = taskWord + QString::number(editTaskIndex);
    if (editTaskIndex > 0 && doc->hasSection(opened) &&
        doc->value(opened, QStringLiteral("Name")).value_or(QString()).trimmed() == editTaskOldName.trimmed())
        return editTaskIndex;
    std::optional<int> found;
    for (const NumberedItem &item : NumberedList(m_songPath, taskWord, QStringLiteral("Name")).read().items) {
        if (item.value(QStringLiteral("Name")).trimmed() != editTaskOldName.trimmed())
            continue;
        // A second match makes the target ambiguous, and writing to either could overwrite the
        // wrong task.
        if (found)
            return std::nullopt;
        found = item.section;
    }
    return found;
}

TaskSave::Result TaskSave::save(const TaskDraft &draft, Mode mode, int editTaskIndex,
                                const QString &editTaskOldName) const
{
    Result result;
    // When adding, an old name passed in is ignored, so it excepts nothing from the duplicate
    // check.
    const QString oldName = mode == Mode::Edit ? editTaskOldName : QString();
    result.message = refusal(draft, oldName, &result.resetVolume);
    if (!result.message.isEmpty())
        return result;

    std::optional<int> section;
    if (mode == Mode::Edit) {
        section = sectionOf(editTaskIndex, oldName);
        if (!section) {
            result.message = QStringLiteral("该任务已被删除或改名，无法保存！");
            return result;
        }
    }
    const std::optional<QString> path = TaskMediaList::fileOf(draft.name); // passed the name test above
    if (!path) {
        result.message = writeFailed;
        return result;
    }

    // The list first: a task whose section is written always finds its list.
    const FileBefore before(*path);
    QString error;
    // A failure here returns before the section is touched, so the task list still describes the
    // old state.
    if (!draft.list.save(*path, &error)) {
        logLine(QStringLiteral("任务列表文件写入失败：%1 %2").arg(*path, error));
        result.message = writeFailed;
        return result;
    }
    MediaTask task;
    task.name = draft.name.trimmed();
    task.time = draft.time;
    task.duration = draft.duration;
    task.type = draft.type;
    task.device = draft.device;
    task.recurrence = draft.recurrence;
    task.remind = draft.remind;
    const NumberedList song(m_songPath, taskWord, QStringLiteral("Name"));
    if (section) {
        // An edit sets Index to its section number; for an added task the number is known only
        // once add() returns it.
        task.index = QString::number(*section);
        if (!song.update(*section, task.fields()))
            section.reset();
    } else if (const int added = song.add(task.fields()); added > 0) {
        section = added;
    }
    // Both branches leave section empty on failure, so this one test covers a failed update and a
    // failed add.
    if (!section) {
        if (!before.restore())
            logLine(QStringLiteral("任务列表文件无法恢复：") + *path);
        result.message = writeFailed;
        return result;
    }

    // The old list goes only once the new one and the section stand, and
    // never when both names lead to one file.
    if (mode == Mode::Edit) {
        // After a rename from "A" to "B" the file of "A" is removed. The canonical paths are
        // compared only now, when the new file exists, because canonicalFilePath() is empty for a
        // missing file. A failed removal is logged and the save still counts.
        const std::optional<QString> oldPath = TaskMediaList::fileOf(oldName);
        const QFileInfo oldFile(oldPath.value_or(QString()));
        if (oldPath && oldFile.exists() && oldFile.canonicalFilePath() != QFileInfo(*path).canonicalFilePath() &&
            !QFile::remove(*oldPath))
            logLine(QStringLiteral("旧的任务列表文件无法删除：") + *oldPath);
    }
    result.saved = true;
    result.section = *section;
    return result;
}
