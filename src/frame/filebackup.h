#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Backup and restore of the station's lists and settings: the *.ini and
// *.txt files of the program folder and its sub-folders. Plain file work,
// safe to run off the user-interface thread. Names keep their letter case;
// only the patterns match "*.INI" as well. Links and hidden files or folders
// are never followed or copied, and nothing is written, moved or removed
// outside the program folder and the backup folder: a target folder that
// links out of them is skipped.
namespace FileBackup {

// The files found below one folder: full paths, and the same files' paths
// relative to the folder, in the same order.
struct Found {
    QStringList files;
    QStringList names;
};

// Every *.ini, then every *.txt below folder (each folder's files in name
// order, then its sub-folders).
Found alf(const QString &folder);

// The full paths of a's files whose relative name b lacks.
QStringList Compare(const Found &a, const Found &b);

// The message of the first check that fails for copying between the program
// folder (source) and a backup folder, or "" when every check passes.
QString checkFolders(const QString &source, const QString &backup);

// done files of total handled so far.
using Progress = std::function<void(int done, int total)>;

struct CopyReport {
    int copied = 0;
    QStringList existed; // targets already there, left as they were
    QStringList failed;  // files that could not be copied
    QStringList skipped; // files whose target folder leads out of to, each with why
};

// Copies each listed file below from to the same relative place below to,
// making missing sub-folders inside to; a target that exists is never
// overwritten.
CopyReport CopyFiles(const QStringList &files, const QString &from, const QString &to, const Progress &progress);

// The station's name for a restored file: a name without lower-case letters
// comes from the forerunner, which upper-cased every name ("【SONG】.INI"); its
// extension goes back to ".ini" or ".txt". Other names stay as they are.
QString stationName(const QString &name);

struct RestoreReport {
    bool restored = false;
    QString error;       // why not, when not
    QStringList skipped; // sub-folder files not restored, each with why
};

// Replaces the program folder's lists and settings by the backup's, as a
// RestoreTransaction: the backup is copied into a staging folder inside the
// program folder, marked complete, and then the *.ini and *.txt files
// directly in the program folder are moved aside and the staged ones moved
// into place; a sub-folder's file is added only where missing. A failure
// puts the old files back and leaves the program folder's top level as it
// was; a stop at any moment is finished or undone by recoverRestores().
// progress counts the copies; each later file operation reports all done.
RestoreReport restore(const QString &backup, const QString &program, const Progress &progress);

// Start-up: finishes or undoes the restores that stopped half-way in the
// program folder and removes their staging folders; gives the log lines
// that say which.
QStringList recoverRestores(const QString &program);

} // namespace FileBackup
