/*
 * Exercises backup, restore and recovery of the station's .ini and .txt files on real temporary
 * folders. The helpers lay files out and take snapshots that map each relative name to its bytes,
 * so comparing two snapshots also catches a file too many or too few. To imitate a crash, a test
 * throws Stopped from the progress callback, which leaves the folder as it is at that step, and
 * then calls recoverRestores as the next start would. The last test puts links in both folders and
 * checks that nothing outside them changes.
 */
#include "frame/filebackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Makes the parent folders and replaces a file that is already there, so a test can call it again
// to change a file.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The marker keeps a missing file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below folder (links and hidden ones too) with its bytes.
QMap<QString, QByteArray> contents(const QString &folder)
{
    // The map sorts by name, so the order in which the disk lists files does not matter.
    QMap<QString, QByteArray> all;
    QDir root(folder);
    // Without the FollowSymlinks flag the iterator does not enter linked folders, so what lies
    // behind them is not counted as content of this one.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A link to a file is noted as such and its target not read: a copy of the target in the
        // link's place would otherwise look the same.
        all.insert(root.relativeFilePath(path), QFileInfo(path).isSymLink() ? QByteArray("<link>") : bytesOf(path));
    }
    return all;
}

// The *.ini and *.txt files directly in folder with their bytes.
QMap<QString, QByteArray> topLevelLists(const QString &folder)
{
    QMap<QString, QByteArray> lists;
    // The patterns ignore case, so a wrongly kept "【SONG】.INI" would be listed too and spoil the
    // comparison. Sub-folders and hidden entries, such as a restore's staging folder, are left
    // out.
    for (const QFileInfo &file : QDir(folder).entryInfoList({"*.ini", "*.txt"}, QDir::Files))
        lists.insert(file.fileName(), bytesOf(file.filePath()));
    return lists;
}

void putAll(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        put(folder + '/' + it.key(), it.value());
}

// Thrown from the progress callback: the restore stops there, as at a crash.
struct Stopped {};
} // namespace

class FileBackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backsUpTheStationFilesIntoAnEmptyFolder();
    void refusesFoldersInTheChecksOrder();
    void restoresTheBackupInPlaceOfTheStationFiles();
    void aRestoreThatFailsHalfWayPutsTheOldFilesBack();
    void aRestoreStoppedAtAnyStepIsFinishedOrUndoneByTheNextStart();
    void nothingIsWrittenThroughALinkOutOfEitherFolder();
};

void FileBackupTest::backsUpTheStationFilesIntoAnEmptyFolder()
{
    QTemporaryDir program, backup, outside;
    // Four of these belong in a backup: the three .ini files outside the hidden folder, one of
    // them two folders deep, and "Notes.TXT", whose ending counts in any case. The sound, the
    // lock, the hidden folder and both links stay out.
    put(program.filePath("【SONG】.ini"), "[FileInfo1]\r\nName=早操\r\n");
    put(program.filePath("早操.ini"), "v1");
    put(program.filePath("Notes.TXT"), "notes");
    put(program.filePath("sub/deep/task.ini"), "deep");
    put(program.filePath("TONE.wav"), "RIFF");
    put(program.filePath("Tollanix.lock"), "123");
    put(program.filePath(".hidden/x.ini"), "hidden");
    put(outside.filePath("secret.ini"), "secret");
    QVERIFY(QFile::link(outside.filePath("secret.ini"), program.filePath("link.ini")));
    QVERIFY(QFile::link(outside.path(), program.filePath("linked")));

    int lastDone = 0, lastTotal = 0;
    const FileBackup::Found found = FileBackup::alf(program.path());
    // The order is part of the check: .ini files come before .txt files, and those at the top
    // before those in sub-folders.
    QCOMPARE(found.names, (QStringList{"【SONG】.ini", "早操.ini", "sub/deep/task.ini", "Notes.TXT"}));
    FileBackup::CopyReport report = FileBackup::CopyFiles(
        found.files, program.path(), backup.path(), [&](int done, int total) { lastDone = done, lastTotal = total; });
    QCOMPARE(report.copied, 4);
    QVERIFY(report.existed.isEmpty() && report.failed.isEmpty());
    // The callback's last report must be 4 of 4, or a progress bar would stop short of its end.
    QCOMPARE(lastDone, 4);
    QCOMPARE(lastTotal, 4);
    const QMap<QString, QByteArray> expected{{"【SONG】.ini", "[FileInfo1]\r\nName=早操\r\n"},
                                             {"早操.ini", "v1"},
                                             {"Notes.TXT", "notes"},
                                             {"sub/deep/task.ini", "deep"}};
    QCOMPARE(contents(backup.path()), expected);

    // A second backup adds only new files and reports the others apart.
    put(program.filePath("早操.ini"), "v2");
    put(program.filePath("new.ini"), "new");
    const FileBackup::Found again = FileBackup::alf(program.path());
    // An empty callback is allowed; progress is then simply not reported.
    report = FileBackup::CopyFiles(again.files, program.path(), backup.path(), {});
    QCOMPARE(report.copied, 1);
    // Five files are found now and four have a namesake in the backup. One of them changed to
    // "v2", yet the backup keeps "v1": an existing file is never overwritten, only reported.
    QCOMPARE(report.existed.size(), 4);
    QVERIFY(report.failed.isEmpty());
    QCOMPARE(bytesOf(backup.filePath("早操.ini")), QByteArray("v1"));
    QCOMPARE(bytesOf(backup.filePath("new.ini")), QByteArray("new"));
}

void FileBackupTest::refusesFoldersInTheChecksOrder()
{
    QTemporaryDir top;
    const QString program = top.filePath("station");
    const QString backup = top.filePath("backup");
    QDir().mkpath(program + "/inner");
    QDir().mkpath(backup);
    struct Case {
        QString source, backup, message;
    };
    // Several rows break more than one rule, and the message shows which check comes first. With
    // both folders missing the source is named; "/" contains the program folder but gets the root
    // message, not the one about nesting. The row with "inner/.." shows that paths are tidied
    // before they are compared, and the last one that trailing slashes do no harm.
    const QList<Case> cases{
        {"", "", "请设置来源文件夹！"},
        {program, "", "请设置目的文件夹！"},
        {top.filePath("gone"), top.filePath("gone too"), "来源文件夹不存在！"},
        {program, top.filePath("gone"), "目的文件夹不存在！"},
        {program + "/", program + "/inner/..", "来源文件夹和目的文件夹不能相同！"},
        {"/", program, "尚不支持来源文件夹从根目录开始！"},
        {program, "/", "尚不支持来目的件夹从根目录开始！"},
        {program, program + "/inner/", "目的文件夹不能在软件目录之内，也不能包含软件目录！"},
        {program, top.path(), "目的文件夹不能在软件目录之内，也不能包含软件目录！"},
        {program + "/", backup + "/", ""},
    };
    for (const Case &c : cases)
        QCOMPARE(FileBackup::checkFolders(c.source, c.backup), c.message);
}

void FileBackupTest::restoresTheBackupInPlaceOfTheStationFiles()
{
    QTemporaryDir program, backup;
    put(program.filePath("【SONG】.ini"), "old song");
    put(program.filePath("extra.txt"), "extra");
    put(program.filePath("TONE.wav"), "tone");
    put(program.filePath("Tollanix.lock"), "lock");
    put(program.filePath("sub/keep.ini"), "program's");
    // A forerunner's backup: every name upper-cased.
    put(backup.filePath("【SONG】.INI"), "restored song");
    put(backup.filePath("早操.INI"), "task");
    put(backup.filePath("Mixed.Txt"), "mixed");
    put(backup.filePath("sub/keep.ini"), "backup's");
    put(backup.filePath("SUB/NEW.INI"), "new");

    const FileBackup::RestoreReport report = FileBackup::restore(backup.path(), program.path(), {});
    QVERIFY2(report.restored, qPrintable(report.error));
    // At the top the backup wins: "extra.txt", which it lacks, is gone, while the sound and the
    // lock are not touched. In sub-folders files are only added, so "sub/keep.ini" stays the
    // program's. An upper-case .INI is lowered but the rest of the name kept, as in "SUB/NEW.ini";
    // "Mixed.Txt" stays as it is. "sub" and "SUB" are two folders here, which takes a file system
    // that heeds case.
    const QMap<QString, QByteArray> expected{
        {"【SONG】.ini", "restored song"}, {"早操.ini", "task"},          {"Mixed.Txt", "mixed"}, {"TONE.wav", "tone"},
        {"Tollanix.lock", "lock"},         {"sub/keep.ini", "program's"}, {"SUB/NEW.ini", "new"}};
    QCOMPARE(contents(program.path()), expected);
}

void FileBackupTest::aRestoreThatFailsHalfWayPutsTheOldFilesBack()
{
    QTemporaryDir program, backup;
    put(program.filePath("a.ini"), "old a");
    put(program.filePath("c.ini"), "old c");
    // The folder holds a file, so it cannot just be replaced by the backup's "b.txt". Its name
    // lies between the two good files, which gives the restore something to take back.
    put(program.filePath("b.txt/x"), "a folder where the backup has a file");
    put(backup.filePath("a.ini"), "new a");
    put(backup.filePath("b.txt"), "new b");
    put(backup.filePath("c.ini"), "new c");
    const QMap<QString, QByteArray> before = contents(program.path());

    const FileBackup::RestoreReport report = FileBackup::restore(backup.path(), program.path(), {});
    QVERIFY(!report.restored);
    QVERIFY(report.error.contains("b.txt"));
    // The snapshot covers hidden files too, so files left in a staging folder would fail this as
    // well as a lost or changed one.
    QCOMPARE(contents(program.path()), before);
}

void FileBackupTest::aRestoreStoppedAtAnyStepIsFinishedOrUndoneByTheNextStart()
{
    const QMap<QString, QByteArray> oldFiles{{"【SONG】.ini", "old song"},
                                             {"a.ini", "old a"},
                                             {"only-old.txt", "only old"},
                                             {"TONE.wav", "tone"},
                                             {"sub/keep.ini", "program's"}};
    const QMap<QString, QByteArray> backupFiles{{"【SONG】.INI", "new song"},
                                                {"a.ini", "new a"},
                                                {"only-new.txt", "only new"},
                                                {"sub/keep.ini", "backup's"},
                                                {"sub/add.ini", "added"}};
    // The only two results allowed for the top-level files: all old or all new. A mixture equals
    // neither.
    const QMap<QString, QByteArray> oldLists{
        {"【SONG】.ini", "old song"}, {"a.ini", "old a"}, {"only-old.txt", "only old"}};
    const QMap<QString, QByteArray> newLists{
        {"【SONG】.ini", "new song"}, {"a.ini", "new a"}, {"only-new.txt", "only new"}};
    struct Case {
        const char *name;
        bool blocked; // a folder stands where the backup has a top-level file: a finish fails
    };
    for (const Case &c : {Case{"clean", false}, Case{"blocked", true}}) {
        // Every stop from the first copy to the end, then a run that is not stopped.
        bool ranThrough = false;
        // The number of steps need not be known: once stopAt is beyond the last call of the
        // callback nothing is thrown, and that run ends the loop.
        for (int stopAt = 1; !ranThrough; ++stopAt) {
            const QString trace = QStringLiteral("%1, stopped after step %2").arg(c.name).arg(stopAt);
            QTemporaryDir program, backup;
            putAll(program.path(), oldFiles);
            putAll(backup.path(), backupFiles);
            if (c.blocked) {
                put(backup.filePath("b.txt"), "new b");
                put(program.filePath("b.txt/x"), "folder");
            }
            int steps = 0;
            bool restored = false;
            try {
                restored = FileBackup::restore(backup.path(), program.path(), [&](int, int) {
                               if (++steps == stopAt)
                                   throw Stopped{};
                           }).restored;
                // Reached whenever restore() returns, also when it reports failure, as it must in
                // the blocked case.
                ranThrough = true;
            } catch (const Stopped &) {
            }
            // A file that comes back under a name the restore has set aside (written by something
            // else before the next start) gives way to the restore, or to the one set aside.
            const QStringList stagings =
                QDir(program.path()).entryList({".tollanix-restore-*"}, QDir::Dirs | QDir::Hidden);
            // True once the restore has moved the old file aside. The text put in its place is in
            // neither expected list, so a recovery that let it stand would fail below.
            if (!stagings.isEmpty() && QFileInfo::exists(program.filePath(stagings.first() + "/old/only-old.txt")))
                put(program.filePath("only-old.txt"), "came later");
            // Also called after the run that was not stopped, where it must find nothing to do and
            // return no lines.
            const QStringList lines = FileBackup::recoverRestores(program.path());
            QVERIFY2(QDir(program.path()).entryList({".tollanix-restore-*"}, QDir::AllEntries | QDir::Hidden).isEmpty(),
                     qPrintable(trace));
            const QMap<QString, QByteArray> lists = topLevelLists(program.path());
            const bool finished = lists == newLists;
            QVERIFY2(finished || lists == oldLists, qPrintable(trace));
            QVERIFY2(!(c.blocked && finished), qPrintable(trace));
            QCOMPARE(bytesOf(program.filePath("TONE.wav")), QByteArray("tone"));
            QCOMPARE(bytesOf(program.filePath("sub/keep.ini")), QByteArray("program's"));
            // The file added in a sub-folder shares the fate of the lists: there after a finish,
            // gone after an undo.
            QCOMPARE(QFileInfo::exists(program.filePath("sub/add.ini")), finished);
            if (ranThrough) {
                // What restore() reported must agree with what lies on the disk.
                QCOMPARE(restored, finished);
                QVERIFY2(lines.isEmpty(), qPrintable(trace));
                continue;
            }
            // Stopped while copying, the restore is undone; once all is staged, it is finished.
            const bool staged = stopAt > backupFiles.size() + int(c.blocked);
            // The copying reports once per backup file. In the clean case, with 5 files, a stop at
            // step 5 is still undone and one at step 6 is finished. In the blocked case there are
            // 6 files, and from step 7 on the finish is tried but fails on the folder "b.txt", so
            // the old files come back all the same.
            QVERIFY2(finished == (staged && !c.blocked), qPrintable(trace));
            // One interrupted restore gives one line for the log, which names the outcome.
            QVERIFY2(lines.size() == 1, qPrintable(trace + ": " + lines.join('|')));
            QVERIFY2(lines.first().contains(finished ? "已完成还原" : "已撤销还原"), qPrintable(trace));
        }
    }
}

void FileBackupTest::nothingIsWrittenThroughALinkOutOfEitherFolder()
{
    QTemporaryDir program, backup, outside;
    put(outside.filePath("there.ini"), "outside");
    const QMap<QString, QByteArray> outsideBefore = contents(outside.path());

    // A restore: the program folder's sub-folder links out.
    put(program.filePath("a.ini"), "old a");
    QVERIFY(QFile::link(outside.path(), program.filePath("sub")));
    // The backup holds a name new to the outside folder and one that exists there, so both
    // creating and overwriting through the link would show.
    put(backup.filePath("a.ini"), "new a");
    put(backup.filePath("sub/new.ini"), "new");
    put(backup.filePath("sub/there.ini"), "over");
    const FileBackup::RestoreReport restored = FileBackup::restore(backup.path(), program.path(), {});
    // Skipped files do not make the restore fail: "a.ini" is replaced, and the two others are
    // listed with the reason.
    QVERIFY(restored.restored);
    QCOMPARE(bytesOf(program.filePath("a.ini")), QByteArray("new a"));
    QCOMPARE(restored.skipped.size(), 2);
    for (const QString &skipped : restored.skipped)
        QVERIFY2(skipped.startsWith("sub/") && skipped.contains("以外"), qPrintable(skipped));
    QCOMPARE(contents(outside.path()), outsideBefore);

    // A backup: the backup folder's sub-folder links out.
    QTemporaryDir station, into;
    put(station.filePath("b.ini"), "b");
    put(station.filePath("sub/new.ini"), "new");
    // Now the link is in the folder written to by the backup; the station's own "sub" is a real
    // folder, so its file is found and refused only when copied.
    QVERIFY(QFile::link(outside.path(), into.filePath("sub")));
    const FileBackup::Found found = FileBackup::alf(station.path());
    const FileBackup::CopyReport backedUp = FileBackup::CopyFiles(found.files, station.path(), into.path(), {});
    QCOMPARE(backedUp.copied, 1);
    QCOMPARE(backedUp.skipped.size(), 1);
    // The relative path comes first and the reason follows in full-width brackets.
    QVERIFY(backedUp.skipped.first().startsWith("sub/new.ini（"));
    QCOMPARE(contents(outside.path()), outsideBefore);
}

QTEST_GUILESS_MAIN(FileBackupTest)
#include "filebackup_test.moc"
