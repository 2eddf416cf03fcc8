#pragma once

#include "playback/slideshow.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class MainVolume;
class MediaPlayer;
class PictureDecoder;
class PlayListPanel;
class QComboBox;
class QGroupBox;
class QImage;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class VideoSurface;
class frmPlay;
struct AdvertFile;

// 媒体广告: the media-advert picture show and its editor. The show runs a
// live picture list (the advert's pictures, or a task's) in the play
// window's picture area at the switch time, in a loop or at random, and
// hands the advert music to the main play list. The editor keeps the
// advert's own picture and music lists, which only 【IMAGE】.ini fills and
// only the save writes: a task's pictures never reach them.
//
// Lives until the program ends: a close only hides it, so its timers run on.
class frmPic : public QWidget {
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(WId videoWindow)>;

    // The play list, volume and play window must outlive the window. The
    // music preview player wmpMas is made on its first use.
    frmPic(PlayListPanel &playList, MainVolume &volume, frmPlay &playWindow, PlayerFactory makePlayer,
           QWidget *parent = nullptr);
    ~frmPic() override;

    // The station's speech busy test; no speech when unset.
    std::function<bool()> speechBusy;

    // Load step: the combo lists, music mode 循环, getPicFile, save colour.
    void Form_Load();
    // Replaces the advert's lists and settings by 【IMAGE】.ini's.
    void getPicFile();

    // The show. cmdPlay_Click starts it; with advertMusicHandover set (the
    // advert's own start) the live list becomes the advert's pictures and
    // the advert music goes to the play list, else the live list (a task's)
    // stays and the play list is left alone.
    void musiclistToPlaylist();
    // Draws the live list's current picture in the play window and Image2.
    void picWH();

    // What the task clock, the day gate, the play window and play-now set
    // directly.
    void setTaskPictures(const QStringList &pictures); // replaces the live list
    int pictureCount() const { return m_show.count(); }
    const SlideShow &show() const { return m_show; }
    void showFirstPicture();
    void clearPlayWindowPicture();
    void setPictureOrder(int order) { m_show.setOrder(order); }
    void setPictureSwitchTime(const QString &seconds) { m_show.setSwitchTime(seconds); }
    // The slide clock on (only with a switch time that gives an interval) or off.
    void runSlideClock(bool on);
    // Slide clock off, cmdStop in its paused look.
    void pauseSlides();
    void setSaveEnabled(bool enabled);
    // Appends lines to the report box of wrong paths, which keeps the last
    // MaxPathErrorLines of them.
    void appendPathErrorLog(const QStringList &lines);
    static constexpr int MaxPathErrorLines = 36500;
    // Shown, redrawn, in its normal state (the console's advert button).
    void showNormalState();

    bool saveMarkedRed() const { return m_edited; }

    QPushButton *cmdStop;
    QPushButton *cmdPlay;
    QPushButton *cmdSave;
    QPushButton *cmdReEdit;
    QToolButton *imgGGMinfrm;
    QToolButton *imgGGhidefrm;
    QGroupBox *FrameFreePictureSet;
    QGroupBox *FrameFreeAVset;
    QLabel *Image2;
    QComboBox *cboSwithTime;
    QRadioButton *OptPlayMode[2];
    QPushButton *cmdPicDown;
    QPushButton *cmdPicUp;
    QPushButton *cmdFreePicMoveTop;
    QPushButton *cmdClear;
    QPushButton *cmdDel;
    QPushButton *cmdAddPic;
    QListWidget *ListPic;
    VideoSurface *wmpMasSurface;
    QComboBox *cboPicVol;
    QRadioButton *OptMusicMode[3];
    QPushButton *cmdMusicDownMove;
    QPushButton *cmdMusicUpMove;
    QPushButton *cmdFreeMusicMoveTop;
    QPushButton *cmdMusicClear;
    QPushButton *cmdMusicDel;
    QPushButton *cmdMusicAdd;
    QListWidget *ListMusicMaster;
    QPushButton *cmdGetMaster;
    QPlainTextEdit *txtAddrErrorLog;
    QTimer *tmrSwitching;
    QTimer *tmrImgshow;

public Q_SLOTS:
    void cmdPlay_Click();
    void cmdStop_Click();
    void cmdSave_Click();
    void cmdReEdit_Click();
    void tmrSwitching_Timer();
    void tmrImgshow_Timer();
    void ListPic_Click();
    void ListMusicMaster_DblClick();
    void imgGGhidefrm_Click();

Q_SIGNALS:
    // A picture reached the play window (or failed to load: null).
    void pictureDrawn(const QString &path, bool loaded);

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildEditor();
    void markEdited(bool edited);
    void setFramesEnabled(bool enabled);
    void setPausedLook(bool paused);
    int personalVolume() const;
    // The entries of the list that exist or are stream addresses; each other
    // one gets its report line.
    QStringList playable(const QListWidget *list);
    void draw(const QString &path);
    // Decodes the picture of the next slide ahead, so it appears at once.
    void prefetchUpcoming();
    void pictureDecoded(const QString &path, const QImage &picture, const QImage &preview);
    AdvertFile editedAdvert() const;
    void stopPreviewPlayer();

    PlayListPanel &m_playList;
    MainVolume &m_volume;
    frmPlay &m_playWindow;
    PlayerFactory m_makePlayer;
    std::unique_ptr<MediaPlayer> m_wmpMas;
    PictureDecoder *m_decoder;
    SlideShow m_show;
    bool m_edited = false;
    bool m_noDateMute = false; // chkNoDatePlay, hidden; nothing depends on it
    bool m_placed = false;
    QPoint m_dragAnchor;
};
