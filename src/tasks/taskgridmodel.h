#pragma once

#include "tasks/mediatask.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

// The rows of the task grid: one media task a row, identified by the number
// of its FileInfo section. Ten columns: 0 the row's number, 1 Name, 2 Time,
// 3 Duration, 4 Type, 5 Device, 6 Recurrence, 7 Remind, 8 Index, 9 empty.
// The model owns the grid's colours: with list colouring the columns 1 to 8
// have their fixed back colours and black text, without it every cell is
// white with black text; the playing task's row is in the highlight colour
// with white text from column 1 on.
class TaskGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 10;
    enum Column { Number, Name, Time, Duration, Type, Device, Recurrence, Remind, Index, Spare };
    // What column 0 shows: the row number (the full list) or the section
    // number (a filtered view, whose rows are not in section order).
    enum class Numbering { ByRow, BySection };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows; the numbering stays.
    void setTasks(const QList<MediaTask> &tasks);
    void setNumbering(Numbering numbering);
    Numbering numbering() const { return m_numbering; }
    const QList<MediaTask> &tasks() const { return m_tasks; }
    // The row holding the task of a section; nullopt when none does.
    std::optional<int> rowOfSection(int section) const;

    void setListColour(bool on);
    bool listColour() const { return m_listColour; }
    // The playing task's section; nullopt: no row is highlighted.
    void setPlayingSection(std::optional<int> section);
    std::optional<int> playingSection() const { return m_playingSection; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The column's title and width in twips as the grid lays them out; a
    // width of 0 hides the column.
    static QString title(int column);
    static int widthTwips(int column);
    // Column 0 keeps the view's default alignment, Name is left-top, the
    // rest centred.
    static std::optional<Qt::Alignment> alignment(int column);
    // The back colour of a coloured column as a stored BGR value (0xBBGGRR);
    // nullopt for the columns that keep the grid's colours.
    static std::optional<quint32> columnColourBgr(int column);

private:
    QString text(int row, int column) const;
    void refreshColours();

    QList<MediaTask> m_tasks;
    Numbering m_numbering = Numbering::ByRow;
    bool m_listColour = false;
    std::optional<int> m_playingSection;
};
