/*
 * Answers the speech window's requests to the rest of the station, such as player, volume, lists,
 * options and dialogs. The speech window can be in use before those parts exist, so methods that
 * touch the option page, lists, scheduling, playback or housekeeping directly test for them first.
 * If the part is absent, a command does nothing and a query gives false, 0 or an empty string.
 */
#include "station/speechwindowlinks.h"

#include "frame/exitquestion.h"
#include "frame/frmtips.h"
#include "frame/optionpage.h"
#include "platform/dialogservice.h"
#include "platform/mpvplayer.h"
#include "playback/mainvolume.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "speech/frmbgmusic.h"
#include "speech/frmpresentation.h"
#include "speechtasks/speechtasklists.h"
#include "station/housekeeping.h"
#include "station/station.h"

#include <QTimer>

void SpeechWindowLinks::showPleaseWait()
{
    m_station.splash().showPleaseWait();
}

void SpeechWindowLinks::hidePleaseWait()
{
    m_station.splash().hideTips();
}

void SpeechWindowLinks::endProgram()
{
    // The load may run before the event loop does, where an exit would be lost.
    QTimer::singleShot(0, &m_station, [station = &m_station] { station->endSession(); });
}

void SpeechWindowLinks::askToQuit()
{
    // The question decides whether the station ends, unlike endProgram, which ends the session
    // without asking.
    ExitQuestion::ask(m_station, dialogs());
}

void SpeechWindowLinks::pickBackgroundMusic()
{
    m_station.backgroundMusicWindow().openFor(QLatin1String(frmBGmusic::SpeechWindowTag));
}

bool SpeechWindowLinks::listColorOn() const
{
    return m_station.m_optionPage && m_station.m_optionPage->listColourOn();
}

void SpeechWindowLinks::openScriptEditor(const QString &mode, int section, const QString &topic)
{
    m_station.presentationEditor().open(mode, section, topic);
}

void SpeechWindowLinks::loadSpeechLists()
{
    // False marks a load in the middle of a day, when rows of today's list may already have
    // passed.
    m_station.loadSpeechDay(false);
}

void SpeechWindowLinks::paintSpeechLists()
{
    // The colour option is read at each painting, so a changed tick takes effect at the next one.
    if (m_station.m_speechLists)
        m_station.m_speechLists->HFGD_MColsColor(listColorOn());
}

void SpeechWindowLinks::emptySpeechList(const QString &strCap)
{
    if (m_station.m_speechLists)
        m_station.m_speechLists->WHF_flag(strCap);
}

bool SpeechWindowLinks::dueRowOpen() const
{
    return m_station.m_speechScheduling && m_station.m_speechScheduling->dueRowOpen();
}

void SpeechWindowLinks::stopFades()
{
    if (m_station.m_playback)
        m_station.m_playback->volume().stopFades();
}

int SpeechWindowLinks::mainVolume() const
{
    // Reads the slider, not the player. A 0 can mean a slider at zero or no playback yet.
    return m_station.m_playback ? m_station.m_playback->volume().sliderVolume() : 0;
}

void SpeechWindowLinks::setMainVolume(int volume)
{
    // Goes straight to the player and past the slider, so mainVolume does not report this value
    // unless setVolumeSlider is called as well.
    if (m_station.m_playback)
        m_station.m_playback->player().setVolume(volume);
}

void SpeechWindowLinks::setVolumeSlider(int volume)
{
    if (m_station.m_playback)
        m_station.m_playback->volume().setSliderVolume(volume);
}

void SpeechWindowLinks::stopMainPlayer()
{
    if (m_station.m_playback)
        m_station.m_playback->player().stop();
}

void SpeechWindowLinks::setSpeechPanel(const QString &text)
{
    m_station.setSpeechPanel(text);
}

bool SpeechWindowLinks::speechOn() const
{
    return m_station.m_optionPage && m_station.m_optionPage->speechOn();
}

QString SpeechWindowLinks::statusPanel(int panel) const
{
    // The cast checks nothing: panel must be 2 to 5, the numbers Housekeeping::Panel defines.
    return m_station.m_housekeeping ? m_station.m_housekeeping->statusPanel(Housekeeping::Panel(panel)) : QString();
}

void SpeechWindowLinks::nextSong()
{
    if (!m_station.m_playback)
        return;
    // The jump comes first, so the fade-in raises the new item and not the one being left.
    m_station.m_playback->playList().JumpPlayMode(1, 0);
    m_station.m_playback->volume().startFadeIn();
}

void SpeechWindowLinks::rebuildSpeechDay(bool fromMidnight)
{
    m_station.loadSpeechDay(fromMidnight);
}
