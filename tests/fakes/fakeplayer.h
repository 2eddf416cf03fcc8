#pragma once

#include "platform/mediaplayer.h"

#include <QStringList>

// A player that plays nothing: it records every call ("url:<address>",
// "pcm:<sample rate>",
// "play", "pause", "stop", "seek:<seconds>", "volume:<n>", "balance:<n>")
// and changes state only when the test drives it, except that commands move
// the state as the real player does (stop from playing gives Stopped, pause
// from playing gives Paused, play from paused gives Playing).
class FakePlayer final : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    void setUrl(const QString &url) override;
    QString url() const override { return m_url; }
    void playPcm(std::shared_ptr<PcmBuffer> pcm, int sampleRate, const QString &title) override;
    void play() override;
    void pause() override;
    void stop() override;

    double currentPosition() const override { return m_position; }
    void setCurrentPosition(double seconds) override;
    QString mediaName() const override { return m_mediaName; }
    double duration() const override { return m_duration; }

    int volume() const override { return m_volume; }
    void setVolume(int volume) override;
    Balance balance() const override { return m_balance; }
    void setBalance(Balance balance) override;

    int playState() const override { return m_playState; }
    int openState() const override { return m_openState; }

    // Test controls: set a state and emit its change signal.
    void drivePlayState(int state);
    void driveOpenState(int state);
    void setDuration(double seconds) { m_duration = seconds; }
    void setMediaName(const QString &name) { m_mediaName = name; }

    // Calls recorded so far; takeCalls() also forgets them.
    QStringList calls;
    QStringList takeCalls();
    // Addresses given, in order (empty ones included); a PCM sound is "pcm:<sample rate>".
    QStringList urls;
    // The last PCM sound given.
    std::shared_ptr<PcmBuffer> pcm;

private:
    QString m_url;
    QString m_mediaName;
    double m_position = 0;
    double m_duration = 0;
    int m_volume = 50;
    Balance m_balance = Balance::Both;
    int m_playState = Undefined;
    int m_openState = OpenUndefined;
};
