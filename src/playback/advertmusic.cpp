/*
 * Replaces the main play list with the advert's music, settles mode and volume, and only then
 * starts playing.
 */
#include "playback/advertmusic.h"

#include "common/musiclevel.h"
#include "common/speechbusysigns.h"
#include "playback/advertcontrols.h"
#include "playback/mainvolume.h"
#include "playback/playlistpanel.h"

AdvertMusic::AdvertMusic(PlayListPanel &playList, MainVolume &volume, MusicLevel &level, const SpeechBusySigns &speech)
    : m_playList(playList),
      m_volume(volume),
      m_level(level),
      m_speech(speech)
{
}

void AdvertMusic::handOver(AdvertControls &advert)
{
    // Counts unplayable entries too, so a list with none playable still goes on.
    if (advert.musicEntries() == 0)
        return;
    m_playList.replaceEntries(advert.playableMusic());
    m_playList.setPlayMode(static_cast<PlayListRules::PlayMode>(advert.musicMode()));
    advert.mendPersonalVolume();
    // During speech the level is only left for the speech's end to restore; VolSet would change it
    // at once.
    if (speechBusy(m_speech))
        m_level.restoreAfterSpeech(m_volume.settledVolume(advert.personalVolume()));
    else
        m_volume.VolSet(advert.personalVolume());
    m_playList.playOne();
}
