#pragma once

#include "playback/advertmusic.h"
#include "playback/slideshow.h"

#include <QObject>
#include <QSize>

class AdvertControls;
class PictureDecoder;
class QImage;
class QPixmap;
class QTimer;
class frmPlay;

// The picture show's runtime: the live picture list, the slide clock
// tmrSwitching and the decoding of the pictures into the play window's
// picture area and the advert editor's preview. A start either hands the
// advert's music to the play list (the operator's start) or leaves the play
// list to the task that set the pictures.
class PictureShow : public QObject {
    Q_OBJECT
public:
    enum class Start { HandOverMusic, KeepPlayList };
    // The size the editor's preview Image2 shows a picture at.
    static constexpr QSize PreviewSize{240, 135};

    // All given must outlive this object.
    PictureShow(frmPlay &playWindow, PlayListPanel &playList, MainVolume &volume, MusicLevel &level,
                const SpeechBusySigns &speech, QObject *parent = nullptr);

    // With Start::HandOverMusic the live list becomes the advert's pictures
    // and the advert music goes to the play list; with Start::KeepPlayList
    // the live list (a task's) stays and the play list is left alone. The
    // music fades in to the advert's personal volume unless a speech runs.
    void start(Start how, AdvertControls &advert);

    // What the task clock, the day gate, the play window and play-now set.
    void setTaskPictures(const QStringList &pictures); // replaces the live list
    int pictureCount() const { return m_show.count(); }
    const SlideShow &show() const { return m_show; }
    void showFirstPicture();
    void clearPlayWindowPicture();
    void setPictureOrder(int order) { m_show.setOrder(order); }
    void setPictureSwitchTime(const QString &seconds) { m_show.setSwitchTime(seconds); }
    // The slide clock on (only with a switch time that gives an interval) or off.
    void runSlideClock(bool on);
    // Slide clock off, the editor's pause button in its paused look.
    void pauseSlides();
    // Draws one picture in the play window and the preview (an editor click).
    void draw(const QString &path);
    // Draws the live list's current picture.
    void picWH();

public Q_SLOTS:
    void tmrSwitching_Timer();

Q_SIGNALS:
    // A picture reached the play window (or failed to load: null).
    void pictureDrawn(const QString &path, bool loaded);
    void previewDrawn(const QPixmap &preview);
    void slidesPaused();

private:
    // Decodes the picture of the next slide ahead, so it appears at once.
    void prefetchUpcoming();
    void pictureDecoded(const QString &path, const QImage &picture, const QImage &preview);

    frmPlay &m_playWindow;
    MainVolume &m_volume;
    MusicLevel &m_level;
    const SpeechBusySigns &m_speech;
    AdvertMusic m_music;
    QTimer *tmrSwitching;
    PictureDecoder *m_decoder;
    SlideShow m_show;
};
