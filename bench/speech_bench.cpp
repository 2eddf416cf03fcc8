// From 朗读 (no prompt tone) to the first sample played, for a 50-character
// text and a 5,000-character script, with the longest stall of the
// user-interface thread meanwhile, and how late EndStream follows the last
// sample; from the prompt tone's end to the first sample; and Save To Wave of
// the script, with the seconds a once-a-second clock missed meanwhile. Runs
// the speech window offscreen on espeak-ng and mpv's null output.
#include "fakes/fakespeechtargets.h"
#include "fakes/widgetlookup.h"
#include "platform/dialogservice.h"
#include "platform/espeakengine.h"
#include "platform/mediaplayer.h"
#include "platform/speechvoice.h"
#include "platform/wavfile.h"
#include "speech/afterspeechrunner.h"
#include "speech/ttsappmain.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The value -1 means that the event was not seen. A run that is cut off before EndStream keeps
// endLate at -1.
struct Run {
    qint64 firstSample = -1; // ms from the click
    qint64 longestStall = 0; // ms between two ticks of a 5 ms timer
    qint64 endLate = -1;     // ms from the last sample to EndStream
};

// Sets the text, clicks and handles events until EndStream, or without toTheEnd until one second
// after the first sample; 120 s is the limit in both cases. It must leave the window idle, because
// the same window serves the next run.
Run speak(TTSAppMain &window, const QString &text, bool toTheEnd, int sampleRate)
{
    Run run;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // lastTick starts at 0, the moment of the click, so the first gap includes the time
        // SpeakBtn_Click() itself takes.
        run.longestStall = std::max(run.longestStall, now - lastTick);
        lastTick = now;
    });
    bool ended = false;
    // The handlers refer to locals of this call while the voice lives on, so both connections are
    // kept and cut before returning.
    const auto started =
        QObject::connect(window.Voice, &SpeechVoice::StartStream, [&] { run.firstSample = clock.elapsed(); });
    const auto finished = QObject::connect(window.Voice, &SpeechVoice::EndStream, [&](int, qint64 bytes) {
        // Two bytes make one mono sample. At 22050 Hz, 441,000 bytes are 220,500 samples or 10,000
        // ms; with the first sample at 120 ms the last is due at 10,120, and an EndStream at
        // 10,170 is 50 ms late.
        const qint64 heard = run.firstSample + bytes / 2 * 1000 / sampleRate;
        run.endLate = clock.elapsed() - heard;
        ended = true;
    });
    widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(text);
    clock.start();
    probe.start();
    window.SpeakBtn_Click(SpeakNow::Caller::Operator);
    while (clock.elapsed() < 120000 &&
           (toTheEnd ? !ended : run.firstSample < 0 || clock.elapsed() < run.firstSample + 1000))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    probe.stop();
    QObject::disconnect(started);
    QObject::disconnect(finished);
    // Speech that reached its end needs no stop; one cut off after its first second, or by the
    // time limit, is still running.
    if (!ended)
        window.StopBtn_Click();
    window.afterSpeechRunner().tmrMscControl_Timer(); // the cycle ends, ready for the next click
    return run;
}

// Answers the save dialog with one path and notes the boxes shown.
class SaveDialogs final : public DialogService {
public:
    explicit SaveDialogs(QString path)
        : m_path(std::move(path))
    {
        // The object is the installed dialog service for exactly its own lifetime, so it has to
        // outlive the operation whose dialogs it answers.
        installDialogs(this);
    }
    ~SaveDialogs() override { installDialogs(nullptr); }
    int askYesNo(const QString &, const QString &) override { return No; }
    // Keeps the latest text. saveToWave() takes a non-empty text as the sign that the saving is
    // over.
    void showMessage(const QString &text, const QString &) override { shown = text; }
    QStringList openFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return m_path; }
    QString shown;

private:
    QString m_path;
};

// Milliseconds from the prompt tone's end to the voice's first sample.
qint64 afterTone(TTSAppMain &window, const QString &text)
{
    QElapsedTimer clock;
    qint64 toneEnd = -1;
    qint64 first = -1;
    const auto ended =
        QObject::connect(widgetNamed<MediaPlayer>(window, "wmpPlayBG"), &MediaPlayer::playStateChanged, [&](int state) {
            // The player may stop more than once, so each stop overwrites the last until the first
            // sample arrives; later stops are ignored.
            if (state == MediaPlayer::Stopped && first < 0) // the last stop before the speech
                toneEnd = clock.elapsed();
        });
    const auto started = QObject::connect(window.Voice, &SpeechVoice::StartStream, [&] { first = clock.elapsed(); });
    widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(text);
    widgetNamed<QCheckBox>(window, "chkMTone")->setChecked(true);
    clock.start();
    window.SpeakBtn_Click(SpeakNow::Caller::Operator);
    while (clock.elapsed() < 20000 && first < 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(ended);
    QObject::disconnect(started);
    window.StopBtn_Click();
    window.afterSpeechRunner().tmrMscControl_Timer();
    // Unticked again so that the prompt tone stays limited to this measurement.
    widgetNamed<QCheckBox>(window, "chkMTone")->setChecked(false);
    // If the tone or the voice was missing within the 20 s, the result is -1 and not a difference
    // of unset values.
    return toneEnd < 0 || first < 0 ? -1 : first - toneEnd;
}

// Clicks the save button, lets SaveDialogs supply the path and handles events until a message box
// is reported or 300 s have passed.
void saveToWave(TTSAppMain &window, const QString &script, const QString &path)
{
    SaveDialogs answers(path);
    widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(script);
    QElapsedTimer clock;
    int ticks = 0;
    QTimer second;
    second.setTimerType(Qt::PreciseTimer);
    second.setInterval(1000);
    // A timer does not make up for timeouts it missed while the thread was blocked, so lost
    // seconds stay lost: a save of 7,400 ms should show 7 ticks, and fewer mean a stall.
    QObject::connect(&second, &QTimer::timeout, [&] { ++ticks; });
    clock.start();
    second.start();
    widgetNamed<QPushButton>(window, "cmdToSaveFile")->click();
    while (clock.elapsed() < 300000 && answers.shown.isEmpty())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 total = clock.elapsed();
    std::printf("Save To Wave, 5,000 characters in SAFT16kHz16BitStereo:\n");
    std::printf("  total %lld ms, %lld bytes written, \"%s\"\n", static_cast<long long>(total),
                static_cast<long long>(QFile(path).size()), answers.shown.toUtf8().constData());
    std::printf("  once-a-second clock: %d ticks in %lld whole seconds (target none missed)\n", ticks,
                static_cast<long long>(total / 1000));
}

// Takes the runs by value, so sorting leaves the caller's list in order. There must be at least
// one run. A run without a first sample holds -1, sorts to the front and shows up as the minimum.
void print(const char *what, std::vector<Run> runs, bool withEnd)
{
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.firstSample < b.firstSample; });
    qint64 stall = 0;
    qint64 late = 0;
    for (const Run &run : runs) {
        // Stall and lateness are the worst of all runs, not a median, because the targets are
        // upper limits.
        stall = std::max(stall, run.longestStall);
        late = std::max(late, run.endLate);
    }
    std::printf("%s, %zu runs:\n", what, runs.size());
    std::printf("  click to first sample: min %lld ms, median %lld ms, max %lld ms (target under 300 ms)\n",
                static_cast<long long>(runs.front().firstSample),
                static_cast<long long>(runs[runs.size() / 2].firstSample),
                static_cast<long long>(runs.back().firstSample));
    std::printf("  longest stall of the window's thread: %lld ms (target under 50 ms)\n",
                static_cast<long long>(stall));
    if (withEnd)
        std::printf("  EndStream after the last sample: at most %lld ms (target at most 200 ms)\n",
                    static_cast<long long>(late));
}
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set whatever the caller's environment says, and before the window and its players exist.
    qputenv("TOLLANIX_MPV_AO", "null");
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    FakeSpeechTargets targets;
    TTSAppMain window(targets.targets());
    window.Form_Load({});
    // The voice can be checked only after Form_Load(); without one there is nothing to measure,
    // and speak() would connect to a null pointer.
    if (!window.Voice) {
        std::printf("no voice: espeak-ng cannot start here\n");
        return 1;
    }
    const int sampleRate = EspeakEngine::instance().sampleRate();
    const QString sentence = QStringLiteral("今天天气很好，我们一起去公园散步。");
    QString script;
    // The sentence has 17 characters, so the loop stops after 295 copies at 5,015 and the cut
    // brings it to exactly 5,000. The short text is two whole sentences and the third without its
    // full stop.
    while (script.size() < 5000)
        script += sentence;
    script.truncate(5000);
    const QString shortText = script.left(50);

    constexpr int runs = 5;
    std::vector<Run> shortRuns;
    std::vector<Run> longRuns;
    for (int i = 0; i < runs; ++i) {
        shortRuns.push_back(speak(window, shortText, true, sampleRate));
        // The long script is stopped one second after its first sample, so these runs give no
        // figure for EndStream.
        longRuns.push_back(speak(window, script, false, sampleRate));
    }
    print("50-character text, spoken to its end", shortRuns, true);
    print("5,000-character script, its first second", longRuns, false);

    QFile tone(home.filePath(QStringLiteral("TONE.wav")));
    if (tone.open(QIODevice::WriteOnly))
        tone.write(wavFromPcm16(sinePcm16(880, 0.4, 22050), 22050));
    // Closing flushes the tone to disk before the first run that plays it.
    tone.close();
    std::vector<qint64> toneRuns;
    for (int i = 0; i < runs; ++i)
        toneRuns.push_back(afterTone(window, shortText));
    std::sort(toneRuns.begin(), toneRuns.end());
    // Failed runs of -1 sort to the front: one of them shows in the minimum, but the median turns
    // to -1 only when three of the five failed.
    std::printf("prompt tone's end to first sample, %d runs: min %lld ms, median %lld ms, max %lld ms "
                "(target under 300 ms; -1: the tone never ended)\n",
                runs, static_cast<long long>(toneRuns.front()), static_cast<long long>(toneRuns[runs / 2]),
                static_cast<long long>(toneRuns.back()));
    saveToWave(window, script, home.filePath(QStringLiteral("script.wav")));
    return 0;
}
