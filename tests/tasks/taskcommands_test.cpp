/*
 * Drives the task commands end to end with Qt Test, over a real grid, schedule, preview lists and
 * editor that work on INI files in a temporary folder. Each test builds its own console, writes a
 * song file, loads the grid, selects a row and calls a command or clicks its button. It then
 * checks the grid rows, the files on disk, the recorded dialogs and the calls that reached the
 * console target. The clock, the player and the dialog answers are fakes, so an answer has to be
 * scripted before the command that asks for it. A save in the editor reaches the grid through a
 * signal that shows all tasks again.
 */
#include "tasktargetfakes.h"

#include "fakes/fakeclock.h"
#include "fakes/fakeplayer.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "platform/textcodec.h"
#include "store/inidocument.h"
#include "store/messagelog.h"
#include "tasks/formaddtask.h"
#include "tasks/taskcommands.h"
#include "tasks/taskcommandstarget.h"
#include "tasks/taskgrid.h"
#include "tasks/taskpreviewlists.h"
#include "tasks/taskpreviewmedia.h"
#include "tasks/taskschedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

namespace {
const QString songFile = QStringLiteral("【SONG】.ini");

// Builds one task section of the song file. Zero for index means "same as the section number"; a
// non-zero index makes the two disagree, so n 2 with index 1 gives [FileInfo2] holding Index=1.
// Name, time and device go in through one multi-argument arg call, so a percent marker inside one
// of them is not filled by another.
QString section(int n, const QString &name, const QString &time, const QString &device = QStringLiteral("每天"),
                int index = 0)
{
    return QStringLiteral("[FileInfo%1]\r\nName=%2\r\nTime=%3\r\nDuration=23:00:00\r\nType=60\r\nDevice=%4\r\n"
                          "Recurrence=随机\r\nRemind=开\r\nIndex=%5\r\n")
        .arg(n)
        .arg(name, time, device)
        .arg(index ? index : n);
}

// The console's task grid with its buttons, preview lists and editor.
struct Console {
    // Runs after all members exist, so the log and both ends of the connection are ready. The
    // connection is what refreshes the grid after a save: tests that press a save button read the
    // new names straight afterwards.
    Console()
    {
        installMessageLog(&messages);
        messages.load();
        QObject::connect(&editor, &FormAddTask::saved, &commands, &TaskCommands::cmd_ShowAllTaskOK_Click);
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is
    // cleared while the log it refers to is still alive.
    ~Console() { installMessageLog(nullptr); }

    void write(const QString &name, const QString &text) const { folder.writeBytes(name, TextCodec::encode(text)); }
    IniDocument read(const QString &name) const { return IniDocument::parse(folder.readBytes(name)); }
    // Replaces the whole song file and reloads the grid without sorting, so rows start in file
    // order. By default a failing QVERIFY here leaves only this helper: the failure is recorded,
    // but the calling test carries on.
    void load(const QString &song)
    {
        write(songFile, song);
        QVERIFY(grid.IntiLoad(false));
    }
    // Sets the current index, which is what the commands act on. Rows count from 0 while sections
    // count from 1, so row 1 is FileInfo2 after a plain load.
    void select(int row) { grid.setCurrentIndex(grid.gridModel().index(row, TaskGridModel::Name)); }
    QStringList names() const
    {
        QStringList n;
        for (const MediaTask &t : grid.gridModel().tasks())
            n.append(t.name);
        return n;
    }
    static QStringList items(const QListWidget *list)
    {
        QStringList i;
        for (int r = 0; r < list->count(); ++r)
            i.append(list->item(r)->text());
        return i;
    }

    TempProgramFolder folder;
    // The views and the one-day rule are checked against this date, so changing it changes the
    // expected results: a Tuesday task is absent today, and the editor offers 2026-05-06.
    FakeClock clock{QDateTime(QDate(2026, 5, 6), QTime(7, 0))}; // a Wednesday
    MessageLog messages;
    // Answers are scripted ahead with answerYesNo. Both questions and plain notices are recorded
    // in asked, while messages() gives the notices alone.
    ScriptedDialogs dialogs;
    FakeTaskOptions options;
    TaskSchedule schedule;
    TaskGrid grid{schedule, options};
    // Keeps just the latest media list it was given, since each call overwrites the one before. It
    // is declared ahead of the preview lists, which take a reference to it.
    struct PreviewMedia : TaskPreviewMedia {
        void showPreviewMedia(const QStringList &shown) override { media = shown; }
        QStringList media;
    } previewMedia;
    TaskPreviewLists preview{previewMedia};
    FakePlayer *player = nullptr;
    // The factory gives the player to the editor and keeps a raw pointer in the console. That
    // pointer owns nothing and is good only while the editor keeps the player.
    FormAddTask editor{[this](WId) {
        auto p = std::make_unique<FakePlayer>();
        player = p.get();
        return p;
    }};
    // The console around the commands: the reload is the grid's own, play-now
    // and the play list's insert are recorded.
    struct Target : TaskCommandsTarget {
        // Stores the reference and does nothing else with it, because the console is still under
        // construction at this point.
        explicit Target(Console &c)
            : console(c)
        {
        }
        bool reloadTaskList(bool sort) override { return console.grid.IntiLoad(sort); }
        void restoreConsole() override {}
        bool previewListTicked() const override { return previewTicked; }
        // Keeps the whole sequence of page switches, not just the last, so a test can see that a
        // page was shown and then left again.
        void showListTab(int page) override { tabs.append(page); }
        void previewOpened() override {}
        void appendMusic() override { ++appended; }
        void playNow(const MediaTask &task) override { played.append(task.name); }
        FormAddTask &taskEditor() override { return console.editor; }
        Console &console;
        QStringList played;
        int appended = 0;
        bool previewTicked = false;
        QList<int> tabs;
    } target{*this};
    // Declared last because it takes the grid, the preview lists and the target by reference: it
    // is built after them and destroyed before them.
    TaskCommands commands{grid, preview, target};
};
} // namespace

// Qt Test runs each private slot as a test of its own. No state is shared through this class;
// everything lives in the local console, so the order of the tests does not matter.
class TaskCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuPlaysTheCurrentTaskNowAndAppendsItsMusic()
    {
        Console c;
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")) +
               section(2, QStringLiteral("午休"), QStringLiteral("12:00:00")));
        QStringList captions;
        for (const QAction *action : widgetNamed<QMenu>(c.commands, "mnuHFG")->actions())
            captions.append(action->text());
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("新增任务"), QStringLiteral("编辑任务"), QStringLiteral("删除任务"),
                              QStringLiteral("查看任务"), QStringLiteral("追加音乐"), QStringLiteral("立即播放")}));
        // Triggered twice on purpose: without a current row nothing may be played, and with row 1
        // selected exactly that row's task is.
        QAction *playOne = widgetNamed<QAction>(c.commands, "mnuPlayOne");
        playOne->trigger();
        QVERIFY(c.target.played.isEmpty()); // no current row
        c.select(1);
        playOne->trigger();
        widgetNamed<QAction>(c.commands, "mnuAddMusic")->trigger();
        QCOMPARE(c.target.played, QStringList{QStringLiteral("午休")});
        QCOMPARE(c.target.appended, 1);
    }

    // With 预览列表 ticked a click on a row shows its preview lists (the media
    // in the play list's, the pictures in its own); after play-now, the next
    // such click goes back to the play list once.
    void thePreviewClickAfterPlayNowGoesBackToThePlayList()
    {
        Console c;
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")));
        // The list file is named after the task, and its entries are numbered from 0 up to the
        // stated count.
        c.write(QStringLiteral("早操.ini"), QStringLiteral("[多媒体文件数量]\r\n数量=2\r\n图片总数量=1\r\n[歌曲]\r\n"
                                                           "歌曲名称0=/m/a.mp3\r\n歌曲名称1=/m/b.mp3\r\n[图片]\r\n"
                                                           "图片路径0=/p/a.jpg\r\n"));
        c.target.previewTicked = true;
        // The grid needs a size and an exposed window before visualRect gives a position that a
        // simulated click can hit.
        c.grid.resize(600, 300);
        c.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.grid));
        const QPoint row = c.grid.visualRect(c.grid.gridModel().index(0, TaskGridModel::Name)).center();
        QTest::mouseClick(c.grid.viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(c.target.tabs, QList<int>{1});
        QCOMPARE(c.previewMedia.media, (QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}));
        QCOMPARE(Console::items(widgetNamed<QListWidget>(c.preview, "listPicLook")),
                 QStringList{QStringLiteral("/p/a.jpg")});
        widgetNamed<QAction>(c.commands, "mnuPlayOne")->trigger();
        QTest::mouseClick(c.grid.viewport(), Qt::LeftButton, {}, row);
        QTest::mouseClick(c.grid.viewport(), Qt::LeftButton, {}, row);
        // The first click shows the preview page, 1. After play-now the second click shows 1 and
        // then returns to 0, the play list; the third gives just 1 again, so the return happens
        // once per play-now.
        QCOMPARE(c.target.tabs, (QList<int>{1, 1, 0, 1}));
        QCOMPARE(c.target.played, QStringList{QStringLiteral("早操")});
    }

    void deleteKeepsTheLastTaskAsksAndRemovesTheTasksOwnSection()
    {
        Console c;
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")));
        c.select(0);
        c.commands.cmdDelPlayListOK_Click();
        QCOMPARE(c.dialogs.messages(), QStringList{QStringLiteral("至少应保留一条任务")});
        // The notice is itself counted in asked, so a size of 1 shows that no confirmation
        // question came with it.
        QCOMPARE(c.dialogs.asked.size(), 1);

        // 午间's Index was edited by hand to 1: the delete still takes its own section.
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")) +
               section(2, QStringLiteral("午间"), QStringLiteral("12:00:00"), QStringLiteral("每天"), 1) +
               section(3, QStringLiteral("晚操"), QStringLiteral("18:00:00")));
        // Written so that the delete has a list file to remove; its absence is checked after the
        // Yes answer.
        c.write(QStringLiteral("午间.ini"), QStringLiteral("[多媒体文件数量]\r\n数量=0\r\n"));
        c.select(1);
        c.dialogs.answerYesNo(DialogService::No);
        c.commands.cmdDelPlayListOK_Click();
        QCOMPARE(c.dialogs.asked.last().text, QStringLiteral("确定要删除“午间”这个任务吗？"));
        QCOMPARE(c.dialogs.asked.last().title, QStringLiteral("删除任务提示"));
        QCOMPARE(c.names().size(), 3);

        c.select(1);
        c.dialogs.answerYesNo(DialogService::Yes);
        c.commands.cmdDelPlayListOK_Click();
        QCOMPARE(c.names(), (QStringList{QStringLiteral("早操"), QStringLiteral("晚操")}));
        QVERIFY(!c.folder.exists(QStringLiteral("午间.ini")));
        const IniDocument song = c.read(songFile);
        // The remaining sections are numbered again without a gap: 晚操 moves from FileInfo3 to
        // FileInfo2 and its Index follows, becoming 2.
        QCOMPARE(song.sectionNames(), (QStringList{QStringLiteral("FileInfo1"), QStringLiteral("FileInfo2")}));
        QCOMPARE(song.value(QStringLiteral("FileInfo2"), QStringLiteral("Index")), QStringLiteral("2"));
    }

    void switchAsksAndWritesOnlyRemind()
    {
        Console c;
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")) +
               section(2, QStringLiteral("午间"), QStringLiteral("12:00:00")));
        const QByteArray before = c.folder.readBytes(songFile);
        c.select(1);
        c.dialogs.answerYesNo(DialogService::Yes);
        c.commands.cmdTaskSwitch_Click();
        QCOMPARE(c.dialogs.asked.last().text, QStringLiteral("确定要关闭该任务吗"));
        QCOMPARE(c.dialogs.asked.last().title, QStringLiteral("关闭提示"));
        // The expected bytes are the original file with one value changed, so any rewritten line,
        // reordered key or altered line ending elsewhere would fail. The last match is the one
        // replaced because the selected task is the last section.
        QByteArray expected = before;
        const QByteArray on = TextCodec::encode(u"Remind=开");
        expected.replace(expected.lastIndexOf(on), on.size(), TextCodec::encode(u"Remind=关"));
        QCOMPARE(c.folder.readBytes(songFile), expected);
        QCOMPARE(c.grid.gridModel().tasks().at(1).remind, QStringLiteral("关"));

        c.select(1);
        c.dialogs.answerYesNo(DialogService::Yes);
        c.commands.cmdTaskSwitch_Click();
        QCOMPARE(c.dialogs.asked.last().text, QStringLiteral("确定要开启该任务吗"));
        QCOMPARE(c.dialogs.asked.last().title, QStringLiteral("开启提示"));
        // Switching off and on again has to give back the starting file byte for byte.
        QCOMPARE(c.folder.readBytes(songFile), before);
    }

    void sortAsksThenRewritesAndSaysSoOnlyOnYes()
    {
        Console c;
        // The early time has no leading zero. Compared as text, "8:00:00" would come after
        // "12:00:00", so the expected order only results if the values are compared as times.
        c.load(section(1, QStringLiteral("午间"), QStringLiteral("12:00:00")) +
               section(2, QStringLiteral("早操"), QStringLiteral("8:00:00")));
        const QByteArray before = c.folder.readBytes(songFile);
        c.dialogs.answerYesNo(DialogService::No);
        widgetNamed<QPushButton>(c.commands, "cmdSortTaskDate")->click();
        QCOMPARE(c.dialogs.asked.last().text, QStringLiteral("是否按开始时间排序及保存列表"));
        QCOMPARE(c.dialogs.asked.last().title, QStringLiteral("排序提示"));
        // After No the file is unchanged and no completion notice appears.
        QCOMPARE(c.folder.readBytes(songFile), before);
        QVERIFY(c.dialogs.messages().isEmpty());

        c.dialogs.answerYesNo(DialogService::Yes);
        c.commands.newTimeOrder();
        QCOMPARE(c.dialogs.messages(), QStringList{QStringLiteral("保存已完成")});
        QCOMPARE(c.read(songFile).value(QStringLiteral("FileInfo1"), QStringLiteral("Name")), QStringLiteral("早操"));
        QCOMPARE(c.names(), (QStringList{QStringLiteral("早操"), QStringLiteral("午间")}));
    }

    void editOnAnEmptyListWritesTheDefaultTaskAndAnEmptyViewDoesNothing()
    {
        Console c;
        c.load(section(1, QStringLiteral("周二"), QStringLiteral("08:00:00"), QStringLiteral("二")));
        c.commands.cmdThis_task_Click(); // Wednesday: no task today, the grid is empty
        QCOMPARE(c.grid.gridModel().rowCount(), 0);
        // The grid is empty here although the song file still holds a task. Edit, delete and
        // switch must all stop without a dialog, and edit must not start the default list.
        c.commands.cmd_mainModiOK_Click();
        c.commands.cmdDelPlayListOK_Click();
        c.commands.cmdTaskSwitch_Click();
        QVERIFY(c.dialogs.asked.isEmpty());
        QVERIFY(c.editor.isHidden());

        // Now the song file itself has no task, which is the case where edit writes a default one.
        // It ends there: the grid shows the new task and the editor stays closed.
        c.load(QString());
        c.commands.cmd_mainModiOK_Click();
        QCOMPARE(c.dialogs.messages(), QStringList{QStringLiteral("任务标题为空，开始初始化列表内容！")});
        QCOMPARE(c.names(), QStringList{QStringLiteral("服务厅大屏视频演示")});
        QCOMPARE(c.read(songFile).value(QStringLiteral("FileInfo1"), QStringLiteral("Time")),
                 QStringLiteral("9:00:00"));
        QVERIFY(c.editor.isHidden());
    }

    void viewButtonsFillTheGridWithSectionNumbers()
    {
        Console c;
        c.load(section(1, QStringLiteral("周二"), QStringLiteral("08:00:00"), QStringLiteral("二")) +
               section(2, QStringLiteral("下月"), QStringLiteral("08:00:00"), QStringLiteral("指定 2026-06-06")) +
               section(3, QStringLiteral("每日"), QStringLiteral("09:00:00")));
        // The daily task comes before the Tuesday one although its section is later and it starts
        // at 09:00 against 08:00, so this view follows neither file order nor start time. The task
        // dated 2026-06-06 is left out.
        c.commands.cmdWeekOK_Click();
        QCOMPARE(c.names(), (QStringList{QStringLiteral("每日"), QStringLiteral("周二")}));
        // The number column carries the section number, not the row position: the first row shows
        // 3 because 每日 is FileInfo3.
        QCOMPARE(c.grid.gridModel().index(0, TaskGridModel::Number).data().toString(), QStringLiteral("3"));
        // The dated task lies 31 days after the fake today, in the next calendar month, and still
        // belongs to this view.
        c.commands.cmdMonth_Click();
        QCOMPARE(c.names(), (QStringList{QStringLiteral("每日"), QStringLiteral("周二"), QStringLiteral("下月")}));
        c.commands.cmd_ShowAllTaskOK_Click();
        QCOMPARE(c.names().size(), 3);
        QCOMPARE(c.grid.gridModel().index(0, TaskGridModel::Number).data().toString(), QStringLiteral("1"));
    }

    void newEditorHasTheDefaultsAndItsDayRuleControls()
    {
        Console c;
        c.commands.cmdNewAddTaskOK_Click();
        FormAddTask &e = c.editor;
        QCOMPARE(e.windowTitle(), QStringLiteral(" 新建定时播放任务"));
        QCOMPARE(e.mode(), FormAddTask::Mode::Add);
        // isHidden tells whether the button itself was hidden, so the result does not depend on
        // the editor window being on screen.
        QVERIFY(!widgetNamed<QPushButton>(e, "CmdOK")->isHidden());
        QVERIFY(widgetNamed<QPushButton>(e, "cmd_ModiOK")->isHidden());
        const TaskDraft d = e.draft();
        QCOMPARE(d.name, QString());
        QCOMPARE(d.time, QStringLiteral("08:00:00"));
        QCOMPARE(d.duration, QStringLiteral("23:00:00"));
        QCOMPARE(d.type, QStringLiteral("50"));
        QCOMPARE(d.device, QStringLiteral("每天"));
        QCOMPARE(d.recurrence, QStringLiteral("循环"));
        QCOMPARE(d.remind, QStringLiteral("开"));
        QCOMPARE(d.list.pictureMode, 0);
        QCOMPARE(d.list.switchSeconds, QStringLiteral("5"));
        QVERIFY(!widgetNamed<QDateEdit>(e, "DTP_add_Date_one")->isEnabled());

        // Choosing the weekly rule starts with Monday to Friday ticked. The two clicks below then
        // toggle single days: Monday goes off and Sunday comes on, giving 二三四五日.
        widgetNamed<QRadioButton>(e, "OptWeek")->click();
        QCOMPARE(e.DateSelect(), QStringLiteral("一二三四五"));
        widgetNamed<QCheckBox>(e, "ChkMondas")->click();
        widgetNamed<QCheckBox>(e, "ChkSunday")->click();
        QCOMPARE(e.DateSelect(), QStringLiteral("二三四五日"));
        // The one-day rule takes its date from the fake clock, so the text is the same on whatever
        // day the test runs.
        widgetNamed<QRadioButton>(e, "OptDayLight")->click();
        QCOMPARE(e.DateSelect(), QStringLiteral("指定 2026-05-06"));
    }

    void editShowsOneTaskWithItsMissingEntriesAndSavesARename()
    {
        Console c;
        // A file that really exists, so the list below mixes a present file, a missing file and a
        // stream address.
        const QString present = c.folder.file(QStringLiteral("bell.wav"));
        c.folder.writeBytes(QStringLiteral("bell.wav"), "RIFF");
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("8:00:00"), QStringLiteral("一三五")) +
               section(2, QStringLiteral("午间"), QStringLiteral("12:00:00")));
        c.write(QStringLiteral("早操.ini"),
                QStringLiteral("[多媒体文件数量]\r\n数量=3\r\n图片总数量=1\r\n[歌曲]\r\n歌曲名称0=%1\r\n"
                               "歌曲名称1=/media/usb/march.mp3\r\n歌曲名称2=mms://radio/live\r\n[图片]\r\n"
                               "图片路径0=/media/usb/a.jpg\r\n[图片播放模式]\r\n模式=1\r\n[时间]\r\n图片切换时间=\r\n")
                    .arg(present));
        // The editor left open on another new task shows only this one.
        c.commands.cmdNewAddTaskOK_Click();
        // Leaves an entry from the unsaved new task in the editor. The media comparison further
        // down fails if opening a task for editing does not clear it.
        widgetNamed<QListWidget>(c.editor, "ListPlayAdd")->addItem(QStringLiteral("/left/over.mp3"));
        c.select(0);
        c.commands.cmd_mainModiOK_Click();

        FormAddTask &e = c.editor;
        QCOMPARE(e.windowTitle(), QStringLiteral(" 编辑定时播放任务"));
        QCOMPARE(e.mode(), FormAddTask::Mode::Edit);
        QVERIFY(widgetNamed<QPushButton>(e, "CmdOK")->isHidden());
        QVERIFY(!widgetNamed<QPushButton>(e, "cmd_ModiOK")->isHidden() &&
                widgetNamed<QPushButton>(e, "cmd_ModiOK")->isEnabled());
        // The section number, counted from 1, for the task in grid row 0.
        QCOMPARE(e.editTaskIndex, 1);
        QCOMPARE(e.editTaskOldName, QStringLiteral("早操"));
        const TaskDraft d = e.draft();
        // The file holds 8:00:00; the draft gives the hour with two digits.
        QCOMPARE(d.time, QStringLiteral("08:00:00"));
        QCOMPARE(d.type, QStringLiteral("60"));
        QCOMPARE(d.device, QStringLiteral("一三五"));
        QCOMPARE(d.recurrence, QStringLiteral("随机"));
        QCOMPARE(d.list.media,
                 (QStringList{present, QStringLiteral("/media/usb/march.mp3"), QStringLiteral("mms://radio/live")}));
        QCOMPARE(d.list.pictures, QStringList{QStringLiteral("/media/usb/a.jpg")});
        QCOMPARE(d.list.pictureMode, 1);
        // The list file leaves the switch time blank, and the draft then gives 3, not the 5 that a
        // new task starts with.
        QCOMPARE(d.list.switchSeconds, QStringLiteral("3"));
        // Only the file that is missing now is marked.
        const auto marked = [&e](int row) {
            return widgetNamed<QListWidget>(e, "ListPlayAdd")->item(row)->foreground().color() == QColor(Qt::red);
        };
        // The stream address stays unmarked because it names no file on disk that could be
        // missing.
        QVERIFY(!marked(0) && marked(1) && !marked(2));

        widgetNamed<QLineEdit>(e, "TxtTaskName")->setText(QStringLiteral("晨练"));
        widgetNamed<QPushButton>(e, "cmd_ModiOK")->click();
        QVERIFY(e.isHidden());
        QCOMPARE(c.names(), (QStringList{QStringLiteral("晨练"), QStringLiteral("午间")}));
        // A rename has to move the list along with the task: the file under the old name is gone,
        // and the one under the new name holds the same media.
        QVERIFY(!c.folder.exists(QStringLiteral("早操.ini")));
        QCOMPARE(TaskMediaList::load(c.folder.file(QStringLiteral("晨练.ini")))->media, d.list.media);
    }

    void viewDisablesSavingAndARefusalKeepsTheEditorOpen()
    {
        Console c;
        c.load(section(1, QStringLiteral("早操"), QStringLiteral("08:00:00")));
        c.select(0);
        c.commands.cmdView_Click();
        // Viewing locks both save buttons. The new-task command that follows must enable CmdOK
        // again, since click() does nothing on a disabled button.
        QVERIFY(!widgetNamed<QPushButton>(c.editor, "cmd_ModiOK")->isEnabled());
        QVERIFY(!widgetNamed<QPushButton>(c.editor, "CmdOK")->isEnabled());

        c.commands.cmdNewAddTaskOK_Click();
        widgetNamed<QLineEdit>(c.editor, "TxtTaskName")->setText(QStringLiteral("新任务"));
        widgetNamed<QComboBox>(c.editor, "CboSelectVolume")->setCurrentText(QStringLiteral("101"));
        widgetNamed<QPushButton>(c.editor, "CmdOK")->click();
        QCOMPARE(c.dialogs.messages(), QStringList{QStringLiteral("音量设置不正确！")});
        // The refusal puts the volume back to 50 and keeps the editor open, which is why the
        // second click succeeds with no further input. The task name typed before is still there
        // and ends up in the list.
        QCOMPARE(widgetNamed<QComboBox>(c.editor, "CboSelectVolume")->currentText(), QStringLiteral("50"));
        QVERIFY(c.editor.isVisible());
        widgetNamed<QPushButton>(c.editor, "CmdOK")->click();
        QVERIFY(c.editor.isHidden());
        QCOMPARE(c.names(), (QStringList{QStringLiteral("早操"), QStringLiteral("新任务")}));
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TaskCommandsTest)
#include "taskcommands_test.moc"
