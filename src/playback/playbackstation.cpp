/*
 * Builds the playback objects in dependency order and ties the play window to the player and the
 * caption overlay. The player comes before the play list, volume, seek bar and play window, which
 * all take a reference to it; the screen service, settings and menu come before the placement that
 * uses them. The placement receives this object as its PlayWindowControl, and the short window
 * methods below carry out its requests on the play window.
 */
#include "playback/playbackstation.h"

#include "platform/mpvplayer.h"
#include "platform/qtscreenservice.h"
#include "playback/framewindowsettings.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/frmtopmost.h"
#include "playback/mainvolume.h"
#include "playback/monitorprobe.h"
#include "playback/pictureshow.h"
#include "playback/playbacklinks.h"
#include "playback/playlistpanel.h"
#include "playback/playwindowplacement.h"
#include "playback/seekbar.h"
#include "playback/videowindowmenu.h"

PlaybackStation::PlaybackStation(QWidget *console, FrmTopMost &overlay, MusicLevel &level, SongsSinceSpeech &songs,
                                 PlaybackLinks &links, QObject *parent)
    : QObject(parent),
      m_overlay(overlay),
      m_links(links),
      m_screens(std::make_unique<QtScreenService>()),
      m_player(std::make_unique<MpvPlayer>()),
      m_playList(new PlayListPanel(*m_player, links, console)),
      m_volume(new MainVolume(*m_player, level, links, console)),
      m_seekBar(new SeekBar(*m_player, console)),
      m_playWindow(std::make_unique<frmPlay>(*m_player, *m_playList, links, songs)),
      m_pictureShow(std::make_unique<PictureShow>(*m_playWindow, *m_playList, *m_volume, level, links)),
      m_advertWindow(std::make_unique<frmPic>(*m_pictureShow, *m_playList,
                                              [](WId window) { return std::make_unique<MpvPlayer>(window); })),
      m_windowSettings(new FrameWindowSettings(console)),
      m_windowMenu(new VideoWindowMenu(this)),
      m_placement(new PlayWindowPlacement(*m_windowSettings, *m_windowMenu, *this, *m_screens, this))
{
    // The player was made before its window and starts with its first medium:
    // the video goes into the play window.
    m_player->setVideoWindow(m_playWindow->videoWindow());
    m_overlay.followWindow(m_playWindow.get());
    // With the seek bar as context the connection ends when the seek bar is destroyed, so the
    // lambda cannot run on a deleted one.
    connect(m_playList, &PlayListPanel::seekLineReset, m_seekBar, [this] { m_seekBar->setPlayedPart(0); });
}

// The body runs before the unique_ptr members are destroyed, so the play window still exists while
// the player and the overlay let go of it.
PlaybackStation::~PlaybackStation()
{
    // A video output whose window is destroyed under it fails on X errors.
    m_player->setVideoWindow(0);
    // The overlay outlives this object and would otherwise keep following a deleted window.
    m_overlay.followWindow(nullptr);
}

void PlaybackStation::loadPlayWindow()
{
    m_playWindow->Form_Load();
    m_playWindow->hide();
    m_advertWindow->Form_Load();
}

QRect PlaybackStation::windowRect() const
{
    return m_playWindow->geometry();
}

bool PlaybackStation::playWindowVisible() const
{
    return m_playWindow->isVisible();
}

void PlaybackStation::applySavedRect()
{
    m_playWindow->windowSize();
}

void PlaybackStation::showAt(const QRect &rect)
{
    m_playWindow->setGeometry(rect);
    m_playWindow->showNormal();
    m_playWindow->windowSizeTwo();
}

void PlaybackStation::showWindows()
{
    m_playWindow->show();
    // Raised after the show, so that the caption ends up above the play window.
    m_overlay.raise();
}

void PlaybackStation::hideWindows()
{
    m_playWindow->hide();
}

void PlaybackStation::placeCaptionTop()
{
    m_links.placeCaptionTop();
}
