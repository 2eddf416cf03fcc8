#pragma once

#include "station/housekeeping.h"
#include "station/stationtasklinks.h"
#include "tasks/dayrenewal.h"
#include "tasks/taskcommandstarget.h"

class Station;

// Joins the media tasks and the housekeeping ticks to the rest of the
// station: the task grid's commands to the console, the option page and the
// play list; the day gate's switches to the housekeeping and the splash; the
// day's renewal and the hourly announcement to the station.
class StationTaskWiring final : public TaskCommandsTarget,
                                public StationTaskLinks,
                                public HousekeepingLinks,
                                public DayRenewal {
public:
    // The station must outlive the wiring; its parts are reached at each call,
    // so the wiring may be made before them.
    explicit StationTaskWiring(Station &station)
        : m_station(station)
    {
    }

    // TaskCommandsTarget
    bool reloadTaskList(bool sort) override;
    void restoreConsole() override;
    bool previewListTicked() const override;
    void showListTab(int page) override;
    void previewOpened() override;
    void appendMusic() override;
    void playNow(const MediaTask &task) override;
    FormAddTask &taskEditor() override;

    // StationTaskLinks and HousekeepingLinks
    TTSAppMain &speechWindow() override;

    // StationTaskLinks
    SpeechScheduling &speechScheduling() override;
    void switchNextTaskTimer(bool on) override;
    void startShutdownCountdown() override;
    void showStartDelaySplash() override;
    void showStatusPanel(bool shutdownPanel, const QString &text) override;

    // HousekeepingLinks
    void renewDay() override;
    const TodayTasks &todayTasks() const override;
    bool taskClockRunning() const override;
    void hourlyTimeAnnounced() override;

    // DayRenewal
    void renewDay(const QDate &date) override;

private:
    Station &m_station;
};
