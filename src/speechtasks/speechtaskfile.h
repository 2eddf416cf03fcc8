#pragma once

#include "speechtasks/speechtask.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a read of the task file found.
struct SpeechTaskRead {
    QList<SpeechTask> tasks; // by section number
    bool gap = false;        // the sections were not exactly TTS1..n, or one held no task
    bool readable = true;    // false: the file exists but could not be read (nothing written)
    QStringList log;         // lines for the message log: failed writes
};

// 【TTS】.ini: one section "TTS" + n per speech task with the 17 keys.
class SpeechTaskFile {
public:
    explicit SpeechTaskFile(QString path);
    // The station's speech task file in the program folder.
    static SpeechTaskFile station();

    // Reads every TTS section (numbers above the count included), values
    // whole. An empty or missing TTS_Frequency becomes "1" and TTS_Delay "0",
    // in the tasks and, when the read found no gap, in the file (in place, or
    // at the end of the section), in one write. A file with no gap and every
    // value present is not written.
    SpeechTaskRead read() const;

    // Replaces the file by the tasks sorted by start time, as TTS1..n in the
    // rewrite order with TTS_Index = n, in one atomic write. False (the
    // reason in error, the file as it was) when the write failed or the file
    // holds lines that could not be read.
    bool rewrite(const QList<SpeechTask> &tasks, QString *error = nullptr) const;

    // Writes a new task in the editor's order as the first free section
    // after the highest in use, TTS_Index included; gives its number, 0 when
    // the write failed.
    int add(const SpeechTask &task) const;

    // Ascending by start time (an unreadable start counts as 00:00:00); equal
    // starts by section, so the file's order decides.
    static void sortByStart(QList<SpeechTask> &tasks);
    // The strict ordering of that sort: by start second, then by section.
    static bool startsBefore(const SpeechTask &a, const SpeechTask &b);

    QString path() const { return m_path; }

private:
    QString m_path;
};
