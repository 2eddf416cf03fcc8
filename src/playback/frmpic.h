#pragma once

#include "playback/advertcontrols.h"
#include "playback/musicpreview.h"

#include <QWidget>

class PictureShow;
class PlayListPanel;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class VideoSurface;
struct AdvertFile;

// 媒体广告: the media-advert editor, whose controls are the picture show's
// settings. The show (PictureShow) runs a live picture list (the advert's
// pictures, or a task's) in the play window's picture area at the switch
// time, in a loop or at random, and hands the advert music to the main play
// list. The editor keeps the advert's own picture and music lists, which
// only 【IMAGE】.ini fills and only the save writes: a task's pictures never
// reach them.
//
// Lives until the program ends: a close only hides it, so the show runs on.
class frmPic : public QWidget, private AdvertControls {
    Q_OBJECT
public:
    // The show and the play list must outlive the window. The music preview
    // player wmpMas is made on its first use.
    frmPic(PictureShow &show, PlayListPanel &playList, MusicPreview::PlayerFactory makePlayer,
           QWidget *parent = nullptr);
    ~frmPic() override;

    // Load step: the combo lists, music mode 循环, getPicFile, save colour.
    void Form_Load();
    // Replaces the advert's lists and settings by 【IMAGE】.ini's.
    void getPicFile();

    // The operator's start (cmdPlay_Click) hands the advert music over; a
    // task's or play-now's start keeps the play list and the live list the
    // task set.
    void startTaskShow();
    void setSaveEnabled(bool enabled);
    // Appends lines to the report box of wrong paths, which keeps the last
    // MaxPathErrorLines of them.
    void appendPathErrorLog(const QStringList &lines);
    static constexpr int MaxPathErrorLines = 36500;
    // Shown, redrawn, in its normal state (the console's advert button).
    void showNormalState();

    bool saveMarkedRed() const { return m_edited; }

public Q_SLOTS:
    void cmdPlay_Click();
    void cmdStop_Click();
    void cmdSave_Click();
    void cmdReEdit_Click();
    void tmrImgshow_Timer();
    void ListPic_Click();
    void ListMusicMaster_DblClick();
    void imgGGhidefrm_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildEditor();
    void markEdited(bool edited);
    void setFramesEnabled(bool enabled);
    void setPausedLook(bool paused);
    // The entries of the list that exist or are stream addresses; each other
    // one gets its report line.
    QStringList playable(const QListWidget *list);
    AdvertFile editedAdvert() const;

    // AdvertControls
    QStringList playablePictures() override;
    int pictureEntries() const override;
    int pictureOrder() const override;
    QString switchTime() const override;
    int musicEntries() const override;
    QStringList playableMusic() override;
    int musicMode() const override;
    int personalVolume() const override;
    void mendPersonalVolume() override;
    void lockSettings() override;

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
    QTimer *tmrImgshow;

    PictureShow &m_show;
    PlayListPanel &m_playList;
    MusicPreview m_preview;
    bool m_edited = false;
    bool m_noDateMute = false; // chkNoDatePlay, hidden; nothing depends on it
    bool m_placed = false;
};
