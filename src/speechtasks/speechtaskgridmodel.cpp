/*
 * Serves the speech task grid's cells from a list of tasks and a fixed table of columns. setTasks
 * swaps the list under a model reset, and data answers for a cell: the text from the task, a black
 * text colour, and the other roles from the column layout with the colour switch. The model holds
 * its own list, so a search can show a part of the tasks without touching the store.
 */
#include "speechtasks/speechtaskgridmodel.h"

#include <QBrush>

#include <array>

namespace {
// The position in this table is the column number, and data() reads column n as key n - 1, so
// entries 1 to 17 must keep the order of SpeechTask::Key.
const std::array<GridColumn, SpeechTaskGridModel::ColumnCount> layout{{
    {u"序号", 440, 0, false, false},
    {u"          任务名称", 2500, 0xC0E0FF, true, false},
    {u"开始时间", 820, 0xC0C0FF, false, true},
    {u"结束时间", 820, 0x80C0FF, false, true},
    {u" 开始日期", 1000, 0xC0FFFF, false, true},
    {u" 结束日期", 1000, 0xC0FFFF, false, true},
    {u"   播放星期", 1350, 0xC0FFC0, false, true},
    {u"间隔", 440, 0x80FF80, false, true},
    {u"次数", 440, 0x80FF80, false, true},
    {u"音乐音量", 0, 0, false, true},
    {u"提示音", 0, 0, false, true},
    {u"朗读引擎", 0, 0, false, true},
    {u"朗读语速", 0, 0, false, true},
    {u"朗读音量", 0, 0, false, true},
    {u"背景音乐", 0, 0, false, true},
    {u"定位", 0, 0, false, true},
    {u"延时", 0, 0, false, true},
    {u"定时", 440, 0xFFFF80, false, true},
    {u"", 0, 0x80FF80, false, true},
}};
const GridColumnLayout columnLayout{layout};
} // namespace

void SpeechTaskGridModel::setTasks(const QList<SpeechTask> &tasks)
{
    beginResetModel();
    m_tasks = tasks;
    endResetModel();
}

void SpeechTaskGridModel::setListColour(bool on)
{
    if (m_listColour == on)
        return;
    m_listColour = on;
    // rowCount() is at least 1, so the last index is valid even without tasks.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int SpeechTaskGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_tasks.size()));
}

int SpeechTaskGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SpeechTaskGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // With no tasks the blank row 0 stops here, since 0 >= 0, and at() is not reached.
        if (row >= m_tasks.size() || column == ColumnCount - 1)
            return QString();
        if (column == 0)
            return QString::number(row + 1);
        // Column 1 gives key 0 and column 17 key 16.
        return m_tasks.at(row).value(SpeechTask::Key(column - 1));
    case Qt::ForegroundRole: return QBrush(Qt::black);
    default: return columnLayout.cellData(column, role, m_listColour);
    }
}

QVariant SpeechTaskGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant title = columnLayout.headerData(section, orientation, role);
    return title.isValid() ? title : QAbstractTableModel::headerData(section, orientation, role);
}

const GridColumnLayout &SpeechTaskGridModel::columns()
{
    return columnLayout;
}
