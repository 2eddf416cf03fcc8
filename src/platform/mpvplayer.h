#pragma once

#include "platform/mediaplayer.h"

#include <QWindow>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct mpv_handle;
struct mpv_event;
struct mpv_event_end_file;
struct mpv_stream_cb_info;

// Output settings shared by every player of the station. Whatever the audio
// output, a player whose device cannot be opened plays on in silence on
// mpv's null output. The video output is named explicitly (see VideoOutput);
// the default is plain X11 drawing, the station's own settings take the
// machine's choice.
struct MpvSettings {
    QString audioDevice = QStringLiteral("auto");
    QString audioOutput; // empty: mpv's choice
    QString videoOutput = QStringLiteral("x11");
    QString hardwareDecoding = QStringLiteral("no");
    bool videoUsesGl = false; // the output draws through a GL driver
};

// The settings new players take: the video output chosen for this machine
// (logged once); $TOLLANIX_MPV_AO and $TOLLANIX_MPV_VO override the outputs
// when set.
MpvSettings &mpvSettings();

// The media player over libmpv. One handle per player; mpv's wakeup callback
// queues a drain of its events onto this object's thread, where they become
// the play and open states of MediaPlayer. Only addresses that pass
// isPlayableEntry() reach mpv; any other address ends in the ready state as
// a medium that cannot be opened. Commands the station issues change the
// state at once (stop reports Stopped before it returns), and mpv's late
// report of the same end is dropped.
//
// mpv's core starts when it is first needed (a medium, a balance), with the
// video window already set, so the video never opens a window of its own. A
// core that quits by itself (mpv does when the window its video is drawn
// into goes away) ends its medium as played to the end, and the next medium
// starts a new core. Each audio output a medium opens is reported to
// AudioDeviceWatch::station(), unless the player is set to the null output.
// mpv's warnings and errors, a medium that failed and a setting mpv refused
// go to PlayerLog::station() (see MpvReports).
//
// PCM from memory is read through a stream protocol of the player's own
// with mpv's raw audio demuxer: nothing is probed, and the sound starts as
// soon as its first samples are made.
class MpvPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // Video goes into the native window videoWindow (0: audio only).
    explicit MpvPlayer(WId videoWindow = 0, const MpvSettings &settings = mpvSettings(), QObject *parent = nullptr);
    ~MpvPlayer() override;

    // How many players exist now.
    static int liveCount();

    // The native window the video is drawn into, for players made before
    // their window (0: audio only). A running core ends with its medium, so
    // the next medium starts on the new window; a player lets go of its
    // window this way before the window is destroyed.
    void setVideoWindow(WId videoWindow);

    void setUrl(const QString &url) override;
    QString url() const override { return m_url; }
    void playPcm(std::shared_ptr<PcmBuffer> pcm, int sampleRate, const QString &title) override;
    void play() override;
    void pause() override;
    void stop() override;

    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    QString mediaName() const override { return m_mediaName; }
    double duration() const override { return m_duration; }

    int volume() const override { return m_volume; }
    void setVolume(int volume) override;
    Balance balance() const override { return m_balance; }
    void setBalance(Balance balance) override;

    int playState() const override { return m_playState; }
    int openState() const override { return m_openState; }

    // mpv's current audio filter list, as text (for checks).
    QString audioFilters() const;
    // Video frames dropped so far by the decoder and the output (for measurements).
    qint64 droppedFrames() const;

private:
    enum ObservedProperty : uint64_t { PropDuration = 1, PropMediaTitle, PropAudioOutput, PropVideoShown };
    static constexpr char PcmProtocol[] = "tollanixpcm";

    bool startCore();
    void endCore();
    static void wakeup(void *context);
    static int openPcm(void *context, char *uri, mpv_stream_cb_info *info);
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handlePropertyChange(const mpv_event &event);
    // The end of a medium; one that failed is logged with mpv's reason, once.
    void handleEndOfFile(const mpv_event_end_file &end);
    void endActiveMedium(bool failed);
    void readMediumFacts();
    void updateDuration(double seconds);
    void updateMediaName(const QString &name);
    // Opens m_url; a PCM medium brings its sound.
    void load(std::shared_ptr<PcmBuffer> pcm = nullptr);
    // Forgets the medium; its load's "replace" stops the core's playing.
    void dropCurrentMedium();
    // Forgets the medium and stops the core.
    void stopCore();
    // Stops the core unless nothing was loaded since its last stop.
    void haltCore();
    mpv_handle *createCore();
    // An idle core kept beside one that shows a video, and the cores handed
    // to threads of their own to be torn down.
    void prepareSpare();
    void retireCore();
    void joinRetired();
    bool command(std::initializer_list<QByteArray> args);
    // Settings the interface thread does not wait for: the core takes them in
    // the order given, after the decoding step it may be busy with. name is
    // a literal; format is an mpv_format.
    void setPropertyAsync(const char *name, int format, void *value);
    void setFlagAsync(const char *name, bool value);
    void setStringAsync(const char *name, const QByteArray &value);
    void setPlayState(int state);
    void setOpenState(int state);
    void setVideoShown(bool shown);
    // The audio filter that keeps one side of the sound, empty for both.
    static QByteArray balanceFilter(Balance balance);
    void setBalanceFilter();

    const MpvSettings m_settings;
    WId m_videoWindow = 0;
    mpv_handle *m_mpv = nullptr; // null until first needed, and once the core has ended
    std::atomic_bool m_drainQueued{false};
    QString m_url;
    QString m_mediaName;
    double m_duration = 0;
    int m_volume = 50;
    Balance m_balance = Balance::Both;
    int m_playState = Undefined;
    int m_openState = OpenUndefined;
    // The play-list entry of mpv that this player waits for; -1 when the
    // station dropped the medium, so mpv's reports of it are ignored.
    qint64 m_activeEntry = -1;
    qint64 m_startingEntry = -1;
    bool m_loaded = false;
    int m_pcmRate = 0; // the medium is m_pcm at this rate; 0 for an address
    QString m_pcmTitle;
    // The sound that mpv's reading thread opens by its address.
    std::mutex m_pcmMutex;
    QByteArray m_pcmAddress;
    std::shared_ptr<PcmBuffer> m_pcm;
    int m_pcmCount = 0;
    bool m_pauseWanted = false;
    bool m_coreHalted = true; // no load since the core was last stopped
    mpv_handle *m_spare = nullptr;
    std::vector<std::thread> m_retiring;
    bool m_videoShown = false; // mpv's video output is up in the window
    int m_generation = 0;      // counts loads, so a refused address fails only its own load
    // The medium's failure is in the log: a play() that tries it again is the same medium.
    bool m_failureLogged = false;
};
