/*
 * Answers the playback's questions about the rest of the station and carries out its requests
 * there, reading the parts afresh at each call and caching nothing. The playback is wired before
 * the tasks, so the methods that use m_tasks here test it first and give false or an empty string,
 * or do nothing, until it exists. The option page is made before the playback and is used without
 * a test. As a friend of Station, the class also reaches its private members.
 */
#include "station/stationplaybacklinks.h"

#include "captions/frmmovefont.h"
#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "platform/mpvplayer.h"
#include "playback/framewindowsettings.h"
#include "playback/frmplay.h"
#include "playback/frmtopmost.h"
#include "playback/idlewatcher.h"
#include "playback/pictureshow.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/videowindowmenu.h"
#include "speech/ttsappmain.h"
#include "station/station.h"
#include "station/stationtasks.h"
#include "store/leadingnumber.h"
#include "tasks/taskclock.h"

void StationPlaybackLinks::showPlayListTab()
{
    m_station.mainForm().showListTab(0);
}

QString StationPlaybackLinks::titleText() const
{
    return m_station.mainForm().titleText();
}

void StationPlaybackLinks::setTitleText(const QString &text)
{
    m_station.mainForm().setTitleText(text);
}

// m_idleWatcher is set at the end of the station's playback wiring and is not tested here, so no
// restart may be asked for before that.
void StationPlaybackLinks::restartIdleWatcher()
{
    m_station.m_idleWatcher->restart();
}

void StationPlaybackLinks::enterFullScreen()
{
    m_station.playback().playWindow().showFullScreen();
}

QString StationPlaybackLinks::currentTaskName() const
{
    return m_station.currentTaskName();
}

QString StationPlaybackLinks::timedTaskEnd() const
{
    return m_station.m_tasks ? m_station.m_tasks->clock().taskEndTime() : QString();
}

// Does nothing before the tasks exist, as there is then no timed end to cancel.
void StationPlaybackLinks::cancelTimedTaskEnd()
{
    if (m_station.m_tasks)
        m_station.m_tasks->clock().cancelTaskEnd();
}

bool StationPlaybackLinks::screenSaverMode() const
{
    return m_station.m_optionPage->screenSaverOn();
}

bool StationPlaybackLinks::lockViewer() const
{
    return m_station.playback().windowMenu().chkLockViewer();
}

int StationPlaybackLinks::playHeightBox() const
{
    return leadingInt(m_station.playback().windowSettings().boxTexts().height);
}

// Asking for the number makes the speech window if it does not exist yet.
int StationPlaybackLinks::songsBetweenSpeeches() const
{
    return m_station.speechWindow().songsBetweenSpeeches();
}

int StationPlaybackLinks::pictureCount() const
{
    return m_station.playback().pictureShow().pictureCount();
}

void StationPlaybackLinks::runSlideClock(bool on)
{
    m_station.playback().pictureShow().runSlideClock(on);
}

// Hides the play windows as well as the console, whereas hideManagementWindows() below leaves the
// play window alone.
void StationPlaybackLinks::hideToTray()
{
    m_station.playback().hideWindows();
    m_station.mainForm().hideToTray();
}

void StationPlaybackLinks::showOverlay()
{
    m_station.overlay().show();
}

void StationPlaybackLinks::openWindowMenu()
{
    m_station.playback().windowMenu().cmdVideoManage_Click();
}

Qt::CheckState StationPlaybackLinks::personalVolume() const
{
    return m_station.m_optionPage->personalVolumeState();
}

// The null test comes first and && stops there, so before the tasks exist the answer is false; the
// next three methods work the same way.
bool StationPlaybackLinks::stopEnabled() const
{
    return m_station.m_tasks && m_station.m_tasks->stopEnabled();
}

bool StationPlaybackLinks::afterSpeechTimerActive() const
{
    return m_station.m_tasks && m_station.m_tasks->afterSpeechTimerActive();
}

bool StationPlaybackLinks::backgroundPlaying() const
{
    return m_station.m_tasks && m_station.m_tasks->backgroundPlaying();
}

bool StationPlaybackLinks::speechWorkRunning() const
{
    return m_station.m_tasks && m_station.m_tasks->speechWorkRunning();
}

void StationPlaybackLinks::placeCaptionTop()
{
    m_station.captionWindow().placeCaptionAtTop();
}

bool StationPlaybackLinks::autoBackList() const
{
    return m_station.m_optionPage->autoBackListOn();
}

bool StationPlaybackLinks::hideWindows() const
{
    return m_station.m_optionPage->hideWindowsOn();
}

// Unlike the methods above that test m_tasks, this needs the tasks to exist, since
// Station::dayStopped() uses them without a test.
bool StationPlaybackLinks::dayStopped() const
{
    return m_station.dayStopped();
}

void StationPlaybackLinks::showFirstTaskTab()
{
    m_station.mainForm().showTaskTab(0);
}

void StationPlaybackLinks::showFirstListTab()
{
    m_station.mainForm().showListTab(0);
}

void StationPlaybackLinks::hideManagementWindows()
{
    m_station.hideManagementWindows();
}

// The box texts are fetched once, so the four numbers belong together. QRect wants left, top,
// width, height: boxes with height 360, width 640, top 50 and left 100 give QRect(100, 50, 640,
// 360).
QRect StationPlaybackLinks::savedRect() const
{
    const FrameWindowSettings::BoxTexts boxes = m_station.playback().windowSettings().boxTexts();
    return QRect(leadingInt(boxes.left), leadingInt(boxes.top), leadingInt(boxes.width), leadingInt(boxes.height));
}

const MediaPlayer &StationPlaybackLinks::mainPlayer() const
{
    return m_station.playback().player();
}

QString StationPlaybackLinks::currentItem() const
{
    return m_station.playback().playList().currentEntry();
}

bool StationPlaybackLinks::pictureShown() const
{
    return m_station.playback().playWindow().pictureAreaShown();
}

QPixmap StationPlaybackLinks::picture() const
{
    return m_station.playback().playWindow().picture();
}

bool StationPlaybackLinks::captionOn() const
{
    return m_station.m_optionPage->captionsOn();
}

QString StationPlaybackLinks::captionText() const
{
    return m_station.overlay().captionText();
}

int StationPlaybackLinks::captionLeft() const
{
    return m_station.overlay().captionRect().x();
}

// Ownership passes to the caller. The player is a silent one, so it adds no second sound to the
// main player's.
std::unique_ptr<MediaPlayer> StationPlaybackLinks::makePlayer(VideoSurface &surface) const
{
    return silentPlayer(surface);
}
