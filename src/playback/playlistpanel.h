#pragma once

#include "playback/playlistrules.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>

class MediaPlayer;
class PlayListLinks;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// The play-list tab of the console: the main play list, its transport and
// edit buttons, the play modes and the preview inserts. The console embeds
// it and places previewPage on its preview tab; the links answer what the
// panel asks of the console.
class PlayListPanel : public QWidget {
    Q_OBJECT
public:
    // random gives a number in [0, 1) for the random mode's pick
    // (QRandomGenerator when none is given). player and links must outlive
    // the panel.
    PlayListPanel(MediaPlayer &player, PlayListLinks &links, QWidget *parent = nullptr,
                  std::function<double()> random = {});

    // The main play list's entries.
    int entryCount() const;
    // The current entry's text, "" when none.
    QString currentEntry() const;
    void clearEntries();
    void appendEntries(const QStringList &entries);
    // The list becomes exactly entries.
    void replaceEntries(const QStringList &entries);
    // The console's title line Label2 ("正在播放：..."), through the links.
    QString titleText() const;
    void setTitleText(const QString &text);

    PlayListRules::PlayMode playMode() const;
    // Sets the option and the mode button's caption.
    void setPlayMode(PlayListRules::PlayMode mode);

    // Plays the selected entry from its start.
    void PlaySong();
    // Pauses; a stream beginning "mms" is stopped instead.
    void wmpPause();
    // Starts a freshly filled list: a random entry in random mode, else the first.
    void playOne();
    void randoMode();
    // Previous (1, 2) or next (1, 0) with wrap-around.
    void JumpPlayMode(int intModeAdd, int intModeReduce);
    // The short-name list in place of the full one (blnshowlist2), kept in
    // step with it.
    void updata_playlist(bool blnshowlist2);
    // The short-name list takes the full list's place and font.
    void matchShortNameList();
    // The hidden box of the running task's name emptied.
    void clearTaskName();
    // Check2 ticked as a click ticks it, when it is not yet.
    void tickPreviewBox();
    // CheckFullSelect set as stored; its click handler runs when the state changes.
    void setFullScreenBox(Qt::CheckState state);
    // 列表填色: the lists in the highlight colour, their selection in the
    // colours turned round; unticked, white with the standard selection.
    void main_playlist_color(bool chkListColor, QWidget *ListDateNoPlay = nullptr);

    // Hands the preview list with 多项插播 and 全部插播 to place, which puts
    // it on the console's preview tab.
    void placePreviewPage(const std::function<void(QWidget *)> &place);
    // Shows a task's media in the preview list ListLooking, which the inserts read.
    void showPreviewMedia(const QStringList &media);
    // The player reported an item's end: the next-item timer runs, unless
    // the item was a stream (a stopped stream does not move the list on).
    void itemEnded(bool stream);
    // The current entry could not be played: it leaves the list and the
    // next one plays (the first after the last). False when no other entry
    // was there to play.
    bool skipFailedEntry();

    // Set once the operator kept a running task's end time.
    bool endQuestionDeclined = false;

public Q_SLOTS:
    void CommandAddFile_Click();
    void CommandDelete_Click();
    void cmdClear_Click();
    void cmdPlayMode_Click();
    void cmdPlayListDown_Click();
    void cmdPlayListUp_Click();
    void cmdToTop_Click();
    void CommandPlaykey_Click();
    void cmdUpTask_Click();
    void cmdDownTask_Click();
    void CommandStopKey_Click();
    void ListManualPlayFile_DblClick();
    void ListLowPathName_Click();
    void ListLowPathName_DblClick();
    void Command1_Click();
    void cmdAddMusicAll_Click();
    void Check2_Click();
    void CheckFullSelect_Click();
    void Timer1_Timer();

Q_SIGNALS:
    // The seek bar's line goes back to zero length.
    void seekLineReset();

private:
    QListWidget *ListManualPlayFile;
    QListWidget *ListLowPathName;
    QListWidget *ListLooking;
    QWidget *previewPage;
    std::array<QRadioButton *, 3> OptMainPlayMode;
    QPushButton *cmdPlayMode;
    QPushButton *CommandAddFile;
    QPushButton *CommandDelete;
    QPushButton *cmdClear;
    QPushButton *cmdPlayListDown;
    QPushButton *cmdPlayListUp;
    QPushButton *cmdToTop;
    QToolButton *CommandPlaykey;
    QToolButton *cmdUpTask;
    QToolButton *cmdDownTask;
    QPushButton *CommandStopKey;
    QPushButton *Command1;
    QPushButton *cmdAddMusicAll;
    QCheckBox *Check2;
    QCheckBox *CheckFullSelect;
    QLineEdit *txtPlayingName;
    QTimer *Timer1;

    int askYesNo(const QString &prompt, const QString &title);
    void showPlayPicture();
    void showPausePicture();
    void select(int index);
    void removeMissingFiles();
    void showPlayListTab();

    MediaPlayer &m_player;
    PlayListLinks &m_links;
    std::function<double()> m_random;
    quint16 m_updateCalls = 0;
    // Made once: a new icon at every item would fill the pixmap cache with
    // copies of the same two pictures.
    QIcon m_playIcon;
    QIcon m_pauseIcon;
};
