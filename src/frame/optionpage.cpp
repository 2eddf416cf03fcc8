/*
 * Builds the option controls, lays them out and turns clicks into stored settings and into effects
 * on other windows, requested through OptionEffects. The constructor connects the handlers last,
 * so the starting values set while building run none of them. Handlers write through m_file; a
 * failed write is only logged, and the control keeps its new state. Setting a box in code does not
 * emit clicked, so code that ticks a box must call the handler's work itself. Weekday changes are
 * stored at once, but the day gate is asked to look again only through cmdResetRun_Click.
 */
#include "frame/optionpage.h"

#include "frame/optioneffects.h"
#include "common/controlini.h"
#include "frame/optionkeys.h"
#include "frame/settingsrules.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {
const QString MessageTitle = QStringLiteral("澜岱多媒体定时播放系统");
const QColor MarkRed(255, 0, 0);

QCheckBox *makeBox(QWidget *parent, const QString &name, const QString &caption, const QString &tip, bool ticked)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setChecked(ticked);
    return box;
}

QTimeEdit *makePicker(QWidget *parent, const QString &name, const QString &tip, QTime design)
{
    auto *picker = new QTimeEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setToolTip(tip);
    picker->setTime(design);
    return picker;
}
} // namespace

// The order matters: layOut arranges widgets that buildControls has created, and connectHandlers
// needs them to exist as well. Connecting earlier would let a change made while building, such as
// clearing the selection of cboDelayRun, reach a handler.
OptionPage::OptionPage(OptionEffects &effects, QWidget *parent)
    : QWidget(parent),
      m_effects(effects)
{
    setObjectName(QStringLiteral("OptionPage"));
    buildControls();
    layOut();
    connectHandlers();
}

// Gives the number that is stored for a box. Together with setValue it forms a round trip over
// three states, so a grey box stays distinct from an unticked one.
int OptionPage::value(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return SettingsRules::Ticked;
    case Qt::PartiallyChecked: return SettingsRules::Grey;
    default: return SettingsRules::Unticked;
    }
}

// Only a grey value leaves the box tristate; for the other two the box goes back to plain ticking.
// This emits no clicked signal, but it does emit stateChanged when the state really changes, which
// chkHideFormAll listens to.
void OptionPage::setValue(QCheckBox *box, int state)
{
    box->setTristate(state == SettingsRules::Grey);
    box->setCheckState(state == SettingsRules::Ticked ? Qt::Checked
                       : state == SettingsRules::Grey ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
}

void OptionPage::buildControls()
{
    chkPic =
        makeBox(this, QStringLiteral("chkPic"), QStringLiteral("媒体广告"),
                QStringLiteral("勾选表示：每次运行软件时和定时任务结束时自动播放视频格式及图片自动全屏显示"), true);
    chkScrollOpen = makeBox(this, QStringLiteral("chkScrollOpen"), QStringLiteral("字幕任务"),
                            QStringLiteral("可添加广告语，通知信息等等一些提示信息在屏幕上显示"), true);
    chkTTS = makeBox(this, QStringLiteral("chkTTS"), QStringLiteral("播音任务"),
                     QStringLiteral("启用后语音播报功能则生效"), true);
    checkVoiceValue =
        makeBox(this, QStringLiteral("checkVoiceValue"), QStringLiteral("个性音量"),
                QStringLiteral("“勾选”是指使用每个任务曲目单独设定的播放音量，不勾选是统一音量。"), false);
    chkPingBao = makeBox(this, QStringLiteral("chkPingBao"), QStringLiteral("屏保模式"),
                         QStringLiteral("该功能可在触摸一体查询机上使用"), true);
    chkHideFormAll = makeBox(this, QStringLiteral("chkHideFormAll"), QStringLiteral("隐藏窗口"),
                             QStringLiteral("数秒时间后隐藏所有操作管理窗口"), false);
    chkLowPathName = makeBox(this, QStringLiteral("chkLowPathName"), QStringLiteral("显示名称"),
                             QStringLiteral("只显示播放列表的文件名"), true);
    chkViewList = makeBox(this, QStringLiteral("chkViewList"), QStringLiteral("预览列表"),
                          QStringLiteral("选择该项能方便快捷查看到定时任务的内容"), false);
    chkListColor = makeBox(this, QStringLiteral("chkListColor"), QStringLiteral("列表填色"), QString(), false);
    chkNetTime = makeBox(this, QStringLiteral("chkNetTime"), QStringLiteral("网络校时"),
                         QStringLiteral("运行软件时自动进行网络校时"), false);
    chkTimeShow = makeBox(this, QStringLiteral("chkTimeShow"), QStringLiteral("显示时间"),
                          QStringLiteral("在视窗上显示出数字时钟"), false);
    chkWorkTime = makeBox(this, QStringLiteral("chkWorkTime"), QStringLiteral("工作时段"),
                          QStringLiteral("不勾选则默认为全天播放，勾选则按时间段播放"), false);
    DTPicStartTime =
        makePicker(this, QStringLiteral("DTPicStartTime"), QStringLiteral("播放的开始时间"), QTime(8, 0, 0));
    DTPicEndTime = makePicker(this, QStringLiteral("DTPicEndTime"), QStringLiteral("播放的结束时间"), QTime(23, 59, 0));
    chkAlarmTell = makeBox(this, QStringLiteral("chkAlarmTell"), QStringLiteral("整点报时"),
                           QStringLiteral("仅选择工作时段和播音结束的三分钟内有效报时"), false);
    chkCloseComputer = makeBox(this, QStringLiteral("chkCloseComputer"), QStringLiteral("定时关机"),
                               QStringLiteral("设置定时关机时间"), false);
    // The picker displays hours and minutes only, so this starting value of 23:59:57 appears as
    // 23:59.
    DTPCloseTime = makePicker(this, QStringLiteral("DTPCloseTime"), QString(), QTime(23, 59, 57));
    chkclsRetime = makeBox(this, QStringLiteral("chkclsRetime"), QStringLiteral("当天是停播日期立即关机"),
                           QStringLiteral("在0点时或开机时执行操作"), false);

    cboDelayRun = new QComboBox(this);
    cboDelayRun->setObjectName(QStringLiteral("cboDelayRun"));
    cboDelayRun->setToolTip(QStringLiteral("解决开机时播放窗口能延后全屏显示,建议选择20秒以上，广告播放时才有效。"));
    // The item at index i carries the text i + 1, so index 19 is "20". The handler stores the
    // text, not the index.
    for (int seconds = 1; seconds <= 60; ++seconds)
        cboDelayRun->addItem(QString::number(seconds));
    // A filled combo box would otherwise have its first item selected; -1 leaves it blank until a
    // value is chosen or set.
    cboDelayRun->setCurrentIndex(-1);

    chkAutoBackList = makeBox(this, QStringLiteral("chkAutoBackList"), QStringLiteral("自动返回节目列表"),
                              QStringLiteral("鼠标无操作时，在一定时间则自动返节目列表显示"), false);

    const auto weekday = [this](const QString &name, const QString &caption, const QString &day) {
        return makeBox(this, name, caption, day + QStringLiteral("不播放"), false);
    };
    chkMonday = weekday(QStringLiteral("chkMonday"), QStringLiteral("一"), QStringLiteral("星期一"));
    ChkTuesday = weekday(QStringLiteral("ChkTuesday"), QStringLiteral("二"), QStringLiteral("星期二"));
    ChkWednesday = weekday(QStringLiteral("ChkWednesday"), QStringLiteral("三"), QStringLiteral("星期三"));
    ChkThursday = weekday(QStringLiteral("ChkThursday"), QStringLiteral("四"), QStringLiteral("星期四"));
    ChkFriday = weekday(QStringLiteral("ChkFriday"), QStringLiteral("五"), QStringLiteral("星期五"));
    ChkSaturday = weekday(QStringLiteral("ChkSaturday"), QStringLiteral("六"), QStringLiteral("星期六"));
    chkSund = weekday(QStringLiteral("chkSund"), QStringLiteral("日"), QStringLiteral("星期日"));
    for (QCheckBox *weekend : {ChkSaturday, chkSund})
        weekend->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));

    cmdResetRun = new QPushButton(QStringLiteral("立即生效"), this);
    cmdResetRun->setObjectName(QStringLiteral("cmdResetRun"));

    chkAutoRun = makeBox(this, QStringLiteral("chkAutoRun"), QStringLiteral("开机自动启动延时"),
                         QStringLiteral("当电脑开机时同时也立即启动本软件"), true);
    chkLogo = makeBox(this, QStringLiteral("chkLogo"), QStringLiteral("显示台标 X"),
                      QStringLiteral("台标制作：图片格式为bmp，透明色为808080（用photoshop等软件取色），"
                                     "图像大小至少在400X400以上"),
                      false);
    txtLogoTop = new QLineEdit(QStringLiteral("0"), this);
    txtLogoTop->setObjectName(QStringLiteral("txtLogoTop"));
    txtLogoLeft = new QLineEdit(QStringLiteral("0"), this);
    txtLogoLeft->setObjectName(QStringLiteral("txtLogoLeft"));

    mnuBakTasks = new QPushButton(QStringLiteral("备份数据"), this);
    mnuBakTasks->setObjectName(QStringLiteral("mnuBakTasks"));
    mnuBakTasks->setToolTip(QStringLiteral("备份软件目录下的所有文件内容到指定的文件夹中"));
    mnuImportTasks = new QPushButton(QStringLiteral("还原数据"), this);
    mnuImportTasks->setObjectName(QStringLiteral("mnuImportTasks"));
    mnuImportTasks->setToolTip(QStringLiteral("还原指定文件夹中所有文件内容到软件目录下"));
}

// Rows are created without a parent and become owned when they are added to the page's layout. The
// weekday frame is the exception: it is a child of the page but is put in none of its layouts,
// because placeNoPlayDays gives it its place.
void OptionPage::layOut()
{
    m_options = new QGridLayout;
    const QList<QCheckBox *> boxes{chkPic,       chkScrollOpen,  chkTTS,         checkVoiceValue,
                                   chkPingBao,   chkHideFormAll, chkLowPathName, chkViewList,
                                   chkListColor, chkNetTime,     chkTimeShow};
    // Three boxes to a row, in list order: chkPingBao at index 4 lands in row 1, column 1, and
    // chkTimeShow at index 10 in row 3, column 1. Inserting a box shifts the ones after it.
    for (int i = 0; i < boxes.size(); ++i)
        m_options->addWidget(boxes[i], i / 3, i % 3);

    const auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        line->addStretch();
        return line;
    };
    auto *period =
        row({chkWorkTime, DTPicStartTime, new QLabel(QStringLiteral("~"), this), DTPicEndTime, chkAlarmTell});
    auto *shutdown = row({chkCloseComputer, DTPCloseTime, chkclsRetime});
    auto *delay = row({chkAutoRun, cboDelayRun, new QLabel(QStringLiteral("秒"), this)});
    auto *logo = row({chkLogo, txtLogoTop, txtLogoLeft});

    noPlayDaysFrame = new QGroupBox(QStringLiteral("设置停播日期（控制所有项目）"), this);
    noPlayDaysFrame->setObjectName(QStringLiteral("noPlayDaysFrame"));
    auto *days = new QHBoxLayout;
    days->setSpacing(2);
    for (QCheckBox *day : {chkMonday, ChkTuesday, ChkWednesday, ChkThursday, ChkFriday, ChkSaturday, chkSund})
        days->addWidget(day);
    days->addStretch();
    // An empty slot between the weekday row and the button, which placeNoPlayDates fills later.
    m_noPlayDatesSlot = new QVBoxLayout;
    m_noPlayDatesSlot->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QVBoxLayout(noPlayDaysFrame);
    frame->addLayout(days);
    frame->addLayout(m_noPlayDatesSlot);
    frame->addWidget(cmdResetRun, 0, Qt::AlignRight);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(m_options);
    page->addLayout(period);
    page->addLayout(shutdown);
    page->addLayout(delay);
    page->addLayout(row({chkAutoBackList, mnuBakTasks, mnuImportTasks}));
    page->addLayout(logo);
    page->addStretch();
}

// Keeps the address only and takes no ownership, so the panel has to stay alive for as long as the
// page uses it.
void OptionPage::placeLogTips(Frame11 &messagePanel)
{
    m_messagePanel = &messagePanel;
}

// The widget passed in must already have a layout, since it is used without a null check. Adding
// the frame reparents it, so that widget then owns the frame with the weekday boxes and
// cmdResetRun. The page still holds pointers to them, and their signals still arrive here.
void OptionPage::placeNoPlayDays(QWidget *place)
{
    place->layout()->addWidget(noPlayDaysFrame);
}

// The slot belongs to the frame, not to the page, so the dates move along with the frame and this
// may be called before or after placeNoPlayDays. The frame becomes the parent of the widget.
void OptionPage::placeNoPlayDates(QWidget *dates)
{
    m_noPlayDatesSlot->addWidget(dates);
}

// Connects a box to a member function that takes no argument. A click on a grey box moves it to
// ticked, and tristate is switched off before the handler runs, so the handler sees only ticked or
// unticked.
void OptionPage::onClick(QCheckBox *box, void (OptionPage::*handler)())
{
    connect(box, &QCheckBox::clicked, this, [this, box, handler] {
        box->setTristate(false); // a click never leads back to grey
        (this->*handler)();
    });
}

// For boxes whose click has no effect beyond the stored value. The key is captured by value, so
// the caller's string need not outlive the call.
void OptionPage::onClickWrite(QCheckBox *box, const QString &key)
{
    connect(box, &QCheckBox::clicked, this, [this, box, key] {
        box->setTristate(false);
        writeBox(key, box);
    });
}

void OptionPage::connectHandlers()
{
    using namespace ControlIni;
    connect(chkLogo, &QCheckBox::clicked, this, &OptionPage::logoClicked);
    onClick(checkVoiceValue, &OptionPage::checkVoiceValue_Click);
    onClickWrite(chkAlarmTell, AlarmTell);
    onClickWrite(chkAutoBackList, AutoBackList);
    onClick(chkCloseComputer, &OptionPage::chkCloseComputer_Click);
    onClickWrite(chkclsRetime, NoPlayCloseComputer);
    const QList<std::pair<QCheckBox *, QString>> weekdays{
        {chkMonday, Monday}, {ChkTuesday, Tuesday},   {ChkWednesday, Wednesday}, {ChkThursday, Thursday},
        {ChkFriday, Friday}, {ChkSaturday, Saturday}, {chkSund, Sunday}};
    for (const auto &[box, key] : weekdays) {
        // The lambda copies the pointer and the key, because the weekdays list is gone once
        // connectHandlers returns.
        connect(box, &QCheckBox::clicked, this, [this, box, key] {
            box->setTristate(false);
            weekday_Click(key, box);
        });
    }
    // Unlike clicked, stateChanged also fires when code changes the box, so this handler writes on
    // those changes too.
    connect(chkHideFormAll, &QCheckBox::stateChanged, this, &OptionPage::chkHideFormAll_Click);
    onClick(chkListColor, &OptionPage::chkListColor_Click);
    onClickWrite(chkLowPathName, FileNameShow);
    onClick(chkNetTime, &OptionPage::chkNetTime_Click);
    onClick(chkPic, &OptionPage::chkPic_Click);
    onClick(chkPingBao, &OptionPage::chkPingBao_Click);
    onClick(chkScrollOpen, &OptionPage::chkScrollOpen_Click);
    onClick(chkTimeShow, &OptionPage::chkTimeShow_Click);
    onClick(chkTTS, &OptionPage::chkTTS_Click);
    onClick(chkViewList, &OptionPage::chkViewList_Click);
    // By the time clicked arrives the box has already changed, so the old state has to be taken on
    // pressed. chkWorkTime_Click uses it to undo a refused click, and it can be grey as well.
    connect(chkWorkTime, &QCheckBox::pressed, this, [this] { m_workTimeBeforeClick = value(chkWorkTime); });
    onClick(chkWorkTime, &OptionPage::chkWorkTime_Click);
    connect(cmdResetRun, &QPushButton::clicked, this, &OptionPage::cmdResetRun_Click);
    connect(mnuBakTasks, &QPushButton::clicked, this, &OptionPage::mnuBakTasks_Click);
    connect(mnuImportTasks, &QPushButton::clicked, this, &OptionPage::mnuImportTasks_Click);
    // This signal also fires for selections made in code, and with -1 when the selection is
    // cleared.
    connect(cboDelayRun, &QComboBox::currentIndexChanged, this, &OptionPage::cboDelayRun_Click);
    // clicked, not toggled: setting the box in code runs no handler.
    connect(chkAutoRun, &QCheckBox::clicked, this, &OptionPage::chkAutoRun_MouseUp);
}

// The box ends up showing whether any autostart path is stored; the path is not compared with this
// program's own.
void OptionPage::chkAutoRun_MouseUp()
{
    m_effects.autoRunSet(chkAutoRun->isChecked());
    // Show what is really there: a refused write leaves the entry as it was.
    chkAutoRun->setChecked(!m_effects.autoRunValueGet().isEmpty());
}

// Every failed write ends here as one stamped log line naming the file and the key. Nothing is
// rolled back or retried, so after a failure the control and the file can differ until the next
// successful write.
void OptionPage::reportIfFailed(bool written, const QString &file, const QString &key)
{
    if (!written)
        m_effects.addMessage(QLatin1Char('[') + nowStampText() + QStringLiteral("]设置未能写入") + file +
                             QStringLiteral("：") + key);
}

void OptionPage::writeBox(const QString &key, const QCheckBox *box)
{
    reportIfFailed(m_file.writeBox(key, value(box)), ControlIni::FileName, key);
}

void OptionPage::cboDelayRun_Click(int index)
{
    // Without a selection there is no text to store, and going on would write an empty delay.
    if (index < 0)
        return;
    reportIfFailed(
        m_file.writeControl(ControlIni::StartDelaySection, ControlIni::StartDelay, cboDelayRun->itemText(index)),
        ControlIni::FileName, ControlIni::StartDelay);
}

// Ticking and unticking do the same: the box is stored first, then 50 is passed to VolSet, not the
// volume in force at the time.
void OptionPage::checkVoiceValue_Click()
{
    writeBox(ControlIni::PersonalVolume, checkVoiceValue);
    m_effects.VolSet(50);
}

// The shutdown time is written only at the moment of ticking, which is why the picker is locked
// while the box is ticked: an edit made then would not reach the file. To change the time, the
// operator unticks, edits and ticks again. The box and the time go to different files, so each
// write is reported on its own.
void OptionPage::chkCloseComputer_Click()
{
    if (chkCloseComputer->isChecked()) {
        const QTime closeTime = DTPCloseTime->time();
        DTPCloseTime->setEnabled(false);
        writeBox(ControlIni::CloseComputer, chkCloseComputer);
        reportIfFailed(m_file.writeShutdownTime(closeTime), OptionKeys::TimerFile, OptionKeys::ShutdownTime);
    } else {
        writeBox(ControlIni::CloseComputer, chkCloseComputer);
        DTPCloseTime->setEnabled(true);
    }
}

// Stores the day but does not call noPlayTime. The red button tells the operator that the change
// still waits for cmdResetRun, so several days can be changed before one evaluation.
void OptionPage::weekday_Click(const QString &key, const QCheckBox *box)
{
    writeBox(key, box);
    effectColor();
}

void OptionPage::chkHideFormAll_Click()
{
    writeBox(ControlIni::HideForm, chkHideFormAll);
}

// The box is stored before the repaints, so a painter that looks the option up finds the new
// value. Unticking repaints too, since the colours have to go away again.
void OptionPage::chkListColor_Click()
{
    writeBox(ControlIni::ListColor, chkListColor);
    m_effects.paintPlayLists();
    m_effects.paintTaskGrid();
    m_effects.paintSpeechTaskGrids();
    m_effects.paintScriptGrid();
}

// This key lives in its own section, so it goes through writeControl with the section named, not
// through writeBox. Ticking also opens the window, whose loading synchronises at once; unticking
// only stores.
void OptionPage::chkNetTime_Click()
{
    reportIfFailed(
        m_file.writeControl(ControlIni::NetTimeSection, ControlIni::NetTime, QString::number(value(chkNetTime))),
        ControlIni::FileName, ControlIni::NetTime);
    if (chkNetTime->isChecked())
        m_effects.showNetworkTimeWindow();
}

// Shared by chkPic_Click and chkPingBao_Click. It reads the state from chkPic itself, so the box
// must be set before the call. The button colour is reset for either state.
void OptionPage::picfree()
{
    writeBox(ControlIni::ShowPictures, chkPic);
    if (chkPic->isChecked())
        m_effects.showPictureShow();
    m_effects.resetFunctionButtonColor(FunctionButton::Advertising);
}

void OptionPage::chkPic_Click()
{
    picfree();
}

void OptionPage::chkPingBao_Click()
{
    if (chkPingBao->isChecked()) {
        m_effects.showPictureShow();
        dialogs().showMessage(QStringLiteral("选择该功能同时会选择广告播放"), MessageTitle);
        // Ticking in code emits no clicked signal, so picfree is called next to store chkPic and
        // carry out its effects. Unticking the screen saver skips all this and leaves chkPic as it
        // is.
        setValue(chkPic, SettingsRules::Ticked);
        picfree();
    }
    writeBox(ControlIni::ScreenSaver, chkPingBao);
}

// On ticking, the overlay label is made visible and the caption window opened before the captions
// start. Unticking requests only the stop.
void OptionPage::chkScrollOpen_Click()
{
    writeBox(ControlIni::ScrollText, chkScrollOpen);
    if (chkScrollOpen->isChecked()) {
        m_effects.showScrollCaption();
        m_effects.showCaptionWindow();
        m_effects.startCaptions();
    } else {
        m_effects.stopCaptions();
    }
    m_effects.resetFunctionButtonColor(FunctionButton::Scroll);
}

void OptionPage::chkTimeShow_Click()
{
    writeBox(ControlIni::TimeShow, chkTimeShow);
    if (chkTimeShow->isChecked()) {
        m_effects.setOverlayClockVisible(true);
        m_effects.showClockFontWindow();
        // Applied on each ticking, so the clock takes the stored font again. Fields absent from
        // the file leave that part of the font unchanged.
        ReadTimeShow();
    } else {
        m_effects.setOverlayClockVisible(false);
    }
}

void OptionPage::ReadTimeShow()
{
    m_effects.applyClockFont(m_file.readClockFont());
}

// The speech tasks are reloaded in both directions. The list check is switched on before the
// reload when ticking, and off before it when unticking. The box itself is stored last, after the
// effects.
void OptionPage::chkTTS_Click()
{
    if (chkTTS->isChecked()) {
        m_effects.setSpeechCheckRunning(true);
        m_effects.getTTS_ini();
        m_effects.showSpeechWindow();
    } else {
        m_effects.clearSpeechStatus();
        m_effects.setSpeechCheckRunning(false);
        m_effects.getTTS_ini();
        m_effects.hideSpeechWindow();
    }
    m_effects.resetFunctionButtonColor(FunctionButton::TTS);
    writeBox(ControlIni::Speech, chkTTS);
}

void OptionPage::chkViewList_Click()
{
    m_effects.setPlayListTabCaption(SettingsRules::playListTabCaption(chkViewList->isChecked()));
    writeBox(ControlIni::ViewList, chkViewList);
}

// Runs on ticking and on unticking, with the same check for both. An accepted click stores the
// period, reloads the tasks and re-evaluates the day; a refused one returns before anything is
// written or locked.
void OptionPage::chkWorkTime_Click()
{
    const QTime start = DTPicStartTime->time();
    const QTime end = DTPicEndTime->time();
    // The texts are compared, not the QTime values, so timeText has to give a form that sorts in
    // time order, and whatever it leaves out does not count. Equal texts pass, which allows a
    // period that starts and ends at the same time.
    if (SettingsRules::timeText(start) > SettingsRules::timeText(end)) {
        dialogs().showMessage(QStringLiteral("结束时间不能小于开始时间"), MessageTitle);
        // The box goes back, so the live setting stays the stored one.
        setValue(chkWorkTime, m_workTimeBeforeClick);
        return;
    }
    const bool on = chkWorkTime->isChecked();
    // The period can be edited only while the box is off, so the times on display are the ones
    // last handed to the file. The hourly chime box is the reverse: it can be used only while a
    // period applies.
    DTPicStartTime->setEnabled(!on);
    DTPicEndTime->setEnabled(!on);
    chkAlarmTell->setEnabled(on);
    const bool written = m_file.writeWorkingPeriod(value(chkWorkTime), start, end);
    // One result covers the whole period, so the section is named in the log instead of a single
    // key. The steps below run even if the write failed.
    reportIfFailed(written, ControlIni::FileName, ControlIni::WorkingPeriodSection);
    m_effects.IntiLoad(false);
    // Calling the button's handler re-evaluates today and also clears a red mark left by earlier
    // weekday clicks, as noPlayTime then covers those too.
    cmdResetRun_Click();
}

// The colour is the only record that weekday changes are waiting; resetRunMarked reads it back
// from the palette. Another way of colouring the button, such as a style sheet, would break that
// test.
void OptionPage::effectColor()
{
    QPalette marked = cmdResetRun->palette();
    marked.setColor(QPalette::Button, MarkRed);
    cmdResetRun->setPalette(marked);
}

bool OptionPage::resetRunMarked() const
{
    return cmdResetRun->palette().color(QPalette::Button) == MarkRed;
}

void OptionPage::cmdResetRun_Click()
{
    // A default palette drops the button's own colours, so it takes the inherited ones again and
    // resetRunMarked no longer finds the red set by effectColor.
    cmdResetRun->setPalette(QPalette());
    m_effects.noPlayTime();
}
