#pragma once

#include "tasks/mediatask.h"
#include "tasks/tasksave.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class MediaPlayer;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class VideoSurface;

// The task editor: one timed media task with its time range, day rule,
// switch, play mode, volume, media list and picture list. Modeless; the
// station keeps one instance. Each opening shows exactly one task in the
// mode of the command: the fields start from a new editor's values.
class FormAddTask : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Add, Edit, View };

    // makePlayer makes the preview player wmpOne on its first use, for the
    // native window it is given.
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(WId videoWindow)>;
    explicit FormAddTask(PlayerFactory makePlayer, QWidget *parent = nullptr);
    ~FormAddTask() override;

    // Add mode, caption " 新建定时播放任务". An editor that is not open yet
    // shows centred on owner, the window of the command that opens it.
    void openNew(const QWidget *owner);
    // Edit (or, with view, read-only) mode on a task of the grid, caption
    // " 编辑定时播放任务", placed as openNew places it. Entries whose files
    // are missing now are shown marked and kept.
    void openTask(const MediaTask &task, bool view, const QWidget *owner);
    Mode mode() const { return m_mode; }

    // The day rule of the day-rule controls, and the play mode's caption.
    QString DateSelect() const;
    QString selectPlayMode() const;
    // What a save would store.
    TaskDraft draft() const;

    // The section and the name taken at opening; 0 and empty in add mode.
    int editTaskIndex = 0;
    QString editTaskOldName;

    // The file the save writes; the station's by default.
    TaskSave store = TaskSave::station();

Q_SIGNALS:
    // A save stored the task: the console reloads its task list.
    void saved();

public Q_SLOTS:
    void optEveryDay_Click();
    void OptWeek_Click();
    void OptDayLight_Click();
    void CmdAddOK_Click();
    void cmdOnePicAdd_Click();
    void listOnePic_Click();
    void ListPlayAdd_DblClick();
    void CmdOK_Click();
    void cmd_ModiOK_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::array<QCheckBox *, 7> weekdayBoxes() const;
    void resetFields();
    void setMode(Mode mode);
    void fillDayRule(const QString &device);
    void showOver(const QWidget *owner);
    void showPicture(const QString &path);
    void stopPreview();
    void save(TaskSave::Mode mode);

    QLineEdit *TxtTaskName;
    QTimeEdit *DTPaddStarTime;
    QTimeEdit *DTPaddEndTime;
    QPushButton *CmdOK;
    QPushButton *cmd_ModiOK;
    QRadioButton *optEveryDay;
    QRadioButton *OptWeek;
    QRadioButton *OptDayLight;
    QCheckBox *ChkMondas;
    QCheckBox *ChkTuesday;
    QCheckBox *ChkWednesday;
    QCheckBox *ChkThursday;
    QCheckBox *ChkFriday;
    QCheckBox *ChkSaturday;
    QCheckBox *ChkSunday;
    QDateEdit *DTP_add_Date_one;
    QComboBox *cboNoteValue;
    QLabel *imgOne;
    VideoSurface *wmpOneSurface;
    QComboBox *cboTimeOne;
    std::array<QRadioButton *, 2> OptPicModeOne;
    QPushButton *cmdZiDown;
    QPushButton *cmdZiUp;
    QPushButton *cmdPicMoveTop;
    QPushButton *cmdOnePicClear;
    QPushButton *cmdOnePicDel;
    QPushButton *cmdOnePicAdd;
    QComboBox *CboSelectVolume;
    std::array<QRadioButton *, 3> OptAddPlayMode;
    QPushButton *cmdDown;
    QPushButton *cmdUp;
    QPushButton *cmdMuiscMoveTop;
    QPushButton *CmdDeleAll;
    QPushButton *CmdDele;
    QPushButton *CmdAddOK;
    QListWidget *listOnePic;
    QListWidget *ListPlayAdd;
    PlayerFactory m_makePlayer;
    std::unique_ptr<MediaPlayer> m_wmpOne;
    Mode m_mode = Mode::Add;
};
