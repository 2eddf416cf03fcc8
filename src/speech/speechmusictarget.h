#pragma once

#include <QString>

// What a speech does to the main music around it: the fades stopped, the
// music lowered and raised again, the play list moved on, the speech's
// status panel.
class SpeechMusicTarget {
public:
    virtual ~SpeechMusicTarget() = default;
    // Both fade timers of the main volume off.
    virtual void stopFades() = 0;
    // MainForm1.Slider1.
    virtual int mainVolume() const = 0;
    // The main player's volume; failures are the target's to ignore.
    virtual void setMainVolume(int volume) = 0;
    // MainForm1.Slider1 moved in code.
    virtual void setVolumeSlider(int volume) = 0;
    // 切歌: the main play list moves on.
    virtual void stopMainPlayer() = 0;
    // Status panel 3.
    virtual void setSpeechPanel(const QString &text) = 0;
};
