#include "tasks/taskgridmodel.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {
// A stored Windows colour value, blue in the high byte: 0xBBGGRR.
QColor colourFromBgr(quint32 bgr)
{
    // 0xC0E0FF gives red 255, green 224 and blue 192.
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

struct ColumnLayout {
    const char16_t *title;
    int twips;
};

// The entries stand in the order of the Column enum, and so do those of columnBgr; a column added
// or moved there has to be changed in both.
const std::array<ColumnLayout, TaskGridModel::ColumnCount> layout{{
    {u"序号", 450},
    {u"             影音任务    ", 3630},
    {u" 开始时间", 1000},
    {u" 结束时间", 1000},
    {u" 个性音量", 1000},
    {u"   播放日期", 1500},
    {u" 模式", 600},
    {u" 定时", 600},
    {u" 索引", 0},
    {u"", 0},
}};

// The zeros for Number and Spare only keep the index equal to the column; columnColourBgr gives
// nullopt for these two.
const std::array<quint32, TaskGridModel::ColumnCount> columnBgr{
    0, 0xC0E0FF, 0xC0C0FF, 0x80C0FF, 0xC0FFFF, 0xC0FFC0, 0x80FF80, 0xFFFF80, 0xFFFF80, 0,
};
} // namespace

void TaskGridModel::setTasks(const QList<MediaTask> &tasks)
{
    // The reset makes attached views drop their current row and selection.
    beginResetModel();
    m_tasks = tasks;
    endResetModel();
}

void TaskGridModel::setNumbering(Numbering numbering)
{
    if (m_numbering == numbering)
        return;
    m_numbering = numbering;
    // Only column 0 depends on the numbering. With no rows the last index would be row -1, which
    // is invalid, so no signal is sent.
    if (!m_tasks.isEmpty())
        Q_EMIT dataChanged(index(0, Number), index(rowCount() - 1, Number), {Qt::DisplayRole});
}

std::optional<int> TaskGridModel::rowOfSection(int section) const
{
    for (int row = 0; row < m_tasks.size(); ++row)
        if (m_tasks.at(row).section == section)
            return row;
    return std::nullopt;
}

void TaskGridModel::setListColour(bool on)
{
    if (m_listColour == on)
        return;
    m_listColour = on;
    refreshColours();
}

void TaskGridModel::setPlayingSection(std::optional<int> section)
{
    if (m_playingSection == section)
        return;
    m_playingSection = section;
    refreshColours();
}

void TaskGridModel::refreshColours()
{
    if (!m_tasks.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
}

int TaskGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tasks.size());
}

int TaskGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TaskGridModel::text(int row, int column) const
{
    const MediaTask &t = m_tasks.at(row);
    switch (column) {
    case Number: return QString::number(m_numbering == Numbering::ByRow ? row + 1 : t.section);
    case Name: return t.name;
    case Time: return t.time;
    case Duration: return t.duration;
    case Type: return t.type;
    case Device: return t.device;
    case Recurrence: return t.recurrence;
    case Remind: return t.remind;
    case Index: return t.index;
    default: return {};
    }
}

QVariant TaskGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tasks.size() || index.column() >= ColumnCount)
        return {};
    const int column = index.column();
    const bool playing = m_playingSection && m_tasks.at(index.row()).section == *m_playingSection && column >= Name;
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), column);
    case Qt::TextAlignmentRole:
        if (const std::optional<Qt::Alignment> a = alignment(column))
            return QVariant::fromValue(*a);
        return {};
    case Qt::BackgroundRole:
        if (playing)
            return QBrush(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
        if (const std::optional<quint32> bgr = columnColourBgr(column); bgr && m_listColour)
            return QBrush(colourFromBgr(*bgr));
        return QBrush(Qt::white);
    case Qt::ForegroundRole: return QBrush(playing ? Qt::white : Qt::black);
    default: return {};
    }
}

QVariant TaskGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return title(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString TaskGridModel::title(int column)
{
    // at throws on a column outside the table, so callers have to keep to 0 to 9; headerData tests
    // the range first.
    return QString::fromUtf16(layout.at(size_t(column)).title);
}

int TaskGridModel::widthTwips(int column)
{
    return layout.at(size_t(column)).twips;
}

// nullopt becomes an empty variant in data, which leaves the choice to the view.
std::optional<Qt::Alignment> TaskGridModel::alignment(int column)
{
    if (column == Number)
        return std::nullopt;
    if (column == Name)
        return Qt::AlignLeft | Qt::AlignTop;
    return Qt::AlignCenter;
}

std::optional<quint32> TaskGridModel::columnColourBgr(int column)
{
    if (column < Name || column > Index)
        return std::nullopt;
    return columnBgr.at(size_t(column));
}
