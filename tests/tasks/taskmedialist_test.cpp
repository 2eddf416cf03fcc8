/*
 * Checks the media list kept for a single task: how the task name leads to a file, what a load
 * takes from it and which bytes a save writes. A load tells three cases apart: a good file gives
 * its entries, a missing file gives an empty list and a log line, and a garbled one gives no value
 * at all. A save that is refused returns false and leaves the file on disk as it was. Paths come
 * from a TempProgramFolder, so each test starts with a folder of its own.
 */
#include "tasks/taskmedialist.h"

#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "store/messagelog.h"

#include <QTest>

class TaskMediaListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesTheFileOnlyForASafeTaskName()
    {
        TempProgramFolder folder;
        // Blanks around the name are dropped before .ini is added, so both spellings lead to one
        // file.
        QCOMPARE(TaskMediaList::fileOf(QStringLiteral("  早操 ")).value(), folder.file(QStringLiteral("早操.ini")));
        // The refused names are a step up the tree, an absolute path, the name of the task list
        // itself in two letter cases, an empty name and a control character. Accepting 【SONG】
        // would make a task's media list overwrite 【SONG】.ini.
        for (const QString &unsafe : {QStringLiteral("../x"), QStringLiteral("/etc/passwd"), QStringLiteral("【SONG】"),
                                      QStringLiteral("【song】"), QStringLiteral(""), QStringLiteral("a\tb")})
            QVERIFY2(!TaskMediaList::fileOf(unsafe), qPrintable(unsafe));
    }

    void readsCountedEntriesOnly()
    {
        // The literals are split before 0, 1 and 2 because a hex escape takes in all hex digits
        // that follow: "\xc6" and "0" written together would be read as one escape.
        TempProgramFolder folder;
        // 数量=2 with a third key left over from a longer list; 图片总数量=3
        // with only two keys.
        folder.writeBytes(QStringLiteral("早操.ini"),
                          "[\xb6\xe0\xc3\xbd\xcc\xe5\xce\xc4\xbc\xfe\xca\xfd\xc1\xbf]\r\n"
                          "\xca\xfd\xc1\xbf=2\r\n\xcd\xbc\xc6\xac\xd7\xdc\xca\xfd\xc1\xbf=3\r\n"
                          "[\xb8\xe8\xc7\xfa]\r\n"
                          "\xb8\xe8\xc7\xfa\xc3\xfb\xb3\xc6"
                          "0=/m/\xd2\xf4\xc0\xd6.mp3\r\n"
                          "\xb8\xe8\xc7\xfa\xc3\xfb\xb3\xc6"
                          "1=http://127.0.0.1/live\r\n"
                          "\xb8\xe8\xc7\xfa\xc3\xfb\xb3\xc6"
                          "2=/m/old.mp3\r\n"
                          "[\xcd\xbc\xc6\xac]\r\n"
                          "\xcd\xbc\xc6\xac\xc2\xb7\xbe\xb6"
                          "0=/p/a.jpg\r\n"
                          "\xcd\xbc\xc6\xac\xc2\xb7\xbe\xb6"
                          "2=/p/c.jpg\r\n"
                          "[\xcd\xbc\xc6\xac\xb2\xa5\xb7\xc5\xc4\xa3\xca\xbd]\r\n\xc4\xa3\xca\xbd=1\r\n"
                          "[\xca\xb1\xbc\xe4]\r\n\xcd\xbc\xc6\xac\xc7\xd0\xbb\xbb\xca\xb1\xbc\xe4=15\r\n");
        QStringList log;
        const auto list = TaskMediaList::load(folder.file(QStringLiteral("早操.ini")), &log);
        QVERIFY(list);
        // The count of 2 covers keys 0 and 1; key 2 is left out although it is in the file. A web
        // address is taken as it stands, like a path.
        QCOMPARE(list->media, (QStringList{QStringLiteral("/m/音乐.mp3"), QStringLiteral("http://127.0.0.1/live")}));
        // The count of 3 asks for keys 0 to 2. The missing key 1 is passed over and reading goes
        // on to key 2, so the result has two entries without an empty one between them.
        QCOMPARE(list->pictures, (QStringList{QStringLiteral("/p/a.jpg"), QStringLiteral("/p/c.jpg")}));
        QCOMPARE(list->pictureMode, 1);
        // The seconds stay text, while the mode is turned into a number.
        QCOMPARE(list->switchSeconds, QStringLiteral("15"));
        QCOMPARE(log.size(), 1); // the missing 图片路径1
    }

    void hugeCountCostsNothing()
    {
        TempProgramFolder folder;
        TaskMediaList saved;
        saved.media = {QStringLiteral("/m/a.mp3")};
        QVERIFY(saved.save(folder.file(QStringLiteral("t.ini"))));
        QByteArray bytes = folder.readBytes(QStringLiteral("t.ini"));
        // Only the stored count is raised; the file still holds a single media key.
        bytes.replace("=1\r\n", "=2000000000\r\n");
        folder.writeBytes(QStringLiteral("t.ini"), bytes);
        // The work has to depend on the keys that are there: trying two thousand million numbers,
        // or logging each missing one, would stall the load.
        const auto list = TaskMediaList::load(folder.file(QStringLiteral("t.ini")));
        QCOMPARE(list->media, QStringList{QStringLiteral("/m/a.mp3")});
    }

    void savesInTheLayoutAndCodePage()
    {
        TempProgramFolder folder;
        TaskMediaList list;
        list.media = {QStringLiteral("/m/音乐.mp3"), QStringLiteral("/m/b.wav")};
        list.pictures = {QStringLiteral("/p/a.jpg")};
        list.pictureMode = 0;
        list.switchSeconds = QStringLiteral("5");
        const QString path = folder.file(QStringLiteral("早操.ini"));
        QVERIFY(list.save(path));
        // The whole file is compared, so the order of sections and keys, the CR LF line ends and
        // the numbering from 0 are all fixed. Both counts stand in the first section, ahead of the
        // entries they count.
        QCOMPARE(folder.readBytes(QStringLiteral("早操.ini")),
                 QByteArray("[\xb6\xe0\xc3\xbd\xcc\xe5\xce\xc4\xbc\xfe\xca\xfd\xc1\xbf]\r\n"
                            "\xca\xfd\xc1\xbf=2\r\n\xcd\xbc\xc6\xac\xd7\xdc\xca\xfd\xc1\xbf=1\r\n"
                            "[\xb8\xe8\xc7\xfa]\r\n"
                            "\xb8\xe8\xc7\xfa\xc3\xfb\xb3\xc6"
                            "0=/m/\xd2\xf4\xc0\xd6.mp3\r\n"
                            "\xb8\xe8\xc7\xfa\xc3\xfb\xb3\xc6"
                            "1=/m/b.wav\r\n"
                            "[\xcd\xbc\xc6\xac]\r\n"
                            "\xcd\xbc\xc6\xac\xc2\xb7\xbe\xb6"
                            "0=/p/a.jpg\r\n"
                            "[\xcd\xbc\xc6\xac\xb2\xa5\xb7\xc5\xc4\xa3\xca\xbd]\r\n\xc4\xa3\xca\xbd=0\r\n"
                            "[\xca\xb1\xbc\xe4]\r\n\xcd\xbc\xc6\xac\xc7\xd0\xbb\xbb\xca\xb1\xbc\xe4=5\r\n"));
        // Reading the file back shows that the Chinese path survives the way into the code page
        // and out again.
        const auto back = TaskMediaList::load(path);
        QCOMPARE(back->media, list.media);
        QCOMPARE(back->pictures, list.pictures);
    }

    void emptyListsAndMissingFile()
    {
        TempProgramFolder folder;
        // An empty list is a valid thing to save and comes back as an empty list, not as a failed
        // load.
        QVERIFY(TaskMediaList().save(folder.file(QStringLiteral("e.ini"))));
        const auto empty = TaskMediaList::load(folder.file(QStringLiteral("e.ini")));
        QVERIFY(empty->media.isEmpty());
        QVERIFY(empty->pictures.isEmpty());
        QStringList log;
        const auto missing = TaskMediaList::load(folder.file(QStringLiteral("none.ini")), &log);
        // The missing file still yields a value; only the log line tells it from an empty list.
        QVERIFY(missing && missing->media.isEmpty());
        QCOMPARE(log.size(), 1);
    }

    void garbledFileReadsAsNothingAndIsNeverReplaced()
    {
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        log.load();
        const QString path = folder.file(QStringLiteral("g.ini"));
        const QByteArray garbage = TestMedia::randomBytes(8192, 3);
        folder.writeBytes(QStringLiteral("g.ini"), garbage);
        // No value, as opposed to an empty list: the caller can see that something is there which
        // could not be read.
        QVERIFY(!TaskMediaList::load(path).has_value());
        TaskMediaList list;
        list.media = {QStringLiteral("/m/a.mp3")};
        // The save has to look at the existing file first and refuses to replace content it cannot
        // read, even though the new list is fine.
        QVERIFY(!list.save(path));
        // The log is local to this test and must be withdrawn before it goes out of scope.
        installMessageLog(nullptr);
        QCOMPARE(folder.readBytes(QStringLiteral("g.ini")), garbage);
        QVERIFY(log.text().contains(path));
    }

    void refusesAnEntryWithALineBreak()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("t.ini"));
        TaskMediaList good;
        // A good file comes first, so the refused save has something it could damage.
        good.media = {QStringLiteral("/m/a.mp3")};
        QVERIFY(good.save(path));
        TaskMediaList bad;
        // Written as it is, this entry would end its own line and begin a new section called [x].
        bad.media = {QStringLiteral("/m/a\r\n[x]")};
        QString error;
        QVERIFY(!bad.save(path, &error));
        QVERIFY(!error.isEmpty());
        // The earlier list is still complete, so the entry is refused before the file is touched
        // or replaced.
        QCOMPARE(TaskMediaList::load(path)->media, good.media);
    }
};

QTEST_GUILESS_MAIN(TaskMediaListTest)
#include "taskmedialist_test.moc"
