#pragma once

#include "tasks/taskfilecommands.h"
#include "tasks/taskviews.h"

#include <QWidget>

#include <functional>
#include <optional>

class FormAddTask;
class QAction;
class QMenu;
class QPushButton;
class TaskGrid;
class TaskPreviewLists;

// The buttons above the task grid and its right-click menu mnuHFG: the
// views 本日, 本周, 本月 and 全部, and the commands new, edit, view, delete,
// switch and sort, 追加音乐 (the task's media appended to the play list) and
// 立即播放 (play now). Also handles the grid's mouse events. Edit, view,
// delete, switch and play now act on the grid's current row; with none they
// do nothing.
class TaskCommands : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool(bool sort)> reload;   // the task list loader; false when it failed
        std::function<void()> restoreConsole;    // the console to its normal window state
        std::function<bool()> previewListTicked; // the option 预览列表
        std::function<void(int)> showListTab;    // SSTab1: 0 the play list, 1 the preview lists
        std::function<void()> previewOpened;     // Check2 ticked (restarts the idle watcher's count)
        std::function<void()> appendMusic;       // 全部插播 of the play list
        std::function<void(const MediaTask &)> playNow; // 立即播放
    };

    // The grid, the preview lists and what editor() gives must outlive this
    // object; editor() makes the one editor on first use.
    TaskCommands(TaskGrid &grid, TaskPreviewLists &preview, std::function<FormAddTask &()> editor,
                 QWidget *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    TaskFileCommands files = TaskFileCommands::station();

    QPushButton *cmdThis_task;
    QPushButton *cmdWeekOK;
    QPushButton *cmdMonth;
    QPushButton *cmd_ShowAllTaskOK;
    QPushButton *cmdNewAddTaskOK;
    QPushButton *cmd_mainModiOK;
    QPushButton *cmdView;
    QPushButton *cmdDelPlayListOK;
    QPushButton *cmdTaskSwitch;
    QPushButton *cmdSortTaskDate;
    QMenu *mnuHFG;
    QAction *mnuAddTast;
    QAction *mnuChange;
    QAction *mnuDelTask;
    QAction *mnuViewTask;
    QAction *mnuAddMusic;
    QAction *mnuPlayOne;

public Q_SLOTS:
    void cmdThis_task_Click();
    void cmdWeekOK_Click();
    void cmdMonth_Click();
    void cmd_ShowAllTaskOK_Click();
    void cmdNewAddTaskOK_Click();
    void cmd_mainModiOK_Click();
    void cmdView_Click();
    void cmdDelPlayListOK_Click();
    void cmdTaskSwitch_Click();
    void newTimeOrder();
    void mnuAddMusic_Click();
    void mnuPlayOne_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<MediaTask> currentTask() const;
    void showView(TaskViews::View view);
    void openCurrent(bool view);
    void reload(bool sort = false);
    void reportOutcome(TaskFileCommands::Outcome outcome);
    void previewCurrent();

    TaskGrid &m_grid;
    TaskPreviewLists &m_preview;
    std::function<FormAddTask &()> m_editor;
    Hooks m_hooks;
};
