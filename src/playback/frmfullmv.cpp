/*
 * Mirrors the main player on a full-screen window with a second, muted player. Form_Load has to
 * run before player() or a sync tick, since it makes that player and starts both timers. Every 1.5
 * seconds tmrFullSynch_Timer picks the view to show and brings the mirror player into step with
 * the main one, while tmrFormOnTop_Timer checks ten times a second for lost activation. A click, a
 * printable key and lost activation all meet in exit_form, which stops the timers and asks the
 * owner to close the window.
 */
#include "playback/frmfullmv.h"

#include "platform/mediaplayer.h"
#include "platform/mpvplayer.h"
#include "platform/programfolder.h"
#include "platform/streamaddress.h"
#include "platform/videosurface.h"
#include "playback/mirrorsync.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

std::unique_ptr<MediaPlayer> MirrorSources::silentPlayer(VideoSurface &surface)
{
    // Changes a copy of the settings, so other players keep their sound. The player draws into the
    // surface's window, so the surface has to outlive it.
    MpvSettings silent = mpvSettings();
    silent.audioOutput = QStringLiteral("null");
    return std::make_unique<MpvPlayer>(surface.videoWindow(), silent);
}

frmFullMV::frmFullMV(const MirrorSources &sources, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      m_sources(sources)
{
    setObjectName(QStringLiteral("frmFullMV"));
    setWindowTitle(QStringLiteral("全屏预览"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    wmpFull = new VideoSurface(this);
    wmpFull->setObjectName(QStringLiteral("wmpFull"));
    imgFull = new QLabel(this);
    imgFull->setObjectName(QStringLiteral("imgFull"));
    imgFull->setScaledContents(true);
    imgFull->hide();
    tmrFormOnTop = new QTimer(this);
    tmrFormOnTop->setObjectName(QStringLiteral("tmrFormOnTop"));
    tmrFormOnTop->setInterval(100);
    tmrFullSynch = new QTimer(this);
    tmrFullSynch->setObjectName(QStringLiteral("tmrFullSynch"));
    tmrFullSynch->setInterval(1500);
    connect(tmrFormOnTop, &QTimer::timeout, this, &frmFullMV::tmrFormOnTop_Timer);
    connect(tmrFullSynch, &QTimer::timeout, this, &frmFullMV::tmrFullSynch_Timer);
}

frmFullMV::~frmFullMV()
{
    // The player lets go of its surface before the surface goes.
    m_player.reset();
}

void frmFullMV::Form_Load()
{
    m_player = m_sources.makePlayer(*wmpFull);
    m_player->setVolume(0);
    fitViews();
    m_backgroundDue = true;
    tmrFullSynch->start();
    tmrFormOnTop->start();
}

void frmFullMV::fitViews()
{
    wmpFull->setGeometry(rect());
    imgFull->setGeometry(rect());
}

void frmFullMV::tmrFullSynch_Timer()
{
    if (m_backgroundDue) {
        // Cleared before the file is looked for, so a missing picture is not searched for again at
        // each tick. m_background then stays null and the window stays black.
        m_backgroundDue = false;
        const QString picture = programFile(QStringLiteral("Vbg.jpg"));
        if (QFileInfo(picture).isFile())
            m_background = QPixmap(picture);
        update();
    }
    swhView();
    wmpControls();
}

void frmFullMV::swhView()
{
    const MediaPlayer &main = m_sources.mainPlayer();
    const bool audio = isAudioItem(m_sources.currentItem());
    switch (MirrorSync::shows(main.playState() == MediaPlayer::Playing, audio, true)) {
    case MirrorShows::Video:
        wmpFull->show();
        imgFull->hide();
        break;
    case MirrorShows::Picture:
        wmpFull->hide();
        // Set again at each tick, so a changed picture appears here within about 1.5 seconds.
        imgFull->setPixmap(m_sources.picture());
        imgFull->show();
        break;
    case MirrorShows::Background:
        // With both views hidden, the background drawn by paintEvent is what remains visible.
        wmpFull->hide();
        imgFull->hide();
        break;
    }
    fitViews();
}

void frmFullMV::wmpControls()
{
    // Both players are read as snapshots, and the resulting steps go to the mirror player alone.
    // apply returns the number of seeks it made, which adds up in m_seeks.
    m_seeks += MirrorSync::apply(*m_player, MirrorSync::fullScreenSteps(MirrorSync::snapshot(m_sources.mainPlayer()),
                                                                        MirrorSync::snapshot(*m_player)));
}

void frmFullMV::FullSwt()
{
    exit_form();
}

void frmFullMV::exit_form()
{
    // Several triggers can arrive before the owner removes the window, and the flag lets
    // closeRequested go out once. It is never reset, so a closed mirror cannot be used again.
    if (m_closing)
        return;
    m_closing = true;
    tmrFormOnTop->stop();
    tmrFullSynch->stop();
    Q_EMIT closeRequested();
}

void frmFullMV::tmrFormOnTop_Timer()
{
    // Only a mirror that has had the focus can lose it: a window manager
    // may take a moment to activate it after it shows.
    if (isActiveWindow())
        m_beenActive = true;
    else if (m_beenActive)
        exit_form();
}

void frmFullMV::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void frmFullMV::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitViews();
}

void frmFullMV::mouseReleaseEvent(QMouseEvent *)
{
    // On the release: the press and release both reach the mirror, never
    // the window under it once it is gone.
    FullSwt();
}

void frmFullMV::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // A letter or a space closes the mirror. Arrow keys give no text and Escape or Enter give
    // control characters, so those go to the base class. The empty test must come first, because
    // at(0) needs a character.
    if (!text.isEmpty() && text.at(0).isPrint())
        exit_form();
    else
        QWidget::keyPressEvent(event);
}
