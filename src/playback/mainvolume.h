#pragma once

#include <QObject>

#include <functional>

class MediaPlayer;
class MusicLevel;
class PersonalVolumeSource;
class QSlider;
class QTimer;
class QWidget;

// The main player's master volume: the volume slider, VolSet, the fade-in
// and fade-out timers and the channel choice stored under [选择声道] of
// 【CONTROL】.ini. Slider1 is a child of the given window, which places it;
// the ticks are public slots so tests can run them one by one. The fade-in
// rises to the music level's target; letting go of the slider sets its
// after-speech level.
class MainVolume : public QObject {
    Q_OBJECT
public:
    // The player, the level and the 个性音量 box must outlive this object.
    MainVolume(MediaPlayer &player, MusicLevel &level, const PersonalVolumeSource &personalVolume, QWidget *parent);

    // Hands the slider to place, which puts it on the console.
    void placeSlider(const std::function<void(QWidget *)> &place);
    int sliderVolume() const;
    // Moves the slider as code does: the player's volume is left alone.
    void setSliderVolume(int volume);

    // Sets the master volume by the 个性音量 rule (50 when unticked, nothing when grayed).
    void VolSet(int intVolvalue);

    // The volume music started at the requested one ends on under the
    // 个性音量 rule, the fade's end included (VolumeRules::fadeInTarget).
    int settledVolume(int requested) const;

    // The caller sets the level's fade target first. The fade rises from the
    // player's volume as it stands (a task's start sets 1 before).
    void startFadeIn();
    void startFadeOut();
    void stopFades();

    // Applies the stored channel: the option whose index is the stored
    // number (a missing key counts 0); other numbers select nothing.
    void loadChannel();

public Q_SLOTS:
    void tmrToMax_M_vol_Timer();
    void tmrToMin_M_vol_Timer();
    // Applies and stores a channel: 0 stereo, 1 left only, 2 right only.
    void Optchannel_Click(int Index);
    // The operator let go of the slider: its value becomes the master volume
    // and the volume to restore after a speech.
    void Slider1_MouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSlider *Slider1;
    QTimer *tmrToMax_M_vol;
    QTimer *tmrToMin_M_vol;
    MediaPlayer &m_player;
    MusicLevel &m_level;
    const PersonalVolumeSource &m_personalVolume;
};
