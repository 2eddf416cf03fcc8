// The task editor on a task with 1,000 list entries (open, then save) and
// the 本月 view over 500 tasks, each the median of several runs.
#include "platform/dialogservice.h"
#include "platform/mediaplayer.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "platform/unattendeddialogservice.h"
#include "tasks/formaddtask.h"
#include "tasks/taskcommands.h"
#include "tasks/taskcommandstarget.h"
#include "tasks/taskgrid.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskoptions.h"
#include "tasks/taskpreviewlists.h"
#include "tasks/taskpreviewmedia.h"
#include "tasks/taskschedule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The console around the commands: only the grid's reload and the editor.
struct CommandsTarget final : TaskCommandsTarget {
    // Only references are kept, so the grid and the editor must outlive this object; main declares
    // both before it.
    CommandsTarget(TaskGrid &g, FormAddTask &e)
        : grid(g),
          editor(e)
    {
    }
    // This goes to the real grid, so a reload asked for through this target costs its full time in
    // the measurements. The console's other reactions are empty.
    bool reloadTaskList(bool sort) override { return grid.IntiLoad(sort); }
    void restoreConsole() override {}
    bool previewListTicked() const override { return false; }
    void showListTab(int) override {}
    void previewOpened() override {}
    void appendMusic() override {}
    void playNow(const MediaTask &) override {}
    FormAddTask &taskEditor() override { return editor; }
    TaskGrid &grid;
    FormAddTask &editor;
};
struct Options final : TaskOptions {
    WorkingPeriod workingPeriod() const override { return {}; }
    bool pictureShowOn() const override { return false; }
    bool screenSaverMode() const override { return false; }
    bool personalVolume() const override { return true; }
    bool listColour() const override { return true; }
    DayGateSettings dayGateSettings() const override { return {}; }
};

// The text passes through the program's own codec, so the files are in the encoding that codec
// produces.
void write(const QString &path, const QString &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(TextCodec::encode(text));
}

// The middle of the sorted times, which one slow run hardly moves. The callers pass 9 and 21, odd
// counts with a true middle at index 4 and 10. At least one run is needed, since an empty list has
// no middle element.
double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller is kept. The variable must be set before the QApplication
    // below, which reads it when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toLocal8Bit());
    // This comes after the home variable is set and before the first programFile call, so the
    // files below are meant for the temporary folder.
    resetProgramFolder();
    UnattendedDialogService boxes;
    installDialogs(&boxes);

    // The rules are dealt out by i % 6, so task 1 takes the second, task 6 the first, and each
    // gets 83 or 84 of the 500 tasks. The empty one gives tasks without a device value.
    const QStringList rules{QStringLiteral("每天"),
                            QStringLiteral("一三五"),
                            QStringLiteral("二四"),
                            QString(),
                            QStringLiteral("指定 2026-05-20"),
                            QStringLiteral("指定 2026-07-01")};
    QString song;
    for (int i = 1; i <= 500; ++i)
        song += QStringLiteral("[FileInfo%1]\r\nName=任务%1\r\nTime=08:00:00\r\nDuration=09:00:00\r\nType=50\r\n"
                               "Device=%2\r\nRecurrence=循环\r\nRemind=开\r\nIndex=%1\r\n")
                    .arg(i)
                    .arg(rules.at(i % rules.size()));
    write(programFile(QStringLiteral("【SONG】.ini")), song);
    QString list = QStringLiteral("[多媒体文件数量]\r\n数量=1000\r\n图片总数量=0\r\n[歌曲]\r\n");
    // Entries count from 0, so the keys run up to 999 and match the total of 1000 in the header.
    for (int i = 0; i < 1000; ++i)
        list += QStringLiteral("歌曲名称%1=/media/music/第%1首.mp3\r\n").arg(i);
    // The file bears the name of the first section written above, which is the task opened and
    // saved below.
    write(programFile(QStringLiteral("任务1.ini")), list);

    Options options;
    TaskSchedule schedule;
    TaskGrid grid(schedule, options);
    // The load must follow both writes, because the schedule's tasks used below come from it.
    grid.IntiLoad(false);
    // The preview's media go into a list as the play list's preview list takes them.
    struct PreviewMedia : TaskPreviewMedia {
        void showPreviewMedia(const QStringList &media) override
        {
            // The list is emptied first, so repeated previews replace each other and do not pile
            // up.
            looking.clear();
            looking.addItems(media);
        }
        QListWidget looking;
    } previewMedia;
    TaskPreviewLists preview(previewMedia);
    // The factory hands back an empty pointer, so the editor works without a media player and none
    // is timed.
    FormAddTask editor([](WId) { return std::unique_ptr<MediaPlayer>(); });
    CommandsTarget target{grid, editor};
    TaskCommands commands(grid, preview, target);

    const MediaTask task = schedule.tasks().first();
    const double open = medianMs(9, [&] { editor.openTask(task, false, nullptr); });
    std::vector<double> saves;
    for (int i = 0; i < 9; ++i) {
        // Each save needs a freshly opened editor. Opening happens before the timer starts, so it
        // is not counted, and the task is fetched again because the previous save reloaded the
        // list.
        editor.openTask(schedule.tasks().first(), false, nullptr);
        QElapsedTimer timer;
        timer.start();
        editor.cmd_ModiOK_Click(); // writes the list file and the section, reloads the grid
        saves.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(saves.begin(), saves.end());
    const double month = medianMs(21, [&] { commands.cmdMonth_Click(); });
    // The count is read back from disk after nine saves, so the printed figure shows whether
    // saving kept all 1,000 entries.
    const qsizetype kept = TaskMediaList::load(programFile(QStringLiteral("任务1.ini")))->media.size();
    std::printf("task editor, 1,000 list entries: open %.1f ms, save %.1f ms, %lld entries kept (target: under "
                "200 ms each)\n",
                open, saves[saves.size() / 2], static_cast<long long>(kept));
    std::printf("本月 view, 500 tasks: %.2f ms, %d rows (target: under 50 ms)\n", month, grid.gridModel().rowCount());
    // The dialog service is a local of main, so it is uninstalled before it goes out of scope.
    installDialogs(nullptr);
    return 0;
}
