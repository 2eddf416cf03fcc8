#pragma once

#include "playback/idlewatcherlinks.h"
#include "playback/mirrorsources.h"
#include "playback/playbacklinks.h"

class Station;

// What the playback asks of the rest of the station, answered from the
// station's windows: the option page, the console, the speech window, the
// caption window, the overlay and the task clock.
class StationPlaybackLinks : public PlaybackLinks, public IdleWatcherLinks, public MirrorSources {
public:
    explicit StationPlaybackLinks(Station &station)
        : m_station(station)
    {
    }

    // PlayListLinks
    void showPlayListTab() override;
    QString titleText() const override;
    void setTitleText(const QString &text) override;
    void restartIdleWatcher() override;
    void enterFullScreen() override;
    QString currentTaskName() const override;
    QString timedTaskEnd() const override;
    void cancelTimedTaskEnd() override;

    // PlayWindowLinks (with IdleWatcherLinks' screenSaverMode and showOverlay)
    bool screenSaverMode() const override;
    bool lockViewer() const override;
    int playHeightBox() const override;
    int songsBetweenSpeeches() const override;
    int pictureCount() const override;
    void runSlideClock(bool on) override;
    void hideToTray() override;
    void showOverlay() override;
    void openWindowMenu() override;

    // PersonalVolumeSource
    Qt::CheckState personalVolume() const override;

    // SpeechBusySigns: none shows before the task clock is made.
    bool stopEnabled() const override;
    bool afterSpeechTimerActive() const override;
    bool backgroundPlaying() const override;
    bool speechWorkRunning() const override;

    // PlaybackLinks and IdleWatcherLinks
    void placeCaptionTop() override;

    // IdleWatcherLinks
    bool autoBackList() const override;
    bool hideWindows() const override;
    bool dayStopped() const override;
    void showFirstTaskTab() override;
    void showFirstListTab() override;
    void hideManagementWindows() override;
    QRect savedRect() const override;

    // MirrorSources
    const MediaPlayer &mainPlayer() const override;
    QString currentItem() const override;
    bool pictureShown() const override;
    QPixmap picture() const override;
    bool captionOn() const override;
    QString captionText() const override;
    int captionLeft() const override;
    std::unique_ptr<MediaPlayer> makePlayer(VideoSurface &surface) const override;

private:
    Station &m_station;
};
