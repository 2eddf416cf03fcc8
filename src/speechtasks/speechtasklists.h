#pragma once

#include "speechtasks/speechtaskgridmodel.h"
#include "speechtasks/speechtaskstore.h"
#include "speechtasks/waitinglistmodel.h"

class SpeechListView;

// The speech task grid TTS_HFGD_M and today's waiting list HF_WaitList as
// the speech window shows them: the store with its two models, and the
// labels the load writes.
class SpeechTaskLists {
public:
    // The station's speech task file and content files.
    SpeechTaskLists();
    explicit SpeechTaskLists(SpeechTaskStore store);

    // The speech window's grids and labels, which must outlive this object:
    // they show the two models in their columns (TTS_ShowTitle).
    void bind(SpeechListView &view);

    // Loads the file and today's list for the day and shows them: the grid,
    // the list, Label15, lblMaxRowsTips when the list is full, the list
    // disabled while speech tasks are off, and the colours.
    void getTTS_ini(const SpeechDay &day, bool listColour);
    // Empties the list to one blank row and shows the text in Label15.
    void WHF_flag(const QString &strCap);
    // The column colours of both grids on or off.
    void HFGD_MColsColor(bool listColour);
    // Sets the state of the waiting-list row numbered intRowVal and paints
    // it; a spoken row becomes the top visible row.
    bool WL_CellForeColor(int intRowVal, WaitingRow::State state);

    SpeechTaskStore &store() { return m_store; }
    SpeechTaskGridModel &taskGrid() { return m_taskGrid; }
    WaitingListModel &waitingList() { return m_waitingList; }

private:
    SpeechTaskStore m_store;
    SpeechTaskGridModel m_taskGrid;
    WaitingListModel m_waitingList;
    SpeechListView *m_view = nullptr;
};
