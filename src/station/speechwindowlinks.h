#pragma once

#include "speech/scriptlisttarget.h"
#include "speech/speechlisttarget.h"
#include "speech/speechmusictarget.h"
#include "speech/speechstationtarget.h"
#include "station/speechscheduling.h"

class Station;

// The speech window's and the speech schedulers' links to the rest of the
// station: the splash, the exit, the pickers and editors, the speech task
// lists, the main player and its volume, and the console's status panels.
// A part the station has not made yet (the console, the lists) is left out.
class SpeechWindowLinks final : public SpeechStationTarget,
                                public ScriptListTarget,
                                public SpeechListTarget,
                                public SpeechMusicTarget,
                                public SpeechSchedulingTarget {
public:
    explicit SpeechWindowLinks(Station &station)
        : m_station(station)
    {
    }

    // SpeechStationTarget
    void showPleaseWait() override;
    void hidePleaseWait() override;
    void endProgram() override;
    void askToQuit() override;
    void pickBackgroundMusic() override;

    // ScriptListTarget
    bool listColorOn() const override;
    void openScriptEditor(const QString &mode, int section, const QString &topic) override;

    // SpeechListTarget
    void loadSpeechLists() override;
    void paintSpeechLists() override;
    void emptySpeechList(const QString &strCap) override;
    bool dueRowOpen() const override;

    // SpeechMusicTarget
    void stopFades() override;
    int mainVolume() const override;
    void setMainVolume(int volume) override;
    void setVolumeSlider(int volume) override;
    void stopMainPlayer() override;
    // Also SpeechSchedulingTarget's: status panel 3.
    void setSpeechPanel(const QString &text) override;

    // SpeechSchedulingTarget
    bool speechOn() const override;
    QString statusPanel(int panel) const override;
    void nextSong() override;
    void rebuildSpeechDay(bool fromMidnight) override;

private:
    Station &m_station;
};
