#pragma once

#include "speechtasks/gridcolumnlayout.h"
#include "speechtasks/todayspeechlist.h"

#include <QAbstractTableModel>

// The rows of the waiting list HF_WaitList over today's list, which the model
// shows and does not copy. 9 columns: 0 the row's number, 1 the time, 2 the
// task's name, 3 its content, 4 its task number, 5 the state, 6 TTS_Delay,
// 7 TTS_Frequency, 8 empty. An empty list shows one blank row. Columns 1 to 8
// are painted in the row state's text colour; with list colouring the
// columns 1 to 3 and 5 to 8 have their fixed back colours, the rest white.
class WaitingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;

    explicit WaitingListModel(TodaySpeechList &list, QObject *parent = nullptr);

    // Shows the list after a build or after it was emptied.
    void reload();
    // Sets a row's state (the row numbered intRowVal, 0 for none) and paints
    // it; false when no row has that number.
    bool WL_CellForeColor(int intRowVal, WaitingRow::State state);
    // HFGD_MColsColor's switch: the column colours on or plain white.
    void setListColour(bool on);
    bool listColour() const { return m_listColour; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // TTS_ShowTitle's layout of the columns and their colours.
    static const GridColumnLayout &columns();

private:
    QString text(const WaitingRow &row, int column) const;

    TodaySpeechList &m_list;
    bool m_listColour = false;
};
