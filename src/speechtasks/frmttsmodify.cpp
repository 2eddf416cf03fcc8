/*
 * Builds the task editor's window in code and moves one task's values between its widgets and a
 * SpeechTaskForm. The window object is reused: ensureLoaded fills in defaults once, loadTask lays
 * a stored task over them, and unload drops the loaded state so that the next ensureLoaded starts
 * afresh. Saving and playing both read the fields through form; saving goes to SpeechTaskWriter,
 * while playing, file picking and voice names go through the target. The voice is held twice, as
 * the engine's name in the hidden cboSpeaker and as a display name in cboSpeaker_name, and the two
 * must be kept in step by hand.
 */
#include "speechtasks/frmttsmodify.h"

#include "common/comboselect.h"
#include "common/namedwidget.h"
#include "common/windowplacement.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "speechtasks/speechtaskeditortarget.h"
#include "speechtasks/speechtaskwriter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {
// The parent owns the label, so callers may drop the returned pointer.
QLabel *label(const QString &text, QWidget *parent, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 22);
    return l;
}

// Both ends are included: numbers(0, 9) gives ten entries, "0" to "9". A first above last gives an
// empty list.
QStringList numbers(int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list.append(QString::number(i));
    return list;
}
} // namespace

frmTTSModify::frmTTSModify(SpeechTaskEditorTarget &target, QWidget *parent)
    : LongLivedWindow(parent),
      m_target(target)
{
    setObjectName(QStringLiteral("frmTTSModify"));
    setWindowTitle(QStringLiteral("编辑播音任务"));
    // CustomizeWindowHint drops the platform's default decorations, so only the title bar and the
    // close button asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    setFixedSize(560, 520);
}

// Creates the widgets first and connects them last, so no handler can run while a widget it uses
// is still missing. It asks the target nothing; lists that depend on it are filled in
// ensureLoaded.
void frmTTSModify::build()
{
    auto *text = named(new QGroupBox(this), "fraText");
    text->setGeometry(8, 4, 544, 196);
    label(QStringLiteral("任务名称："), text, 8, 8, 70);
    txtTTSName = named(new QLineEdit(text), "txtTTSName");
    txtTTSName->setGeometry(80, 8, 300, 22);
    label(QStringLiteral("播音内容：（输入内容 %Date代表日期，%Week代表星期，%Time代表时间）"), text, 8, 34, 528);
    txtTTSContent = named(new QPlainTextEdit(text), "txtTTSContent");
    txtTTSContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTTSContent->setGeometry(8, 58, 528, 100);
    // The count starts with the text for empty content, because the handler that refreshes it runs
    // only once the content changes.
    lblSTRcount = named(new QLabel(SpeechTaskForm::lengthLabel({}), text), "lblSTRcount");
    lblSTRcount->setGeometry(8, 164, 200, 22);
    cmdAddTTSPath = named(new QPushButton(QStringLiteral("导入音频"), text), "cmdAddTTSPath");
    cmdAddTTSPath->setToolTip(QStringLiteral("可添加已合成的语音文件作为播放对象"));
    cmdAddTTSPath->setGeometry(240, 164, 70, 24);
    cmdModifyImportTXT = named(new QPushButton(QStringLiteral("导入文本"), text), "cmdModifyImportTXT");
    cmdModifyImportTXT->setGeometry(316, 164, 70, 24);
    cmdClearVoiceText = named(new QPushButton(QStringLiteral("重新编辑"), text), "cmdClearVoiceText");
    cmdClearVoiceText->setGeometry(392, 164, 70, 24);

    auto *control = named(new QGroupBox(QStringLiteral("任务控制"), this), "fraControl");
    control->setGeometry(8, 204, 544, 120);
    label(QStringLiteral("日期范围"), control, 8, 20, 60);
    DTP_TTSDateStart = named(new QDateEdit(control), "DTP_TTSDateStart");
    DTP_TTSDateStart->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTP_TTSDateStart->setGeometry(70, 20, 110, 22);
    DTP_TTSDateEnd = named(new QDateEdit(control), "DTP_TTSDateEnd");
    DTP_TTSDateEnd->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTP_TTSDateEnd->setGeometry(190, 20, 110, 22);
    label(QStringLiteral("时间范围"), control, 310, 20, 60);
    DTP_TTSTimeStart = named(new QTimeEdit(control), "DTP_TTSTimeStart");
    DTP_TTSTimeStart->setDisplayFormat(QStringLiteral("HH:mm"));
    DTP_TTSTimeStart->setGeometry(370, 20, 70, 22);
    DTP_TTSTimeEnd = named(new QTimeEdit(control), "DTP_TTSTimeEnd");
    DTP_TTSTimeEnd->setDisplayFormat(QStringLiteral("HH:mm"));
    DTP_TTSTimeEnd->setGeometry(450, 20, 70, 22);
    label(QStringLiteral("间隔"), control, 8, 50, 30);
    txtInterval = named(new QLineEdit(control), "txtInterval");
    txtInterval->setToolTip(QStringLiteral("每隔多少分钟重新朗读一次,直到结束时间到了为止"));
    txtInterval->setGeometry(40, 50, 50, 22);
    label(QStringLiteral("分"), control, 92, 50, 16);
    label(QStringLiteral("延时"), control, 120, 50, 30);
    txtDelay = named(new QLineEdit(control), "txtDelay");
    txtDelay->setToolTip(QStringLiteral("如果正在播音时,则延后多少分钟等待,再播放"));
    txtDelay->setGeometry(152, 50, 50, 22);
    label(QStringLiteral("分"), control, 204, 50, 16);
    label(QStringLiteral("星期"), control, 8, 84, 30);
    const QString weekdays = QStringLiteral("一二三四五六日");
    // Index 0 is Monday and 6 is Sunday, the same index form and setForm use for week. The boxes
    // stand 40 pixels apart, so Sunday's is at x = 40 + 6 * 40 = 280; indexes 5 and 6, the
    // weekend, are red.
    for (int i = 0; i < 7; ++i) {
        chkTTSWeek[size_t(i)] = new QCheckBox(QString(weekdays.at(i)), control);
        chkTTSWeek[size_t(i)]->setObjectName(QStringLiteral("chkTTSWeek_%1").arg(i));
        chkTTSWeek[size_t(i)]->setGeometry(40 + i * 40, 84, 38, 22);
        if (i >= 5)
            chkTTSWeek[size_t(i)]->setStyleSheet(QStringLiteral("color: red;"));
    }
    label(QStringLiteral("优先"), control, 230, 50, 30);
    cboPriority = named(new QComboBox(control), "cboPriority");
    // Being editable lets setCurrentText show a stored value that is not in the list; a fixed list
    // would ignore it.
    cboPriority->setEditable(true);
    cboPriority->setToolTip(QStringLiteral("0表示最优先（0～9），多个播音任务产生在相同时间，按优先级别排序播出。"));
    cboPriority->setGeometry(262, 50, 50, 22);
    label(QStringLiteral("次数"), control, 320, 50, 30);
    cboFrequency = named(new QComboBox(control), "cboFrequency");
    cboFrequency->setEditable(true);
    cboFrequency->setGeometry(352, 50, 56, 22);
    label(QStringLiteral("定时"), control, 416, 50, 30);
    cboTTSSwitch = named(new QComboBox(control), "cboTTSSwitch");
    cboTTSSwitch->setEditable(true);
    cboTTSSwitch->addItems({QStringLiteral("开"), QStringLiteral("关")});
    cboTTSSwitch->setGeometry(448, 50, 56, 22);

    auto *voice = named(new QGroupBox(QStringLiteral("语音选项"), this), "fraVoice");
    voice->setGeometry(8, 328, 544, 56);
    label(QStringLiteral("播音员"), voice, 8, 22, 44);
    cboSpeaker_name = named(new QComboBox(voice), "cboSpeaker_name");
    cboSpeaker_name->setGeometry(54, 22, 130, 22);
    // Never shown: it holds the engine's own voice name, which is what form reads, while the user
    // picks from the display names above.
    cboSpeaker = named(new QComboBox(voice), "cboSpeaker");
    cboSpeaker->setEditable(true);
    cboSpeaker->hide();
    label(QStringLiteral("朗读语速 (-7～4)"), voice, 192, 22, 100);
    txtRate = named(new QSpinBox(voice), "txtRate");
    // The spin box clamps what setForm puts in, so a stored rate of 10 shows as 4.
    txtRate->setRange(-7, 4);
    txtRate->setGeometry(292, 22, 50, 22);
    label(QStringLiteral("朗读音量 (1～100)"), voice, 348, 22, 104);
    txtVolume = named(new QSpinBox(voice), "txtVolume");
    txtVolume->setRange(1, 100);
    txtVolume->setGeometry(452, 22, 50, 22);
    chkSTone = named(new QCheckBox(QStringLiteral("提示音"), voice), "chkSTone");
    chkSTone->setGeometry(200, 0, 70, 20);
    chkSTone->move(480, 0);

    auto *music = named(
        new QGroupBox(QStringLiteral("设置背景音乐音量，如不添加背景音乐，则使用播放列表的音乐作为背景音乐"), this),
        "fraMusic");
    music->setGeometry(8, 388, 544, 56);
    label(QStringLiteral("音量"), music, 8, 22, 30);
    cboSMscVlm = named(new QComboBox(music), "cboSMscVlm");
    cboSMscVlm->addItems(numbers(0, 100));
    cboSMscVlm->setGeometry(40, 22, 56, 22);
    label(QStringLiteral("背景音乐"), music, 104, 22, 56);
    txtTTS_BGmusic = named(new QLineEdit(music), "txtTTS_BGmusic");
    txtTTS_BGmusic->setGeometry(160, 22, 240, 22);
    cmdAdd_BGmusic = named(new QPushButton(QStringLiteral("选择"), music), "cmdAdd_BGmusic");
    cmdAdd_BGmusic->setGeometry(406, 22, 60, 24);
    cmdClear_S = named(new QPushButton(QStringLiteral("清除"), music), "cmdClear_S");
    cmdClear_S->setGeometry(470, 22, 60, 24);
    // Kept for encmd_tts_paly, which enables the four groups together.
    groups = {text, control, voice, music};

    cmdAddVioce = named(new QPushButton(QStringLiteral("保存"), this), "cmdAddVioce");
    cmdAddVioce->setGeometry(250, 456, 90, 28);
    cmdCancel = named(new QPushButton(QStringLiteral("取消"), this), "cmdCancel");
    cmdCancel->setGeometry(350, 456, 90, 28);
    cmdPlayNow = named(new QPushButton(QStringLiteral("立即播送"), this), "cmdPlayNow");
    cmdPlayNow->setGeometry(450, 456, 90, 28);

    connect(txtTTSContent, &QPlainTextEdit::textChanged, this,
            [this] { lblSTRcount->setText(SpeechTaskForm::lengthLabel(txtTTSContent->toPlainText())); });
    // The activated signal comes only from a choice by the user. Refilling the list in code
    // therefore does not write back to cboSpeaker, and code that changes the choice must call
    // chooseEngineVoice itself.
    connect(cboSpeaker_name, &QComboBox::activated, this, [this] { chooseEngineVoice(); });
    connect(cmdAddTTSPath, &QPushButton::clicked, this, [this] {
        // File names are case-sensitive here: the filter lists both spellings.
        const QString filter = QStringLiteral("WAV Files (*.WAV *.wav)");
        const QString path = m_target.openWave(QStringLiteral("添加合成语音文件"), filter);
        // An empty path keeps the present text; the lock is then worked out again from whatever
        // the field holds.
        if (!path.isEmpty())
            txtTTSContent->setPlainText(path);
        waveLock();
    });
    connect(cmdModifyImportTXT, &QPushButton::clicked, this, [this] {
        // A cancelled import keeps the text.
        if (const std::optional<QString> imported = m_target.importText())
            txtTTSContent->setPlainText(*imported);
    });
    connect(cmdClearVoiceText, &QPushButton::clicked, this, [this] {
        txtTTSContent->clear();
        // Emptying the text does not lift the lock, since text changes do not run waveLock;
        // without this line the field would stay disabled after a wave file.
        txtTTSContent->setEnabled(true);
    });
    // The choice does not come back here as a result; it reaches the field through
    // setBackgroundMusic.
    connect(cmdAdd_BGmusic, &QPushButton::clicked, this, [this] { m_target.pickBackgroundMusic(); });
    connect(cmdClear_S, &QPushButton::clicked, txtTTS_BGmusic, &QLineEdit::clear);
    connect(cmdAddVioce, &QPushButton::clicked, this, &frmTTSModify::cmdAddVioce_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTTSModify::cmdCancel_Click);
    connect(cmdPlayNow, &QPushButton::clicked, this, &frmTTSModify::cmdPlayNow_Click);
}

// Further calls do nothing until unload clears m_loaded, so what the user has typed survives a
// repeated call.
void frmTTSModify::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before the target is asked for anything, so a nested call would return at once.
    m_loaded = true;
    centreOnScreen(this);
    editSpeechIndex = 0;
    loadedName.reset();
    // The boxes still hold the items of the previous load; without clearing, each opening would
    // add the numbers again.
    cboPriority->clear();
    cboPriority->addItems(numbers(0, 9));
    cboFrequency->clear();
    cboFrequency->addItems(numbers(1, 10));
    cboSpeaker->clear();
    cboSpeaker->addItems(m_target.engineVoices());
    SpeechTaskForm defaults;
    defaults.dateStart = appClock().now().date();
    // Read after the list is filled: a combo box that was empty makes its first item current, so
    // the default speaker is the engine's first voice, or empty text when there is none.
    defaults.speaker = cboSpeaker->currentText();
    setForm(defaults);
    // setForm leaves the enabled state alone, so a lock from the previously loaded task has to be
    // lifted here.
    txtTTSContent->setEnabled(true);
    showVoiceNames();
    // With no display name showing and at least two to choose from, the first is taken and passed
    // on to cboSpeaker. The explicit call is needed because setCurrentIndex does not raise
    // activated.
    if (cboSpeaker_name->currentText().isEmpty() && cboSpeaker_name->count() >= 2) {
        cboSpeaker_name->setCurrentIndex(0);
        chooseEngineVoice();
    }
}

// The order matters. ensureLoaded comes first because it resets the section, the name and the
// fields; the lock follows the new content, and the display name follows the speaker that setForm
// has put into cboSpeaker.
void frmTTSModify::loadTask(const SpeechTask &task, const std::optional<QString> &content)
{
    ensureLoaded();
    SpeechTaskForm base = form();
    // Without content the base keeps the text already in the field, which differs from passing an
    // empty string: that would clear it.
    if (content)
        base.content = *content;
    setForm(SpeechTaskForm::fromTask(task, base));
    waveLock();
    editSpeechIndex = task.section;
    loadedName = task.value(SpeechTask::Name);
    showVoiceNames();
}

void frmTTSModify::encmd_tts_paly(bool blnIsPlayNow, bool blnIs_cmdSave)
{
    Q_UNUSED(blnIsPlayNow);
    // Playing depends only on whether the target is busy at this moment, not on either argument.
    // The state is not refreshed by itself when speech starts or ends.
    cmdPlayNow->setEnabled(!m_target.speechBusy());
    cmdAddVioce->setEnabled(blnIs_cmdSave);
    // With false the groups keep the state they have.
    if (blnIs_cmdSave)
        for (QGroupBox *group : groups)
            group->setEnabled(true);
}

// Reads the fields as they stand, with no trimming or checking. Numbers travel as text, so a rate
// of -2 becomes "-2", which setForm turns back with toInt.
SpeechTaskForm frmTTSModify::form() const
{
    SpeechTaskForm f;
    f.name = txtTTSName->text();
    f.content = txtTTSContent->toPlainText();
    f.dateStart = DTP_TTSDateStart->date();
    f.dateEnd = DTP_TTSDateEnd->date();
    f.timeStart = DTP_TTSTimeStart->time();
    f.timeEnd = DTP_TTSTimeEnd->time();
    f.interval = txtInterval->text();
    f.delay = txtDelay->text();
    for (size_t i = 0; i < 7; ++i)
        f.week[i] = chkTTSWeek[i]->isChecked();
    f.priority = cboPriority->currentText();
    f.frequency = cboFrequency->currentText();
    f.switchText = cboTTSSwitch->currentText();
    f.speaker = cboSpeaker->currentText();
    f.rate = QString::number(txtRate->value());
    f.volume = QString::number(txtVolume->value());
    f.tone = chkSTone->isChecked();
    f.bgVolume = cboSMscVlm->currentText();
    f.bgMusic = backgroundMusic();
    return f;
}

// The counterpart of form, but it leaves two things to its callers: the content field's lock and
// the display name in cboSpeaker_name. Setting the content also refreshes the length label through
// textChanged.
void frmTTSModify::setForm(const SpeechTaskForm &f)
{
    txtTTSName->setText(f.name);
    txtTTSContent->setPlainText(f.content);
    DTP_TTSDateStart->setDate(f.dateStart);
    DTP_TTSDateEnd->setDate(f.dateEnd);
    DTP_TTSTimeStart->setTime(f.timeStart);
    DTP_TTSTimeEnd->setTime(f.timeEnd);
    txtInterval->setText(f.interval);
    txtDelay->setText(f.delay);
    for (size_t i = 0; i < 7; ++i)
        chkTTSWeek[i]->setChecked(f.week[i]);
    cboPriority->setCurrentText(f.priority);
    cboFrequency->setCurrentText(f.frequency);
    cboTTSSwitch->setCurrentText(f.switchText);
    cboSpeaker->setCurrentText(f.speaker);
    // Text that is not a number converts to 0. That is a valid rate, but below the volume's range,
    // so such a volume shows as 1.
    txtRate->setValue(f.rate.toInt());
    txtVolume->setValue(f.volume.toInt());
    chkSTone->setChecked(f.tone);
    // This list is not editable, so only an entry from "0" to "100" can be shown. For other text,
    // such as "101", findText gives -1 and the earlier selection stays.
    const int volume = cboSMscVlm->findText(f.bgVolume);
    if (volume >= 0)
        cboSMscVlm->setCurrentIndex(volume);
    setBackgroundMusic(f.bgMusic);
}

// Content that names a wave file is a path to play, not text to edit, so typing is blocked; other
// content unlocks the field again. Call it after changing the content in code.
void frmTTSModify::waveLock()
{
    txtTTSContent->setEnabled(!SpeechTaskForm::namesWave(txtTTSContent->toPlainText()));
}

void frmTTSModify::cmdAddVioce_Click()
{
    SpeechTaskForm f = form();
    SpeechTaskWriter writer = SpeechTaskWriter::station();
    // For a stored task the writer gets the name it had when loaded, not the one now in the field:
    // a task loaded as A and renamed to B is still passed as A. A new task, with section 0, passes
    // no name. The form goes in as a variable because save may change it.
    const QString refusal = writer.save(f, editSpeechIndex > 0 ? loadedName : std::nullopt);
    // The form shows what the checks made of it: trimmed texts, a reset delay.
    txtTTSName->setText(f.name);
    txtDelay->setText(f.delay);
    // A refusal leaves the window open with the loaded task still remembered, so the user can
    // correct the fields and save again.
    if (!refusal.isEmpty()) {
        dialogs().showMessage(refusal, QString());
        return;
    }
    unload();
    m_target.reloadLists();
}

// Speaks what the fields hold without saving it. The form is copied before the window unloads, so
// nothing later depends on the widgets.
void frmTTSModify::cmdPlayNow_Click()
{
    const SpeechTaskForm f = form();
    unload();
    // The button may have been left enabled: speak only when nothing speaks now.
    if (!m_target.speechBusy())
        m_target.speakOnce(f);
}

void frmTTSModify::cmdCancel_Click()
{
    unload();
}

// The shared end of saving, playing, cancelling and closing. The widgets keep their old contents
// while hidden; clearing m_loaded is what makes the next ensureLoaded replace them.
void frmTTSModify::unload()
{
    editSpeechIndex = 0;
    loadedName.reset();
    m_loaded = false;
    hide();
    m_target.showSpeechWindow();
}

// Call it after ensureLoaded, whose defaults would otherwise overwrite both texts.
void frmTTSModify::fillNameAndContent(const QString &name, const QString &content)
{
    txtTTSName->setText(name);
    txtTTSContent->setPlainText(content);
}

void frmTTSModify::closeEvent(QCloseEvent *event)
{
    // Refusing the event stops Qt from closing the window itself; unload hides it instead, and the
    // object stays ready for the next task.
    event->ignore();
    unload();
}

QString frmTTSModify::backgroundMusic() const
{
    return txtTTS_BGmusic->text();
}

void frmTTSModify::setBackgroundMusic(const QString &path)
{
    txtTTS_BGmusic->setText(path);
}

void frmTTSModify::showVoiceNames()
{
    // Goes from the hidden box to the visible one, so cboSpeaker must already hold the wanted
    // voice.
    fillAndSelect(cboSpeaker_name, m_target.voiceDisplayNames(), m_target.voiceDisplayName(cboSpeaker->currentText()));
}

void frmTTSModify::chooseEngineVoice()
{
    if (cboSpeaker_name->count() == 0)
        return;
    const QString engineVoice = m_target.engineVoiceName(cboSpeaker_name->currentText());
    // A display name without an engine voice leaves the previous speaker in place, so the saved
    // speaker is not blanked.
    if (!engineVoice.isEmpty())
        selectText(cboSpeaker, engineVoice);
}
