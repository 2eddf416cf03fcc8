#pragma once

// What the after-speech control does to the windows around it: the speech
// window's voice, its background player and waiting list, and the main
// player's volume and play list.
class AfterSpeechTarget {
public:
    virtual ~AfterSpeechTarget() = default;
    // The speaking is not over: its prompt tone plays or the voice speaks.
    virtual bool speaking() const = 0;
    // Speaks MainTxtBox again through the speak-now sequence: a repeat.
    virtual void speakAgain() = 0;
    // StopBtn disabled, then the background player stopped, in this order,
    // so the background music's loop does not start it again.
    virtual void endBackground() = 0;
    // The waiting list holds a due row whose wait window is still open.
    virtual bool dueRowOpen() const = 0;
    // 切歌 is ticked and music-loop mode is selected.
    virtual bool changeSongAfterSpeech() const = 0;
    virtual void stopMainPlayer() = 0;
    // The number at the start of cboM_mscVlm: the background volume of the
    // speech that ended.
    virtual int backgroundVolume() const = 0;
    // The main player's volume; failures are the target's to ignore.
    virtual void setMainVolume(int volume) = 0;
    // MainForm1.Slider1.
    virtual void setVolumeSlider(int volume) = 0;
    // Status panel 3 emptied and PrBrVlmShow at 0.
    virtual void clearSpeechStatus() = 0;
};
