// The timed speech path on simulated time: from an occurrence's second to
// the start of its prompt tone (the speak-now sequence's call, with the
// dispatcher every 3000 ms and its timer up to 150 ms late; target: at most
// 3.5 s, of which the player's opening of the tone is not counted here),
// the time of the dispatcher's scan over a full waiting list, and the
// ramp's time from the background volume up to the saved one.
#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "common/speechbusystate.h"
#include "fakes/fakescheduletarget.h"
#include "fakes/speechtaskfixtures.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechtarget.h"
#include "speechtasks/timedspeechscheduler.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {
const QDate day(2026, 12, 19);

TodaySpeechList listOf(int rows)
{
    QList<SpeechTask> tasks;
    for (int i = 0; i < rows; ++i) {
        const QString time = SpeechTask::timeText(6 * 3600 + i * 17);
        tasks.append(SpeechTaskFixtures::task(QStringLiteral("任务%1").arg(i), time, QStringLiteral("0"), time, i + 1));
    }
    return TodaySpeechList::build(tasks, SpeechTaskFixtures::saturdayAt(0),
                                  [](const QString &) { return QStringLiteral("words"); });
}

struct RampOnly final : AfterSpeechTarget {
    bool speaking() const override { return false; }
    void speakAgain() override {}
    void endBackground() override {}
    bool dueRowOpen() const override { return false; }
    bool changeSongAfterSpeech() const override { return false; }
    void stopMainPlayer() override {}
    int backgroundVolume() const override { return 10; }
    void setMainVolume(int) override {}
    void setVolumeSlider(int) override {}
    void clearSpeechStatus() override {}
};
} // namespace

int main()
{
    // Latency: 300 occurrences, the dispatcher's phase and lateness random.
    TodaySpeechList list = listOf(300);
    FakeScheduleTarget target(list);
    TimedSpeechScheduler timed(list, target, [](bool) {});
    QRandomGenerator random(3);
    qint64 ms = 6 * 3600 * 1000 - 60000 + random.bounded(3000);
    qint64 spokenAt = -1;
    target.onSpeak = [&](const WaitingRow &) { spokenAt = ms; };
    qint64 worst = 0;
    qint64 sum = 0;
    int count = 0;
    timed.listRebuilt(QDateTime(day, QTime(5, 59)));
    for (const WaitingRow &row : list.rows()) {
        spokenAt = -1;
        while (spokenAt < 0) {
            ms += 3000 + random.bounded(150);
            timed.tmrDelay(QDateTime(day, QTime(0, 0)).addMSecs(ms), true, true);
        }
        const qint64 latency = spokenAt - qint64(row.occurrence.second) * 1000;
        worst = std::max(worst, latency);
        sum += latency;
        ++count;
    }
    std::printf("occurrence second to prompt tone: mean %.2f s, worst %.2f s (target 3.5 s)\n", sum / 1000.0 / count,
                worst / 1000.0);

    // One dispatcher tick over a full list of due rows whose time is ahead.
    TodaySpeechList full = listOf(TodaySpeechList::MaxRows);
    for (const WaitingRow &row : full.rows())
        full.WL_CellForeColor(row.number, WaitingRow::State::Delayed);
    FakeScheduleTarget fullTarget(full);
    TimedSpeechScheduler fullTimed(full, fullTarget, [](bool) {});
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100; ++i)
        fullTimed.tmrDelay(QDateTime(day, QTime(5, 0)), true, false);
    std::printf("dispatcher tick over %d due rows: %.3f ms\n", TodaySpeechList::MaxRows, clock.nsecsElapsed() / 1e8);

    // The ramp: one step per 50 ms from the background volume 10 to 80.
    RampOnly ramp;
    SpeechBusyState busy;
    MusicLevel level;
    level.restoreAfterSpeech(80);
    SongsSinceSpeech songs;
    AfterSpeechControl control(ramp, busy, level, songs);
    control.setRepeatTotal(1);
    control.speechStarted();
    control.tmrMscControl_Timer();
    int steps = 0;
    for (; control.rampTimerOn(); ++steps)
        control.rampStep();
    std::printf("ramp from 10 to 80: %d steps, %.2f s\n", steps, steps * AfterSpeechControl::RampStepMs / 1000.0);
    return 0;
}
