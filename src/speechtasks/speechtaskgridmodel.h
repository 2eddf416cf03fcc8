#pragma once

#include "speechtasks/gridcolumnlayout.h"
#include "speechtasks/speechtask.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the speech task grid TTS_HFGD_M: one speech task a row, in the
// order given (the whole file by section, or a search's matches). 19 columns:
// 0 the row's number, 1 to 17 the keys in grid order, 18 empty. An empty grid
// shows one blank row. With list colouring the columns 1 to 8, 17 and 18
// have their fixed back colours; the text is black and the rest white.
class SpeechTaskGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 19;

    using QAbstractTableModel::QAbstractTableModel;

    void setTasks(const QList<SpeechTask> &tasks);
    const QList<SpeechTask> &tasks() const { return m_tasks; }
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
    QList<SpeechTask> m_tasks;
    bool m_listColour = false;
};
