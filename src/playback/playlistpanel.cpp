/*
 * Keeps the main play list and turns clicks, ended items and failed items into calls on the media
 * player. Most paths set the current row of ListManualPlayFile and then call PlaySong, which reads
 * that row back and hands its text to the player as the url. When an item ends, itemEnded starts
 * Timer1, and Timer1_Timer asks PlayListRules whether to wait, stop or play another row. The
 * hidden option buttons hold the play mode that these steps read. Whatever concerns the rest of
 * the console, such as tabs, title and the timed task's end, goes out through the links.
 */
#include "playback/playlistpanel.h"

#include "common/controlini.h"
#include "common/dialoghelpers.h"
#include "common/filefilter.h"
#include "common/listhelpers.h"
#include "common/namedwidget.h"
#include "common/taskplayout.h"
#include "platform/dialogservice.h"
#include "platform/mediaplayer.h"
#include "platform/mediaurl.h"
#include "platform/programfolder.h"
#include "playback/playlistlinks.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using PlayListRules::PlayMode;

namespace {

QPushButton *button(const QString &caption, const QString &tip, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// The icon comes from the parent's style, so parent must not be null here.
QToolButton *pictureButton(QStyle::StandardPixmap picture, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setFixedSize(25, 25);
    b->setToolTip(tip);
    return b;
}
} // namespace

// An empty random is allowed: randoMode tests it at each pick and falls back to Qt's global
// generator.
PlayListPanel::PlayListPanel(MediaPlayer &player, PlayListLinks &links, QWidget *parent, std::function<double()> random)
    : QWidget(parent),
      m_player(player),
      m_links(links),
      m_random(std::move(random)),
      m_playIcon(style()->standardIcon(QStyle::SP_MediaPlay)),
      m_pauseIcon(style()->standardIcon(QStyle::SP_MediaPause))
{
    ListManualPlayFile = new QListWidget(this);
    ListManualPlayFile->setToolTip(QStringLiteral("定时播放的重要列表"));
    ListLowPathName = new QListWidget(this);
    ListLowPathName->hide();
    ListLooking = new QListWidget(this);
    ListLooking->setSelectionMode(QAbstractItemView::MultiSelection);
    // Every entry is one line of text: a list of hundreds of thousands of
    // entries is laid out from one item's size, not each one's.
    for (QListWidget *list : {ListManualPlayFile, ListLooking})
        list->setUniformItemSizes(true);
    // The three options share one parent, so Qt keeps them exclusive: checking one unchecks the
    // others. Hidden, they serve as the store of the play mode, in the order of the PlayMode
    // values 0 to 2.
    for (int i = 0; i < 3; ++i) {
        OptMainPlayMode[i] = new QRadioButton(PlayListRules::playModeCaption(static_cast<PlayMode>(i)), this);
        OptMainPlayMode[i]->hide();
    }
    cmdPlayMode = button(QString(), QString(), this);
    CommandAddFile = button(QStringLiteral("添加"), QStringLiteral("手动添加节目插播到列表中播放"), this);
    CommandDelete = button(QStringLiteral("删除"), QStringLiteral("删除“当前播放任务”列表中的某个内容"), this);
    cmdClear = button(QStringLiteral("清空"), QString(), this);
    cmdPlayListDown = button(QStringLiteral("下移"), QString(), this);
    cmdPlayListUp = button(QStringLiteral("上移"), QString(), this);
    cmdToTop = button(QStringLiteral("置顶"), QString(), this);
    CommandPlaykey = pictureButton(QStyle::SP_MediaPlay, QStringLiteral("手动播放列表中音乐文件按钮"), this);
    cmdUpTask = pictureButton(QStyle::SP_MediaSkipBackward, QStringLiteral("上一首"), this);
    cmdDownTask = pictureButton(QStyle::SP_MediaSkipForward, QStringLiteral("下一首"), this);
    CommandStopKey = button(QStringLiteral("停止"), QStringLiteral("停止播放"), this);
    CommandStopKey->hide();
    Command1 = button(QStringLiteral("多项插播"),
                      QStringLiteral("可以从预览列表中添加到当前播放任务的列表中，单击后，预览表会立即隐藏的"), this);
    cmdAddMusicAll = button(QStringLiteral("全部插播"),
                            QStringLiteral("将预览表中全部内容插播到播放表中去，单击后，预览表会立即隐藏的"), this);
    Check2 = new QCheckBox(QStringLiteral("打开预览列表"), this);
    Check2->hide();
    CheckFullSelect = new QCheckBox(QStringLiteral("全屏"), this);
    CheckFullSelect->setToolTip(QStringLiteral("每次播放节目时，自动会全屏播放"));
    CheckFullSelect->hide();
    txtPlayingName = new QLineEdit(this);
    txtPlayingName->setToolTip(QStringLiteral("显示正在播放的定时任务名称"));
    txtPlayingName->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    nameAll({{ListManualPlayFile, "ListManualPlayFile"},
             {ListLowPathName, "ListLowPathName"},
             {ListLooking, "ListLooking"},
             {OptMainPlayMode[0], "OptMainPlayMode0"},
             {OptMainPlayMode[1], "OptMainPlayMode1"},
             {OptMainPlayMode[2], "OptMainPlayMode2"},
             {cmdPlayMode, "cmdPlayMode"},
             {CommandAddFile, "CommandAddFile"},
             {CommandDelete, "CommandDelete"},
             {cmdClear, "cmdClear"},
             {cmdPlayListDown, "cmdPlayListDown"},
             {cmdPlayListUp, "cmdPlayListUp"},
             {cmdToTop, "cmdToTop"},
             {CommandPlaykey, "CommandPlaykey"},
             {cmdUpTask, "cmdUpTask"},
             {cmdDownTask, "cmdDownTask"},
             {CommandStopKey, "CommandStopKey"},
             {Command1, "Command1"},
             {cmdAddMusicAll, "cmdAddMusicAll"},
             {Check2, "Check2"},
             {CheckFullSelect, "CheckFullSelect"},
             {txtPlayingName, "txtPlayingName"},
             {Timer1, "Timer1"}});

    auto *grid = new QGridLayout(this);
    grid->addWidget(ListManualPlayFile, 1, 0, 1, 7);
    // Both lists take the same cells, since the short-name list is shown in place of the full one.
    grid->addWidget(ListLowPathName, 1, 0, 1, 7);
    const QList<QWidget *> row = {CommandAddFile,  CommandDelete, cmdClear, cmdPlayMode,
                                  cmdPlayListDown, cmdPlayListUp, cmdToTop};
    for (int i = 0; i < row.size(); ++i)
        grid->addWidget(row.at(i), 2, i);
    grid->addWidget(cmdUpTask, 3, 0);
    grid->addWidget(CommandPlaykey, 3, 1);
    grid->addWidget(cmdDownTask, 3, 2);

    // The page is a child of the panel but stays out of its grid; placePreviewPage hands it over
    // to be put elsewhere.
    previewPage = new QWidget(this);
    previewPage->setObjectName(QStringLiteral("previewPage"));
    auto *preview = new QGridLayout(previewPage);
    preview->addWidget(new QLabel(QStringLiteral("影音预览列表："), previewPage), 0, 0, 1, 2);
    preview->addWidget(ListLooking, 1, 0, 1, 2);
    preview->addWidget(Command1, 2, 0);
    preview->addWidget(cmdAddMusicAll, 2, 1);

    // Needs the option buttons and cmdPlayMode to exist already, as it checks one and writes the
    // caption of the other.
    setPlayMode(PlayMode::Loop);
    connect(CommandAddFile, &QPushButton::clicked, this, &PlayListPanel::CommandAddFile_Click);
    connect(CommandDelete, &QPushButton::clicked, this, &PlayListPanel::CommandDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &PlayListPanel::cmdClear_Click);
    connect(cmdPlayMode, &QPushButton::clicked, this, &PlayListPanel::cmdPlayMode_Click);
    connect(cmdPlayListDown, &QPushButton::clicked, this, &PlayListPanel::cmdPlayListDown_Click);
    connect(cmdPlayListUp, &QPushButton::clicked, this, &PlayListPanel::cmdPlayListUp_Click);
    connect(cmdToTop, &QPushButton::clicked, this, &PlayListPanel::cmdToTop_Click);
    connect(CommandPlaykey, &QToolButton::clicked, this, &PlayListPanel::CommandPlaykey_Click);
    connect(cmdUpTask, &QToolButton::clicked, this, &PlayListPanel::cmdUpTask_Click);
    connect(cmdDownTask, &QToolButton::clicked, this, &PlayListPanel::cmdDownTask_Click);
    connect(CommandStopKey, &QPushButton::clicked, this, &PlayListPanel::CommandStopKey_Click);
    connect(ListManualPlayFile, &QListWidget::itemDoubleClicked, this, &PlayListPanel::ListManualPlayFile_DblClick);
    connect(ListLowPathName, &QListWidget::itemClicked, this, &PlayListPanel::ListLowPathName_Click);
    connect(ListLowPathName, &QListWidget::itemDoubleClicked, this, &PlayListPanel::ListLowPathName_DblClick);
    connect(Command1, &QPushButton::clicked, this, &PlayListPanel::Command1_Click);
    connect(cmdAddMusicAll, &QPushButton::clicked, this, &PlayListPanel::cmdAddMusicAll_Click);
    // The boxes are connected by clicked, not toggled: setChecked from code does not run their
    // handlers, while a click by the user or by click() does.
    connect(Check2, &QCheckBox::clicked, this, &PlayListPanel::Check2_Click);
    connect(CheckFullSelect, &QCheckBox::clicked, this, &PlayListPanel::CheckFullSelect_Click);
    connect(Timer1, &QTimer::timeout, this, &PlayListPanel::Timer1_Timer);
    // Switched off until the player reports the end of an item: at start
    // there is nothing to move on from.
}

// The option's position is the mode's number. With no option checked the answer is Sequential.
PlayMode PlayListPanel::playMode() const
{
    for (int i = 0; i < 3; ++i) {
        if (OptMainPlayMode[i]->isChecked())
            return static_cast<PlayMode>(i);
    }
    return PlayMode::Sequential;
}

void PlayListPanel::setPlayMode(PlayMode mode)
{
    OptMainPlayMode[static_cast<int>(mode)]->setChecked(true);
    cmdPlayMode->setText(PlayListRules::playModeCaption(mode));
}

int PlayListPanel::askYesNo(const QString &prompt, const QString &title)
{
    return msgYesNo(prompt, title).toInt();
}

void PlayListPanel::showPlayPicture()
{
    CommandPlaykey->setIcon(m_playIcon);
}

void PlayListPanel::showPausePicture()
{
    CommandPlaykey->setIcon(m_pauseIcon);
}

// An index outside the list, such as 0 on an empty one, leaves no current row and no selection, so
// a following PlaySong finds no entry to play.
void PlayListPanel::select(int index)
{
    if (index < 0 || index >= ListManualPlayFile->count()) {
        ListManualPlayFile->setCurrentRow(-1);
        ListManualPlayFile->clearSelection();
        return;
    }
    ListManualPlayFile->setCurrentRow(index);
}

int PlayListPanel::entryCount() const
{
    return ListManualPlayFile->count();
}

// Asks only for the current item, whereas PlaySong also wants it selected; the two can differ when
// the current row is not highlighted.
QString PlayListPanel::currentEntry() const
{
    const QListWidgetItem *item = ListManualPlayFile->currentItem();
    return item ? item->text() : QString();
}

void PlayListPanel::clearEntries()
{
    ListManualPlayFile->clear();
}

void PlayListPanel::appendEntries(const QStringList &entries)
{
    ListManualPlayFile->addItems(entries);
}

void PlayListPanel::replaceEntries(const QStringList &entries)
{
    clearEntries();
    appendEntries(entries);
}

QString PlayListPanel::titleText() const
{
    return m_links.titleText();
}

void PlayListPanel::setTitleText(const QString &text)
{
    m_links.setTitleText(text);
}

void PlayListPanel::showPlayListTab()
{
    m_links.showPlayListTab();
}

// The url is emptied first, so that an entry already loaded is still set anew and not just set to
// the value it has. The row must be both current and selected; otherwise the url stays empty and
// play is not called.
void PlayListPanel::PlaySong()
{
    m_player.setUrl(QString());
    const QListWidgetItem *item = ListManualPlayFile->currentItem();
    const QString entry = item && item->isSelected() ? item->text() : QString();
    m_player.setUrl(entry);
    if (!entry.isEmpty())
        m_player.play();
    showPausePicture();
}

void PlayListPanel::wmpPause()
{
    m_player.pause();
    showPlayPicture();
    // A stream ends up stopped rather than paused, so once the player reports Stopped the next
    // press of the play key goes through PlaySong instead of resuming.
    if (beginsWithMms(m_player.url()))
        m_player.stop();
}

void PlayListPanel::CommandStopKey_Click()
{
    m_player.stop();
    showPlayPicture();
    // Without this a next-item step still pending from an ended item could start another entry
    // after the stop.
    Timer1->stop();
    Q_EMIT seekLineReset();
    m_links.setTitleText({});
}

// One key for several cases: paused resumes at the same place, playing pauses, and a ready or
// stopped player starts the selected entry from its beginning. An Undefined player counts as ready
// only when a row is current; without one the operator is offered the file dialog. In the
// remaining states a press with a current row does nothing.
void PlayListPanel::CommandPlaykey_Click()
{
    const int state = m_player.playState();
    const bool selected = ListManualPlayFile->currentRow() >= 0;
    if (state == MediaPlayer::Paused) {
        showPausePicture();
        m_player.play();
    } else if (state == MediaPlayer::Playing) {
        wmpPause();
    } else if (state == MediaPlayer::Ready || state == MediaPlayer::Stopped ||
               (state == MediaPlayer::Undefined && selected)) {
        PlaySong();
        // A start by hand releases the player from the running task, whose end time would
        // otherwise cut the operator's choice short. Resuming from pause leaves the end time in
        // force.
        m_links.cancelTimedTaskEnd();
    } else if (!selected) {
        if (askYesNo(QStringLiteral("列表为空，是否添加媒体文件"), QStringLiteral("无内容提示")) == DialogService::Yes)
            CommandAddFile_Click();
    }
}

// The entry plays whatever the answer is; the question only settles the task's end time. A refusal
// sets endQuestionDeclined, and while that stays true further double-clicks play without asking.
void PlayListPanel::ListManualPlayFile_DblClick()
{
    const QString taskEnd = m_links.timedTaskEnd();
    if (!endQuestionDeclined && !taskEnd.isEmpty()) {
        const QString prompt =
            QStringLiteral("正在定时播放,结束时间在：") + taskEnd + QStringLiteral("，要取消结束时间吗");
        if (askYesNo(prompt, QStringLiteral("结束提示")) == DialogService::Yes)
            m_links.cancelTimedTaskEnd();
        else
            endQuestionDeclined = true;
    }
    PlaySong();
}

void PlayListPanel::CommandAddFile_Click()
{
    openMultiFiles(ListManualPlayFile, mediaFileFilter());
    showPlayListTab();
    txtPlayingName->setText(QStringLiteral("【手动播放列表】"));
}

void PlayListPanel::CommandDelete_Click()
{
    if (askYesNo(QStringLiteral("确定要删除吗"), QStringLiteral("曲目删除")) != DialogService::Yes)
        return;
    // The row is read after the question is answered, so the entry current at that moment is the
    // one removed. takeItem passes ownership to the caller, hence the delete.
    const int row = ListManualPlayFile->currentRow();
    if (row >= 0)
        delete ListManualPlayFile->takeItem(row);
}

// Empties the list alone: the player is not told, so an item already playing goes on.
void PlayListPanel::cmdClear_Click()
{
    if (askYesNo(QStringLiteral("确定要清空列表吗"), QStringLiteral("清空提示")) == DialogService::Yes)
        ListManualPlayFile->clear();
}

void PlayListPanel::cmdPlayListDown_Click()
{
    listItemMove(ListManualPlayFile, 1);
}

void PlayListPanel::cmdPlayListUp_Click()
{
    listItemMove(ListManualPlayFile, -1);
}

void PlayListPanel::cmdToTop_Click()
{
    // The offset is the distance to row 0: from row 4 it is -4, and from row 0 it is 0.
    listItemMove(ListManualPlayFile, -ListManualPlayFile->currentRow());
}

void PlayListPanel::cmdPlayMode_Click()
{
    setPlayMode(PlayListRules::nextPlayMode(playMode()));
}

// Needs a current row as the sign that the list is in use; without one it plays nothing and only
// stops the timer. The number r in [0, 1) is turned into a row by randomIndex for the present
// count.
void PlayListPanel::randoMode()
{
    if (ListManualPlayFile->currentRow() < 0) {
        Timer1->stop();
        return;
    }
    const double r = m_random ? m_random() : QRandomGenerator::global()->generateDouble();
    select(PlayListRules::randomIndex(r, ListManualPlayFile->count()));
    PlaySong();
    // The next-item step is done once the new entry has been started; itemEnded starts the timer
    // again at that entry's end. Timer1_Timer relies on this stop, as it returns right after
    // calling randoMode.
    Timer1->stop();
}

// The step is the first number less the second: (1, 2) gives -1 for the previous entry and (1, 0)
// gives +1 for the next. In random mode both numbers are ignored, so the previous and next buttons
// alike pick at random.
void PlayListPanel::JumpPlayMode(int intModeAdd, int intModeReduce)
{
    if (playMode() == PlayMode::Random) {
        randoMode();
        return;
    }
    select(PlayListRules::jumpIndex(ListManualPlayFile->currentRow(), ListManualPlayFile->count(), intModeAdd,
                                    intModeReduce));
    PlaySong();
}

void PlayListPanel::cmdUpTask_Click()
{
    JumpPlayMode(1, 2);
}

void PlayListPanel::cmdDownTask_Click()
{
    JumpPlayMode(1, 0);
}

void PlayListPanel::playOne()
{
    if (ListManualPlayFile->count() == 0)
        return;
    if (playMode() == PlayMode::Random) {
        select(0); // random mode plays only from a selected list
        randoMode();
        return;
    }
    select(0);
    PlaySong();
}

// Runs each second after an item's end until a step is settled. Wait leaves the timer running, so
// the same question is asked again a second later with the player's new state. The cases that
// break reach the stop at the bottom, which keeps one ended item from moving the list on twice.
void PlayListPanel::Timer1_Timer()
{
    const PlayListRules::ItemStep step = PlayListRules::nextItemStep(
        m_player.playState(), playMode(), ListManualPlayFile->currentRow(), ListManualPlayFile->count());
    switch (step.action) {
    case PlayListRules::ItemStep::Wait: return;
    case PlayListRules::ItemStep::PlayRandom: randoMode(); return;
    case PlayListRules::ItemStep::Nothing: break;
    case PlayListRules::ItemStep::StopList:
        m_player.stop();
        showPlayPicture();
        break;
    case PlayListRules::ItemStep::Play:
        select(step.index);
        PlaySong();
        break;
    }
    Timer1->stop();
}

// Copies the selected preview entries to the end of the play list without starting any of them.
void PlayListPanel::Command1_Click()
{
    if (ListLooking->currentRow() < 0) {
        dialogs().showMessage(QStringLiteral(" 未选中歌曲"), QString());
        return;
    }
    Check2->setChecked(false);
    showPlayListTab();
    // Runs from the bottom up, so the entries are appended in reverse: with rows 1, 3 and 4
    // selected, the play list receives 4, then 3, then 1.
    for (int i = ListLooking->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = ListLooking->item(i);
        if (item->isSelected()) {
            ListManualPlayFile->addItem(item->text());
            // Cleared as it is copied, so that the next insert does not add the same entry again.
            item->setSelected(false);
        }
    }
    m_links.cancelTimedTaskEnd();
}

void PlayListPanel::cmdAddMusicAll_Click()
{
    Check2->setChecked(false);
    for (int i = 0; i < ListLooking->count(); ++i)
        ListManualPlayFile->addItem(ListLooking->item(i)->text());
    showPlayListTab();
    if (ListManualPlayFile->count() == 0)
        return;
    // Checks the whole play list, including entries that were there before the insert. It may
    // rebuild the list and lose the current row, so the selection has to follow it; if nothing is
    // left, select(0) just clears the selection.
    removeMissingFiles();
    select(0);
}

// Works on a copy of the texts, which removeMissingMedia trims while it returns one or more report
// lines for what it took out.
void PlayListPanel::removeMissingFiles()
{
    // The task clock's check, naming the task of the grid's current row.
    const QString task = m_links.currentTaskName();
    QStringList entries;
    for (int i = 0; i < ListManualPlayFile->count(); ++i)
        entries.append(ListManualPlayFile->item(i)->text());
    const QStringList reports = TaskPlayout::removeMissingMedia(entries, task);
    // With nothing reported the widget is left untouched, which keeps its current row and
    // selection; the rebuild below loses both.
    if (reports.isEmpty())
        return;
    ListManualPlayFile->clear();
    ListManualPlayFile->addItems(entries);
    for (const QString &line : reports)
        logLine(line);
}

void PlayListPanel::Check2_Click()
{
    if (Check2->isChecked())
        m_links.restartIdleWatcher();
}

void PlayListPanel::CheckFullSelect_Click()
{
    // Only ticking the box during playback acts on the window at once. Unticking it changes
    // nothing but the stored setting.
    if (CheckFullSelect->isChecked() && m_player.playState() == MediaPlayer::Playing)
        m_links.enterFullScreen();
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    // Written on both ticking and unticking. Qt counts a partly ticked box as checked, so that
    // state is stored as 1.
    ini.WriteString(ControlIni::Boxes, ControlIni::FullScreen,
                    CheckFullSelect->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Carries the row number over, not the text, so both lists must hold the same entries in the same
// order: row 5 of the short names selects row 5 of the full list.
void PlayListPanel::ListLowPathName_Click()
{
    select(ListLowPathName->currentRow());
}

void PlayListPanel::ListLowPathName_DblClick()
{
    // The row is carried over first, because the call after it plays the full list's current
    // entry.
    ListLowPathName_Click();
    ListManualPlayFile_DblClick();
}

void PlayListPanel::showPreviewMedia(const QStringList &media)
{
    ListLooking->clear();
    ListLooking->addItems(media);
}

void PlayListPanel::placePreviewPage(const std::function<void(QWidget *)> &place)
{
    place(previewPage);
}

// For a stream the final stop also ends a timer left running from an earlier item, so the list
// stays where it is. Otherwise Timer1_Timer makes its first decision a second later.
void PlayListPanel::itemEnded(bool stream)
{
    Timer1->setInterval(1000);
    Timer1->start();
    if (stream)
        Timer1->stop();
}

// Each failure with a current row shortens the list by one, so a run of unplayable entries ends
// with false instead of going round for ever.
bool PlayListPanel::skipFailedEntry()
{
    QListWidget *list = ListManualPlayFile;
    const int n = list->count();
    const int i = list->currentRow();
    if (n > 1 && i + 1 < n) {
        // The next entry is started before the failed one is removed. With 5 entries and row 2
        // failed, row 3 plays, then row 2 is deleted and the playing entry moves up to row 2,
        // which is made current again. With no current row, i is -1: row 0 plays and nothing is
        // deleted.
        list->setCurrentRow(i + 1);
        PlaySong();
        if (i >= 0) {
            delete list->takeItem(i);
            list->setCurrentRow(i);
        }
        return true;
    }
    // The failed entry was the last. With 3 entries row 0 plays and row 2 is deleted; row 0 keeps
    // its place, so the current row needs no correction.
    if (n > 1) {
        list->setCurrentRow(0);
        PlaySong();
        delete list->takeItem(n - 1);
        return true;
    }
    // Reached with one entry or none: a current one is removed, and the caller learns that nothing
    // else was started.
    if (i >= 0)
        delete list->takeItem(i);
    return false;
}

void PlayListPanel::matchShortNameList()
{
    // Copies the geometry as it is now; a later change to the full list is not followed until the
    // next call or layout pass.
    ListLowPathName->setGeometry(ListManualPlayFile->geometry());
    ListLowPathName->setFont(ListManualPlayFile->font());
}

void PlayListPanel::clearTaskName()
{
    txtPlayingName->clear();
}

void PlayListPanel::tickPreviewBox()
{
    if (!Check2->isChecked())
        Check2->click();
}

void PlayListPanel::setFullScreenBox(Qt::CheckState state)
{
    // An unchanged state returns early, which avoids a needless write of the ini file and a second
    // request for full screen.
    if (CheckFullSelect->checkState() == state)
        return;
    CheckFullSelect->setCheckState(state);
    // Called by hand, since setCheckState does not emit the clicked signal the handler is
    // connected to.
    CheckFullSelect_Click();
}
