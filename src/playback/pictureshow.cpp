#include "playback/pictureshow.h"

#include "common/musiclevel.h"
#include "common/speechbusysigns.h"
#include "playback/advertcontrols.h"
#include "playback/frmplay.h"
#include "playback/mainvolume.h"
#include "playback/picturedecoder.h"

#include <QPixmap>
#include <QTimer>

PictureShow::PictureShow(frmPlay &playWindow, PlayListPanel &playList, MainVolume &volume, MusicLevel &level,
                         const SpeechBusySigns &speech, QObject *parent)
    : QObject(parent),
      m_playWindow(playWindow),
      m_volume(volume),
      m_level(level),
      m_speech(speech),
      m_music(playList, volume, level, speech),
      tmrSwitching(new QTimer(this)),
      m_decoder(new PictureDecoder(this))
{
    tmrSwitching->setObjectName(QStringLiteral("tmrSwitching"));
    connect(tmrSwitching, &QTimer::timeout, this, &PictureShow::tmrSwitching_Timer);
    connect(m_decoder, &PictureDecoder::decoded, this, &PictureShow::pictureDecoded);
}

void PictureShow::start(Start how, AdvertControls &advert)
{
    advert.lockSettings();
    const bool handOver = how == Start::HandOverMusic;
    if (handOver) {
        // The advert's own start: its pictures and settings become the live show.
        m_show.setPictures(advert.playablePictures());
        m_show.setOrder(advert.pictureOrder());
        m_show.setSwitchTime(advert.switchTime());
    }
    if (m_show.count() == 0 && (!handOver || advert.pictureEntries() == 0)) {
        tmrSwitching->stop();
        m_playWindow.setPictureAreaShown(false);
        if (advert.musicEntries() > 0) {
            if (handOver)
                m_music.handOver(advert);
            return;
        }
    } else {
        m_playWindow.setPictureAreaShown(true);
        if (handOver)
            m_music.handOver(advert);
    }
    // Under a speech the volume to restore is recorded instead (by the
    // music's hand-over, or by the caller that starts a task's pictures).
    if (!speechBusy(m_speech)) {
        m_level.fadeInTowards(advert.personalVolume());
        m_volume.startFadeIn();
    }
    runSlideClock(true);
}

void PictureShow::runSlideClock(bool on)
{
    const int interval = m_show.intervalMs();
    if (!on || interval <= 0) {
        // A Qt timer of 0 ms would fire without pause.
        tmrSwitching->stop();
        return;
    }
    tmrSwitching->setInterval(interval);
    tmrSwitching->start();
    prefetchUpcoming();
}

void PictureShow::pauseSlides()
{
    tmrSwitching->stop();
    Q_EMIT slidesPaused();
}

void PictureShow::prefetchUpcoming()
{
    const int next = m_show.upcoming();
    if (next >= 0)
        m_decoder->prefetch(m_show.pictures().at(next), m_playWindow.pictureAreaSize(), PreviewSize);
}

void PictureShow::tmrSwitching_Timer()
{
    const SlideShow::Tick tick = m_show.tick();
    if (tick.stopClock)
        tmrSwitching->stop();
    if (tick.index < 0)
        clearPlayWindowPicture();
    else
        picWH();
}

void PictureShow::picWH()
{
    draw(m_show.currentPicture());
}

void PictureShow::draw(const QString &path)
{
    if (path.isEmpty())
        return;
    m_decoder->request(path, m_playWindow.pictureAreaSize(), PreviewSize);
}

void PictureShow::pictureDecoded(const QString &path, const QImage &picture, const QImage &preview)
{
    // A picture that cannot be loaded leaves the previous one on screen.
    if (!picture.isNull()) {
        m_playWindow.showPicture(QPixmap::fromImage(picture));
        Q_EMIT previewDrawn(QPixmap::fromImage(preview));
    }
    Q_EMIT pictureDrawn(path, !picture.isNull());
    if (tmrSwitching->isActive())
        prefetchUpcoming();
}

void PictureShow::setTaskPictures(const QStringList &pictures)
{
    m_show.setPictures(pictures);
}

void PictureShow::showFirstPicture()
{
    if (m_show.count() == 0)
        return;
    m_show.select(0);
    picWH();
}

void PictureShow::clearPlayWindowPicture()
{
    m_playWindow.clearPicture();
}
