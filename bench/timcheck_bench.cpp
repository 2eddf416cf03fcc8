// One tick of the console's task clock (timCheck_Timer) with 2,000 tasks
// today: builds the tick's context from the clock and the options, plans,
// and carries the steps out on a target that does nothing. Prints the median.
#include "common/speechbusysigns.h"
#include "platform/clock.h"
#include "platform/filebytes.h"
#include "platform/textcodec.h"
#include "common/musiclevel.h"
#include "tasks/daygatecontrol.h"
#include "tasks/daygatetarget.h"
#include "tasks/taskclock.h"
#include "tasks/taskclocktarget.h"
#include "tasks/taskoptions.h"
#include "tasks/taskschedule.h"
#include "tasks/timeofday.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The time changes only when main moves it, so 20,000 simulated seconds pass as fast as the ticks
// can be worked off.
class SteppedClock final : public Clock {
public:
    QDateTime now() const override { return when; }
    QDateTime when;
};

// One object serves both the task clock and the day gate. Its empty bodies keep windows, player
// and pictures out of the timing, leaving the clock's own work and the calls themselves.
class QuietTarget final : public TaskClockTarget, public DayGateTarget {
public:
    // The answer is fixed and does not follow the show and hide calls below, so the clock finds
    // the play window visible on every tick.
    bool playWindowVisible() const override { return true; }
    void showPlayWindow() override {}
    void showPlayWindowAndOverlay() override {}
    void hidePlayWindowAndOverlay() override {}
    void showPlayListTab() override {}
    void setTitleText(const QString &) override {}
    void clearTaskNameBox() override {}
    void stopPlayer() override {}
    void emptyPlayList() override {}
    void appendToPlayList(const QStringList &) override {}
    void setPlayMode(int) override {}
    void playFirstOrRandom() override {}
    void setVolume(int) override {}
    void startFadeIn(int) override {}
    void startFadeOut() override {}
    void setTaskPictures(const QStringList &) override {}
    // No pictures are reported, whatever setTaskPictures was given.
    int pictureCount() const override { return 0; }
    void setPictureShowSaveEnabled(bool) override {}
    void showFirstPicture() override {}
    void clearPlayWindowPicture() override {}
    void setPictureOrder(int) override {}
    void setPictureSwitchTime(const QString &) override {}
    void stopPictureSlides() override {}
    void startPictureShow() override {}
    void startTaskPictureShow() override {}
    void reloadPictureShow() override {}
    void appendPathErrorLog(const QStringList &) override {}
    void startNextTaskTimer() override {}
    void stopNextTaskTimer() override {}
    void showStartDelaySplash() override {}
    void pausePictureShow() override {}
    void pauseMainPlayer() override {}
    void resetMainVolume(int) override {}
    void setTaskStatus(const QString &) override {}
    void setShutdownStatus(const QString &) override {}
    void startShutdownCountdown() override {}
    void resetPlayWindowPlace() override {}
    void lockWindowMenu() override {}
    void hideSpeechWindow() override {}
    void startSpeechChecker() override {}
    void stopSpeechChecker() override {}
    void rebuildSpeechList() override {}
    void clearSpeechWaitingList(const QString &) override {}
    void repaintSpeechGrids() override {}
};

class Options final : public TaskOptions {
public:
    // A default period, which main also passes to the schedule's load, so the list and the clock
    // work from the same setting.
    WorkingPeriod workingPeriod() const override { return {}; }
    bool pictureShowOn() const override { return false; }
    bool screenSaverMode() const override { return false; }
    bool personalVolume() const override { return true; }
    bool listColour() const override { return false; }
    DayGateSettings dayGateSettings() const override { return {}; }
};

// All three signs answer no, so the clock gets no hint of speech under way from here and its ticks
// take the path without speech.
class Silent final : public SpeechBusySigns {
public:
    bool stopEnabled() const override { return false; }
    bool afterSpeechTimerActive() const override { return false; }
    bool backgroundPlaying() const override { return false; }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toLocal8Bit());
    const QDate day(2026, 5, 4);
    QString text;
    // Tasks start every 30 seconds and last 20: the first from 06:00:00 to 06:00:20, the last from
    // 22:39:30 to 22:39:50. All of them fit into one day.
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("[FileInfo%1]\r\nName=上课铃%1\r\nTime=%2\r\nDuration=%3\r\nType=80\r\nDevice=每天\r\n"
                               "Recurrence=顺序\r\nRemind=开\r\nIndex=%1\r\n")
                    .arg(i + 1)
                    .arg(TimeOfDay::text(6 * 3600 + i * 30), TimeOfDay::text(6 * 3600 + i * 30 + 20));
    // The file must be in place before the schedule's load below.
    FileBytes::write(home.filePath(QStringLiteral("【SONG】.ini")), TextCodec::encode(text));

    SteppedClock clock;
    // The 400 ms stay through every whole-second step, so each tick falls inside a second. The
    // date is the one the schedule is loaded for; with another, the clock and today's list would
    // not belong together.
    clock.when = QDateTime(day, QTime(6, 0, 0, 400));
    // Installed before the task clock is made and started, so that its first look at the time
    // already gives the simulated one.
    installClock(&clock);
    QuietTarget target;
    Options options;
    Silent speech;
    TaskSchedule schedule;
    schedule.load(false, day, options.workingPeriod());
    MusicLevel music;
    TaskClock taskClock(schedule, target, options, speech, music);
    // The gate and the clock refer to each other. The gate takes the clock in its constructor, so
    // the clock comes first and receives the gate afterwards, before it is started. The target is
    // passed twice because it fills two roles.
    DayGateControl gate(taskClock, target, target, options);
    taskClock.setDayGate(&gate);
    taskClock.start();

    std::vector<double> ticks;
    // The first tick is at 06:00:01.400 and the last at 11:33:20.400, so the run passes many
    // starts and ends as well as idle seconds. Moving the time is not timed. Main never enters the
    // event loop, so the ticks measured are the direct calls made here.
    for (int n = 0; n < 20000; ++n) {
        clock.when = clock.when.addSecs(1);
        QElapsedTimer timer;
        timer.start();
        taskClock.timCheck_Timer();
        ticks.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // With 20,000 sorted ticks, the median is at index 10,000 and the 99th percentile at 19,800.
    // Most seconds start or end nothing, so the dearer ticks show in the percentile and the
    // maximum more than in the median.
    std::sort(ticks.begin(), ticks.end());
    std::printf("timCheck_Timer, 2,000 tasks today (%zu ticks, %lld records): median %.4f ms, "
                "99th percentile %.4f ms, max %.4f ms (target: median under 0.5 ms)\n",
                ticks.size(), static_cast<long long>(schedule.today().records.size()), ticks[ticks.size() / 2],
                ticks[ticks.size() * 99 / 100], ticks.back());
    // The installed clock is a local of main, so the pointer to it is withdrawn before it is
    // destroyed.
    installClock(nullptr);
    return 0;
}
