/*
 * Checks the backup of the station's text files into another folder and their restoration, on real
 * files in temporary folders. A backup first collects the files with alf() and then hands that
 * list to CopyFiles(), while restore() does its work in one call. The tests compare whole folder
 * trees before and after, so a file too many shows up just like a missing one.
 */
#include "frame/filebackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the parent folders as needed and replaces the content of a file that already exists.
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
    // The marker keeps a missing file distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below folder (links and hidden ones too) with its bytes.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> all;
    QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the folder, so trees in different places can be compared. A link is
        // noted as such and not read, which would expose a link that was copied as one.
        all.insert(root.relativeFilePath(path), QFileInfo(path).isSymLink() ? QByteArray("<link>") : bytesOf(path));
    }
    return all;
}
} // namespace

class FileBackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backsUpTheStationFilesIntoAnEmptyFolder();
    void refusesFoldersInTheChecksOrder();
    void restoresTheBackupInPlaceOfTheStationFiles();
    void aRestoreThatFailsHalfWayPutsTheOldFilesBack();
};

void FileBackupTest::backsUpTheStationFilesIntoAnEmptyFolder()
{
    QTemporaryDir program, backup, outside;
    put(program.filePath("【SONG】.ini"), "[FileInfo1]\r\nName=早操\r\n");
    put(program.filePath("早操.ini"), "v1");
    put(program.filePath("Notes.TXT"), "notes");
    put(program.filePath("sub/deep/task.ini"), "deep");
    put(program.filePath("TONE.wav"), "RIFF");
    put(program.filePath("Tollanix.lock"), "123");
    put(program.filePath(".hidden/x.ini"), "hidden");
    put(outside.filePath("secret.ini"), "secret");
    // One link leads to a file and one to a folder, both outside the program folder; neither may
    // draw outside files into the backup.
    QVERIFY(QFile::link(outside.filePath("secret.ini"), program.filePath("link.ini")));
    QVERIFY(QFile::link(outside.path(), program.filePath("linked")));

    int lastDone = 0, lastTotal = 0;
    const FileBackup::Found found = FileBackup::alf(program.path());
    // Files ending in .ini come before those ending in .txt, and the case of the ending does not
    // matter. The wave file, the lock file, the hidden folder and both links are left out.
    QCOMPARE(found.names, (QStringList{"【SONG】.ini", "早操.ini", "sub/deep/task.ini", "Notes.TXT"}));
    FileBackup::CopyReport report = FileBackup::CopyFiles(found.files, program.path(), backup.path(),
                                                          [&](int done, int total) { lastDone = done, lastTotal = total; });
    QCOMPARE(report.copied, 4);
    QVERIFY(report.existed.isEmpty() && report.failed.isEmpty());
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
    // An empty progress callback is allowed.
    report = FileBackup::CopyFiles(again.files, program.path(), backup.path(), {});
    QCOMPARE(report.copied, 1);
    // Five files are found now: new.ini is copied, and the four from the first backup count as
    // existing, not as failed.
    QCOMPARE(report.existed.size(), 4);
    QVERIFY(report.failed.isEmpty());
    // The station's file says v2 by now, but a backup never overwrites what an earlier one saved.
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
    // Several rows break more than one rule, and the expected message shows which check comes
    // first. Two missing folders complain about the source, and "/" as source is refused as the
    // root although it also contains the backup folder. The row with "inner/.." shows that paths
    // are compared after being cleaned up.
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
    // The old .ini and .txt files at the top are replaced as a set, so extra.txt is gone, while
    // the wave and lock files stay. In subfolders the program's own file wins: sub/keep.ini keeps
    // its text, and only missing files are added. An upper-case .INI ending turns into .ini, but
    // the rest of the name and Mixed.Txt keep their case.
    const QMap<QString, QByteArray> expected{{"【SONG】.ini", "restored song"}, {"早操.ini", "task"},
                                             {"Mixed.Txt", "mixed"},          {"TONE.wav", "tone"},
                                             {"Tollanix.lock", "lock"},       {"sub/keep.ini", "program's"},
                                             {"SUB/NEW.ini", "new"}};
    // Needs a file system that tells upper from lower case, as "sub" and "SUB" must be two
    // folders.
    QCOMPARE(contents(program.path()), expected);
}

void FileBackupTest::aRestoreThatFailsHalfWayPutsTheOldFilesBack()
{
    QTemporaryDir program, backup;
    put(program.filePath("a.ini"), "old a");
    put(program.filePath("b.txt"), "old b");
    // A plain file of this name makes it impossible to create the folder for sub/c.ini, which
    // forces the failure.
    put(program.filePath("sub"), "a file where the backup has a folder");
    put(backup.filePath("a.ini"), "new a");
    put(backup.filePath("b.txt"), "new b");
    put(backup.filePath("sub/c.ini"), "c");
    const QMap<QString, QByteArray> before = contents(program.path());

    const FileBackup::RestoreReport report = FileBackup::restore(backup.path(), program.path(), {});
    QVERIFY(!report.restored);
    QVERIFY(report.error.contains("sub"));
    // The comparison covers hidden files too, so no working copies may be left behind in the
    // program folder.
    QCOMPARE(contents(program.path()), before);
}

QTEST_GUILESS_MAIN(FileBackupTest)
#include "filebackup_test.moc"
