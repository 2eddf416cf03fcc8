/*
 * Stores the editor's form as one section of the task file and one content file found by the
 * task's name. save() leads the way: find the section by the loaded name, check the form, set the
 * priority, then add or modify. The name lookups read the file afresh on each call, so section
 * numbers changed by a rewrite are seen.
 */
#include "speechtasks/speechtaskwriter.h"

#include "platform/programfolder.h"
#include "speechtasks/speechcontentfiles.h"
#include "store/class1.h"
#include "store/inilist.h"
#include "store/textfile.h"

#include <QFile>

namespace {
// Both sides are trimmed and case is ignored, so " News" and "news " are one name.
bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
} // namespace

SpeechTaskWriter::SpeechTaskWriter(SpeechTaskFile file, QString contentFolder, QString mediaTaskFile)
    : m_file(std::move(file)),
      m_contentFolder(std::move(contentFolder)),
      m_mediaTaskFile(std::move(mediaTaskFile))
{
}

SpeechTaskWriter SpeechTaskWriter::station()
{
    return SpeechTaskWriter(SpeechTaskFile::station(), programFolder(), programFile(QStringLiteral("【SONG】.ini")));
}

std::optional<int> SpeechTaskWriter::findSection(const QString &name) const
{
    for (const SpeechTask &task : m_file.read().tasks)
        if (sameName(task.value(SpeechTask::Name), name))
            return task.section;
    return std::nullopt;
}

bool SpeechTaskWriter::chkSameName(const QString &name, int ownSection) const
{
    // Skipping the own section lets a task be saved under the name it already has.
    for (const SpeechTask &task : m_file.read().tasks)
        if (task.section != ownSection && sameName(task.value(SpeechTask::Name), name))
            return false;
    const NumberedListRead media =
        NumberedList(m_mediaTaskFile, QStringLiteral("FileInfo"), QStringLiteral("Name")).read();
    for (const NumberedItem &item : media.items)
        if (sameName(item.value(QStringLiteral("Name")), name))
            return false;
    return true;
}

QString SpeechTaskWriter::save(SpeechTaskForm &form, const std::optional<QString> &loadedName)
{
    // 0 stands for a new task: it excludes no section from the name check and leads to addTask()
    // below.
    int section = 0;
    if (loadedName) {
        const std::optional<int> found = findSection(*loadedName);
        if (!found)
            return QStringLiteral("任务“%1”已不在播音任务列表中，未能保存").arg(loadedName->trimmed());
        section = *found;
    }
    // check() also trims form.name, so it must run before the name is used for the content file.
    const QString refusal = form.check([&](const QString &name) { return chkSameName(name, section); });
    if (!refusal.isEmpty())
        return refusal;
    form.applyPriority();
    // A section above 0 comes only from a loaded name, so *loadedName holds a value in that
    // branch.
    const bool stored = section > 0 ? modifTask(section, *loadedName, form) : addTask(form) > 0;
    return stored ? QString() : QStringLiteral("播音任务“%1”未能保存").arg(form.name);
}

std::optional<QString> SpeechTaskWriter::readContent(const QString &name) const
{
    SpeechContentFiles files(m_contentFolder);
    const std::optional<QString> path = files.pathOf(name);
    if (!path)
        return std::nullopt;
    const std::optional<QString> text = TextFile::read(*path);
    return text ? std::optional<QString>(text->trimmed()) : std::nullopt;
}

bool SpeechTaskWriter::writeContent(const QString &name, const QString &content) const
{
    SpeechContentFiles files(m_contentFolder);
    const std::optional<QString> path = files.pathOf(name);
    if (!path)
        return false;
    QString text = content;
    // Carriage returns go first, so "a\r\nb" is split into the lines a and b.
    text.remove(QLatin1Char('\r'));
    return TextFile::writeLines(*path, text.split(QLatin1Char('\n')));
}

int SpeechTaskWriter::addTask(const SpeechTaskForm &form) const
{
    // The text comes first: if it cannot be written, no section is added.
    if (!writeContent(form.name, form.content))
        return 0;
    // add() numbers the section after the highest in use, TTS_Index included.
    return m_file.add(form.toTask(0));
}

bool SpeechTaskWriter::modifTask(int section, const QString &oldName, const SpeechTaskForm &form) const
{
    SpeechContentFiles files(m_contentFolder);
    const std::optional<QString> oldPath = files.pathOf(oldName);
    const std::optional<QString> newPath = files.pathOf(form.name);
    // The new text is written before the old file goes, so a failed write loses nothing.
    if (!writeContent(form.name, form.content))
        return false;
    const IniFields fields = form.toTask(section).fields(SpeechTask::editorOrder());
    if (!NumberedList(m_file.path(), QStringLiteral("TTS"), SpeechTask::keyName(SpeechTask::Name),
                      SpeechTask::keyName(SpeechTask::Index))
             .update(section, fields))
        return false;
    // Reached only after the section was updated. An unchanged path is skipped, since that file
    // now holds the new text.
    if (oldPath && newPath && *oldPath != *newPath)
        QFile::remove(*oldPath);
    return true;
}

bool SpeechTaskWriter::remove(int section, const QString &name) const
{
    Class1 ini;
    ini.SpecifyIni(m_file.path());
    // The section goes first, so a failure here keeps the content file. Removing TTS2 of three
    // leaves TTS1 and TTS3, a gap that makes the next load rewrite the file.
    if (!ini.DelIniSec(QStringLiteral("TTS") + QString::number(section)))
        return false;
    SpeechContentFiles files(m_contentFolder);
    if (const std::optional<QString> path = files.pathOf(name))
        QFile::remove(*path);
    return true;
}

bool SpeechTaskWriter::setSwitch(int section, const QString &value) const
{
    Class1 ini;
    ini.SpecifyIni(m_file.path());
    // The section number must be current, as the task's name is not checked here.
    return ini.WriteString(QStringLiteral("TTS") + QString::number(section), SpeechTask::keyName(SpeechTask::Switch),
                           value);
}
