#pragma once

#include "playback/playlistrules.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>

class MediaPlayer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// The play-list tab of the console: the main play list, its transport and
// edit buttons, the play modes and the preview inserts. The console embeds
// it, places previewPage on its preview tab and fills the hooks it owns the
// answers for.
class PlayListPanel : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> showPlayListTab;    // tab 0 of the console's tab control
        std::function<void()> restartIdleWatcher; // the idle watcher's 20-second count
        std::function<void()> enterFullScreen;    // the play window full screen
        std::function<QString()> currentTaskName; // the task grid's current row
        std::function<double()> random;           // in [0, 1); QRandomGenerator when unset
    };

    PlayListPanel(MediaPlayer &player, QWidget *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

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
    void updata_playlist(QListWidget *soucelist, QListWidget *referencelist, bool blnshowlist2);
    // 列表填色: the lists in the highlight colour, their selection in the
    // colours turned round; unticked, white with the standard selection.
    void main_playlist_color(bool chkListColor, QWidget *ListDateNoPlay = nullptr);

    QListWidget *ListManualPlayFile;
    QListWidget *ListLowPathName;
    QListWidget *ListLooking;
    // The preview list with 多项插播 and 全部插播, for the console's preview tab.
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
    // The console's title line Label2 ("正在播放：..."), which the station
    // gives; none until then.
    QLabel *label2 = nullptr;
    QTimer *Timer1;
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
    int askYesNo(const QString &prompt, const QString &title);
    void showPlayPicture();
    void showPausePicture();
    void select(int index);
    void removeMissingFiles();
    void showPlayListTab();

    MediaPlayer &m_player;
    Hooks m_hooks;
    quint16 m_updateCalls = 0;
    // Made once: a new icon at every item would fill the pixmap cache with
    // copies of the same two pictures.
    QIcon m_playIcon;
    QIcon m_pauseIcon;
};
