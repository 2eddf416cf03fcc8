#pragma once

#include <QString>

// The boxes that the background-music picker hands its choice to. A box
// whose window is not open takes nothing: the picker never opens one.
class BgMusicTarget {
public:
    virtual ~BgMusicTarget() = default;
    // The speech window's txtBG_path.
    virtual void setSpeechWindowMusic(const QString &path) = 0;
    // The speech task editor's txtTTS_BGmusic.
    virtual void setSpeechTaskEditorMusic(const QString &path) = 0;
};
