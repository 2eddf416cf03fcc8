/*
 * Drives the station's once-a-second housekeeping by hand: a test sets a fake clock, calls the
 * tick slots directly and then reads widgets, timers and the recordings of the fakes. Console
 * builds the real form, playback station and speech window around those fakes and passes them to
 * Housekeeping, whose Links answers for the speech window, today's tasks and the day's renewal.
 * The two slots work in turn: the next-task slot writes the media status, and the main tick copies
 * it to the foot labels, so a test of both calls them in that order.
 */
#include "common/controlini.h"
#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "fakes/dailytask.h"
#include "fakes/fakeclock.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeshutdown.h"
#include "fakes/fakespeechparts.h"
#include "fakes/fakespeechtargets.h"
#include "fakes/recordingoptioneffects.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "frame/settingsrules.h"
#include "platform/secondtimer.h"
#include "playback/frmtopmost.h"
#include "playback/mainvolume.h"
#include "playback/pictureshow.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechrunner.h"
#include "station/housekeeping.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {
QDateTime at(int day, int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2026, 5, day), QTime(h, m, s, ms));
}

TodayTasks todayOf(const QList<MediaTask> &tasks)
{
    return TodayTasks::build(tasks, QDate(2026, 5, 4), {});
}

// The console with its option page, playback and speech window, the voice and
// the shutdown as fakes, on a clock that stands still until moved.
struct Console {
    // Members are built from top to bottom and later ones hold references to earlier ones: the
    // form takes boxes, playback takes form, overlay, level and songs, and housekeeping comes last
    // because it refers to nearly all of them. Keep that order when adding a member.
    TempProgramFolder folder;
    FakeClock clock{at(4, 8, 0, 0)};
    ScriptedDialogs boxes;
    MessageLog log;
    RecordingOptionEffects effects;
    MainForm1 form{boxes.modalBusy()};
    // A plain pointer, since the form receives this same page in the constructor body while
    // housekeeping keeps a reference to it.
    OptionPage *options = new OptionPage(effects);
    FrmTopMost overlay;
    MusicLevel level;
    SongsSinceSpeech songs;
    FakePlaybackLinks playbackLinks;
    PlaybackStation playback{&form, overlay, level, songs, playbackLinks};
    FakeSpeechParts voice;
    FakeSpeechTargets speechTargets;
    // The window takes the parts, yet tests go on reaching them through `voice` and
    // `speechTargets`, which are declared first and so outlive the window.
    TTSAppMain speech{voice.take(), speechTargets.targets()};
    FakeShutdown shutdown;
    // The station around the ticks: the day's renewals counted, the task
    // clock off and no tasks until a test says otherwise.
    struct Links : HousekeepingLinks {
        explicit Links(TTSAppMain &s)
            : speech(s)
        {
        }
        TTSAppMain &speechWindow() override { return speech; }
        void renewDay() override { ++renewals; }
        const TodayTasks &todayTasks() const override { return today; }
        bool taskClockRunning() const override { return clockRunning; }
        void hourlyTimeAnnounced() override {}
        TTSAppMain &speech;
        TodayTasks today;
        bool clockRunning = false;
        int renewals = 0;
    } links{speech};
    Housekeeping housekeeping{{form, *options, playback, links, shutdown}};

    Console()
    {
        // The log becomes the installed one only after it has loaded. The destructor takes it out
        // again before the members die, so nothing can log into a destroyed object.
        log.load();
        installMessageLog(&log);
        form.attachOptionPage(options);
        speech.Form_Load({}); // the voice list: the sequence speaks only with a voice
    }
    ~Console() { installMessageLog(nullptr); }

    // The time is set first because the slot reads the clock when it runs. Moments between two
    // calls do not exist for housekeeping, so a long gap between them is a clock jump.
    void tickAt(const QDateTime &when)
    {
        clock.set(when);
        housekeeping.Timer_LCD_Timer();
    }

    // Sets the conditions of an hourly announcement together: the option, a working period of
    // 08:00 to 22:00 and a running task clock. A test can then take away a single one and know
    // what silenced the hour.
    void announcementsOn()
    {
        options->loadBox(ControlIni::AlarmTell, SettingsRules::Ticked);
        options->loadBox(ControlIni::WorkingPeriodOn, SettingsRules::Ticked);
        options->loadWorkingPeriod(QTime(8, 0), QTime(22, 0));
        links.clockRunning = true;
    }

    // Plays the end of a speech in its real order: the voice finishes, the after-speech check
    // notices it, and the volume ramp is stepped until its timer stops. Without the last part the
    // speech side would still be busy at the next tick.
    void endSpeech()
    {
        voice.voice->soundWholeStream();
        speech.afterSpeechRunner().tmrMscControl_Timer(); // the after-speech control ends the cycle
        while (widgetNamed<QTimer>(speech, "tmrVolumeRamp")->isActive())
            speech.afterSpeechRunner().tmrVolumeRamp_Timer();
    }
};
} // namespace

class HousekeepingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTickRunsFromTheStartAndTheNextTaskStatusWithTheDay()
    {
        Console c;
        // Both fire just after each second of the clock begins (it stands at 08:00:00.000).
        QVERIFY(c.housekeeping.Timer_LCD->isActive());
        // The expected delay comes from the same function the timer uses, so this proves which
        // millisecond of the second was passed in, 0 here and 640 below, not the delay itself.
        QCOMPARE(c.housekeeping.Timer_LCD->armedMs(), SecondTimer::msToNextSecond(0));
        QVERIFY(!c.housekeeping.tmrNextTask->isActive());
        // The clock moves before the start because the delay is worked out when the timer is
        // armed.
        c.clock.advanceMs(640);
        c.housekeeping.startNextTaskTimer();
        QVERIFY(c.housekeeping.tmrNextTask->isActive());
        QCOMPARE(c.housekeeping.tmrNextTask->armedMs(), SecondTimer::msToNextSecond(640));
        c.housekeeping.stopNextTaskTimer();
        QVERIFY(!c.housekeeping.tmrNextTask->isActive());
    }

    // Both rows begin with "schedule": the shutdown is scheduled whatever the answer, and No only
    // adds a cancel after it.
    void timedShutdownStartsOnceForItsSecondAndNoCancelsIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("yes") << int(DialogService::Yes) << QStringList{QStringLiteral("schedule")};
        QTest::newRow("no") << int(DialogService::No)
                            << QStringList{QStringLiteral("schedule"), QStringLiteral("cancel")};
    }
    void timedShutdownStartsOnceForItsSecondAndNoCancelsIt()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        Console c;
        c.options->loadBox(ControlIni::CloseComputer, SettingsRules::Ticked);
        c.options->loadShutdownTime(QTime(23, 58, 50));
        // The answer has to be waiting before the tick, since the question is put inside the tick
        // and there is nobody to click.
        c.boxes.answerYesNo(answer);
        // 400 ms into 23:58:49 is still the second before, so nothing may happen yet.
        c.tickAt(at(4, 23, 58, 49, 400));
        QVERIFY(c.shutdown.calls.isEmpty());
        c.tickAt(at(4, 23, 58, 50, 300));
        c.tickAt(at(4, 23, 58, 50, 900)); // the second tick in the same second
        c.tickAt(at(4, 23, 58, 51, 800));

        QCOMPARE(c.shutdown.calls, calls);
        // Three ticks at or after the set second ask one question: 50.3 asks, 50.9 falls in the
        // same second and 51.8 is past it.
        QCOMPARE(c.boxes.asked.size(), 1);
        QCOMPARE(c.boxes.asked[0].text, QStringLiteral("“是”表示要关机，“否”表示不要关机"));
        QCOMPARE(c.boxes.asked[0].title, QStringLiteral("关机提示"));
        QVERIFY(!c.boxes.modalBusy().busy());
    }

    void noShutdownWhenTheOptionIsOff()
    {
        Console c;
        // Only the time is loaded and the box stays unticked, so the matching second alone must
        // not be enough.
        c.options->loadShutdownTime(QTime(23, 58, 50));
        c.tickAt(at(4, 23, 58, 50, 300));
        QVERIFY(c.shutdown.calls.isEmpty());
        QVERIFY(c.boxes.asked.isEmpty());
    }

    void theHourIsAnnouncedOncePerHourAndDateAfterItsTone()
    {
        Console c;
        c.announcementsOn();
        // With the tone box ticked, the tone and the words come in separate ticks. The background
        // path and the volume of 60 are set to show what the announcement does with them.
        widgetNamed<QCheckBox>(c.speech, "chkMTone")->setChecked(true);
        widgetNamed<QLineEdit>(c.speech, "txtBG_path")->setText(QStringLiteral("/m/bg.mp3"));
        widgetNamed<QSlider>(c.speech, "VolumeSldr")->setValue(60);

        c.tickAt(at(4, 8, 59, 59, 500));
        c.tickAt(at(4, 9, 0, 0, 400));
        // The tone comes from the program folder, not from the background path typed above, and
        // plays at the slider's volume while the voice still waits.
        QCOMPARE(c.voice.background->urls, QStringList{c.folder.file(QStringLiteral("TONE.wav"))});
        QCOMPARE(c.voice.background->volume(), 60);
        QVERIFY(c.voice.voice->texts.isEmpty());

        c.tickAt(at(4, 9, 0, 3, 100));
        QCOMPARE(c.voice.voice->texts, QStringList{QStringLiteral("现在是北京时间,9:00整")});
        QCOMPARE(widgetNamed<QPlainTextEdit>(c.speech, "MainTxtBox")->toPlainText(),
                 QStringLiteral("现在是北京时间,9:00整"));
        // The announcement empties the background path but leaves the tone box as the operator set
        // it.
        QVERIFY(widgetNamed<QLineEdit>(c.speech, "txtBG_path")->text().isEmpty());
        QVERIFY(widgetNamed<QCheckBox>(c.speech, "chkMTone")->isChecked());
        QCOMPARE(c.speech.afterSpeech().repeatTotal(), 1);
        QVERIFY(!widgetNamed<QPushButton>(c.speech, "SpeakBtn")->isEnabled());
        c.endSpeech();

        // The cycle has ended and the speech side is free again, so only the memory of the
        // announced hour keeps these two ticks silent.
        c.tickAt(at(4, 9, 1, 0));
        c.tickAt(at(4, 9, 2, 59));
        QCOMPARE(c.voice.voice->texts.size(), 1);
        QCOMPARE(c.voice.background->urls.size(), 1);

        // The next day the same hour speaks again.
        c.tickAt(at(5, 9, 0, 3));
        // One tick, three seconds into the hour, brings both the tone and the words, so both
        // counts go from 1 to 2.
        QCOMPARE(c.voice.voice->texts.size(), 2);
        QCOMPARE(c.voice.background->urls.size(), 2);
    }

    void aBusySpeechWindowPostponesTheAnnouncement()
    {
        Console c;
        c.announcementsOn();
        widgetNamed<QCheckBox>(c.speech, "chkMTone")->setChecked(false);
        // Marks a cycle as running without sounding a voice, so the text list stays empty and
        // shows plainly whether the hour was spoken.
        c.speech.afterSpeech().speechStarted(); // a cycle is under way
        c.speech.afterSpeechChanged();
        c.tickAt(at(4, 10, 0, 5));
        QVERIFY(c.voice.voice->texts.isEmpty());

        c.endSpeech();
        // The postponed announcement comes 80 seconds after the hour and still names 10:00, not
        // the time at which it is spoken.
        c.tickAt(at(4, 10, 1, 20));
        // The tone and the speech come in the same tick; the tone box stays as it was.
        QCOMPARE(c.voice.background->urls.size(), 1);
        QCOMPARE(c.voice.voice->texts, QStringList{QStringLiteral("现在是北京时间,10:00整")});
        QVERIFY(!widgetNamed<QCheckBox>(c.speech, "chkMTone")->isChecked());
    }

    void noAnnouncementOffPlayDays()
    {
        Console c;
        c.announcementsOn();
        // The option and the working period stay on; the stopped task clock is the one condition
        // missing.
        c.links.clockRunning = false;
        c.tickAt(at(4, 11, 0, 5));
        QVERIFY(c.voice.voice->texts.isEmpty());
        QVERIFY(c.voice.background->urls.isEmpty());
    }

    void footLabelsCopyTheStatusPanelsAndTheOverlayClockRuns()
    {
        Console c;
        c.options->loadBox(ControlIni::WorkingPeriodOn, SettingsRules::Ticked);
        c.options->loadWorkingPeriod(QTime(8, 0), QTime(22, 0));
        c.links.today =
            todayOf({dailyTask("早操", "09:00:00", "09:30:00"), dailyTask(" 午间新闻 ", "14:00:00", "14:30:00"),
                     dailyTask("放学", "16:00:00", "16:30:00")});
        // 40 characters against a label that takes 34: the cut is made only in the label, and the
        // panel keeps the full text.
        const QString longSpeechStatus = QString(40, QChar(u'播'));
        c.housekeeping.setStatusPanel(Housekeeping::SpeechPanel, longSpeechStatus);

        c.clock.set(at(4, 10, 0, 0));
        // This writes the media panel and the tick below copies it. The other way round, the label
        // would show the text from before.
        c.housekeeping.tmrNextTask_Timer();
        c.tickAt(at(4, 10, 0, 0, 500));

        // At 10:00:00 the 09:00 task is over, so 14:00 is next. The spaces around its name in the
        // task are gone from the status.
        QCOMPARE(c.housekeeping.statusPanel(Housekeeping::MediaPanel),
                 QStringLiteral("稍后影音任务 14:00:00,午间新闻"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lbl_STB_tips_0")->text(),
                 QStringLiteral("稍后影音任务 14:00:00,午间新闻"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lbl_STB_tips_1")->text(), longSpeechStatus.left(34));
        QCOMPARE(c.housekeeping.statusPanel(Housekeeping::SpeechPanel), longSpeechStatus);
        QCOMPARE(widgetNamed<QLabel>(c.form, "lbl_STB_tips_2")->text(), QStringLiteral("未启用定时关机"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lbl_STB_tips_3")->text(), QStringLiteral("工作时段 08:00-22:00"));
        QCOMPARE(widgetNamed<QLabel>(c.overlay, "lblTime")->text(), QStringLiteral("10:00:00"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lblTimeNow_0")->text(), QStringLiteral("2026-05-04"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lblTimeNow_1")->text(), QStringLiteral("10:00:00"));
        QCOMPARE(widgetNamed<QLabel>(c.form, "Label5")->text(), QStringLiteral("00:00 /"));

        // One second after the last start no later start remains, so the status says the day is
        // done although that task runs until 16:30.
        c.clock.set(at(4, 16, 0, 1));
        c.housekeeping.tmrNextTask_Timer();
        c.tickAt(at(4, 16, 0, 1, 800));
        QCOMPARE(widgetNamed<QLabel>(c.form, "lbl_STB_tips_0")->text(), QStringLiteral("影音定时节目今天已经播完"));
        QCOMPARE(widgetNamed<QLabel>(c.overlay, "lblTime")->text(), QStringLiteral("16:00:01"));
    }

    void theMusicFadesOutSixSecondsBeforeTheNextTask()
    {
        Console c;
        c.links.today = todayOf({dailyTask("午间新闻", "14:00:00", "14:30:00")});
        // The rising fade is started by hand so that the test can see it stop when the falling one
        // begins; otherwise the last check would pass without proving anything.
        widgetNamed<QTimer>(c.playback.volume(), "tmrToMax_M_vol")->start();
        // 13:59:53 is 7 seconds before 14:00:00 and must leave the volume alone; 13:59:54 is 6
        // seconds before and starts the fade.
        c.clock.set(at(4, 13, 59, 53));
        c.housekeeping.tmrNextTask_Timer();
        QVERIFY(!widgetNamed<QTimer>(c.playback.volume(), "tmrToMin_M_vol")->isActive());
        c.clock.set(at(4, 13, 59, 54));
        c.housekeeping.tmrNextTask_Timer();
        QVERIFY(widgetNamed<QTimer>(c.playback.volume(), "tmrToMin_M_vol")->isActive());
        QVERIFY(!widgetNamed<QTimer>(c.playback.volume(), "tmrToMax_M_vol")->isActive());
    }

    void theSlidesStopFiveSecondsBeforeTheNextTask()
    {
        Console c;
        c.links.today = todayOf({dailyTask("午间新闻", "14:00:00", "14:30:00")});
        PictureShow &show = c.playback.pictureShow();
        // Two pictures and a switching time are set before the slide clock starts, so that its
        // timer really runs and can be seen to stop.
        show.setTaskPictures({c.folder.file(QStringLiteral("a.jpg")), c.folder.file(QStringLiteral("b.jpg"))});
        show.setPictureSwitchTime(QStringLiteral("5"));
        show.runSlideClock(true);
        // 6 seconds before the task, when the music would already fade, the slides still run; at 5
        // seconds they stop.
        c.clock.set(at(4, 13, 59, 54));
        c.housekeeping.tmrNextTask_Timer();
        QVERIFY(widgetNamed<QTimer>(show, "tmrSwitching")->isActive());
        c.clock.set(at(4, 13, 59, 55));
        c.housekeeping.tmrNextTask_Timer();
        QVERIFY(!widgetNamed<QTimer>(show, "tmrSwitching")->isActive());
    }

    void aNewDateRenewsTheDayOnce()
    {
        Console c;
        // The first tick falls on the starting date and must not count as a new day.
        c.tickAt(at(4, 23, 59, 59, 500));
        QCOMPARE(c.links.renewals, 0);
        c.tickAt(at(5, 0, 0, 0, 200));
        c.tickAt(at(5, 0, 0, 0, 900));
        c.tickAt(at(5, 0, 0, 1, 800));
        // Three ticks within the first two seconds of the 5th make one renewal: what counts is the
        // change of date, not a tick close to midnight.
        QCOMPARE(c.links.renewals, 1);
        c.tickAt(at(6, 0, 0, 0, 100));
        QCOMPARE(c.links.renewals, 2);
    }

    void aShutdownSecondPassedInAClockJumpIsLogged()
    {
        Console c;
        c.options->loadBox(ControlIni::CloseComputer, SettingsRules::Ticked);
        c.options->loadShutdownTime(QTime(11, 30, 0));
        // Gives housekeeping a last tick at 08:00. The next comes at 12:00, so 11:30 lies strictly
        // between them and was never ticked.
        c.tickAt(at(4, 8, 0, 0));
        c.tickAt(at(4, 12, 0, 0));
        QVERIFY(c.shutdown.calls.isEmpty());
        // A missed shutdown is not made up for, as the computer would go off at an unexpected
        // time; one log line names both ends of the jump and the skipped time.
        QCOMPARE(c.log.lines().size(), 1);
        QCOMPARE(
            c.log.lines().at(0),
            QStringLiteral(
                "[2026-05-04 12:00:00]时钟从 2026-05-04 08:00:00 跳到 2026-05-04 12:00:00，其间 11:30:00 的定时关机不补做"));
    }

    void theShortNameListFollowsThePlayList()
    {
        Console c;
        PlayListPanel &list = c.playback.playList();
        widgetNamed<QListWidget>(list, "ListManualPlayFile")->addItem(QStringLiteral("/m/早操.mp3"));
        c.options->loadBox(ControlIni::FileNameShow, SettingsRules::Ticked);
        c.tickAt(at(4, 8, 0, 1));
        // isHidden() asks for the widget's own hidden flag. isVisible() would also depend on the
        // window being shown, which no test here does.
        QVERIFY(!widgetNamed<QListWidget>(list, "ListLowPathName")->isHidden());
        QVERIFY(widgetNamed<QListWidget>(list, "ListManualPlayFile")->isHidden());
        QCOMPARE(widgetNamed<QListWidget>(list, "ListLowPathName")->count(), 1);
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(HousekeepingTest)
#include "housekeeping_test.moc"
