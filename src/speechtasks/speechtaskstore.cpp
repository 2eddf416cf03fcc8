/*
 * Loads the task file into memory, closes gaps in its numbering by a rewrite, and builds the day's
 * list from the result. getTTS_ini and SaveTTS_List share m_loading, which keeps either from
 * running inside the other when a log line calls back in.
 */
#include "speechtasks/speechtaskstore.h"

#include "platform/programfolder.h"
#include "speechtasks/speechcontentfiles.h"
#include "store/messagelog.h"

SpeechTaskStore::SpeechTaskStore()
    : SpeechTaskStore(SpeechTaskFile::station(), programFolder())
{
}

SpeechTaskStore::SpeechTaskStore(SpeechTaskFile file, QString contentFolder)
    : m_file(std::move(file)),
      m_contentFolder(std::move(contentFolder))
{
}

void SpeechTaskStore::getTTS_ini(const SpeechDay &day)
{
    if (m_loading) {
        m_pending = day;
        return;
    }
    m_loading = true;
    m_pending = day;
    while (m_pending) {
        const SpeechDay next = *m_pending;
        // Cleared before the load, so a request made during it is seen by the loop. If Tuesday and
        // then Wednesday are asked for while Monday loads, only Wednesday is loaded next.
        m_pending.reset();
        loadOnce(next);
    }
    m_loading = false;
}

void SpeechTaskStore::loadOnce(const SpeechDay &day)
{
    // If the rewrite fails, m_tasks keeps what readFile() gave and today's list is built from
    // that.
    if (readFile()) {
        write(QStringLiteral("播音任务列表的编号有空缺，按开始时间重新排列"));
        rewrite();
    }
    SpeechContentFiles contents(m_contentFolder);
    m_today =
        TodaySpeechList::build(m_tasks, day, [&contents](const QString &name) { return contents.readINIcnt(name); });
    for (const QString &line : m_today.log())
        write(line);
}

bool SpeechTaskStore::readFile()
{
    SpeechTaskRead read = m_file.read();
    for (const QString &line : read.log)
        write(line);
    m_tasks = read.tasks;
    return read.gap;
}

bool SpeechTaskStore::rewrite()
{
    QString error;
    if (!m_file.rewrite(m_tasks, &error)) {
        write(QStringLiteral("播音任务列表重写失败，文件保持原样：%1").arg(error));
        return false;
    }
    // The rewrite renumbers the sections, so memory must be read back. The gap result is not used,
    // so this cannot start another rewrite.
    readFile();
    return true;
}

bool SpeechTaskStore::SaveTTS_List()
{
    if (m_loading) {
        write(QStringLiteral("播音任务列表正在加载，不能同时重写"));
        return false;
    }
    m_loading = true;
    readFile(); // what another writer added since the last load is kept
    const bool done = rewrite();
    m_loading = false;
    return done;
}

void SpeechTaskStore::write(const QString &line) const
{
    logLine(line);
}
