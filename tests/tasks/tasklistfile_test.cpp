/*
 * Checks how 【SONG】.ini becomes a list of tasks and when loading it writes the file again. Most
 * tests put exact bytes into a temporary program folder, call load() and compare both the returned
 * tasks and the bytes on disk afterwards. A load leaves a complete file alone, adds missing Index
 * keys in place, and sorts and renumbers the whole file when the section numbers have a gap or the
 * caller asks for it. If a write fails, the old bytes stay and the tasks are still returned. The
 * TempProgramFolder must be set up before station() is used, as that is where the list is looked
 * for.
 */
#include "tasks/tasklistfile.h"

#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "platform/filebytes.h"
#include "store/messagelog.h"

#include <QDir>
#include <QTest>

namespace {
const QString songFile = QStringLiteral("【SONG】.ini");

// A FileInfo section in the code page, as the forerunner wrote it.
QByteArray section(int n, const QByteArray &name, const QByteArray &time, const QByteArray &index)
{
    QByteArray s = "[FileInfo" + QByteArray::number(n) + "]\r\nName=" + name + "\r\nTime=" + time +
                   "\r\nDuration=23:00:00\r\nType=50\r\nDevice=\xc3\xbf\xcc\xec\r\n"
                   "Recurrence=\xd1\xad\xbb\xb7\r\nRemind=\xbf\xaa\r\n";
    // An empty index leaves the whole line out, which is not the same as a key with an empty
    // value; that case is spelled out by hand in a data row below.
    if (!index.isEmpty())
        s += "Index=" + index + "\r\n";
    return s;
}

const QByteArray zaoCao = "\xd4\xe7\xb2\xd9";                 // 早操
const QByteArray wuJian = "\xce\xe7\xbc\xe4\xd0\xc2\xce\xc5"; // 午间新闻
const QByteArray yanBao = "\xd1\xdb\xb1\xa3\xbd\xa1\xb2\xd9"; // 眼保健操

// Reduces a list to its names, so one comparison covers the number of tasks and their order.
QStringList names(const QList<MediaTask> &tasks)
{
    QStringList n;
    for (const MediaTask &t : tasks)
        n.append(t.name);
    return n;
}
} // namespace

class TaskListFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsTasksInFileOrderWithoutWriting()
    {
        TempProgramFolder folder;
        // The later task comes first on purpose: with no gap and no sort request, 12:00 must stay
        // ahead of 8:00.
        const QByteArray bytes = section(1, wuJian, "12:00:00", "1") + section(2, zaoCao, "8:00:00", "2");
        folder.writeBytes(songFile, bytes);
        const TaskListLoad load = TaskListFile::station().load();
        QVERIFY(load.readable);
        QVERIFY(!load.gap);
        QVERIFY(!load.rewritten);
        QCOMPARE(names(load.tasks), (QStringList{QStringLiteral("午间新闻"), QStringLiteral("早操")}));
        const MediaTask &t = load.tasks.at(1);
        QCOMPARE(t.section, 2);
        // The text keeps its missing leading zero, while startSecond() still parses it: 8 * 3600 =
        // 28800.
        QCOMPARE(t.time, QStringLiteral("8:00:00"));
        QCOMPARE(t.startSecond().value(), 8 * 3600);
        QCOMPARE(t.device, QStringLiteral("每天"));
        QCOMPARE(t.recurrence, QStringLiteral("循环"));
        QVERIFY(t.isOn());
        // Byte equality shows that a load with nothing to add does not write a normalised copy.
        QCOMPARE(folder.readBytes(songFile), bytes);
    }

    void closesAGapWithASortedRewrite()
    {
        TempProgramFolder folder;
        // Section 2 deleted; section 5 lies above the count and is kept too.
        folder.writeBytes(songFile, section(1, wuJian, "12:00:00", "1") + section(3, zaoCao, "08:00:00", "3") +
                                        section(5, yanBao, "10:00:00", "5"));
        const TaskListLoad load = TaskListFile::station().load();
        QVERIFY(load.gap);
        QVERIFY(load.rewritten);
        // By start time section 3 (08:00) becomes 1, section 5 (10:00) becomes 2 and section 1
        // (12:00) becomes 3.
        QCOMPARE(names(load.tasks),
                 (QStringList{QStringLiteral("早操"), QStringLiteral("眼保健操"), QStringLiteral("午间新闻")}));
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(load.tasks.at(row - 1).section, row);
            // The Index follows the new number: 早操 came in with Index=3 and leaves with 1, in
            // memory and in the file alike.
            QCOMPARE(load.tasks.at(row - 1).index, QString::number(row));
        }
        const QByteArray written = folder.readBytes(songFile);
        QVERIFY(written.startsWith("[FileInfo1]\r\nName=" + zaoCao +
                                   "\r\nTime=08:00:00\r\nDuration=23:00:00\r\n"
                                   "Type=50\r\nDevice=\xc3\xbf\xcc\xec\r\nRecurrence=\xd1\xad\xbb\xb7\r\n"
                                   "Remind=\xbf\xaa\r\nIndex=1\r\n"));
        QVERIFY(written.contains("[FileInfo3]\r\nName=" + wuJian));
        // The old number must be gone, or the next load would meet a gap again and a task twice.
        QVERIFY(!written.contains("[FileInfo5]"));

        // One rewrite is enough: the second load finds sections 1 to 3 in a row and returns the
        // same order.
        const TaskListLoad again = TaskListFile::station().load();
        QVERIFY(!again.gap);
        QCOMPARE(names(again.tasks), names(load.tasks));
    }

    void skipsSectionsWithoutAName()
    {
        TempProgramFolder folder;
        // Section 1 is there, but its Name is empty.
        folder.writeBytes(songFile, section(1, "", "12:00:00", "1") + section(2, zaoCao, "08:00:00", "2"));
        const TaskListLoad load = TaskListFile::station().load();
        // A section without a name counts as a gap, so the rewrite drops it and 早操 moves from
        // section 2 to 1. The log is the only trace of the dropped entry.
        QVERIFY(load.gap);
        QCOMPARE(names(load.tasks), QStringList{QStringLiteral("早操")});
        QCOMPARE(load.tasks.at(0).section, 1);
        QVERIFY(!load.log.isEmpty());
    }

    void writesTheSectionNumberBackAsMissingIndex()
    {
        TempProgramFolder folder;
        folder.writeBytes(songFile, section(1, zaoCao, "08:00:00", "1") + section(2, wuJian, "12:00:00", ""));
        const TaskListLoad load = TaskListFile::station().load();
        // Adding an Index in place is not reported as a rewrite; the flag stands for the sorted,
        // renumbered form only.
        QVERIFY(!load.rewritten);
        QCOMPARE(load.tasks.at(1).index, QStringLiteral("2"));
        QVERIFY(folder.readBytes(songFile).endsWith("Index=2\r\n"));
    }

    // Missing Index keys go back in one write, to the same bytes as one write
    // per task would give: each after the last key of its section, an empty
    // one replaced in place, every line ended by CR LF, the code page kept;
    // after a gap the sorted rewrite sets them instead.
    void writesMissingIndexKeysBackInPlace_data()
    {
        // Qt Test runs the function of the same name without _data once for each row; the column
        // names have to match its QFETCH calls.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no Index anywhere")
            << (section(1, zaoCao, "08:00:00", "") + section(2, wuJian, "12:00:00", "") +
                section(3, yanBao, "10:00:00", ""))
            << (section(1, zaoCao, "08:00:00", "1") + section(2, wuJian, "12:00:00", "2") +
                section(3, yanBao, "10:00:00", "3"));
        // Two details show here. Index=2 goes right after Remind, before the note and the blank
        // line, not at the end of the section. In "Index = " the text up to the equals sign stays
        // and the value follows it directly, giving "Index =3".
        QTest::newRow("some missing, LF lines, foreign lines and an empty Index")
            << QByteArray(";list\n[FileInfo1]\nName=" + zaoCao + "\nIndex=1\n[FileInfo2]\nName=" + wuJian +
                          "\nRemind=\xbf\xaa\n;note\n\n[FileInfo3]\nName=" + yanBao + "\nIndex = \nTime=9:00:00\n")
            << QByteArray(";list\r\n[FileInfo1]\r\nName=" + zaoCao + "\r\nIndex=1\r\n[FileInfo2]\r\nName=" + wuJian +
                          "\r\nRemind=\xbf\xaa\r\nIndex=2\r\n;note\r\n\r\n[FileInfo3]\r\nName=" + yanBao +
                          "\r\nIndex =3\r\nTime=9:00:00\r\n");
        // The mark at the start decides the encoding, so the name stays in UTF-8 and is not turned
        // into the code page.
        QTest::newRow("UTF-8 with its byte-order mark")
            << QByteArray("\xef\xbb\xbf[FileInfo1]\r\nName=\xe6\x97\xa9\xe6\x93\x8d\r\n")
            << QByteArray("\xef\xbb\xbf[FileInfo1]\r\nName=\xe6\x97\xa9\xe6\x93\x8d\r\nIndex=1\r\n");
        // Sections 1, 3 and 4 start at 12:00, 08:00 and 10:00 and so become 3, 1 and 2. The
        // Index=4 that was present is replaced by 2 along with the rest.
        QTest::newRow("gap plus missing Index: rewritten sorted")
            << (section(1, wuJian, "12:00:00", "") + section(3, zaoCao, "08:00:00", "") +
                section(4, yanBao, "10:00:00", "4"))
            << (section(1, zaoCao, "08:00:00", "1") + section(2, yanBao, "10:00:00", "2") +
                section(3, wuJian, "12:00:00", "3"));
        // "Dura" has no equals sign and so is no key: Index=2 goes after Time, ahead of the
        // fragment, which is kept and gets a line end.
        QTest::newRow("last section cut in mid-line")
            << (section(1, zaoCao, "08:00:00", "") + "[FileInfo2]\r\nName=" + wuJian + "\r\nTime=12:00:00\r\nDura")
            << (section(1, zaoCao, "08:00:00", "1") + "[FileInfo2]\r\nName=" + wuJian +
                "\r\nTime=12:00:00\r\nIndex=2\r\nDura\r\n");
    }
    void writesMissingIndexKeysBackInPlace()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        TempProgramFolder folder;
        folder.writeBytes(songFile, bytes);
        const TaskListLoad load = TaskListFile::station().load();
        QCOMPARE(folder.readBytes(songFile), written);
        // Holds in all rows, whether the Index was read, added in place or set by the rewrite.
        for (const MediaTask &task : load.tasks)
            QCOMPARE(task.index, QString::number(task.section));
        QVERIFY(!load.log.join(QLatin1Char('\n')).contains(QStringLiteral("索引写入失败")));
    }

    void failedIndexWriteIsLoggedForEachTaskAndKeepsTheFile()
    {
        TempProgramFolder folder;
        const QByteArray bytes = section(1, zaoCao, "08:00:00", "1") + section(2, wuJian, "12:00:00", "") +
                                 section(3, yanBao, "13:00:00", "");
        folder.writeBytes(songFile, bytes);
        // The hold is static and so outlives this test. It starts after the file has been set up
        // and is lifted before the first QCOMPARE, because a failed check returns at once and
        // would leave writing blocked for the tests that follow.
        FileBytes::holdWrites(true);
        const TaskListLoad load = TaskListFile::station().load();
        FileBytes::holdWrites(false);
        QCOMPARE(load.tasks.size(), 3);
        // One line for each task whose Index was missing, even though the keys go out in a single
        // write; 早操 had its Index and is not named.
        QCOMPARE(load.log, (QStringList{QStringLiteral("任务「午间新闻」的索引写入失败"),
                                        QStringLiteral("任务「眼保健操」的索引写入失败")}));
        QCOMPARE(folder.readBytes(songFile), bytes);
    }

    // A file cut in mid-line: the short section is logged by name and gets
    // only what the load writes (its Index in place, or the rewrite after a
    // gap), never empty keys it did not hold.
    void truncatedFileIsLoggedAndGetsNoEmptyKeys_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("logged");
        const QByteArray first = section(1, zaoCao, "08:00:00", "1");
        // Ends in the middle of the word Duration, without a line end.
        const QByteArray shortSection = "Name=" + wuJian + "\r\nTime=12:00:00\r\nDura";
        QTest::newRow("cut without a gap: Index written back")
            << (first + "[FileInfo2]\r\n" + shortSection)
            << (first + "[FileInfo2]\r\nName=" + wuJian + "\r\nTime=12:00:00\r\nIndex=2\r\nDura\r\n")
            << QStringLiteral("[FileInfo2]");
        // The rewrite builds the section from its keys, so the fragment disappears here, while the
        // in-place write above keeps it. The log still names section 3, the number in the file as
        // it was read, although the task is stored as section 2.
        QTest::newRow("cut after a gap: rewritten")
            << (first + "[FileInfo3]\r\n" + shortSection)
            << (first + "[FileInfo2]\r\nName=" + wuJian + "\r\nTime=12:00:00\r\nIndex=2\r\n")
            << QStringLiteral("[FileInfo3]");
    }
    void truncatedFileIsLoggedAndGetsNoEmptyKeys()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        QFETCH(QString, logged);
        TempProgramFolder folder;
        folder.writeBytes(songFile, bytes);
        const TaskListLoad load = TaskListFile::station().load();
        QCOMPARE(names(load.tasks), (QStringList{QStringLiteral("早操"), QStringLiteral("午间新闻")}));
        const QString log = load.log.join(QLatin1Char('\n'));
        // The half-written Duration counts as missing. Index is missing too but is not listed,
        // because the load supplies it.
        QVERIFY2(log.contains(logged + QStringLiteral("（任务「午间新闻」）没有读全，缺少 Duration、Type、Device、"
                                                      "Recurrence、Remind，文件在这一节的一行中间结束")),
                 qPrintable(log));
        // A complete section must not be reported because a later one was cut.
        QVERIFY2(!log.contains(QStringLiteral("[FileInfo1]")), qPrintable(log));
        QCOMPARE(folder.readBytes(songFile), written);
    }

    // Keys in any letter case, the first of duplicates, the rest absent in writing order.
    void readsKeysInAnyLetterCaseTakingTheFirst()
    {
        TempProgramFolder folder;
        // The name has a space on both sides, which is trimmed. "time" comes before "Time", so
        // 08:00:00 wins over 09:00:00.
        folder.writeBytes(songFile, "[FileInfo1]\r\nNAME= " + zaoCao +
                                        " \r\ntime=08:00:00\r\nTime=09:00:00\r\n"
                                        "remind=\xbf\xaa\r\nIndex=1\r\n");
        const TaskListLoad load = TaskListFile::station().load();
        QCOMPARE(load.tasks.size(), 1);
        const MediaTask &task = load.tasks.at(0);
        QCOMPARE(task.name, QStringLiteral("早操"));
        QCOMPARE(task.time, QStringLiteral("08:00:00"));
        QVERIFY(task.isOn());
        // Keys that were found under another spelling, such as "remind", do not count as absent.
        QCOMPARE(task.absentKeys, (QStringList{QStringLiteral("Duration"), QStringLiteral("Type"),
                                               QStringLiteral("Device"), QStringLiteral("Recurrence")}));
        // The file ends with a full line, so the message says nothing about a cut, unlike in the
        // truncated files above.
        QCOMPARE(load.log,
                 QStringList{QStringLiteral("任务列表 [FileInfo1]（任务「早操」）没有读全，缺少 Duration、Type、"
                                            "Device、Recurrence；已按读到的内容载入，缺少的项不写回")});
    }

    void sortsStablyByTimeOfDay()
    {
        // Works on a list in memory; no folder or file is needed.
        QList<MediaTask> tasks;
        const QStringList times = {QStringLiteral("10:00:00"), QStringLiteral("9:00:00"),  QStringLiteral("abc"),
                                   QStringLiteral("09:00:00"), QStringLiteral("10:00:00"), QStringLiteral("00:00:00")};
        for (int i = 0; i < times.size(); ++i) {
            MediaTask t;
            // The name records the starting position, so the result shows which of two equal times
            // came first.
            t.name = QString::number(i);
            t.time = times.at(i);
            tasks.append(t);
        }
        // Compared as text, "10:00:00" would come before "9:00:00". 00:00:00 is a valid start and
        // goes first; it must not be mistaken for a missing one.
        TaskListFile::sortByStart(tasks);
        // Equal times keep file order ("9:00:00" and "09:00:00" are the same
        // time); an unreadable start goes last.
        QCOMPARE(names(tasks), (QStringList{"5", "1", "3", "0", "4", "2"}));
    }

    void sortRequestRewritesAFileWithoutGap()
    {
        TempProgramFolder folder;
        folder.writeBytes(songFile, section(1, wuJian, "12:00:00", "1") + section(2, zaoCao, "08:00:00", "2"));
        // The order of this file would stay as it is under a plain load(); only the argument
        // brings the sort and the write.
        const TaskListLoad load = TaskListFile::station().load(true);
        QVERIFY(load.rewritten);
        QCOMPARE(names(load.tasks), (QStringList{QStringLiteral("早操"), QStringLiteral("午间新闻")}));
    }

    void trimsNamesAndKeepsUnsafeOnesInTheFile()
    {
        TempProgramFolder folder;
        const QByteArray own = "\xa1\xbe"
                               "SONG\xa1\xbf"; // 【SONG】
        // Section 2 is left out so that the load has to rewrite, which puts the odd names to the
        // test: they must survive being written, not just being read.
        folder.writeBytes(songFile, section(1, "  " + zaoCao + " ", "08:00:00", "1") +
                                        section(3, own, "09:00:00", "3") + section(4, "../x", "10:00:00", "4"));
        const TaskListLoad load = TaskListFile::station().load();
        QCOMPARE(names(load.tasks),
                 (QStringList{QStringLiteral("早操"), QStringLiteral("【SONG】"), QStringLiteral("../x")}));
        QVERIFY(load.rewritten);
        // Nothing stored is lost: the refused names stay in the list.
        QVERIFY(folder.readBytes(songFile).contains("Name=../x"));
        // The three tasks were stored as sections 1 to 3, so the refused names do not count as a
        // gap.
        QVERIFY(!TaskListFile::station().load().gap);
    }

    void failedRewriteKeepsFileAndSections()
    {
        TempProgramFolder folder;
        // A NUL inside a value can be read but not stored again.
        const QByteArray bytes =
            section(1, zaoCao, "12:00:00", "1") + section(3, QByteArray("a\0b", 3), "08:00:00", "3");
        // The length 3 given to QByteArray above matters: without it the value would end at the
        // NUL and could be stored.
        folder.writeBytes(songFile, bytes);
        const TaskListLoad load = TaskListFile::station().load();
        QVERIFY(load.gap);
        QVERIFY(!load.rewritten);
        QCOMPARE(load.tasks.size(), 2);
        // Numbers and order go back to those of the file, 12:00 before 08:00. With new numbers in
        // memory, section 2 would name a task that the file still holds as section 3.
        QCOMPARE(load.tasks.at(0).section, 1);
        QCOMPARE(load.tasks.at(1).section, 3);
        QVERIFY(load.log.join(QLatin1Char('\n')).contains(QStringLiteral("重写失败")));
        QCOMPARE(folder.readBytes(songFile), bytes);
    }

    void unreadableFileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder in the file's place
        QTest::newRow("folder in its place") << QByteArray();
        QTest::newRow("random bytes") << TestMedia::randomBytes(64 * 1024, 7);
    }

    void unreadableFileIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        MessageLog log;
        // The reason for an unreadable file is looked for in the installed message log, not in
        // load.log.
        installMessageLog(&log);
        log.load();
        if (bytes.isEmpty())
            QVERIFY(QDir(folder.path()).mkdir(songFile));
        else
            folder.writeBytes(songFile, bytes);
        // Even a request to sort must not write when nothing could be read, or an empty list would
        // replace the file.
        const TaskListLoad load = TaskListFile::station().load(true);
        // Withdrawn before the checks, since a failing one returns early and would leave a pointer
        // to a local log behind.
        installMessageLog(nullptr);
        QVERIFY(!load.readable);
        QVERIFY(load.tasks.isEmpty());
        QVERIFY(!load.rewritten);
        QVERIFY(log.text().contains(folder.file(songFile)));
        if (!bytes.isEmpty())
            QCOMPARE(folder.readBytes(songFile), bytes);
    }

    void missingFileGivesNoTaskAndWritesNothing()
    {
        TempProgramFolder folder;
        const TaskListLoad load = TaskListFile::station().load();
        // A missing file counts as readable and empty, which sets it apart from one that is there
        // but cannot be read; no empty file is created for it either.
        QVERIFY(load.readable);
        QVERIFY(load.tasks.isEmpty());
        QVERIFY(!folder.exists(songFile));
    }
};

// Only file and text code runs here, so no display is needed.
QTEST_GUILESS_MAIN(TaskListFileTest)
#include "tasklistfile_test.moc"
