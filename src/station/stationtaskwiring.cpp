#include "station/stationtaskwiring.h"

#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "frame/frmtips.h"
#include "platform/clock.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "station/speechscheduling.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "tasks/taskclock.h"

bool StationTaskWiring::reloadTaskList(bool sort)
{
    return m_station.IntiLoad(sort);
}

void StationTaskWiring::restoreConsole()
{
    MainForm1 &form = m_station.mainForm();
    if (form.isMinimized())
        form.showNormal();
}

bool StationTaskWiring::previewListTicked() const
{
    return m_station.m_optionPage->previewListOn();
}

void StationTaskWiring::showListTab(int page)
{
    m_station.mainForm().showListTab(page);
}

void StationTaskWiring::previewOpened()
{
    m_station.playback().playList().tickPreviewBox();
}

void StationTaskWiring::appendMusic()
{
    m_station.playback().playList().cmdAddMusicAll_Click();
}

void StationTaskWiring::playNow(const MediaTask &task)
{
    m_station.tasks().playNow(task);
}

FormAddTask &StationTaskWiring::taskEditor()
{
    return m_station.tasks().editor();
}

TTSAppMain &StationTaskWiring::speechWindow()
{
    return m_station.speechWindow();
}

SpeechScheduling &StationTaskWiring::speechScheduling()
{
    return m_station.speechScheduling();
}

void StationTaskWiring::switchNextTaskTimer(bool on)
{
    if (on)
        m_station.housekeeping().startNextTaskTimer();
    else
        m_station.housekeeping().stopNextTaskTimer();
}

void StationTaskWiring::startShutdownCountdown()
{
    m_station.housekeeping().runclscpt();
}

void StationTaskWiring::showStartDelaySplash()
{
    m_station.splash().Form_Load();
}

void StationTaskWiring::showStatusPanel(bool shutdownPanel, const QString &text)
{
    m_station.housekeeping().setStatusPanel(shutdownPanel ? Housekeeping::ShutdownPanel : Housekeeping::MediaPanel,
                                            text);
}

void StationTaskWiring::renewDay()
{
    renewDay(appClock().now().date());
}

const TodayTasks &StationTaskWiring::todayTasks() const
{
    return m_station.tasks().schedule().today();
}

bool StationTaskWiring::taskClockRunning() const
{
    return m_station.tasks().clock().isRunning();
}

void StationTaskWiring::hourlyTimeAnnounced()
{
    if (m_station.m_speechScheduling)
        m_station.m_speechScheduling->resetDelayLoop();
}

void StationTaskWiring::renewDay(const QDate &date)
{
    m_station.renewDay(date);
}
