/*
 * Checks saving a task against real files in a temporary folder. A test lays out the song list
 * and, where needed, the speech list or a task's own list file, calls save or refusal on a
 * TaskSave made for that one call, and reads the files back from disk. A task lives in two places
 * that must agree: a FileInfo section in the song list and a list file named after the task.
 */
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "store/inidocument.h"
#include "tasks/tasksave.h"

#include <QTest>

namespace {
const QString songFile = QStringLiteral("【SONG】.ini");
const QString ttsFile = QStringLiteral("【TTS】.ini");

// A FileInfo section as the forerunner wrote it.
QString section(int n, const QString &name, int index = 0)
{
    // An index of 0 stands for the section's own number, so section(3, name) writes Index=3. Each
    // arg call fills the lowest marker left in the text, so a name holding one, such as %1, would
    // be changed by the last call.
    return QStringLiteral("[FileInfo%1]\r\nName=%2\r\nTime=08:00:00\r\nDuration=09:00:00\r\nType=50\r\nDevice=每天\r\n"
                          "Recurrence=循环\r\nRemind=开\r\nIndex=%3\r\n")
        .arg(n)
        .arg(name)
        .arg(index ? index : n);
}

// The values set here pass the checks, so a test spoils just the field it is about. Duration
// differs from the one in section(), which tells a written draft from a section that was there
// before.
TaskDraft draftNamed(const QString &name)
{
    TaskDraft d;
    d.name = name;
    d.time = QStringLiteral("08:00:00");
    d.duration = QStringLiteral("23:00:00");
    d.type = QStringLiteral("50");
    d.device = QStringLiteral("每天");
    d.recurrence = QStringLiteral("循环");
    d.remind = QStringLiteral("开");
    return d;
}

struct Folder {
    void write(const QString &name, const QString &text) const { folder.writeBytes(name, TextCodec::encode(text)); }
    IniDocument read(const QString &name) const { return IniDocument::parse(folder.readBytes(name)); }
    QString value(const QString &file, const QString &sectionName, const QString &key) const
    {
        // An absent key gives a marker text, so it cannot pass for a key that is there with an
        // empty value.
        return read(file).value(sectionName, key).value_or(QStringLiteral("<missing>"));
    }
    TaskSave store() const { return TaskSave(folder.file(songFile), folder.file(ttsFile)); }

    TempProgramFolder folder;
};
} // namespace

class TaskSaveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newTaskTakesAFreeSectionAndWritesBothFilesInTheForerunnersFormat()
    {
        Folder f;
        // Sections 1 and 3 leave 2 free, yet the new task must get 4. Two sections plus one would
        // give 3, which is taken, and a save there would overwrite 午间.
        f.write(songFile, section(1, QStringLiteral("早操")) + section(3, QStringLiteral("午间")));
        const TaskSave::Result r = f.store().save(draftNamed(QStringLiteral("  晨练  ")), TaskSave::Mode::Add);
        QVERIFY2(r.saved, qPrintable(r.message));
        QCOMPARE(r.section, 4);
        const QStringList expected{QStringLiteral("晨练"), QStringLiteral("08:00:00"), QStringLiteral("23:00:00"),
                                   QStringLiteral("50"),   QStringLiteral("每天"),     QStringLiteral("循环"),
                                   QStringLiteral("开"),   QStringLiteral("4")};
        const QStringList keys{QStringLiteral("Name"),   QStringLiteral("Time"),   QStringLiteral("Duration"),
                               QStringLiteral("Type"),   QStringLiteral("Device"), QStringLiteral("Recurrence"),
                               QStringLiteral("Remind"), QStringLiteral("Index")};
        const auto entries = f.read(songFile).entries(QStringLiteral("FileInfo4"));
        // The size comes first because a failed QCOMPARE leaves the test, which keeps at(i) below
        // inside the list. Comparing by position also checks the order of the keys.
        QCOMPARE(entries.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(entries.at(i), qMakePair(keys.at(i), expected.at(i)));
        QCOMPARE(f.value(songFile, QStringLiteral("FileInfo3"), QStringLiteral("Name")), QStringLiteral("午间"));

        // The draft's list was left at its defaults, so this is the list file of a task without
        // media. Comparing bytes covers the encoding and the line ends too.
        const QByteArray list = f.folder.readBytes(QStringLiteral("晨练.ini"));
        QCOMPARE(list,
                 TextCodec::encode(QStringLiteral("[多媒体文件数量]\r\n数量=0\r\n图片总数量=0\r\n[图片播放模式]\r\n"
                                                  "模式=0\r\n[时间]\r\n图片切换时间=5\r\n")));
    }

    void checksRefuseInOrderWithTheirMessages()
    {
        Folder f;
        f.write(songFile, section(1, QStringLiteral("早操")) + section(2, QStringLiteral("午间")));
        // A speech task far beyond the section count still counts.
        f.write(ttsFile, QStringLiteral("[TTS1]\r\nTTS_Name=报时\r\n[TTS7]\r\nTTS_Name=Notice\r\n"));
        const QString volume = QStringLiteral("音量设置不正确！");
        const QString sameName = QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！");
        struct Case {
            QString type, name, oldName, message;
        };
        // An empty message means the draft is accepted. The first row breaks both the volume and
        // the name rule, and the volume must win. -1 and 101 fail while 0 and 100 pass on to the
        // name checks. 30abc counts as a volume. A task may keep its own old name, as 早操 does in
        // the last row, but NOTICE with the old name notice still clashes with the speech task
        // Notice.
        const QList<Case> cases{
            {QString(), QString(), QString(), volume},
            {QStringLiteral("-1"), QStringLiteral("新"), QString(), volume},
            {QStringLiteral("101"), QStringLiteral("新"), QString(), volume},
            {QStringLiteral("0"), QStringLiteral("   "), QString(), QStringLiteral("任务名称不能为空")},
            {QStringLiteral("100"), QStringLiteral("a/b"), QString(),
             QStringLiteral("任务名称不允许输入半角特殊字符包括  \" \\ / : * ? < > |")},
            {QStringLiteral("30abc"), QStringLiteral("【song】"), QString(),
             QStringLiteral("任务名称不能与软件自身的文件同名，请换一个名称")},
            {QStringLiteral("50"), QStringLiteral(" 午间 "), QString(), sameName},
            {QStringLiteral("50"), QStringLiteral("午间"), QStringLiteral("早操"), sameName},
            {QStringLiteral("50"), QStringLiteral("notice"), QString(), sameName},
            {QStringLiteral("50"), QStringLiteral("NOTICE"), QStringLiteral("notice"), sameName},
            {QStringLiteral("30abc"), QStringLiteral("新"), QString(), QString()},
            {QStringLiteral("50"), QStringLiteral("早操"), QStringLiteral("早操"), QString()},
        };
        for (const Case &c : cases) {
            TaskDraft d = draftNamed(c.name);
            d.type = c.type;
            // Reset for each row, so a flag left over from an earlier volume refusal cannot
            // satisfy the check below.
            bool volumeRefused = false;
            QCOMPARE(f.store().refusal(d, c.oldName, &volumeRefused), c.message);
            QCOMPARE(volumeRefused, c.message == volume);
            if (QTest::currentTestFailed())
                qWarning() << "volume" << c.type << "name" << c.name;
        }
    }

    void editWithRenameKeepsItsSectionAndItsMedia()
    {
        Folder f;
        f.write(songFile, section(1, QStringLiteral("早操")) + section(2, QStringLiteral("午间")));
        f.write(QStringLiteral("午间.ini"),
                QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n[歌曲]\r\n歌曲名称0=/media/usb/news.mp3\r\n"));
        TaskDraft d = draftNamed(QStringLiteral("午间新闻"));
        d.list.media = {QStringLiteral("/media/usb/news.mp3")}; // on a drive not plugged in now
        const TaskSave::Result r = f.store().save(d, TaskSave::Mode::Edit, 2, QStringLiteral("午间"));
        QVERIFY2(r.saved, qPrintable(r.message));
        QCOMPARE(f.value(songFile, QStringLiteral("FileInfo2"), QStringLiteral("Name")), QStringLiteral("午间新闻"));
        QCOMPARE(f.value(songFile, QStringLiteral("FileInfo2"), QStringLiteral("Index")), QStringLiteral("2"));
        // A rename must take the old list file away, or the folder would keep a list that no
        // section names.
        QVERIFY(!f.folder.exists(QStringLiteral("午间.ini")));
        QCOMPARE(f.value(QStringLiteral("午间新闻.ini"), QStringLiteral("歌曲"), QStringLiteral("歌曲名称0")),
                 QStringLiteral("/media/usb/news.mp3"));

        // A rename in letter case only ends with the one list file of the new name.
        QVERIFY(
            f.store().save(draftNamed(QStringLiteral("AM")), TaskSave::Mode::Edit, 1, QStringLiteral("早操")).saved);
        // Where the file system ignores case, AM.ini and am.ini are one file, so writing the new
        // name and then deleting the old one would lose the list.
        QVERIFY(f.store().save(draftNamed(QStringLiteral("am")), TaskSave::Mode::Edit, 1, QStringLiteral("AM")).saved);
        QVERIFY(f.folder.exists(QStringLiteral("am.ini")));
        QVERIFY(!f.folder.exists(QStringLiteral("AM.ini")));
    }

    void editFindsItsTaskByNameOrWritesNothing()
    {
        Folder f;
        // The list was sorted behind the open editor: 午间, opened as section 2, is section 1 now.
        f.write(songFile, section(1, QStringLiteral("午间")) + section(2, QStringLiteral("早操")));
        QVERIFY(f.store()
                    .save(draftNamed(QStringLiteral("午间新闻")), TaskSave::Mode::Edit, 2, QStringLiteral("午间"))
                    .saved);
        // The save was given section 2 and the name 午间. Going by the number would have overwritten
        // 早操, so the name has to decide.
        QCOMPARE(f.value(songFile, QStringLiteral("FileInfo1"), QStringLiteral("Name")), QStringLiteral("午间新闻"));
        QCOMPARE(f.value(songFile, QStringLiteral("FileInfo2"), QStringLiteral("Name")), QStringLiteral("早操"));

        // Deleted behind the editor: nothing is written.
        const QByteArray before = f.folder.readBytes(songFile);
        const TaskSave::Result gone =
            f.store().save(draftNamed(QStringLiteral("晚间")), TaskSave::Mode::Edit, 3, QStringLiteral("晚操"));
        QVERIFY(!gone.saved);
        QCOMPARE(gone.message, QStringLiteral("该任务已被删除或改名，无法保存！"));
        // The whole file is compared, so even a rewrite that kept the same tasks but changed the
        // layout would show.
        QCOMPARE(f.folder.readBytes(songFile), before);
        QVERIFY(!f.folder.exists(QStringLiteral("晚间.ini")));
    }

    void failedSectionWriteLeavesTheListFileAsItWas()
    {
        Folder f;
        f.write(songFile, section(1, QStringLiteral("早操")));
        f.write(QStringLiteral("早操.ini"),
                QStringLiteral("[多媒体文件数量]\r\n数量=1\r\n[歌曲]\r\n歌曲名称0=/a.mp3\r\n"));
        const QByteArray song = f.folder.readBytes(songFile);
        const QByteArray list = f.folder.readBytes(QStringLiteral("早操.ini"));
        TaskDraft bad = draftNamed(QStringLiteral("新任务"));
        bad.type = QStringLiteral("50\nRemind=关"); // passes the volume check, but no section can hold it
        QCOMPARE(f.store().save(bad, TaskSave::Mode::Add).message, QStringLiteral("写文件时出错"));
        QVERIFY(!f.folder.exists(QStringLiteral("新任务.ini")));
        // The same unwritable draft now edits an existing task. Its list is empty, so if the list
        // file were replaced and not put back after the section failed, /a.mp3 would be gone.
        bad.name = QStringLiteral("早操");
        QVERIFY(!f.store().save(bad, TaskSave::Mode::Edit, 1, QStringLiteral("早操")).saved);
        QCOMPARE(f.folder.readBytes(QStringLiteral("早操.ini")), list);
        QCOMPARE(f.folder.readBytes(songFile), song);

        // A retried save adds one task, not two.
        QVERIFY(f.store().save(draftNamed(QStringLiteral("新任务")), TaskSave::Mode::Add).saved);
        // The failed add must leave no section behind; otherwise the retry would land in
        // FileInfo3.
        QCOMPARE(f.read(songFile).sectionNames(),
                 (QStringList{QStringLiteral("FileInfo1"), QStringLiteral("FileInfo2")}));
    }
};

QTEST_GUILESS_MAIN(TaskSaveTest)
#include "tasksave_test.moc"
