#pragma once

#include "common/musiclevel.h"
#include "common/settingsloadstate.h"
#include "common/songssincespeech.h"
#include "speech/scriptlisttarget.h"
#include "speech/speechlisttarget.h"
#include "speech/speechmusictarget.h"
#include "speech/speechstationtarget.h"
#include "speech/ttsappmain.h"

#include <QList>
#include <QStringList>

// What the speech window reaches around it, as records: the station's
// calls in `calls`, the main player's volumes in `volumes`, the slider in
// `slider`, the level a speech's end returns to in `musicLevel`, and the
// songs since the last speech in `songs`.
struct FakeSpeechTargets : SpeechStationTarget, ScriptListTarget, SpeechListTarget, SpeechMusicTarget {
    void showPleaseWait() override { calls.append(QStringLiteral("show splash")); }
    void hidePleaseWait() override { calls.append(QStringLiteral("hide splash")); }
    void endProgram() override { calls.append(QStringLiteral("end program")); }
    void askToQuit() override { calls.append(QStringLiteral("ask to quit")); }
    void pickBackgroundMusic() override { calls.append(QStringLiteral("pick background music")); }

    bool listColorOn() const override { return listColour; }
    void openScriptEditor(const QString &mode, int, const QString &) override { calls.append(mode); }

    void loadSpeechLists() override { calls.append(QStringLiteral("load lists")); }
    void paintSpeechLists() override {}
    void emptySpeechList(const QString &strCap) override { calls.append(QStringLiteral("empty list:") + strCap); }
    bool dueRowOpen() const override { return dueRow; }

    void stopFades() override { ++fadeStops; }
    int mainVolume() const override { return slider; }
    void setMainVolume(int volume) override { volumes.append(volume); }
    void setVolumeSlider(int volume) override { slider = volume; }
    void stopMainPlayer() override { calls.append(QStringLiteral("stop main")); }
    void setSpeechPanel(const QString &text) override { speechPanel = text; }

    TTSAppMain::Targets targets() { return {*this, *this, *this, *this, musicLevel, songs, settingsLoad}; }

    MusicLevel musicLevel;
    SongsSinceSpeech songs;
    SettingsLoadState settingsLoad;
    QStringList calls;
    QList<int> volumes;
    QString speechPanel;
    int slider = 50;
    int fadeStops = 0;
    bool listColour = false;
    bool dueRow = false;
};
