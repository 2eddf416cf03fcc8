/*
 * Lets playback code run without the windows around it. Questions are answered from public fields,
 * and requests raise counters or fill a list that the test reads afterwards. Some requests also
 * change a later answer: setTitleText is seen by titleText, and cancelTimedTaskEnd empties what
 * timedTaskEnd returns.
 */
#pragma once

#include "playback/playbacklinks.h"

#include <QList>
#include <QString>
#include <QWidget>

// The playback's links as a test sets them: the options and counts are
// fields, each ask is counted.
struct FakePlaybackLinks : PlaybackLinks {
    bool saver = false;
    bool locked = false;
    int heightBox = 0;
    int songs = 0;
    int pictures = 0;
    Qt::CheckState personal = Qt::Unchecked;
    bool speaking = false;
    QString taskName;
    QString taskEnd; // the running timed task's end; "" when none
    QString title;   // the console's title line
    // Hidden by hideToTray, when set.
    QWidget *trayHides = nullptr;

    int playListTabs = 0;
    int idleRestarts = 0;
    int fullScreens = 0;
    int trayHidings = 0;
    int overlayShows = 0;
    int windowMenus = 0;
    int captionPlacements = 0;
    // Keeps each on and off request in order, where a counter would lose both the order and the
    // value.
    QList<bool> slideClock;

    void showPlayListTab() override { ++playListTabs; }
    QString titleText() const override { return title; }
    void setTitleText(const QString &text) override { title = text; }
    void restartIdleWatcher() override { ++idleRestarts; }
    void enterFullScreen() override { ++fullScreens; }
    QString currentTaskName() const override { return taskName; }
    QString timedTaskEnd() const override { return taskEnd; }
    // Clears only the end; taskName stays, so currentTaskName still gives the task.
    void cancelTimedTaskEnd() override { taskEnd.clear(); }

    bool screenSaverMode() const override { return saver; }
    bool lockViewer() const override { return locked; }
    int playHeightBox() const override { return heightBox; }
    int songsBetweenSpeeches() const override { return songs; }
    int pictureCount() const override { return pictures; }
    void runSlideClock(bool on) override { slideClock.append(on); }
    void hideToTray() override
    {
        ++trayHidings;
        // The widget is borrowed, not owned: it must still exist when this runs. Without one the
        // request is only counted.
        if (trayHides)
            trayHides->hide();
    }
    void showOverlay() override { ++overlayShows; }
    void openWindowMenu() override { ++windowMenus; }

    Qt::CheckState personalVolume() const override { return personal; }

    // One field stands for a running speech, reported here as an enabled stop.
    bool stopEnabled() const override { return speaking; }
    // This answer and the next are fixed, so a test using this struct sees the playback only with
    // no after-speech timer and no background sound.
    bool afterSpeechTimerActive() const override { return false; }
    bool backgroundPlaying() const override { return false; }

    void placeCaptionTop() override { ++captionPlacements; }
};
