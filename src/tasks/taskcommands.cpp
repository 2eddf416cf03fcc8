#include "tasks/taskcommands.h"

#include "common/dialoghelpers.h"
#include "common/gridhelpers.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "tasks/formaddtask.h"
#include "tasks/taskcommandstarget.h"
#include "tasks/taskgrid.h"
#include "tasks/taskpreviewlists.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

namespace {
// msgYesNo answers with text, so the code for Yes is kept as its decimal text to compare with.
const QString yes = QString::number(DialogService::Yes);

QPushButton *button(const QString &name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFixedWidth(52); // ten buttons share the width of the grid
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}
} // namespace

TaskCommands::TaskCommands(TaskGrid &grid, TaskPreviewLists &preview, TaskCommandsTarget &target, QWidget *parent)
    : QWidget(parent),
      cmdThis_task(
          button(QStringLiteral("cmdThis_task"), QStringLiteral("本日"), QStringLiteral("显示当天内的任务"), this)),
      cmdWeekOK(
          button(QStringLiteral("cmdWeekOK"), QStringLiteral("本周"), QStringLiteral("显示未来7天内的任务"), this)),
      cmdMonth(
          button(QStringLiteral("cmdMonth"), QStringLiteral("本月"), QStringLiteral("显示未来30天内的任务"), this)),
      cmd_ShowAllTaskOK(
          button(QStringLiteral("cmd_ShowAllTaskOK"), QStringLiteral("全部"), QStringLiteral("显示全部任务"), this)),
      cmdNewAddTaskOK(
          button(QStringLiteral("cmdNewAddTaskOK"), QStringLiteral("新建"), QStringLiteral("新增定时播放任务"), this)),
      cmd_mainModiOK(button(QStringLiteral("cmd_mainModiOK"), QStringLiteral("编辑"),
                            QStringLiteral("修改选中表格中的定时播放任务"), this)),
      cmdView(button(QStringLiteral("cmdView"), QStringLiteral("查看"), QString(), this)),
      cmdDelPlayListOK(button(QStringLiteral("cmdDelPlayListOK"), QStringLiteral("删除"),
                              QStringLiteral("删除选中表格中的定时播放任务"), this)),
      cmdTaskSwitch(button(QStringLiteral("cmdTaskSwitch"), QStringLiteral("开关"), QString(), this)),
      cmdSortTaskDate(
          button(QStringLiteral("cmdSortTaskDate"), QStringLiteral("排序"), QStringLiteral("按开始时间排序"), this)),
      mnuHFG(new QMenu(QStringLiteral("弹出表格右键菜单"), this)),
      m_grid(grid),
      m_preview(preview),
      m_target(target)
{
    mnuHFG->setObjectName(QStringLiteral("mnuHFG"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {cmdThis_task, cmdWeekOK, cmdMonth, cmd_ShowAllTaskOK})
        row->addWidget(b);
    row->addStretch(1);
    for (QPushButton *b : {cmdNewAddTaskOK, cmd_mainModiOK, cmdView, cmdDelPlayListOK, cmdTaskSwitch, cmdSortTaskDate})
        row->addWidget(b);
    mnuAddTast = mnuHFG->addAction(QStringLiteral("新增任务"), this, &TaskCommands::cmdNewAddTaskOK_Click);
    mnuAddTast->setObjectName(QStringLiteral("mnuAddTast"));
    mnuChange = mnuHFG->addAction(QStringLiteral("编辑任务"), this, &TaskCommands::cmd_mainModiOK_Click);
    mnuChange->setObjectName(QStringLiteral("mnuChange"));
    mnuDelTask = mnuHFG->addAction(QStringLiteral("删除任务"), this, &TaskCommands::cmdDelPlayListOK_Click);
    mnuDelTask->setObjectName(QStringLiteral("mnuDelTask"));
    mnuViewTask = mnuHFG->addAction(QStringLiteral("查看任务"), this, &TaskCommands::cmdView_Click);
    mnuViewTask->setObjectName(QStringLiteral("mnuViewTask"));
    mnuAddMusic = mnuHFG->addAction(QStringLiteral("追加音乐"), this, &TaskCommands::mnuAddMusic_Click);
    mnuAddMusic->setObjectName(QStringLiteral("mnuAddMusic"));
    mnuPlayOne = mnuHFG->addAction(QStringLiteral("立即播放"), this, &TaskCommands::mnuPlayOne_Click);
    mnuPlayOne->setObjectName(QStringLiteral("mnuPlayOne"));

    connect(cmdThis_task, &QPushButton::clicked, this, &TaskCommands::cmdThis_task_Click);
    connect(cmdWeekOK, &QPushButton::clicked, this, &TaskCommands::cmdWeekOK_Click);
    connect(cmdMonth, &QPushButton::clicked, this, &TaskCommands::cmdMonth_Click);
    connect(cmd_ShowAllTaskOK, &QPushButton::clicked, this, &TaskCommands::cmd_ShowAllTaskOK_Click);
    connect(cmdNewAddTaskOK, &QPushButton::clicked, this, &TaskCommands::cmdNewAddTaskOK_Click);
    connect(cmd_mainModiOK, &QPushButton::clicked, this, &TaskCommands::cmd_mainModiOK_Click);
    connect(cmdView, &QPushButton::clicked, this, &TaskCommands::cmdView_Click);
    connect(cmdDelPlayListOK, &QPushButton::clicked, this, &TaskCommands::cmdDelPlayListOK_Click);
    connect(cmdTaskSwitch, &QPushButton::clicked, this, &TaskCommands::cmdTaskSwitch_Click);
    connect(cmdSortTaskDate, &QPushButton::clicked, this, &TaskCommands::newTimeOrder);

    connect(&m_grid, &QAbstractItemView::doubleClicked, this, &TaskCommands::cmdView_Click);
    connect(m_grid.horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == TaskGridModel::Time)
            newTimeOrder();
    });
    connect(m_grid.selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // A task's start marks its row: its list is read for the start, not
        // for the preview (a list of any length would hold the console).
        if (m_grid.markingPlayingRow())
            return;
        m_target.previewOpened();
        previewCurrent();
    });
    m_grid.viewport()->installEventFilter(this);
}

void TaskCommands::reload(bool sort)
{
    m_target.reloadTaskList(sort);
}

void TaskCommands::previewCurrent()
{
    const std::optional<MediaTask> task = m_grid.currentTask();
    m_preview.lookzifile(task ? task->name : QString());
}

// Views.

void TaskCommands::showView(TaskViews::View view)
{
    // A view is built from a fresh read of the file and not by filtering the rows shown, so going
    // from 本日 to 本月 can bring rows back.
    const std::optional<QList<MediaTask>> tasks = TaskViews::readTasks(TaskListFile(files.songPath()));
    if (!tasks)
        return; // the store has logged the file by name; the grid stays
    TaskGridModel &model = m_grid.gridModel();
    // The reset leaves no current row, so the commands have nothing to act on until one is chosen.
    // Numbering by section shows where the task stands in the file: one from FileInfo7 on the
    // first row shows 7, not 1.
    model.setTasks(TaskViews::build(*tasks, appClock().now().date(), view));
    model.setNumbering(TaskGridModel::Numbering::BySection);
    m_grid.cellColsColor();
}

void TaskCommands::cmdThis_task_Click()
{
    showView(TaskViews::View::Today);
}

void TaskCommands::cmdWeekOK_Click()
{
    showView(TaskViews::View::Week);
}

void TaskCommands::cmdMonth_Click()
{
    showView(TaskViews::View::Month);
}

void TaskCommands::cmd_ShowAllTaskOK_Click()
{
    reload();
}

// Commands.

void TaskCommands::cmdNewAddTaskOK_Click()
{
    m_target.taskEditor().openNew(window());
    m_target.restoreConsole();
}

void TaskCommands::openCurrent(bool view)
{
    m_target.restoreConsole();
    const std::optional<MediaTask> task = m_grid.currentTask();
    if (task) {
        m_target.taskEditor().openTask(*task, view, window());
        return;
    }
    // Only a list that really holds no task gets the default one.
    if (!files.holdsNoTask())
        return;
    dialogs().showMessage(QStringLiteral("任务标题为空，开始初始化列表内容！"), QString());
    if (!files.writeDefaultTask())
        dialogs().showMessage(QStringLiteral("写文件时出错"), QString());
    reload();
}

void TaskCommands::cmd_mainModiOK_Click()
{
    openCurrent(false);
}

void TaskCommands::cmdView_Click()
{
    openCurrent(true);
}

// Done gets no message. The list is reloaded on failure too, since Gone means that the grid's rows
// no longer match the file.
void TaskCommands::reportOutcome(TaskFileCommands::Outcome outcome)
{
    if (outcome == TaskFileCommands::Outcome::Gone)
        dialogs().showMessage(QStringLiteral("该任务已被删除或改名，请重新查看任务列表！"), QString());
    else if (outcome == TaskFileCommands::Outcome::WriteFailed)
        dialogs().showMessage(QStringLiteral("写文件时出错"), QString());
    reload();
}

void TaskCommands::cmdDelPlayListOK_Click()
{
    const std::optional<MediaTask> task = m_grid.currentTask();
    if (!task)
        return;
    if (files.taskCount() < 2) {
        dialogs().showMessage(QStringLiteral("至少应保留一条任务"), QString());
        return;
    }
    if (msgYesNo(QStringLiteral("确定要删除“") + task->name + QStringLiteral("”这个任务吗？"),
                 QStringLiteral("删除任务提示")) != yes)
        return;
    reportOutcome(files.remove(*task));
}

void TaskCommands::cmdTaskSwitch_Click()
{
    const std::optional<MediaTask> task = m_grid.currentTask();
    if (!task)
        return;
    const bool on = task->remind == QStringLiteral("开");
    const QString answer = on ? msgYesNo(QStringLiteral("确定要关闭该任务吗"), QStringLiteral("关闭提示"))
                              : msgYesNo(QStringLiteral("确定要开启该任务吗"), QStringLiteral("开启提示"));
    if (answer != yes)
        return;
    reportOutcome(files.setSwitch(*task, !on));
}

void TaskCommands::newTimeOrder()
{
    if (msgYesNo(QStringLiteral("是否按开始时间排序及保存列表"), QStringLiteral("排序提示")) != yes)
        return;
    if (m_target.reloadTaskList(true))
        dialogs().showMessage(QStringLiteral("保存已完成"), QString());
    else
        dialogs().showMessage(QStringLiteral("排序保存失败，任务列表保持原样"), QString());
}

void TaskCommands::mnuAddMusic_Click()
{
    m_target.appendMusic();
}

void TaskCommands::mnuPlayOne_Click()
{
    if (const std::optional<MediaTask> task = m_grid.currentTask()) {
        m_playNowMark = true;
        m_target.playNow(*task);
    }
}

// The grid's mouse: a right click makes the row under the cursor current and
// opens the menu; a left click on a row shows its lists on the preview tab
// when the option asks for it.
bool TaskCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid.viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            selectCellAt(&m_grid, mouse->position().toPoint());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            mnuHFG->exec(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton && m_grid.indexAt(mouse->position().toPoint()).isValid() &&
            m_target.previewListTicked()) {
            m_target.showListTab(1);
            previewCurrent();
            if (std::exchange(m_playNowMark, false))
                m_target.showListTab(0);
        }
    }
    return QWidget::eventFilter(watched, event);
}
