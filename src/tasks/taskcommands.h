#pragma once

#include "tasks/taskfilecommands.h"
#include "tasks/taskviews.h"

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class TaskCommandsTarget;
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
    // The grid, the preview lists and the target must outlive this object.
    TaskCommands(TaskGrid &grid, TaskPreviewLists &preview, TaskCommandsTarget &target, QWidget *parent = nullptr);

    TaskFileCommands files = TaskFileCommands::station();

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
    void showView(TaskViews::View view);
    void openCurrent(bool view);
    void reload(bool sort = false);
    void reportOutcome(TaskFileCommands::Outcome outcome);
    void previewCurrent();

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

    TaskGrid &m_grid;
    TaskPreviewLists &m_preview;
    TaskCommandsTarget &m_target;
    // Set by 立即播放; the next left click on a row that shows the preview
    // lists clears it and goes back to the play list.
    bool m_playNowMark = false;
};
