/*
 * Keeps the store, the two grid models and the bound view in step. A load goes to the store first,
 * then to the models, and last to the view, which may be absent: without one the models are still
 * filled.
 */
#include "speechtasks/speechtasklists.h"

#include "speechtasks/speechlistview.h"

SpeechTaskLists::SpeechTaskLists()
    : SpeechTaskLists(SpeechTaskStore())
{
}

// m_store must stay declared before m_waitingList, whose constructor is given the store's list.
SpeechTaskLists::SpeechTaskLists(SpeechTaskStore store)
    : m_store(std::move(store)),
      m_waitingList(m_store.today())
{
}

void SpeechTaskLists::bind(SpeechListView &view)
{
    m_view = &view;
    m_view->showSpeechModels(m_taskGrid, SpeechTaskGridModel::columns().widthsTwips(), m_waitingList,
                             WaitingListModel::columns().widthsTwips());
}

void SpeechTaskLists::getTTS_ini(const SpeechDay &day, bool listColour)
{
    m_store.getTTS_ini(day);
    m_taskGrid.setTasks(m_store.tasks());
    m_waitingList.reload();
    HFGD_MColsColor(listColour);
    if (!m_view)
        return;
    const TodaySpeechList &today = m_store.today();
    m_view->showWaitingStatus(today.status());
    m_view->enableWaitingList(today.enabled());
    m_view->showMaxRowsTip(TodaySpeechList::rowLimitText(), today.full());
}

void SpeechTaskLists::WHF_flag(const QString &strCap)
{
    m_store.today().WHF_flag(strCap);
    m_waitingList.reload();
    if (m_view)
        m_view->showWaitingStatus(strCap);
}

void SpeechTaskLists::HFGD_MColsColor(bool listColour)
{
    m_taskGrid.setListColour(listColour);
    m_waitingList.setListColour(listColour);
}

bool SpeechTaskLists::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    // A refused change leaves the view alone.
    if (!m_waitingList.WL_CellForeColor(intRowVal, state))
        return false;
    // Row numbers start at 1 and the view's rows at 0, so number 3 selects row 2.
    if (m_view)
        m_view->selectWaitingRow(intRowVal - 1, state == WaitingRow::State::Spoken);
    return true;
}
