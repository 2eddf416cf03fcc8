#include "tasks/formaddtask.h"

#include "common/filefilter.h"
#include "common/listhelpers.h"
#include "common/namedwidget.h"
#include "common/twips.h"
#include "common/windowplacement.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/mediaplayer.h"
#include "platform/streamaddress.h"
#include "platform/videosurface.h"
#include "tasks/taskmedialist.h"
#include "tasks/timeofday.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <utility>

namespace {
// Used only to recognise a weekday rule by its first character; the ticks themselves are compared
// with the captions of the boxes.
const QString weekdayCaptions = QStringLiteral("一二三四五六日");

QPushButton *button(const QString &caption, QWidget *parent)
{
    return new QPushButton(caption, parent);
}

QComboBox *editableCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    return combo;
}

// Turns a time text into a QTime by way of the second of the day, so 08:00:00 becomes 28800
// seconds after midnight. A text that cannot be parsed gives midnight, which keeps the time
// editors on a valid value.
QTime timeOf(const QString &text)
{
    const std::optional<int> second = TimeOfDay::parse(text);
    return second ? QTime(0, 0).addSecs(*second) : QTime(0, 0);
}

// Appends the entries; one whose file is missing now stays, marked, so an
// edit never loses a medium on a drive that is not plugged in.
void appendEntries(QListWidget *list, const QStringList &entries)
{
    for (const QString &entry : entries) {
        auto *item = new QListWidgetItem(entry, list);
        // A stream address has no file on disk, so it is left out of the existence test and never
        // marked as missing.
        if (!isStreamAddress(entry) && !QFileInfo::exists(entry)) {
            item->setForeground(Qt::red);
            item->setToolTip(QStringLiteral("文件不存在（保存时保留）"));
        }
    }
}

// Returns the texts in row order, so the order made with the move buttons is the order that gets
// saved. The red marking is not part of the text and is not stored.
QStringList entriesOf(const QListWidget *list)
{
    QStringList entries;
    entries.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

void removeCurrent(QListWidget *list)
{
    // A list can have a current item that is not selected, and that one is left alone. Deleting a
    // QListWidgetItem also takes it out of its list, so no separate removal is needed.
    if (QListWidgetItem *item = list->currentItem(); item && item->isSelected())
        delete item;
}
} // namespace

FormAddTask::FormAddTask(PlayerFactory makePlayer, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      TxtTaskName(new QLineEdit(this)),
      DTPaddStarTime(new QTimeEdit(this)),
      DTPaddEndTime(new QTimeEdit(this)),
      CmdOK(button(QStringLiteral("保存设置"), this)),
      cmd_ModiOK(button(QStringLiteral("保存设置"), this)),
      optEveryDay(new QRadioButton(QStringLiteral("每天"), this)),
      OptWeek(new QRadioButton(QStringLiteral("星期"), this)),
      OptDayLight(new QRadioButton(QStringLiteral("指定"), this)),
      ChkMondas(new QCheckBox(QStringLiteral("一"), this)),
      ChkTuesday(new QCheckBox(QStringLiteral("二"), this)),
      ChkWednesday(new QCheckBox(QStringLiteral("三"), this)),
      ChkThursday(new QCheckBox(QStringLiteral("四"), this)),
      ChkFriday(new QCheckBox(QStringLiteral("五"), this)),
      ChkSaturday(new QCheckBox(QStringLiteral("六"), this)),
      ChkSunday(new QCheckBox(QStringLiteral("日"), this)),
      DTP_add_Date_one(new QDateEdit(this)),
      cboNoteValue(editableCombo(QStringLiteral("cboNoteValue"), this)),
      imgOne(new QLabel(this)),
      wmpOneSurface(new VideoSurface(this)),
      cboTimeOne(editableCombo(QStringLiteral("cboTimeOne"), this)),
      OptPicModeOne{new QRadioButton(QStringLiteral("循环"), this), new QRadioButton(QStringLiteral("随机"), this)},
      cmdZiDown(button(QStringLiteral("下移"), this)),
      cmdZiUp(button(QStringLiteral("上移"), this)),
      cmdPicMoveTop(button(QStringLiteral("置顶"), this)),
      cmdOnePicClear(button(QStringLiteral("清空"), this)),
      cmdOnePicDel(button(QStringLiteral("删除"), this)),
      cmdOnePicAdd(button(QStringLiteral("添加"), this)),
      CboSelectVolume(editableCombo(QStringLiteral("CboSelectVolume"), this)),
      OptAddPlayMode{new QRadioButton(QStringLiteral("顺序"), this), new QRadioButton(QStringLiteral("循环"), this),
                     new QRadioButton(QStringLiteral("随机"), this)},
      cmdDown(button(QStringLiteral("下移"), this)),
      cmdUp(button(QStringLiteral("上移"), this)),
      cmdMuiscMoveTop(button(QStringLiteral("置顶"), this)),
      CmdDeleAll(button(QStringLiteral("清空"), this)),
      CmdDele(button(QStringLiteral("删除"), this)),
      CmdAddOK(button(QStringLiteral("添加"), this)),
      listOnePic(new QListWidget(this)),
      ListPlayAdd(new QListWidget(this)),
      m_makePlayer(std::move(makePlayer))
{
    setObjectName(QStringLiteral("FormAddTask"));
    setWindowTitle(QStringLiteral("编辑定时任务"));
    setFixedSize(twips(11760), twips(9480));
    nameAll({{TxtTaskName, "TxtTaskName"},
             {DTPaddStarTime, "DTPaddStarTime"},
             {DTPaddEndTime, "DTPaddEndTime"},
             {CmdOK, "CmdOK"},
             {cmd_ModiOK, "cmd_ModiOK"},
             {optEveryDay, "optEveryDay"},
             {OptWeek, "OptWeek"},
             {OptDayLight, "OptDayLight"},
             {ChkMondas, "ChkMondas"},
             {ChkTuesday, "ChkTuesday"},
             {ChkWednesday, "ChkWednesday"},
             {ChkThursday, "ChkThursday"},
             {ChkFriday, "ChkFriday"},
             {ChkSaturday, "ChkSaturday"},
             {ChkSunday, "ChkSunday"},
             {DTP_add_Date_one, "DTP_add_Date_one"},
             {CmdAddOK, "CmdAddOK"},
             {CmdDele, "CmdDele"},
             {CmdDeleAll, "CmdDeleAll"},
             {cmdOnePicAdd, "cmdOnePicAdd"},
             {cmdOnePicDel, "cmdOnePicDel"},
             {cmdOnePicClear, "cmdOnePicClear"}});
    CmdOK->setDefault(true);
    for (QTimeEdit *t : {DTPaddStarTime, DTPaddEndTime})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    DTP_add_Date_one->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    ChkSaturday->setStyleSheet(QStringLiteral("color: red"));
    ChkSunday->setStyleSheet(QStringLiteral("color: red"));
    cboNoteValue->addItems({QStringLiteral("开"), QStringLiteral("关")});
    cboNoteValue->setToolTip(QStringLiteral("是否开启该项定时任务"));
    for (int v = 0; v <= 100; ++v)
        CboSelectVolume->addItem(QString::number(v));
    CboSelectVolume->setToolTip(QStringLiteral("是指使用每个任务曲目单独设定的播放音量"));
    for (int s = 5; s <= 60; ++s)
        cboTimeOne->addItem(QString::number(s));
    imgOne->setScaledContents(true);
    imgOne->setFrameShape(QFrame::Box);
    listOnePic->setObjectName(QStringLiteral("listOnePic"));
    ListPlayAdd->setObjectName(QStringLiteral("ListPlayAdd"));
    auto *dayRule = new QButtonGroup(this);
    for (QRadioButton *b : {optEveryDay, OptWeek, OptDayLight})
        dayRule->addButton(b);
    auto *playMode = new QButtonGroup(this);
    for (QRadioButton *b : OptAddPlayMode)
        playMode->addButton(b);
    auto *picMode = new QButtonGroup(this);
    for (QRadioButton *b : OptPicModeOne)
        picMode->addButton(b);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("任务名称"), this));
    top->addWidget(TxtTaskName, 1);
    top->addWidget(new QLabel(QStringLiteral("时间范围"), this));
    top->addWidget(DTPaddStarTime);
    top->addWidget(new QLabel(QStringLiteral("-"), this));
    top->addWidget(DTPaddEndTime);
    top->addWidget(CmdOK);
    top->addWidget(cmd_ModiOK);

    auto *days = new QGroupBox(this);
    auto *dayRow = new QHBoxLayout(days);
    dayRow->addWidget(optEveryDay);
    dayRow->addWidget(OptWeek);
    for (QCheckBox *box : weekdayBoxes())
        dayRow->addWidget(box);
    dayRow->addWidget(OptDayLight);
    dayRow->addWidget(DTP_add_Date_one);
    dayRow->addStretch(1);
    dayRow->addWidget(cboNoteValue);

    auto *pictures = new QGroupBox(QStringLiteral("图片设置"), this);
    auto *pictureRow = new QGridLayout(pictures);
    pictureRow->addWidget(new QLabel(QStringLiteral("切换时间"), this), 0, 0);
    pictureRow->addWidget(cboTimeOne, 0, 1);
    pictureRow->addWidget(new QLabel(QStringLiteral("秒"), this), 0, 2);
    pictureRow->addWidget(OptPicModeOne[0], 0, 3);
    pictureRow->addWidget(OptPicModeOne[1], 0, 4);
    const QList<QPushButton *> pictureButtons{cmdZiDown,      cmdZiUp,      cmdPicMoveTop,
                                              cmdOnePicClear, cmdOnePicDel, cmdOnePicAdd};
    for (int i = 0; i < pictureButtons.size(); ++i)
        pictureRow->addWidget(pictureButtons.at(i), 1, i);

    auto *media = new QGroupBox(QStringLiteral("影音设置"), this);
    auto *mediaRow = new QGridLayout(media);
    mediaRow->addWidget(new QLabel(QStringLiteral("个性音量"), this), 0, 0);
    mediaRow->addWidget(CboSelectVolume, 0, 1);
    mediaRow->addWidget(new QLabel(QStringLiteral("0-100"), this), 0, 2);
    for (int i = 0; i < 3; ++i)
        mediaRow->addWidget(OptAddPlayMode[size_t(i)], 0, 3 + i);
    const QList<QPushButton *> mediaButtons{cmdDown, cmdUp, cmdMuiscMoveTop, CmdDeleAll, CmdDele, CmdAddOK};
    for (int i = 0; i < mediaButtons.size(); ++i)
        mediaRow->addWidget(mediaButtons.at(i), 1, i);

    auto *grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(days, 1, 0, 1, 2);
    grid->addWidget(imgOne, 2, 0);
    grid->addWidget(wmpOneSurface, 2, 1);
    grid->addWidget(pictures, 3, 0);
    grid->addWidget(media, 3, 1);
    grid->addWidget(listOnePic, 4, 0);
    grid->addWidget(ListPlayAdd, 4, 1);
    grid->setRowStretch(2, 2);
    grid->setRowStretch(4, 3);
    setTabOrder(TxtTaskName, DTPaddStarTime);

    connect(optEveryDay, &QRadioButton::clicked, this, &FormAddTask::optEveryDay_Click);
    connect(OptWeek, &QRadioButton::clicked, this, &FormAddTask::OptWeek_Click);
    connect(OptDayLight, &QRadioButton::clicked, this, &FormAddTask::OptDayLight_Click);
    connect(CmdAddOK, &QPushButton::clicked, this, &FormAddTask::CmdAddOK_Click);
    connect(cmdOnePicAdd, &QPushButton::clicked, this, &FormAddTask::cmdOnePicAdd_Click);
    connect(CmdDele, &QPushButton::clicked, this, [this] { removeCurrent(ListPlayAdd); });
    connect(cmdOnePicDel, &QPushButton::clicked, this, [this] { removeCurrent(listOnePic); });
    connect(CmdDeleAll, &QPushButton::clicked, ListPlayAdd, &QListWidget::clear);
    connect(cmdOnePicClear, &QPushButton::clicked, listOnePic, &QListWidget::clear);
    connect(cmdDown, &QPushButton::clicked, this, [this] { listItemMove(ListPlayAdd, 1); });
    connect(cmdZiDown, &QPushButton::clicked, this, [this] { listItemMove(listOnePic, 1); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { listItemMove(ListPlayAdd, -1); });
    connect(cmdZiUp, &QPushButton::clicked, this, [this] { listItemMove(listOnePic, -1); });
    connect(cmdMuiscMoveTop, &QPushButton::clicked, this, [this] { listItemMove(ListPlayAdd, 0); });
    connect(cmdPicMoveTop, &QPushButton::clicked, this, [this] { listItemMove(listOnePic, 0); });
    connect(listOnePic, &QListWidget::itemClicked, this, &FormAddTask::listOnePic_Click);
    connect(ListPlayAdd, &QListWidget::itemDoubleClicked, this, &FormAddTask::ListPlayAdd_DblClick);
    connect(CmdOK, &QPushButton::clicked, this, &FormAddTask::CmdOK_Click);
    connect(cmd_ModiOK, &QPushButton::clicked, this, &FormAddTask::cmd_ModiOK_Click);
    resetFields();
    setMode(Mode::Add);
}

FormAddTask::~FormAddTask() = default;

// The order is Monday to Sunday and has to stay so: DateSelect joins the captions in this order,
// giving 一三五 however the boxes were ticked.
std::array<QCheckBox *, 7> FormAddTask::weekdayBoxes() const
{
    return {ChkMondas, ChkTuesday, ChkWednesday, ChkThursday, ChkFriday, ChkSaturday, ChkSunday};
}

// Puts the controls back to the values of a new task, so that nothing of the task shown before
// leaks into the next one. It leaves m_mode alone; the callers that open the window set the mode
// themselves.
void FormAddTask::resetFields()
{
    stopPreview();
    editTaskIndex = 0;
    editTaskOldName.clear();
    TxtTaskName->clear();
    DTPaddStarTime->setTime(QTime(8, 0));
    DTPaddEndTime->setTime(QTime(23, 0));
    optEveryDay->setChecked(true);
    for (QCheckBox *box : weekdayBoxes())
        box->setChecked(false);
    // setChecked does not run the click handler, so it is called here to grey out the weekday
    // boxes and the date.
    optEveryDay_Click();
    DTP_add_Date_one->setDate(appClock().now().date());
    cboNoteValue->setCurrentText(QStringLiteral("开"));
    CboSelectVolume->setCurrentText(QStringLiteral("50"));
    // Index 1 is 循环 in the play modes, while index 0 is 循环 in the picture modes on the next line.
    OptAddPlayMode[1]->setChecked(true);
    OptPicModeOne[0]->setChecked(true);
    cboTimeOne->setCurrentText(QStringLiteral("5"));
    listOnePic->clear();
    ListPlayAdd->clear();
    imgOne->clear();
}

// Only one of the two save buttons is visible at a time. View mode shows the edit button greyed
// out, and save refuses that mode as well.
void FormAddTask::setMode(Mode mode)
{
    m_mode = mode;
    CmdOK->setVisible(mode == Mode::Add);
    cmd_ModiOK->setVisible(mode != Mode::Add);
    CmdOK->setEnabled(mode != Mode::View);
    cmd_ModiOK->setEnabled(mode != Mode::View);
}

void FormAddTask::openNew(const QWidget *owner)
{
    resetFields();
    setMode(Mode::Add);
    setWindowTitle(QStringLiteral(" 新建定时播放任务"));
    showOver(owner);
    TxtTaskName->setFocus();
}

void FormAddTask::openTask(const MediaTask &task, bool view, const QWidget *owner)
{
    resetFields();
    setMode(view ? Mode::View : Mode::Edit);
    editTaskIndex = task.section;
    editTaskOldName = task.name;
    TxtTaskName->setText(task.name);
    DTPaddStarTime->setTime(timeOf(task.time));
    DTPaddEndTime->setTime(timeOf(task.duration));
    CboSelectVolume->setCurrentText(task.type);
    fillDayRule(task.device);
    for (QRadioButton *b : OptAddPlayMode)
        if (b->text() == task.recurrence)
            b->setChecked(true);
    cboNoteValue->setCurrentText(task.remind);

    if (const std::optional<QString> path = TaskMediaList::fileOf(task.name)) {
        const TaskMediaList list = TaskMediaList::load(*path).value_or(TaskMediaList{});
        appendEntries(ListPlayAdd, list.media);
        if (!list.pictures.isEmpty()) {
            appendEntries(listOnePic, list.pictures);
            OptPicModeOne[size_t(list.pictureMode)]->setChecked(true);
            const QString seconds = list.switchSeconds.trimmed();
            cboTimeOne->setCurrentText(seconds.isEmpty() ? QStringLiteral("3") : seconds);
            showPicture(list.pictures.first());
        }
    }
    setWindowTitle(QStringLiteral(" 编辑定时播放任务"));
    showOver(owner);
}

void FormAddTask::showOver(const QWidget *owner)
{
    if (!isVisible())
        centreOnOwner(this, owner);
    show();
    raise();
    activateWindow();
}

// Chooses the day-rule button by the first character of the rule, then fills in its details. A
// text that fits none of the three forms leaves the controls as they were after the reset.
void FormAddTask::fillDayRule(const QString &device)
{
    if (device.startsWith(QStringLiteral("每"))) {
        optEveryDay->setChecked(true);
        optEveryDay_Click();
    } else if (device.startsWith(QStringLiteral("指"))) {
        OptDayLight->setChecked(true);
        // The handler sets the date to today, so it must run before the stored date is put in. If
        // that date cannot be read, today stays.
        OptDayLight_Click();
        QString date = device;
        date.remove(QStringLiteral("指定"));
        const QDate day = QDate::fromString(date.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            DTP_add_Date_one->setDate(day);
    } else if (!device.isEmpty() && weekdayCaptions.contains(device.front())) {
        OptWeek->setChecked(true);
        OptWeek_Click();
        // Each box is set both ways, ticked or not, so the stored rule replaces whatever was
        // ticked before. For 一三五 only the first, third and fifth boxes end up ticked.
        for (QCheckBox *box : weekdayBoxes())
            box->setChecked(device.contains(box->text()));
    }
}

// Writes the rule in the form DayRule::parse reads: 每天, 指定 with a blank and the date, or the
// weekday characters. With 星期 chosen and no box ticked the result is empty, a rule that matches no
// day.
QString FormAddTask::DateSelect() const
{
    if (optEveryDay->isChecked())
        return optEveryDay->text();
    if (OptDayLight->isChecked())
        return OptDayLight->text() + QLatin1Char(' ') + DTP_add_Date_one->date().toString(QStringLiteral("yyyy-MM-dd"));
    QString days;
    if (OptWeek->isChecked())
        for (const QCheckBox *box : weekdayBoxes())
            if (box->isChecked())
                days += box->text();
    return days;
}

QString FormAddTask::selectPlayMode() const
{
    for (const QRadioButton *b : OptAddPlayMode)
        if (b->isChecked())
            return b->text();
    return {};
}

// Only reads the controls and checks nothing; the texts of the editable combos go in just as
// typed, and judging them is left to the store.
TaskDraft FormAddTask::draft() const
{
    TaskDraft d;
    d.name = TxtTaskName->text();
    d.time = DTPaddStarTime->time().toString(QStringLiteral("HH:mm:ss"));
    d.duration = DTPaddEndTime->time().toString(QStringLiteral("HH:mm:ss"));
    d.type = CboSelectVolume->currentText();
    d.device = DateSelect();
    d.recurrence = selectPlayMode();
    d.remind = cboNoteValue->currentText();
    d.list.media = entriesOf(ListPlayAdd);
    d.list.pictures = entriesOf(listOnePic);
    // The picture mode is the index of the chosen button, the same index openTask uses to select
    // it again.
    d.list.pictureMode = OptPicModeOne[1]->isChecked() ? 1 : 0;
    d.list.switchSeconds = cboTimeOne->currentText();
    return d;
}

void FormAddTask::optEveryDay_Click()
{
    DTP_add_Date_one->setEnabled(false);
    for (QCheckBox *box : weekdayBoxes())
        box->setEnabled(false);
}

void FormAddTask::OptWeek_Click()
{
    for (QCheckBox *box : weekdayBoxes())
        box->setEnabled(true);
    // Only a new task gets the working days ticked as a start. When a stored task is edited, the
    // boxes keep their state, so choosing 星期 does not add days to it.
    if (m_mode == Mode::Add)
        for (QCheckBox *box : {ChkMondas, ChkTuesday, ChkWednesday, ChkThursday, ChkFriday})
            box->setChecked(true);
    DTP_add_Date_one->setEnabled(false);
}

void FormAddTask::OptDayLight_Click()
{
    for (QCheckBox *box : weekdayBoxes())
        box->setEnabled(false);
    DTP_add_Date_one->setEnabled(true);
    // Each press of 指定 goes back to today, dropping a date picked earlier.
    DTP_add_Date_one->setDate(appClock().now().date());
}

void FormAddTask::CmdAddOK_Click()
{
    openMultiFiles(ListPlayAdd, mediaFileFilter());
}

void FormAddTask::cmdOnePicAdd_Click()
{
    openMultiFiles(listOnePic, QStringLiteral("(*.bmp;*.jpg)|*.bmp;*.jpg"));
}

void FormAddTask::showPicture(const QString &path)
{
    const QPixmap picture(path);
    // A file that cannot be loaded as a picture leaves the previous one on show.
    if (!picture.isNull())
        imgOne->setPixmap(picture);
}

void FormAddTask::listOnePic_Click()
{
    if (const QListWidgetItem *item = listOnePic->currentItem())
        showPicture(item->text());
}

void FormAddTask::ListPlayAdd_DblClick()
{
    const QListWidgetItem *item = ListPlayAdd->currentItem();
    if (!item)
        return;
    // The player is made once, on the first double click, and kept for later ones, so opening the
    // editor does not cost a player. With no factory given, a double click does nothing.
    if (!m_wmpOne && m_makePlayer)
        m_wmpOne = m_makePlayer(wmpOneSurface->videoWindow());
    if (m_wmpOne)
        m_wmpOne->setUrl(item->text());
}

void FormAddTask::stopPreview()
{
    if (m_wmpOne)
        m_wmpOne->stop();
}

void FormAddTask::CmdOK_Click()
{
    stopPreview();
    save(TaskSave::Mode::Add);
}

void FormAddTask::cmd_ModiOK_Click()
{
    // The window mode decides whether the store adds or edits; in edit mode the index and old name
    // taken at opening identify the task.
    save(m_mode == Mode::Add ? TaskSave::Mode::Add : TaskSave::Mode::Edit);
}

void FormAddTask::save(TaskSave::Mode mode)
{
    if (m_mode == Mode::View)
        return;
    const TaskSave::Result result = store.save(draft(), mode, editTaskIndex, editTaskOldName);
    // This is done whether or not the save succeeded, so after a refusal the user finds 50 in the
    // volume field.
    if (result.resetVolume)
        CboSelectVolume->setCurrentText(QStringLiteral("50"));
    if (!result.saved) {
        // A refused save leaves the window open with the input in place, so it can be corrected
        // and saved again.
        dialogs().showMessage(result.message, QString());
        return;
    }
    // The signal goes out before close, whose event handler clears the fields, index and old name.
    // Directly connected slots therefore still find the saved task in the editor.
    Q_EMIT saved();
    close();
}

// Runs for a close from the title bar too, where unsaved input is dropped without a question. The
// window is kept for the next opening, so the preview has to be stopped here.
void FormAddTask::closeEvent(QCloseEvent *event)
{
    stopPreview();
    resetFields();
    event->accept();
}
