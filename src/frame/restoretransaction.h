#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The crash-safe part of a restore: putting staged files in place of the
// program folder's top-level *.ini and *.txt files so that a stop at any
// moment (a crash, kill -9) is finished or undone by the next start.
//
// Everything happens in a hidden staging folder inside the program folder,
// ".tollanix-restore-<id>":
//   new/    the backup's files under the station's names, copied first;
//   staged  the marker, written once new/ is complete: its top-level names;
//   old/    the program folder's top-level files, moved aside.
// Without the marker the program folder has not been touched. With it, the
// old files go aside, then the staged ones in, each by one rename, so a file
// is always in exactly one place and the marker's list tells which of the
// program folder's files came from the backup. Sub-folder files are added
// only where missing, after the top level is whole.
namespace RestoreTransaction {

// Called after each file operation (copy, move, removal).
using Step = std::function<void()>;

// The name every staging folder begins with.
QString stagingPrefix();

// A new, empty staging folder inside program; "" when it cannot be made.
QString makeStaging(const QString &program);
// Where the staged files go before the marker is written.
QString stagedFolder(const QString &staging);

// Marks the staging complete: new/ holds every file and names its top level.
// Written atomically and flushed with the staged files.
bool writeMarker(const QString &staging, const QStringList &topLevelNames, QString *error);

enum class Decision { Finish, RollBack };
// What is done with a staging folder found at start: finish once marked.
Decision decide(const QString &staging);

struct Result {
    bool whole = false;  // the program folder's top level is the backup's (finish) or its own (roll back)
    QStringList skipped; // sub-folder files not put in place, each with why
    QString error;       // why not whole
};

// Moves the old top-level files aside and the staged ones in, adds the
// staged sub-folder files that are missing (never through a link out of
// program), then removes the staging folder. Resumes wherever an earlier
// run stopped. Needs the marker.
Result finish(const QString &staging, const QString &program, const Step &step);

// Moves the staged files that came in back out and the old ones back in,
// then removes the staging folder. What could not go back stays in it.
Result rollBack(const QString &staging, const QString &program, const Step &step);

struct Recovered {
    QString staging;
    Decision decision = Decision::RollBack; // what was done in the end
    QString finishError;                    // why a marked restore was rolled back instead
    Result result;
};

// Start-up: finishes or undoes every restore that stopped half-way in
// program and removes its leftovers. A finish that fails is rolled back.
QList<Recovered> recover(const QString &program);

} // namespace RestoreTransaction
