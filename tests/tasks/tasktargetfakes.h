/*
 * Test doubles for the interfaces through which the task clock and the day gate act on the program
 * and ask about it. RecordingTaskTarget takes their commands and turns them into text lines, so a
 * test can compare what happened and in which order without a window or a player. FakeTaskOptions
 * and FakeSpeechSigns supply the answers from public fields, which a test sets before or between
 * the steps it runs.
 */
#pragma once

#include "common/musiclevel.h"
#include "common/speechbusysigns.h"
#include "tasks/daygatetarget.h"
#include "tasks/taskclocktarget.h"
#include "tasks/taskoptions.h"
#include "tasks/taskrowmarker.h"

#include <QStringList>

// Records every call of the task clock and the day gate as one line
// ("name" or "name:argument") in the order they came, and keeps the little
// state the callers ask back (play window shown, pictures listed).
class RecordingTaskTarget final : public TaskClockTarget, public DayGateTarget, public TaskRowMarker {
public:
    // Calls from the three interfaces share this one list, so their order relative to each other
    // can be checked as well.
    QStringList calls;
    // Follows the show and hide calls, and a test may set it directly to begin with the window
    // open. Setting it by hand records nothing.
    bool playWindowShown = false;
    // The size of the last list given to setTaskPictures. Clearing the picture or stopping the
    // slides leaves it as it is.
    int pictures = 0;
    // The station's music level, which the fade-in reads its target from.
    MusicLevel music;

    // The calls from the first one that starts with `prefix` on.
    QStringList callsFrom(const QString &prefix) const;
    // Compares whole lines, unlike callsFrom: after setVolume(50), count of setVolume is 0 and
    // count of setVolume:50 is 1.
    int count(const QString &call) const { return int(calls.count(call)); }

    // Questions are answered without being recorded, so the list holds commands and does not
    // change when a caller asks more or less often.
    bool playWindowVisible() const override { return playWindowShown; }
    void showPlayWindow() override;
    void showPlayWindowAndOverlay() override;
    void hidePlayWindowAndOverlay() override;
    void showPlayListTab() override { record(QStringLiteral("showPlayListTab")); }
    void setTitleText(const QString &text) override { record(QStringLiteral("setTitleText"), text); }
    void clearTaskNameBox() override { record(QStringLiteral("clearTaskNameBox")); }
    // Stopping the player or emptying the play list is recorded and changes no state here; the
    // music level stays as the test or the code under test left it.
    void stopPlayer() override { record(QStringLiteral("stopPlayer")); }
    void emptyPlayList() override { record(QStringLiteral("emptyPlayList")); }
    void appendToPlayList(const QStringList &entries) override;
    void setPlayMode(int mode) override { record(QStringLiteral("setPlayMode"), QString::number(mode)); }
    void playFirstOrRandom() override { record(QStringLiteral("playFirstOrRandom")); }
    void setVolume(int volume) override { record(QStringLiteral("setVolume"), QString::number(volume)); }
    void startFadeIn(int target) override;
    void startFadeOut() override { record(QStringLiteral("startFadeOut")); }
    void setTaskPictures(const QStringList &list) override;
    int pictureCount() const override { return pictures; }
    void setPictureShowSaveEnabled(bool enabled) override;
    void showFirstPicture() override { record(QStringLiteral("showFirstPicture")); }
    void clearPlayWindowPicture() override { record(QStringLiteral("clearPlayWindowPicture")); }
    void setPictureOrder(int order) override { record(QStringLiteral("setPictureOrder"), QString::number(order)); }
    void setPictureSwitchTime(const QString &seconds) override
    {
        record(QStringLiteral("setPictureSwitchTime"), seconds);
    }
    void stopPictureSlides() override { record(QStringLiteral("stopPictureSlides")); }
    void startPictureShow() override;
    void startTaskPictureShow() override;
    void reloadPictureShow() override { record(QStringLiteral("reloadPictureShow")); }
    void appendPathErrorLog(const QStringList &lines) override
    {
        // One record for each line, so two lines give two entries and an empty list gives none.
        // appendToPlayList differs: it makes a single entry however long its list is.
        for (const QString &line : lines)
            record(QStringLiteral("appendPathErrorLog"), line);
    }

    void startNextTaskTimer() override { record(QStringLiteral("startNextTaskTimer")); }
    void stopNextTaskTimer() override { record(QStringLiteral("stopNextTaskTimer")); }
    void showStartDelaySplash() override { record(QStringLiteral("showStartDelaySplash")); }
    void pausePictureShow() override { record(QStringLiteral("pausePictureShow")); }
    void pauseMainPlayer() override { record(QStringLiteral("pauseMainPlayer")); }
    // Kept under its own name, so a test can tell a reset of the main volume from the setVolume
    // call.
    void resetMainVolume(int volume) override { record(QStringLiteral("resetMainVolume"), QString::number(volume)); }
    void setTaskStatus(const QString &text) override { record(QStringLiteral("setTaskStatus"), text); }
    void setShutdownStatus(const QString &text) override { record(QStringLiteral("setShutdownStatus"), text); }
    void startShutdownCountdown() override { record(QStringLiteral("startShutdownCountdown")); }
    void resetPlayWindowPlace() override { record(QStringLiteral("resetPlayWindowPlace")); }
    void lockWindowMenu() override { record(QStringLiteral("lockWindowMenu")); }
    void hideSpeechWindow() override { record(QStringLiteral("hideSpeechWindow")); }
    void startSpeechChecker() override { record(QStringLiteral("startSpeechChecker")); }
    void stopSpeechChecker() override { record(QStringLiteral("stopSpeechChecker")); }
    void rebuildSpeechList() override { record(QStringLiteral("rebuildSpeechList")); }
    void clearSpeechWaitingList(const QString &label) override
    {
        record(QStringLiteral("clearSpeechWaitingList"), label);
    }
    void repaintSpeechGrids() override { record(QStringLiteral("repaintSpeechGrids")); }

    void markPlayingRow(int section) override { record(QStringLiteral("markPlayingRow"), QString::number(section)); }
    void clearPlayingRow() override { record(QStringLiteral("clearPlayingRow")); }

private:
    void record(const QString &name) { calls.append(name); }
    // The colon is written even when the argument is empty, so setTaskStatus with an empty text
    // gives "setTaskStatus:" with nothing after it. A test must expect that colon.
    void record(const QString &name, const QString &argument) { calls.append(name + QLatin1Char(':') + argument); }
};

// Options as plain fields.
class FakeTaskOptions final : public TaskOptions {
public:
    // The getters read these fields at each call, so a change made in the middle of a test counts
    // from the next question on.
    WorkingPeriod period;
    bool pictureShow = false;
    bool screenSaver = false;
    // The one switch that starts on; a test of the other case has to turn it off.
    bool personal = true;
    bool colour = false;
    // Everything else the day gate weighs; period and picture show come from the fields above.
    DayGateSettings gate;

    WorkingPeriod workingPeriod() const override { return period; }
    bool pictureShowOn() const override { return pictureShow; }
    bool screenSaverMode() const override { return screenSaver; }
    bool personalVolume() const override { return personal; }
    bool listColour() const override { return colour; }
    DayGateSettings dayGateSettings() const override;
};

// With the defaults no sign of speech is given. Each sign can be raised alone, to check that a
// caller heeds it without help from the other two.
class FakeSpeechSigns final : public SpeechBusySigns {
public:
    bool stop = false;
    bool afterSpeech = false;
    bool background = false;

    bool stopEnabled() const override { return stop; }
    bool afterSpeechTimerActive() const override { return afterSpeech; }
    bool backgroundPlaying() const override { return background; }
};
