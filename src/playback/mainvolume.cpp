#include "playback/mainvolume.h"

#include "common/controlini.h"
#include "common/musiclevel.h"
#include "platform/mediaplayer.h"
#include "platform/programfolder.h"
#include "playback/personalvolume.h"
#include "playback/volumerules.h"
#include "store/class1.h"

#include <QEvent>
#include <QSlider>
#include <QTimer>

MainVolume::MainVolume(MediaPlayer &player, MusicLevel &level, const PersonalVolumeSource &personalVolume,
                       QWidget *parent)
    : QObject(parent),
      Slider1(new QSlider(Qt::Horizontal, parent)),
      tmrToMax_M_vol(new QTimer(this)),
      tmrToMin_M_vol(new QTimer(this)),
      m_player(player),
      m_level(level),
      m_personalVolume(personalVolume)
{
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(VolumeRules::CommonVolume);
    Slider1->setToolTip(QStringLiteral("主音量控制，同时被语音播报的设定控制"));
    Slider1->installEventFilter(this);
    tmrToMax_M_vol->setObjectName(QStringLiteral("tmrToMax_M_vol"));
    tmrToMin_M_vol->setObjectName(QStringLiteral("tmrToMin_M_vol"));
    tmrToMax_M_vol->setInterval(100);
    tmrToMin_M_vol->setInterval(80);
    connect(tmrToMax_M_vol, &QTimer::timeout, this, &MainVolume::tmrToMax_M_vol_Timer);
    connect(tmrToMin_M_vol, &QTimer::timeout, this, &MainVolume::tmrToMin_M_vol_Timer);
}

void MainVolume::placeSlider(const std::function<void(QWidget *)> &place)
{
    place(Slider1);
}

int MainVolume::sliderVolume() const
{
    return Slider1->value();
}

void MainVolume::setSliderVolume(int volume)
{
    Slider1->setValue(volume);
}

void MainVolume::VolSet(int intVolvalue)
{
    const std::optional<int> volume = VolumeRules::volSetVolume(m_personalVolume.personalVolume(), intVolvalue);
    if (!volume)
        return;
    Slider1->setValue(*volume);
    m_player.setVolume(Slider1->value());
}

int MainVolume::settledVolume(int requested) const
{
    return VolumeRules::fadeInTarget(m_personalVolume.personalVolume(), requested);
}

void MainVolume::startFadeIn()
{
    tmrToMin_M_vol->stop();
    tmrToMax_M_vol->start();
}

void MainVolume::startFadeOut()
{
    tmrToMax_M_vol->stop();
    tmrToMin_M_vol->start();
}

void MainVolume::stopFades()
{
    tmrToMax_M_vol->stop();
    tmrToMin_M_vol->stop();
}

void MainVolume::tmrToMax_M_vol_Timer()
{
    const int target = settledVolume(m_level.fadeTarget());
    const VolumeRules::FadeTick tick = VolumeRules::fadeInTick(m_player.playState(), m_player.volume(), target);
    switch (tick.action) {
    case VolumeRules::FadeAction::Wait: break;
    case VolumeRules::FadeAction::Step: m_player.setVolume(tick.volume); break;
    case VolumeRules::FadeAction::Finish:
        tmrToMax_M_vol->stop();
        VolSet(m_level.fadeTarget());
        break;
    }
}

void MainVolume::tmrToMin_M_vol_Timer()
{
    const VolumeRules::FadeTick tick = VolumeRules::fadeOutTick(m_player.volume());
    if (tick.action == VolumeRules::FadeAction::Finish)
        tmrToMin_M_vol->stop();
    else
        m_player.setVolume(tick.volume);
}

void MainVolume::Optchannel_Click(int Index)
{
    const std::optional<MediaPlayer::Balance> balance = VolumeRules::channelBalance(Index);
    if (!balance)
        return;
    m_player.setBalance(*balance);
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    ini.WriteString(ControlIni::ChannelSection, ControlIni::Channel, QString::number(Index));
}

void MainVolume::loadChannel()
{
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    Optchannel_Click(ini.ReadInt(ControlIni::ChannelSection, ControlIni::Channel));
}

void MainVolume::Slider1_MouseUp()
{
    m_player.setVolume(Slider1->value());
    m_level.restoreAfterSpeech(Slider1->value());
}

bool MainVolume::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Slider1 && event->type() == QEvent::MouseButtonRelease)
        Slider1_MouseUp();
    // The release is passed on, so the slider still ends its own drag.
    return QObject::eventFilter(watched, event);
}
