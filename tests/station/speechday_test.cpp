// A simulated day of timed speech: the timed scheduler, the after-speech
// control and the speech-busy state wired as the station wires them, with a
// speak-now sequence of fakes (a prompt tone, a voice of random length) and
// timers that fire late and a window that now and then stands still.

#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "common/speechbusystate.h"
#include "fakes/fakescheduletarget.h"
#include "fakes/speechtaskfixtures.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechtarget.h"
#include "speechtasks/timedspeechscheduler.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

namespace {
// A Saturday. Simulated time is counted in milliseconds from its midnight, and past 24 hours now()
// moves on to the 20th.
const QDate day(2026, 12, 19);
constexpr int BackgroundVolume = 10;
// Nothing happens between steps: a voice ending at 7,020 ms is noticed at 7,050.
constexpr qint64 StepMs = 50;

// A timer that is polled, not signalled: `dueMs` is an absolute simulated time, compared and
// renewed in fire().
struct Timer {
    int intervalMs;
    qint64 dueMs;
};

struct SimulatedDay final : AfterSpeechTarget {
    explicit SimulatedDay(QList<SpeechTask> dayTasks)
        : tasks(std::move(dayTasks))
    {
        list = TodaySpeechList::build(tasks, SpeechTaskFixtures::saturdayAt(0), content);
        timed.listRebuilt(now());
        // A waiting row is matched to its repeat count by name, so task names have to be unique
        // within the day.
        for (const SpeechTask &task : tasks)
            frequencyOf[task.name()] = task.value(SpeechTask::Frequency).toInt();
        target.onSpeak = [this](const WaitingRow &row) { rowSpoken(row); };
        target.onMark = [this](const WaitingRow &row) { rowMarked(row); };
        // The saved volume starts equal to the main volume and the slider, both 60, as the check
        // at the end of a cycle compares all three.
        level.restoreAfterSpeech(60);
    }

    // Each task has words to speak, so no row can expire for want of content.
    static std::optional<QString> content(const QString &) { return QStringLiteral("words"); }
    QDateTime now() const { return QDateTime(day, QTime(0, 0)).addMSecs(ms); }
    int second() const { return TimedSpeechScheduler::listSecond(list, now()); }

    // The speak-now sequence: a first speaking saves the volume, mutes the
    // main music and plays the tone; the voice then speaks over the music
    // lowered to the background volume.
    void speak()
    {
        // The tone counts as speech too, so a second start during the 1.5 seconds before the voice
        // is also a fault.
        if (voiceEndMs >= 0 || toneEndMs >= 0)
            faults.append(QStringLiteral("a speech started inside another at %1").arg(now().toString()));
        // The control is asked before speechStarted() tells it of this speaking, so its answers
        // still describe the state before it.
        if (control.firstSpeaking()) {
            if (control.savesVolume())
                level.restoreAfterSpeech(slider);
            mainVolume = 0;
            ++tones;
            // The voice is not started here: runUntil() starts it once this moment is reached.
            toneEndMs = ms + 1500;
            busy.setBackgroundPlaying(true);
        } else {
            startVoice();
        }
        control.speechStarted();
    }
    void startVoice()
    {
        mainVolume = BackgroundVolume;
        // 5 to just under 40 seconds, so a speech often outlasts several checks of the schedulers.
        voiceEndMs = ms + 5000 + qint64(random.bounded(35000));
        busy.setSpeaking(true);
        // Now and then the operator moves the main volume slider meanwhile
        // (and during the ramp), which parks the volume to restore.
        if (random.bounded(8) == 0)
            level.restoreAfterSpeech(slider = 20 + random.bounded(80));
    }

    // Called from inside the scheduler's delay tick. The window is half open: with an end at
    // second 36300, speaking at 36299 is in time and at 36300 is a fault.
    void rowSpoken(const WaitingRow &row)
    {
        const int s = second();
        if (!(row.occurrence.second <= s && s < TimedSpeechScheduler::windowEnd(row)))
            faults.append(QStringLiteral("%1 spoken outside its window").arg(row.occurrence.name));
        ++spokenCount[row.number];
        // The repeat total is set before speaking, so that the control knows it when the cycle
        // begins.
        control.setRepeatTotal(frequencyOf.value(row.occurrence.name));
        speak();
    }
    void rowMarked(const WaitingRow &row)
    {
        if (row.state == WaitingRow::State::Delayed && ++dueCount[row.number] > 1)
            faults.append(QStringLiteral("%1 marked due twice").arg(row.occurrence.name));
        // Expiry is allowed only after the end: with an end at 36300, the first permitted second
        // is 36301. At 36300 itself a row may be neither spoken nor expired.
        if (row.state == WaitingRow::State::Expired && second() <= TimedSpeechScheduler::windowEnd(row))
            faults.append(QStringLiteral("%1 expired inside its window").arg(row.occurrence.name));
    }

    // AfterSpeechTarget
    bool speaking() const override { return voiceEndMs >= 0 || toneEndMs >= 0; }
    // A repeat takes the same path as a first speaking; firstSpeaking() decides there that it gets
    // no tone.
    void speakAgain() override { speak(); }
    void endBackground() override { busy.setBackgroundPlaying(false); }
    bool dueRowOpen() const override { return timed.dueRowOpen(now()); }
    bool changeSongAfterSpeech() const override { return false; }
    void stopMainPlayer() override {}
    int backgroundVolume() const override { return BackgroundVolume; }
    void setMainVolume(int volume) override { mainVolume = volume; }
    void setVolumeSlider(int volume) override { slider = volume; }
    void clearSpeechStatus() override {}

    // Runs the station until `endMs`, in steps of 50 ms.
    void runUntil(qint64 endMs)
    {
        for (; ms < endMs; ms += StepMs) {
            // While the window stands still time passes but nothing is handled, so ends of speech
            // and timers all wait for the first step afterwards.
            if (stallUntilMs > ms)
                continue;
            // On average once in 200 seconds of running steps, for 11 to 91 seconds. That is
            // longer than the 10-second check interval, so a check is always late, and short
            // windows can pass unseen.
            if (random.bounded(4000) == 0)
                stallUntilMs = ms + 11000 + random.bounded(80000); // the window stands still
            // Ends of tone and voice are handled before the timers, so that the schedulers and the
            // control see the current busy state in the same step.
            if (toneEndMs >= 0 && ms >= toneEndMs) {
                toneEndMs = -1;
                busy.setBackgroundPlaying(false);
                startVoice();
            }
            if (voiceEndMs >= 0 && ms >= voiceEndMs) {
                voiceEndMs = -1;
                busy.setSpeaking(false);
            }
            if (fire(check)) {
                timed.tmrTTScheck(now(), true, true);
            }
            if (fire(delay))
                timed.tmrDelay(now(), busy.openForHandOver(), true);
            // Taken after the delay tick, which may itself start a speech, so the comparisons
            // below see only what the control and the ramp changed.
            const AfterSpeechControl::State before = control.state();
            // While the check is off its due time is pushed ahead at each step, and the comma
            // makes the condition false. Once switched on, it first fires a full interval later,
            // as a freshly started timer does.
            if (control.checkTimerOn() ? fire(afterSpeech) : (afterSpeech.dueMs = ms + afterSpeech.intervalMs, false))
                control.tmrMscControl_Timer();
            if (control.rampTimerOn() && fire(ramp)) {
                control.rampStep();
                // Moves the slider in the middle of the ramp, which must then end at the new
                // volume and not at the one it set out for.
                if (control.rampTimerOn() && random.bounded(100) == 0)
                    level.restoreAfterSpeech(slider = 20 + random.bounded(80));
            }
            if (before != AfterSpeechControl::State::HandOver && control.state() == AfterSpeechControl::State::HandOver)
                ++handOvers;
            // Only a return to Idle ends a cycle; a hand-over does not, as the volume is still
            // lowered then. Here the music and the slider must both be back at the saved volume.
            if (before != AfterSpeechControl::State::Idle && control.state() == AfterSpeechControl::State::Idle) {
                ++cycles;
                if (mainVolume != level.afterSpeech() || slider != level.afterSpeech())
                    faults.append(QStringLiteral("volume %1, slider %2 after a cycle, %3 saved at %4")
                                      .arg(mainVolume)
                                      .arg(slider)
                                      .arg(level.afterSpeech())
                                      .arg(now().toString()));
            }
        }
    }
    // A due timer fires a little late, like a timer of a busy window.
    bool fire(Timer &timer)
    {
        if (ms < timer.dueMs)
            return false;
        // The next due time counts from now, not from the missed one, so a stall is not followed
        // by a burst of ticks. With 10,000 ms fired at 20,000 it is due between 30,000 and 30,250.
        timer.dueMs = ms + timer.intervalMs + random.bounded(6) * StepMs;
        return true;
    }

    QList<SpeechTask> tasks;
    // Target and scheduler hold references to this object, so the new day is assigned into it and
    // it must be declared before them.
    TodaySpeechList list;
    FakeScheduleTarget target{list};
    SpeechBusyState busy;
    MusicLevel level;
    SongsSinceSpeech songs;
    AfterSpeechControl control{*this, busy, level, songs};
    std::vector<WaitingRow> finalRows; // the day's rows when the next day's list replaced them
    TimedSpeechScheduler timed{list, target, [this](bool) {
                                   // The finished rows are copied first, because the assignment
                                   // below replaces them and the test judges them afterwards.
                                   finalRows = list.rows();
                                   SpeechDay next = SpeechTaskFixtures::saturdayAt(0);
                                   next.date = now().date();
                                   list = TodaySpeechList::build(tasks, next, content);
                                   ++rebuilds;
                               }};
    // Fixed seeds make the day repeatable. One more or one fewer draw shifts all later ones, and
    // with them the counts the test checks.
    QRandomGenerator random{20};
    QHash<QString, int> frequencyOf;
    // Keyed by row number, which the next day's list may use again; the run stops at 00:15, long
    // before a task starts at 06:00.
    std::map<int, int> spokenCount;
    std::map<int, int> dueCount;
    QStringList faults;
    qint64 ms = 0;
    // -1 means that none is sounding; 0 would be a valid moment.
    qint64 toneEndMs = -1;
    qint64 voiceEndMs = -1;
    qint64 stallUntilMs = -1;
    int mainVolume = 60;
    int slider = 60;
    int cycles = 0;
    int tones = 0;
    int handOvers = 0;
    int rebuilds = 0;
    Timer check{10000, 0};
    Timer delay{3000, 0};
    Timer afterSpeech{AfterSpeechControl::CheckIntervalMs, 0};
    Timer ramp{AfterSpeechControl::RampStepMs, 0};
};

// 200 one-off tasks between 06:00 and 23:40, some sharing a minute, and one
// at 23:59; each spoken one to three times with a delay of 0 to 5 minutes.
QList<SpeechTask> dayOfTasks()
{
    QRandomGenerator random(200);
    QList<SpeechTask> tasks;
    for (int i = 0; i < 199; ++i) {
        // 21,600 plus 0 to 63,599 seconds, which is 06:00:00 to 23:39:59.
        int second = 6 * 3600 + random.bounded((23 * 60 + 40 - 6 * 60) * 60);
        // Each tenth task joins the minute of the one before: a start at 36,047 is cut to 36,000
        // and gives 36,005, so the two compete for the same time.
        if (i % 10 == 9)
            second = tasks.last().startSecond().value_or(0) / 60 * 60 + 5; // the same minute, priority 5
        const QString time = SpeechTask::timeText(second);
        SpeechTask t =
            SpeechTaskFixtures::task(QStringLiteral("任务%1").arg(i), time, QStringLiteral("0"), time, i + 1);
        t.value(SpeechTask::Delay) = QString::number(random.bounded(6));
        t.value(SpeechTask::Frequency) = QString::number(1 + random.bounded(3));
        tasks.append(t);
    }
    SpeechTask late = SpeechTaskFixtures::task(QStringLiteral("晚安"), QStringLiteral("23:59:00"), QStringLiteral("0"),
                                               QStringLiteral("23:59:00"), 200);
    // A delay of 3 minutes from 23:59 reaches past midnight, so this row tests that the list is
    // not replaced while it can still be spoken.
    late.value(SpeechTask::Delay) = QStringLiteral("3");
    tasks.append(late);
    return tasks;
}
} // namespace

class SpeechDayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyOccurrenceIsSpokenOnceOrExpiresByItsRule()
    {
        SimulatedDay d(dayOfTasks());
        QCOMPARE(d.list.rows().size(), size_t(200));
        // 15 minutes past midnight leave room for the last row, its repeats, the ramp and the
        // rebuild.
        d.runUntil(qint64(24 * 3600 + 15 * 60) * 1000);

        QVERIFY2(d.faults.isEmpty(), qPrintable(d.faults.join(QLatin1Char('\n'))));
        QCOMPARE(d.finalRows.size(), size_t(200));
        int spoken = 0;
        for (const WaitingRow &row : d.finalRows) {
            // A row that was never spoken has no entry yet, and the lookup gives 0 for it.
            const int times = d.spokenCount[row.number];
            QVERIFY2(times <= 1, qPrintable(row.occurrence.name));
            if (row.state == WaitingRow::State::Spoken) {
                QCOMPARE(times, 1);
                ++spoken;
            } else {
                // A row left waiting or merely marked due fails here as well: the day must end
                // with each row either spoken or expired.
                QVERIFY2(row.state == WaitingRow::State::Expired && times == 0,
                         qPrintable(row.occurrence.name + QLatin1Char(' ') + WaitingRow::stateText(row.state) +
                                    QLatin1Char(' ') + SpeechTask::timeText(row.occurrence.second) + QLatin1Char(' ') +
                                    row.delay));
            }
        }
        QCOMPARE(d.finalRows.back().occurrence.name, QStringLiteral("晚安"));
        QCOMPARE(d.finalRows.back().state, WaitingRow::State::Spoken);
        // Most rows find the speech side idle; the cycles include every hand-over's end.
        QVERIFY2(spoken > 150, qPrintable(QString::number(spoken)));
        QVERIFY(d.cycles > 100);
        QVERIFY(d.handOvers > 5);
        // The two agree only when no cycle is open, because a tone is counted at the start of a
        // cycle and the cycle at its end; the Idle check below confirms that.
        QCOMPARE(d.tones, d.cycles); // one prompt tone a cycle, none for repeats and hand-overs
        QCOMPARE(d.control.state(), AfterSpeechControl::State::Idle);
        QCOMPARE(d.rebuilds, 1);
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SpeechDayTest)
#include "speechday_test.moc"
