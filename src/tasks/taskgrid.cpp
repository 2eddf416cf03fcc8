#include "tasks/taskgrid.h"

#include "common/gridhelpers.h"

#include "common/wheelpager.h"
#include "platform/clock.h"
#include "tasks/taskoptions.h"
#include "tasks/taskschedule.h"

#include <QHeaderView>
#include <QItemSelectionModel>

TaskGrid::TaskGrid(TaskSchedule &schedule, const TaskOptions &options, QWidget *parent)
    : QTableView(parent),
      m_schedule(schedule),
      m_options(options)
{
    setObjectName(QStringLiteral("MSHFlexGrid1"));
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    verticalHeader()->hide();
    useGridFont(this);
    new WheelPager(this);
    ShowTitle();
}

std::optional<MediaTask> TaskGrid::currentTask() const
{
    const QModelIndex current = currentIndex();
    const QList<MediaTask> &tasks = m_model.tasks();
    if (!current.isValid() || current.row() >= tasks.size())
        return std::nullopt;
    return tasks.at(current.row());
}

// The rows are replaced even when load fails, with whatever tasks the schedule then gives. The
// playing highlight is dropped, so it has to be set again with markPlayingRow.
bool TaskGrid::IntiLoad(bool blnTimeOrderfalg)
{
    const bool ok = m_schedule.load(blnTimeOrderfalg, appClock().now().date(), m_options.workingPeriod());
    m_model.setTasks(m_schedule.tasks());
    ShowTitle();
    updataMListLndex();
    cellColsColor();
    return ok;
}

bool TaskGrid::IntiWrite()
{
    if (!m_schedule.rewriteSorted(m_options.workingPeriod()))
        return false;
    m_model.setTasks(m_schedule.tasks());
    updataMListLndex();
    return true;
}

bool TaskGrid::DelSONG_iniBak()
{
    return m_schedule.ensureFileExists();
}

void TaskGrid::ShowTitle()
{
    for (int column = 0; column < TaskGridModel::ColumnCount; ++column) {
        // A width of 1000 twips gives 66.67 and so 67 pixels; 0 hides the column.
        const int twips = TaskGridModel::widthTwips(column);
        setColumnHidden(column, twips == 0);
        if (twips > 0)
            setColumnWidth(column, qRound(twips / 15.0));
    }
}

void TaskGrid::updataMListLndex()
{
    m_model.setNumbering(TaskGridModel::Numbering::ByRow);
}

void TaskGrid::cellColsColor()
{
    m_model.setPlayingSection(std::nullopt);
    m_model.setListColour(m_options.listColour());
}

void TaskGrid::PlayTaskColor(int intTaskIndex)
{
    const std::optional<int> row = m_model.rowOfSection(intTaskIndex);
    if (!row)
        return;
    // Current but not selected: the playing colours mark the row and go with
    // the task, where a selection would stay in the highlight colour.
    m_markingPlayingRow = true;
    selectionModel()->setCurrentIndex(m_model.index(*row, TaskGridModel::Name), QItemSelectionModel::Clear);
    m_markingPlayingRow = false;
    m_model.setPlayingSection(intTaskIndex);
}

// The old mark goes first, so a section without a row leaves no row marked.
void TaskGrid::markPlayingRow(int section)
{
    cellColsColor();
    PlayTaskColor(section);
}

void TaskGrid::clearPlayingRow()
{
    cellColsColor();
}
