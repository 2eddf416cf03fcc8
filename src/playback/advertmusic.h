#pragma once

class AdvertControls;
class MainVolume;
class MusicLevel;
class PlayListPanel;
class SpeechBusySigns;

// Hands the advert's music to the main play list: its playable entries
// replace the list, its music mode becomes the list's, and it plays from
// the first (or a random) entry at its personal volume. Under a speech that
// volume is what the speech's end restores instead.
class AdvertMusic {
public:
    // All given must outlive this object.
    AdvertMusic(PlayListPanel &playList, MainVolume &volume, MusicLevel &level, const SpeechBusySigns &speech);

    // Nothing happens when the advert has no music.
    void handOver(AdvertControls &advert);

private:
    PlayListPanel &m_playList;
    MainVolume &m_volume;
    MusicLevel &m_level;
    const SpeechBusySigns &m_speech;
};
