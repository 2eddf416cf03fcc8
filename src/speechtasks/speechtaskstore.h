#pragma once

#include "speechtasks/speechtaskfile.h"
#include "speechtasks/todayspeechlist.h"

#include <QList>
#include <QString>

#include <optional>

// The speech tasks as loaded from 【TTS】.ini and today's list built from
// them: the one copy in memory that every rewrite is made from.
//
// A load runs to its end without yielding. A load or rewrite asked for while
// a load runs (from the message log's listeners, say) does not run inside it:
// the load runs once more afterwards with the newest day, and the rewrite is
// refused. Its lines go to the message log.
class SpeechTaskStore {
public:
    SpeechTaskStore();
    explicit SpeechTaskStore(SpeechTaskFile file, QString contentFolder);

    // getTTS_ini: reads the file (a gap rewrites it sorted by start time and
    // reads it again), then builds today's list for the day.
    void getTTS_ini(const SpeechDay &day);

    // SaveTTS_List: reads the file into memory, rewrites it from those
    // tasks sorted by start time, and reads it back so that sections and
    // TTS_Index match. False, with a log line, when it failed or a load is
    // running. Today's list stays until the next getTTS_ini.
    bool SaveTTS_List();

    // The tasks of the last load, by section.
    const QList<SpeechTask> &tasks() const { return m_tasks; }
    // Today's list of the last load; the schedulers change its row states.
    TodaySpeechList &today() { return m_today; }
    const TodaySpeechList &today() const { return m_today; }
    // The list was built for another day than this one, or never.
    bool outOfDate(const QDate &date) const { return m_today.date() != date; }
    bool loading() const { return m_loading; }

private:
    void loadOnce(const SpeechDay &day);
    bool readFile();
    bool rewrite();
    void write(const QString &line) const;

    SpeechTaskFile m_file;
    QString m_contentFolder;
    QList<SpeechTask> m_tasks;
    TodaySpeechList m_today;
    bool m_loading = false;
    std::optional<SpeechDay> m_pending;
};
