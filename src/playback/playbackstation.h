#pragma once

#include "playback/playwindowcontrol.h"

#include <QObject>

#include <memory>

class FrameWindowSettings;
class FrmTopMost;
class MainVolume;
class MpvPlayer;
class MusicLevel;
class PictureShow;
class PlaybackLinks;
class PlayListPanel;
class PlayWindowPlacement;
class QWidget;
class ScreenService;
class SongsSinceSpeech;
class SeekBar;
class VideoWindowMenu;
class frmPic;
class frmPlay;

// The station's playback: the main player, the main play list with its
// volume and seek bar, the play window with the overlay that follows it, the
// picture show with its advert editor, the play-window settings and
// placement, and the window menu. Creates them all at once and wires them
// together; the console places the panels.
class PlaybackStation : public QObject, public PlayWindowControl {
    Q_OBJECT
public:
    // console: the window that holds the play list panel and the volume
    // slider. The overlay, the music level, the song count and the links must
    // outlive this object.
    PlaybackStation(QWidget *console, FrmTopMost &overlay, MusicLevel &level, SongsSinceSpeech &songs,
                    PlaybackLinks &links, QObject *parent = nullptr);
    ~PlaybackStation() override;

    MpvPlayer &player() { return *m_player; }
    PlayListPanel &playList() { return *m_playList; }
    MainVolume &volume() { return *m_volume; }
    SeekBar &seekBar() { return *m_seekBar; }
    frmPlay &playWindow() { return *m_playWindow; }
    FrmTopMost &overlay() { return m_overlay; }
    PictureShow &pictureShow() { return *m_pictureShow; }
    frmPic &advertWindow() { return *m_advertWindow; }
    FrameWindowSettings &windowSettings() { return *m_windowSettings; }
    VideoWindowMenu &windowMenu() { return *m_windowMenu; }
    PlayWindowPlacement &placement() { return *m_placement; }

    // The play window loaded hidden at its stored rectangle, the overlay on
    // it, and the picture show loaded hidden from 【IMAGE】.ini.
    void loadPlayWindow();

    // PlayWindowControl
    void applySavedRect() override;
    void showAt(const QRect &rect) override;
    void showWindows() override;
    void hideWindows() override;
    void placeCaptionTop() override;
    QRect windowRect() const override;

    bool playWindowVisible() const;

private:
    FrmTopMost &m_overlay;
    PlaybackLinks &m_links;
    std::unique_ptr<ScreenService> m_screens;
    std::unique_ptr<MpvPlayer> m_player;
    PlayListPanel *m_playList;
    MainVolume *m_volume;
    SeekBar *m_seekBar;
    std::unique_ptr<frmPlay> m_playWindow;
    std::unique_ptr<PictureShow> m_pictureShow;
    std::unique_ptr<frmPic> m_advertWindow;
    FrameWindowSettings *m_windowSettings;
    VideoWindowMenu *m_windowMenu;
    PlayWindowPlacement *m_placement;
};
