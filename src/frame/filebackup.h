#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Backup and restore of the station's lists and settings: the *.ini and
// *.txt files of the program folder and its sub-folders. Plain file work,
// safe to run off the user-interface thread. Names keep their letter case;
// only the patterns match "*.INI" as well. Links and hidden files or folders
// are never followed or copied.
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
};

// Copies each listed file below from to the same relative place below to,
// making missing sub-folders; a target that exists is never overwritten.
CopyReport CopyFiles(const QStringList &files, const QString &from, const QString &to, const Progress &progress);

// The station's name for a restored file: a name without lower-case letters
// comes from the forerunner, which upper-cased every name ("【SONG】.INI"); its
// extension goes back to ".ini" or ".txt". Other names stay as they are.
QString stationName(const QString &name);

struct RestoreReport {
    bool restored = false;
    QString error; // why not, when not
};

// Replaces the program folder's lists and settings by the backup's. The
// backup is first copied into a staging folder inside the program folder;
// then the *.ini and *.txt files directly in the program folder are moved
// aside and the staged files moved into place, one by one; files of
// sub-folders that exist are kept. Any failure puts the old files back and
// leaves the program folder as it was.
RestoreReport restore(const QString &backup, const QString &program, const Progress &progress);

} // namespace FileBackup
