#include "speechtasks/speechtasklists.h"

#include <QLabel>
#include <QTableView>

SpeechTaskLists::SpeechTaskLists()
    : SpeechTaskLists(SpeechTaskStore())
{
}

SpeechTaskLists::SpeechTaskLists(SpeechTaskStore store)
    : m_store(std::move(store)),
      m_waitingList(m_store.today())
{
}

void SpeechTaskLists::bind(QTableView *TTS_HFGD_M, QTableView *HF_WaitList, QLabel *Label15, QLabel *lblMaxRowsTips)
{
    m_taskView = TTS_HFGD_M;
    m_waitView = HF_WaitList;
    m_label15 = Label15;
    m_maxRowsTips = lblMaxRowsTips;
    m_taskView->setModel(&m_taskGrid);
    m_waitView->setModel(&m_waitingList);
    SpeechTaskGridModel::columns().applyTo(m_taskView);
    WaitingListModel::columns().applyTo(m_waitView);
    m_maxRowsTips->setStyleSheet(QStringLiteral("color: red"));
    m_maxRowsTips->hide();
}

void SpeechTaskLists::getTTS_ini(const SpeechDay &day, bool listColour)
{
    m_store.getTTS_ini(day);
    m_taskGrid.setTasks(m_store.tasks());
    m_waitingList.reload();
    HFGD_MColsColor(listColour);
    if (!m_label15)
        return;
    const TodaySpeechList &today = m_store.today();
    m_label15->setText(today.status());
    m_waitView->setEnabled(today.enabled());
    m_maxRowsTips->setText(TodaySpeechList::rowLimitText());
    m_maxRowsTips->setVisible(today.full());
}

void SpeechTaskLists::WHF_flag(const QString &strCap)
{
    m_store.today().WHF_flag(strCap);
    m_waitingList.reload();
    if (m_label15)
        m_label15->setText(strCap);
}

void SpeechTaskLists::HFGD_MColsColor(bool listColour)
{
    m_taskGrid.setListColour(listColour);
    m_waitingList.setListColour(listColour);
}

bool SpeechTaskLists::WL_CellForeColor(int intRowVal, WaitingRow::State state)
{
    if (!m_waitingList.WL_CellForeColor(intRowVal, state))
        return false;
    if (m_waitView) {
        m_waitView->setCurrentIndex(m_waitingList.index(intRowVal - 1, 0));
        if (state == WaitingRow::State::Spoken)
            m_waitView->scrollTo(m_waitingList.index(intRowVal - 1, 0), QAbstractItemView::PositionAtTop);
    }
    return true;
}
