#pragma once

#include "common/speechbusysigns.h"
#include "playback/personalvolume.h"
#include "playback/playlistlinks.h"
#include "playback/playwindowlinks.h"

// Everything the station's playback asks of the rest of the station: the
// play list's and the play window's links, the 个性音量 box, the speech
// busy signs (the picture show records the volume to restore under a
// speech) and the caption's place.
class PlaybackLinks : public PlayListLinks,
                      public PlayWindowLinks,
                      public PersonalVolumeSource,
                      public SpeechBusySigns {
public:
    // Gives the overlay's caption its top (the caption window's top box).
    virtual void placeCaptionTop() = 0;
};
