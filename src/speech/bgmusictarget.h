#pragma once

class QLineEdit;

// The boxes that the background-music picker hands its choice to. Each gives
// null while its window is not open, so the picker never opens one.
class BgMusicTarget {
public:
    virtual ~BgMusicTarget() = default;
    // The speech window's txtBG_path.
    virtual QLineEdit *speechWindowBox() = 0;
    // The speech task editor's txtTTS_BGmusic.
    virtual QLineEdit *speechTaskEditorBox() = 0;
};
