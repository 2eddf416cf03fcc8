/*
 * Serves the waiting list to Qt's table views directly from the list object, without a copy of the
 * rows. A change must therefore be announced from here: reload after the list was rebuilt or
 * emptied, WL_CellForeColor for one row's state and setListColour for the backgrounds. data
 * answers texts and text colours from the row and leaves other roles to columnLayout.
 */
#include "speechtasks/waitinglistmodel.h"

#include "common/storedcolour.h"

#include <QBrush>
#include <QColor>

#include <array>

namespace {
// The position of an entry is its column number, which text() and data() rely on, so an entry
// cannot be moved on its own.
const std::array<GridColumn, WaitingListModel::ColumnCount> layout{{
    {u"序号", 480, 0, false, false},
    {u"  时间", 850, 0xC0E0FF, false, false},
    {u"           播音主题", 2850, 0xC0C0FF, true, false},
    {u"               播音内容 ", 0, 0x80C0FF, true, false},
    {u"定位", 0, 0, false, true},
    {u"状态", 450, 0xC0FFC0, false, true},
    {u"延时", 0, 0xFFFF80, false, true},
    {u"次数", 450, 0x80FF80, false, true},
    {u"", 0, 0xFFFF80, false, true},
}};
const GridColumnLayout columnLayout{layout};

QColor storedColour(qint32 stored)
{
    return QColor(QRgb(StoredColour::rgb(stored).value_or(0)));
}
} // namespace

WaitingListModel::WaitingListModel(TodaySpeechList &list, QObject *parent)
    : QAbstractTableModel(parent),
      m_list(list)
{
}

void WaitingListModel::reload()
{
    // The rows live in m_list, so nothing changes between the two calls; they make the views read
    // the model afresh.
    beginResetModel();
    endResetModel();
}

bool WaitingListModel::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    if (!m_list.WL_CellForeColor(intRowVal, state))
        return false;
    // The state shows both as the text of column 5 and as the text colour of columns 1 to 8, hence
    // the whole row and two roles. Row number 3 is model row 2.
    Q_EMIT dataChanged(index(intRowVal - 1, 0), index(intRowVal - 1, ColumnCount - 1),
                       {Qt::DisplayRole, Qt::ForegroundRole});
    return true;
}

void WaitingListModel::setListColour(bool on)
{
    if (m_listColour == on)
        return;
    m_listColour = on;
    // rowCount is at least 1, so the last index is valid for an empty list too.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int WaitingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_list.rows().size()));
}

int WaitingListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString WaitingListModel::text(const WaitingRow &row, int column) const
{
    switch (column) {
    case 0: return QString::number(row.number);
    case 1: return SpeechTask::timeText(row.occurrence.second);
    case 2: return row.occurrence.name;
    case 3: return row.content;
    case 4: return QString::number(row.occurrence.task);
    case 5: return WaitingRow::stateText(row.state);
    case 6: return row.delay;
    case 7: return row.frequency;
    default: return {};
    }
}

QVariant WaitingListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    const auto &rows = m_list.rows();
    // The blank row of an empty list has no WaitingRow behind it: row is null, the text empty and
    // the colour black.
    const WaitingRow *row = size_t(index.row()) < rows.size() ? &rows[size_t(index.row())] : nullptr;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return row ? text(*row, column) : QString();
    case Qt::ForegroundRole:
        return QBrush(row && column > 0 ? storedColour(WaitingRow::stateColour(row->state)) : QColor(Qt::black));
    default: return columnLayout.cellData(column, role, m_listColour);
    }
}

QVariant WaitingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant title = columnLayout.headerData(section, orientation, role);
    return title.isValid() ? title : QAbstractTableModel::headerData(section, orientation, role);
}

const GridColumnLayout &WaitingListModel::columns()
{
    return columnLayout;
}
