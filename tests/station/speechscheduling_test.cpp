// The speech schedulers on the speech window: a due row is loaded into the
// console and spoken with its repeats, the cycle hands over to the next due
// row, and a row with nothing to speak ends "超时" without a word.

#include "fakes/fakeclock.h"
#include "fakes/fakespeechparts.h"
#include "fakes/fakespeechtargets.h"
#include "fakes/scripteddialogs.h"
#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "platform/textcodec.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechrunner.h"
#include "speechtasks/speechtaskfile.h"
#include "speechtasks/speechtasklists.h"
#include "station/speechscheduling.h"
#include "store/messagelog.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {
const QDate day(2026, 12, 19);

SpeechTask task(const QString &name, const QString &start, int section)
{
    SpeechTask t = SpeechTaskFixtures::task(name, start, QStringLiteral("0"), QStringLiteral("23:59:59"), section);
    t.value(SpeechTask::Rate) = QStringLiteral("3");
    t.value(SpeechTask::TxtVolume) = QStringLiteral("80");
    t.value(SpeechTask::Speaker) = QStringLiteral("no such voice");
    t.value(SpeechTask::Tone) = QStringLiteral("0");
    t.value(SpeechTask::BGVolume) = QStringLiteral("10");
    t.value(SpeechTask::Delay) = QStringLiteral("0");
    return t;
}

// The station around the schedulers: speech on, status panel 3 recorded,
// every rebuild a load of today's list, and the speech window's hand-over
// test answered by the schedulers themselves.
struct Station : FakeSpeechTargets, SpeechSchedulingTarget {
    bool dueRowOpen() const override { return scheduling && scheduling->dueRowOpen(); }
    bool speechOn() const override { return true; }
    QString statusPanel(int) const override { return QString(); }
    void setSpeechPanel(const QString &text) override { panel = text; }
    void nextSong() override {}
    void rebuildSpeechDay(bool) override { load(); }

    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeClock clock{QDateTime(day, QTime(8, 9, 50))};
    MessageLog log;
    FakeSpeechParts fakes;
    FakeSpeechVoice &voice = *fakes.voice;
    TTSAppMain window{fakes.take(), targets()};
    SpeechTaskLists lists;
    std::unique_ptr<SpeechScheduling> scheduling;
    QString panel;

    Station()
    {
        log.load();
        installMessageLog(&log);
        SpeechTaskFile::station().rewrite({task(QStringLiteral("早读"), QStringLiteral("08:10:00"), 1),
                                           task(QStringLiteral("缺文件"), QStringLiteral("08:10:05"), 2)});
        folder.writeBytes(QStringLiteral("早读.ini"), TextCodec::encode(QStringLiteral("同学们早上好")));
        window.Form_Load({});
        slider = 60;
        scheduling = std::make_unique<SpeechScheduling>(window, lists, songs, *this);
        load();
    }
    ~Station() { installMessageLog(nullptr); }

    void load()
    {
        SpeechDay d = SpeechTaskFixtures::saturdayAt(clock.now().time().msecsSinceStartOfDay() / 1000);
        lists.getTTS_ini(d, false);
        scheduling->listRebuilt();
    }
    WaitingRow::State state(int row) { return lists.store().today().rows()[size_t(row)].state; }
    void speakingEnds()
    {
        voice.soundWholeStream();
        window.afterSpeechRunner().tmrMscControl_Timer();
    }
};
} // namespace

class SpeechSchedulingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTimedCheckRunsFromTheStartUntilStopped()
    {
        Station s;
        QVERIFY(s.scheduling->timedCheckRunning());
        s.scheduling->stopTimedCheck();
        QVERIFY(!s.scheduling->timedCheckRunning());
        s.scheduling->startTimedCheck();
        QVERIFY(s.scheduling->timedCheckRunning());
    }

    void aDueRowIsSpokenWithItsSettingsAndRepeatsThenTheNextHasNothingToSay()
    {
        Station s;
        const int voiceBefore = widgetNamed<QComboBox>(s.window, "VoiceCB")->currentIndex();
        s.clock.set(QDateTime(day, QTime(8, 10, 2)));
        s.scheduling->tmrTTScheck_Timer();
        QCOMPARE(s.state(0), WaitingRow::State::Delayed);
        QCOMPARE(s.state(1), WaitingRow::State::Delayed);

        s.scheduling->tmrDelay_Timer();
        QCOMPARE(s.voice.texts, QStringList{QStringLiteral("同学们早上好")});
        QCOMPARE(s.state(0), WaitingRow::State::Spoken);
        QCOMPARE(widgetNamed<QSlider>(s.window, "RateSldr")->value(), 3);
        QCOMPARE(widgetNamed<QSlider>(s.window, "VolumeSldr")->value(), 80);
        QCOMPARE(widgetNamed<QComboBox>(s.window, "VoiceCB")->currentIndex(),
                 voiceBefore); // the voice is not installed
        QCOMPARE(s.window.afterSpeech().repeatTotal(), 2);
        QCOMPARE(s.panel, QStringLiteral("播音任务 08:10,早读"));
        QVERIFY(speechBusy(s.window));

        // The second row's second has come, but a speech is busy: it waits.
        s.clock.set(QDateTime(day, QTime(8, 10, 8)));
        s.scheduling->tmrDelay_Timer();
        QCOMPARE(s.state(1), WaitingRow::State::Delayed);

        s.speakingEnds(); // the repeat
        QCOMPARE(s.voice.texts.size(), 2);
        s.speakingEnds(); // the cycle hands over to the due row, the music stays low
        QCOMPARE(s.window.afterSpeech().state(), AfterSpeechControl::State::HandOver);
        QVERIFY(s.window.mayStartScheduledSpeech());

        // Its content file is missing: it ends "超时" with a log line, and
        // the console does not speak the text it still holds.
        s.scheduling->tmrDelay_Timer();
        QCOMPARE(s.state(1), WaitingRow::State::Expired);
        QCOMPARE(s.voice.texts.size(), 2);
        QVERIFY(s.log.lines().last().contains(QStringLiteral("缺文件")));

        // Nothing follows the hand-over: the music comes back.
        s.window.afterSpeechRunner().tmrMscControl_Timer();
        while (widgetNamed<QTimer>(s.window, "tmrVolumeRamp")->isActive())
            s.window.afterSpeechRunner().tmrVolumeRamp_Timer();
        QCOMPARE(s.volumes.last(), 60);
        QVERIFY(!speechBusy(s.window));
    }
};

QTEST_MAIN(SpeechSchedulingTest)
#include "speechscheduling_test.moc"
