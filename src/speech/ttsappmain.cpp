#include "speech/ttsappmain.h"

#include "common/namedtimer.h"
#include "common/stationglobals.h"
#include "common/wheelpager.h"
#include "common/windowplacement.h"
#include "platform/dialogservice.h"
#include "platform/espeakvoice.h"
#include "platform/mpvaudiodevices.h"
#include "platform/mpvplayer.h"
#include "platform/programfolder.h"
#include "platform/speechaudioformat.h"
#include "platform/voicecatalogue.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechlinks.h"
#include "speech/scriptlisttab.h"
#include "speech/speechfiles.h"
#include "store/messagelog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>

namespace {
const QColor windowBack(0x00, 0x80, 0xcc); // &H00CC8000
const QColor borderColour(0xc2, 0xdd, 0xeb);

constexpr int twips = 15;

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// A picture button: blank caption, the console's blue, an icon of the style.
QPushButton *pictureButton(const char *name, QStyle::StandardPixmap icon, const QString &tip, QWidget *parent)
{
    auto *button = named(new QPushButton(QStringLiteral(" "), parent), name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(940 / twips, 390 / twips);
    button->setToolTip(tip);
    button->setStyleSheet(QStringLiteral("QPushButton { background: #0080cc; }"));
    return button;
}

QComboBox *numberList(int from, int to, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (int n = from; n <= to; ++n)
        list->addItem(QString::number(n));
    return list;
}

// Selects the item whose text is exactly text; false when there is none.
bool selectText(QComboBox *list, const QString &text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

QString number(qint64 value)
{
    return QString::number(value);
}
} // namespace

TTSAppMain::SpeechParts TTSAppMain::systemSpeechParts()
{
    SpeechParts parts;
    const MpvSettings station = mpvSettings();
    auto players = [station](const QString &device) -> std::unique_ptr<MediaPlayer> {
        MpvSettings settings = station;
        settings.audioDevice = device;
        return std::make_unique<MpvPlayer>(0, settings);
    };
    QList<EspeakVoice::AudioOutput> outputs = mpvAudioDevices();
    // Only "auto" listed: the machine has no device to choose.
    if (outputs.size() == 1 && outputs.first().name == QLatin1String("auto"))
        outputs.clear();
    parts.voice = EspeakVoice::create(players, outputs, &parts.voiceError);
    parts.backgroundPlayer = std::make_unique<MpvPlayer>();
    return parts;
}

TTSAppMain::TTSAppMain(QWidget *parent) : TTSAppMain(systemSpeechParts(), parent) {}

TTSAppMain::TTSAppMain(SpeechParts parts, QWidget *parent)
    : LongLivedWindow(parent),
      wmpPlayBG(parts.backgroundPlayer.release()),
      tmrNow(namedTimer(QStringLiteral("tmrNow"), 1000, this)),
      tmrTTScheck(namedTimer(QStringLiteral("tmrTTScheck"), 10000, this)),
      tmrDelay(namedTimer(QStringLiteral("tmrDelay"), 3000, this)),
      tmrMscControl(namedTimer(QStringLiteral("tmrMscControl"), AfterSpeechControl::CheckIntervalMs, this)),
      tmrVolumeRamp(namedTimer(QStringLiteral("tmrVolumeRamp"), AfterSpeechControl::RampStepMs, this)),
      tmr_TTS_RunDelay(namedTimer(QStringLiteral("tmr_TTS_RunDelay"), 7000, this)),
      m_voice(std::move(parts.voice)),
      m_voiceError(std::move(parts.voiceError))
{
    setObjectName(QStringLiteral("TTSAppMain"));
    setWindowTitle(QStringLiteral("播音任务"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("宋体"), 9.75));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, windowBack);
    setPalette(back);

    Label10 = named(whiteLabel(QStringLiteral("时间"), this), "Label10");
    Label10->setFont(QFont(QStringLiteral("黑体"), 24));
    Label10->setGeometry(12, 2, 600, 36);
    imgTTSMinfrm = named(whiteLabel(QStringLiteral("—"), this), "imgTTSMinfrm");
    imgTTSMinfrm->setAlignment(Qt::AlignCenter);
    imgTTSMinfrm->setGeometry(14640 / twips - 495 / twips, 0, 495 / twips, 495 / twips);
    imgTTSMinfrm->installEventFilter(this);
    imgTTSHidefrm = named(whiteLabel(QStringLiteral("✕"), this), "imgTTSHidefrm");
    imgTTSHidefrm->setAlignment(Qt::AlignCenter);
    imgTTSHidefrm->setGeometry(14640 / twips, 0, (15250 - 14640) / twips, 495 / twips);
    imgTTSHidefrm->installEventFilter(this);
    const QStringList status{QStringLiteral("影音任务"), QStringLiteral("播音任务"), QStringLiteral("关机"),
                             QStringLiteral("工作时段")};
    for (int i = 0; i < 4; ++i) {
        lblStsBar[i] = whiteLabel(status[i], this);
        lblStsBar[i]->setObjectName(QStringLiteral("lblStsBar_%1").arg(i));
        lblStsBar[i]->setGeometry(12 + i * 250, 10160 / twips - 24, 244, 20);
    }

    buildConsole();
    buildModePanel();
    buildTabs();
    buildHiddenPart();
    scriptList = new ScriptListTab({HFGd_Presentation, cmdPresentation, txtKeyword, cmdKeyword, MainTxtBox}, this);
    scriptList->listColorOn = [this] { return listColorOn && listColorOn(); };

    tmr_TTS_RunDelay->setSingleShot(true);
    connect(tmr_TTS_RunDelay, &QTimer::timeout, this, &TTSAppMain::tmr_TTS_RunDelay_Timer);
    connect(tmrMscControl, &QTimer::timeout, this, &TTSAppMain::tmrMscControl_Timer);
    tmrNow->start();
    tmrTTScheck->start();
    wmpPlayBG->setParent(this);
    connect(wmpPlayBG, &MediaPlayer::playStateChanged, this,
            [this](int state) { m_busy.setBackgroundPlaying(state == MediaPlayer::Playing); });

    m_afterSpeechLinks = std::make_unique<AfterSpeechLinks>(*this);
    m_afterSpeech = std::make_unique<AfterSpeechControl>(*m_afterSpeechLinks, m_busy);
    connect(tmrVolumeRamp, &QTimer::timeout, this, &TTSAppMain::tmrVolumeRamp_Timer);
    connectModeSettings();

    // The hidden File menu's shortcuts act while the window has the focus.
    const auto action = [this](const char *name, const QString &text, const char *keys) {
        auto *item = named(new QAction(text, this), name);
        if (keys)
            item->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        addAction(item);
        return item;
    };
    menuFileOpenText = action("menuFileOpenText", QStringLiteral("Open Text File"), "Ctrl+O");
    menuFileSpeakWave = action("menuFileSpeakWave", QStringLiteral("Speak Wave File"), "Ctrl+W");
    menuFileSaveToWave = action("menuFileSaveToWave", QStringLiteral("Save To Wave File"), "Ctrl+S");
    menuFileExit = action("menuFileExit", QStringLiteral("Quit"), "Ctrl+Q");
    menuAbout = action("menuAbout", QStringLiteral("About"), nullptr);
    connect(menuFileExit, &QAction::triggered, this, &TTSAppMain::menuFileExit_Click);
    connect(menuAbout, &QAction::triggered, this, &TTSAppMain::menuAbout_Click);
    // The hidden console is the developer's: Ctrl+Shift+D shows and hides it.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D")), this), &QShortcut::activated, this,
            [this] { hiddenPart->setVisible(!hiddenPart->isVisible()); });

    if (m_voice) {
        Voice = m_voice.get();
        m_voice->setParent(this);
        m_speakNow = new SpeakNow(*this, *m_voice, *m_afterSpeech, this);
        m_speakNow->setLogger([this](const QString &line) { logSpeechFailure(line); });
        m_files = new SpeechFiles(*this, this);
        m_files->setLogger([this](const QString &line) { logLine(line); });
        connect(menuFileOpenText, &QAction::triggered, m_files, &SpeechFiles::menuFileOpenText_Click);
        connect(menuFileSpeakWave, &QAction::triggered, m_files, &SpeechFiles::menuFileSpeakWave_Click);
        connect(menuFileSaveToWave, &QAction::triggered, m_files, &SpeechFiles::menuFileSaveToWave_Click);
        connect(cmdOpenWavFile, &QPushButton::clicked, m_files, &SpeechFiles::menuFileSpeakWave_Click);
        connect(cmdToSaveFile, &QPushButton::clicked, m_files, &SpeechFiles::menuFileSaveToWave_Click);
        connect(cmdImportTXT, &QPushButton::clicked, m_files, &SpeechFiles::cmdImportTXT_Click);
        connect(cmdNone, &QPushButton::clicked, m_files, &SpeechFiles::cmdNone_Click);
        connectVoice();
    }
    resize(15250 / twips, 10160 / twips);
}

TTSAppMain::~TTSAppMain()
{
    // Before the voice: no late event of it reaches the sequence.
    delete m_speakNow;
    m_speakNow = nullptr;
    if (m_voice)
        m_voice->purge();
}

void TTSAppMain::buildConsole()
{
    auto *frame = named(new QFrame(this), "fraConsole");
    frame->setGeometry(8, 40, 1000, 186);
    MainTxtBox = named(new QPlainTextEdit(frame), "MainTxtBox");
    MainTxtBox->setGeometry(0, 0, 560, 186);
    MainTxtBox->setFont(QFont(QStringLiteral("宋体"), 14.25));
    MainTxtBox->setToolTip(QStringLiteral("当前待播音的内容框"));
    MainTxtBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The spoken word stays marked while the focus is elsewhere.
    QPalette marked = MainTxtBox->palette();
    marked.setColor(QPalette::Inactive, QPalette::Highlight, marked.color(QPalette::Active, QPalette::Highlight));
    marked.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    marked.color(QPalette::Active, QPalette::HighlightedText));
    MainTxtBox->setPalette(marked);

    const int x = 572;
    const auto caption = [frame](const QString &text, int left, int top) {
        whiteLabel(text, frame)->setGeometry(left, top, 64, 22);
    };
    caption(QStringLiteral("语音选项"), x, 4);
    cboVoice = named(new QComboBox(frame), "cboVoice");
    cboVoice->setGeometry(x + 64, 2, 150, 24);
    caption(QStringLiteral("语速"), x, 34);
    RateSldr = named(new QSlider(Qt::Horizontal, frame), "RateSldr");
    RateSldr->setRange(-7, 4);
    RateSldr->setValue(0);
    RateSldr->setToolTip(QStringLiteral("更改语音播放的语速"));
    RateSldr->setGeometry(x + 64, 32, 120, 24);
    lblTTS_Rate = named(whiteLabel(QStringLiteral("0"), frame), "lblTTS_Rate");
    lblTTS_Rate->setGeometry(x + 188, 34, 30, 22);
    caption(QStringLiteral("音量"), x, 64);
    VolumeSldr = named(new QSlider(Qt::Horizontal, frame), "VolumeSldr");
    VolumeSldr->setRange(0, 100);
    VolumeSldr->setValue(100);
    VolumeSldr->setToolTip(QStringLiteral("更改语音播放的音量"));
    VolumeSldr->setGeometry(x + 64, 62, 120, 24);
    lblTTS_Volume = named(whiteLabel(QStringLiteral("100"), frame), "lblTTS_Volume");
    lblTTS_Volume->setGeometry(x + 188, 64, 30, 22);
    caption(QStringLiteral("动态"), x, 94);
    PrBrVlmShow = named(new QProgressBar(frame), "PrBrVlmShow");
    PrBrVlmShow->setRange(0, 25);
    PrBrVlmShow->setValue(0);
    PrBrVlmShow->setTextVisible(false);
    PrBrVlmShow->setGeometry(x + 64, 96, 150, 18);

    const int x2 = 800;
    caption(QStringLiteral("背景音量"), x2, 4);
    cboM_mscVlm = named(numberList(0, 100, frame), "cboM_mscVlm");
    cboM_mscVlm->setGeometry(x2 + 64, 2, 70, 24);
    chkMTone = named(new QCheckBox(QStringLiteral("提示音"), frame), "chkMTone");
    chkMTone->setChecked(true);
    chkMTone->setToolTip(QStringLiteral("播音前的提示音"));
    // White words by the palette: a style sheet would draw the tick box as if disabled.
    QPalette whiteWords = chkMTone->palette();
    whiteWords.setColor(QPalette::WindowText, Qt::white);
    chkMTone->setPalette(whiteWords);
    chkMTone->setGeometry(x2 + 140, 2, 60, 24);
    caption(QStringLiteral("背景音乐"), x2, 34);
    txtBG_path = named(new QLineEdit(frame), "txtBG_path");
    txtBG_path->setAlignment(Qt::AlignRight);
    txtBG_path->setGeometry(x2 + 64, 32, 90, 24);
    cmdAdd_msc = named(new QPushButton(QStringLiteral("选择"), frame), "cmdAdd_msc");
    cmdAdd_msc->setToolTip(QStringLiteral("添加背景音乐的路径"));
    cmdAdd_msc->setGeometry(x2 + 156, 32, 44, 24);
    cmdClear_m = named(new QPushButton(QStringLiteral("清除"), frame), "cmdClear_m");
    cmdClear_m->hide();
    cmdCHvoiceEditer = named(new QPushButton(QStringLiteral("中文发音词典编辑器"), frame), "cmdCHvoiceEditer");
    cmdCHvoiceEditer->setGeometry(x2, 92, 200, 26);

    SpeakBtn = pictureButton("SpeakBtn", QStyle::SP_MediaPlay, QStringLiteral("立即朗读当前内容"), frame);
    StopBtn = pictureButton("StopBtn", QStyle::SP_MediaStop, QStringLiteral("立即停止当前内容的朗读"), frame);
    StopBtn->setEnabled(false);
    cmdToSaveFile = pictureButton("cmdToSaveFile", QStyle::SP_DialogSaveButton, QStringLiteral("生成语音文件"), frame);
    cmdOpenWavFile = pictureButton("cmdOpenWavFile", QStyle::SP_DialogOpenButton,
                                   QStringLiteral("导入语音文件wav格式，并立即播放"), frame);
    cmdImportTXT = pictureButton("cmdImportTXT", QStyle::SP_FileIcon, QString(), frame);
    cmdNone = pictureButton("cmdNone", QStyle::SP_TrashIcon, QStringLiteral("清空当前内容"), frame);
    const std::array<QPushButton *, 6> row{SpeakBtn, StopBtn, cmdToSaveFile, cmdOpenWavFile, cmdImportTXT, cmdNone};
    for (int i = 0; i < 6; ++i)
        row[i]->move(x + i * 70, 150);
    // A click, by mouse or by keyboard, speaks the box's text once.
    connect(SpeakBtn, &QPushButton::clicked, this, [this] {
        speechRepeatTotal = 1;
        SpeakBtn_Click(SpeakNow::Caller::Operator);
    });
    // Any button's release makes the next speaking of a cycle its last.
    SpeakBtn->installEventFilter(this);
    connect(StopBtn, &QPushButton::clicked, this, &TTSAppMain::StopBtn_Click);
    connect(cmdCHvoiceEditer, &QPushButton::clicked, this, &TTSAppMain::cmdCHvoiceEditer_Click);
}

void TTSAppMain::buildModePanel()
{
    st_tts_palyList = named(new QTabWidget(this), "st_tts_palyList");
    st_tts_palyList->setGeometry(4, 232, 5655 / twips - 8, 6255 / twips);
    auto *page = new QWidget;
    st_tts_palyList->addTab(page, QStringLiteral("播音模式"));
    OptPlayTTSmode = {named(new QRadioButton(QStringLiteral("定时播放模式"), page), "OptPlayTTSmode_0"),
                      named(new QRadioButton(QStringLiteral("音乐循环模式"), page), "OptPlayTTSmode_1"),
                      named(new QRadioButton(QStringLiteral("延时循环模式"), page), "OptPlayTTSmode_2")};
    OptPlayTTSmode[0]->setToolTip(QStringLiteral("按时间顺序播音一次，在有效的工作时段和列表显示时间内，不循环"));
    OptPlayTTSmode[2]->setToolTip(
        QStringLiteral("按照设定的时间多少秒后播音一次，在有效的工作时段和列表显示时间内，全部循环播音"));
    OptPlayTTSmode[1]->setToolTip(
        QStringLiteral("按照设定的歌曲播放次数播音一次，在有效的工作时段和列表显示时间内，全部循环播音"));
    // On screen: timed, every N seconds, after N songs.
    OptPlayTTSmode[0]->setGeometry(8, 6, 120, 22);
    OptPlayTTSmode[2]->setGeometry(8, 32, 120, 22);
    OptPlayTTSmode[1]->setGeometry(8, 58, 120, 22);
    OptPlayTTSmode[0]->setChecked(true);
    cboTimeCountplayTTS = named(numberList(10, 9999, page), "cboTimeCountplayTTS");
    cboTimeCountplayTTS->setGeometry(132, 32, 70, 22);
    (new QLabel(QStringLiteral("秒"), page))->setGeometry(206, 32, 20, 22);
    cboPlayMusicNum = named(numberList(1, 60, page), "cboPlayMusicNum");
    cboPlayMusicNum->setGeometry(132, 58, 70, 22);
    (new QLabel(QStringLiteral("首"), page))->setGeometry(206, 58, 20, 22);
    chkChangeSongToSpeak = named(new QCheckBox(QStringLiteral("切歌"), page), "chkChangeSongToSpeak");
    chkChangeSongToSpeak->setToolTip(QStringLiteral("播音结束，主面板的播放列表立即播放下一首歌曲"));
    chkChangeSongToSpeak->setGeometry(240, 58, 60, 22);
    Label15 = named(new QLabel(QStringLiteral("（今天待播任务：0条）"), page), "Label15");
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setGeometry(8, 86, 340, 22);
    lblMaxRowsTips = named(new QLabel(QStringLiteral("不能超出"), page), "lblMaxRowsTips");
    lblMaxRowsTips->setStyleSheet(QStringLiteral("color: red;"));
    lblMaxRowsTips->setGeometry(280, 86, 70, 22);
    lblMaxRowsTips->hide();
    HF_WaitList = named(new QTableView(page), "HF_WaitList");
    HF_WaitList->setGeometry(4, 112, 352, 270);
    new WheelPager(HF_WaitList);
}

void TTSAppMain::buildTabs()
{
    TTS_Tab = named(new QTabWidget(this), "TTS_Tab");
    TTS_Tab->setGeometry(5655 / twips, 232, 9660 / twips - 24, 6255 / twips);
    auto *tasks = new QWidget;
    auto *scripts = new QWidget;
    TTS_Tab->addTab(tasks, QStringLiteral("播音任务"));
    TTS_Tab->addTab(scripts, QStringLiteral("播音文稿"));

    TTS_HFGD_M = named(new QTableView(tasks), "TTS_HFGD_M");
    TTS_HFGD_M->setGeometry(4, 76, 610, 270);
    new WheelPager(TTS_HFGD_M);
    const QStringList taskButtons{QStringLiteral("新建"), QStringLiteral("删除"), QStringLiteral("编辑"),
                                  QStringLiteral("查看"), QStringLiteral("开关"), QStringLiteral("全部"),
                                  QStringLiteral("开播")};
    const QStringList taskTips{QStringLiteral("建立一个新的播音任务"),       QStringLiteral("删除当前选中的播音任务"),
                               QStringLiteral("编辑当前选中的播音任务"),     QStringLiteral("查看当前选中的播音任务内容"),
                               QStringLiteral("开启或关闭当前选中的播音任务"), QStringLiteral("查看全部的播音任务列表内容"),
                               QStringLiteral("开启播音任务")};
    for (int i = 0; i < 7; ++i) {
        cmdTTSTask[i] = new QPushButton(taskButtons[i], tasks);
        cmdTTSTask[i]->setObjectName(QStringLiteral("cmdTTSTask_%1").arg(i));
        cmdTTSTask[i]->setToolTip(taskTips[i]);
        cmdTTSTask[i]->setGeometry(4 + i * 46, 6, 44, 24);
    }
    cmdTTSTask[6]->hide();
    cmdttsSort = named(new QPushButton(QStringLiteral("排序"), tasks), "cmdttsSort");
    cmdttsSort->setToolTip(QStringLiteral("按开始时间排序"));
    cmdttsSort->setGeometry(280, 6, 44, 24);
    cmdFindDate = named(new QPushButton(QStringLiteral("日期查找"), tasks), "cmdFindDate");
    cmdFindDate->setGeometry(330, 6, 64, 24);
    DTFindMin = named(new QDateEdit(tasks), "DTFindMin");
    DTFindMin->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTFindMin->setGeometry(398, 6, 100, 24);
    (new QLabel(QStringLiteral("-"), tasks))->setGeometry(500, 6, 8, 24);
    DTFindMax = named(new QDateEdit(tasks), "DTFindMax");
    DTFindMax->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTFindMax->setToolTip(QStringLiteral("查找从开始日期到结束日期之间范围内的任务"));
    DTFindMax->setGeometry(510, 6, 100, 24);
    txtFind = named(new QLineEdit(tasks), "txtFind");
    txtFind->setGeometry(4, 40, 150, 24);
    txtFind->hide();
    cmdFindTTSTask = named(new QPushButton(QStringLiteral("查找"), tasks), "cmdFindTTSTask");
    cmdFindTTSTask->setGeometry(158, 40, 44, 24);
    cmdFindTTSTask->hide();

    HFGd_Presentation = named(new QTableView(scripts), "HFGd_Presentation");
    HFGd_Presentation->setGeometry(4, 76, 610, 270);
    new WheelPager(HFGd_Presentation);
    const QStringList scriptButtons{QStringLiteral("新建"), QStringLiteral("删除"), QStringLiteral("编辑"),
                                    QStringLiteral("查看"), QStringLiteral("全部"), QStringLiteral("试听")};
    const QStringList scriptTips{QStringLiteral("建立一份新文稿"),     QStringLiteral("删除当前选中的文稿"),
                                 QStringLiteral("编辑当前选中的文稿"), QStringLiteral("查看当前选中的文稿"),
                                 QStringLiteral("查看全部的文稿列表内容"), QStringLiteral("试听当前选中的文稿")};
    for (int i = 0; i < 6; ++i) {
        cmdPresentation[i] = new QPushButton(scriptButtons[i], scripts);
        cmdPresentation[i]->setObjectName(QStringLiteral("cmdPresentation_%1").arg(i));
        cmdPresentation[i]->setToolTip(scriptTips[i]);
        cmdPresentation[i]->setGeometry(4 + i * 46, 6, 44, 24);
    }
    txtKeyword = named(new QLineEdit(scripts), "txtKeyword");
    txtKeyword->setGeometry(290, 6, 150, 24);
    cmdKeyword = named(new QPushButton(QStringLiteral("关键字查找"), scripts), "cmdKeyword");
    cmdKeyword->setToolTip(QStringLiteral("查找所有文稿主题名称所包含的字"));
    cmdKeyword->setGeometry(444, 6, 84, 24);
}

void TTSAppMain::buildHiddenPart()
{
    hiddenPart = named(new QFrame(this), "fraHidden");
    hiddenPart->setGeometry(8, 440, 1000, 186);
    hiddenPart->setAutoFillBackground(true);
    hiddenPart->hide();
    VoiceCB = named(new QComboBox(hiddenPart), "VoiceCB");
    VoiceCB->setToolTip(QStringLiteral("选择要朗读的语音引擎"));
    VoiceCB->setGeometry(4, 4, 200, 24);
    (new QLabel(QStringLiteral("音质"), hiddenPart))->setGeometry(210, 4, 40, 24);
    FormatCB = named(new QComboBox(hiddenPart), "FormatCB");
    FormatCB->setGeometry(250, 4, 200, 24);
    (new QLabel(QStringLiteral("声卡选择"), hiddenPart))->setGeometry(456, 4, 60, 24);
    AudioOutputCB = named(new QComboBox(hiddenPart), "AudioOutputCB");
    AudioOutputCB->setGeometry(516, 4, 240, 24);
    Label14 = named(new QLabel(QStringLiteral("字数:"), hiddenPart), "Label14");
    Label14->setGeometry(770, 4, 120, 24);

    const auto box = [this](const char *name, const QString &text, int left, int top) {
        auto *check = named(new QCheckBox(text, hiddenPart), name);
        check->setGeometry(left, top, 130, 22);
        return check;
    };
    chkSpFlagAync = box("chkSpFlagAync", QStringLiteral("FlagsAsync"), 4, 34);
    chkSpFlagPurgeBeforeSpeak = box("chkSpFlagPurgeBeforeSpeak", QStringLiteral("PurgeBeforeSpeak"), 136, 34);
    chkSpFlagIsXML = box("chkSpFlagIsXML", QStringLiteral("IsXML"), 268, 34);
    chkSpFlagIsFilename = box("chkSpFlagIsFilename", QStringLiteral("IsFilename"), 400, 34);
    chkSpFlagNLPSpeakPunc = box("chkSpFlagNLPSpeakPunc", QStringLiteral("NLPSpeakPunc"), 532, 34);
    chkSpFlagPersistXML = box("chkSpFlagPersistXML", QStringLiteral("PersistXML"), 664, 34);
    chkShowEvents = box("chkShowEvents", QStringLiteral("Show Events"), 796, 34);
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    const std::pair<QCheckBox *, int> flagBoxes[] = {{chkSpFlagAync, 1}, {chkSpFlagPurgeBeforeSpeak, 2},
                                                     {chkSpFlagIsFilename, 4}, {chkSpFlagPersistXML, 32},
                                                     {chkSpFlagNLPSpeakPunc, 64}};
    for (const auto &[flagBox, bit] : flagBoxes)
        connect(flagBox, &QCheckBox::toggled, this, [this, b = flagBox, bit] { flagBox_Click(b, bit); });
    connect(chkSpFlagIsXML, &QCheckBox::toggled, this, &TTSAppMain::chkSpFlagIsXML_Click);

    PauseBtn = named(new QPushButton(QStringLiteral("Pause"), hiddenPart), "PauseBtn");
    PauseBtn->setEnabled(false);
    PauseBtn->setGeometry(4, 60, 70, 24);
    SkipBtn = named(new QPushButton(QStringLiteral("Skip"), hiddenPart), "SkipBtn");
    SkipBtn->setGeometry(80, 60, 70, 24);
    SkipTxtBox = named(new QLineEdit(QStringLiteral("0"), hiddenPart), "SkipTxtBox");
    SkipTxtBox->setGeometry(154, 60, 50, 24);
    ResetBtn = named(new QPushButton(QStringLiteral("Reset"), hiddenPart), "ResetBtn");
    ResetBtn->setGeometry(210, 60, 70, 24);
    DebugTxtBox = named(new QPlainTextEdit(hiddenPart), "DebugTxtBox");
    DebugTxtBox->setReadOnly(true);
    DebugTxtBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    DebugTxtBox->setGeometry(4, 90, 990, 92);
    connect(PauseBtn, &QPushButton::clicked, this, &TTSAppMain::PauseBtn_Click);
    connect(SkipBtn, &QPushButton::clicked, this, &TTSAppMain::SkipBtn_Click);
    connect(ResetBtn, &QPushButton::clicked, this, &TTSAppMain::ResetBtn_Click);

    connect(VoiceCB, &QComboBox::currentIndexChanged, this, [this] { VoiceCB_Click(); });
    connect(cboVoice, &QComboBox::activated, this, &TTSAppMain::cboVoice_Click);
    connect(FormatCB, &QComboBox::currentIndexChanged, this, &TTSAppMain::FormatCB_Click);
    connect(AudioOutputCB, &QComboBox::currentIndexChanged, this, &TTSAppMain::AudioOutputCB_Click);
    connect(RateSldr, &QSlider::valueChanged, this, [this](int value) {
        if (Voice)
            Voice->setRate(value);
        lblTTS_Rate->setText(QString::number(value));
    });
    connect(RateSldr, &QSlider::sliderMoved, this, [this](int value) {
        if (Voice)
            Voice->setRate(value);
    });
    connect(VolumeSldr, &QSlider::valueChanged, this, [this](int value) {
        if (Voice)
            Voice->setVolume(value);
        lblTTS_Volume->setText(QString::number(value));
    });
    connect(VolumeSldr, &QSlider::sliderMoved, this, [this](int value) {
        if (Voice)
            Voice->setVolume(value);
    });
}

void TTSAppMain::connectVoice()
{
    SpeechVoice &voice = *m_voice;
    connect(&voice, &SpeechVoice::StartStream, this, [this](int n, qint64 p) {
        logVoiceEvent({QStringLiteral("StartStream"), QStringLiteral("StreamNum=") + number(n),
                       QStringLiteral("StreamPos=") + number(p)});
        updateSpeakControls(true, paused);
    });
    connect(&voice, &SpeechVoice::EndStream, this, [this](int n, qint64 p) {
        logVoiceEvent({QStringLiteral("EndStream"), QStringLiteral("StreamNum=") + number(n),
                       QStringLiteral("StreamPos=") + number(p)});
        selectSpokenText(0, int(MainTxtBox->toPlainText().size()));
        updateSpeakControls(false, paused);
    });
    connect(&voice, &SpeechVoice::Word, this, [this](int n, qint64 p, int position, int length) {
        logVoiceEvent({QStringLiteral("Word"), QStringLiteral("StreamNum=") + number(n),
                       QStringLiteral("StreamPos=") + number(p), QStringLiteral("Pos=") + number(position),
                       QStringLiteral("Length=") + number(length)});
        selectSpokenText(position, length);
    });
    connect(&voice, &SpeechVoice::Sentence, this, [this](int n, qint64 p, int position, int length) {
        logVoiceEvent({QStringLiteral("Sentence"), QStringLiteral("StreamNum=") + number(n),
                       QStringLiteral("StreamPos=") + number(p), QStringLiteral("Pos=") + number(position),
                       QStringLiteral("Length=") + number(length)});
    });
    connect(&voice, &SpeechVoice::Viseme, this,
            [this](int n, qint64 p, int duration, int nextViseme, int feature, int currentViseme) {
                logVoiceEvent({QStringLiteral("Viseme"), QStringLiteral("StreamNum=") + number(n),
                               QStringLiteral("StreamPos=") + number(p), QStringLiteral("Duration=") + number(duration),
                               QStringLiteral("VisemeType=") + number(nextViseme),
                               QStringLiteral("Feature=") + number(feature),
                               QStringLiteral("VisemeId=") + number(currentViseme)});
                const int shape = currentViseme == 0 ? 1 : currentViseme;
                if (PrBrVlmShow->maximum() > shape)
                    PrBrVlmShow->setValue(shape);
            });
    connect(&voice, &SpeechVoice::VoiceChange, this, [this](int n, qint64 p, const QString &description) {
        logVoiceEvent({QStringLiteral("VoiceChange"), QStringLiteral("StreamNum=") + number(n),
                       QStringLiteral("StreamPos=") + number(p), QStringLiteral("Token=") + description});
        selectText(VoiceCB, description);
    });
    connect(&voice, &SpeechVoice::Phoneme, this,
            [this](int n, qint64 p, const QString &next, int feature, const QString &current) {
                logVoiceEvent({QStringLiteral("Phoneme"), QStringLiteral("StreamNumber=") + number(n),
                               QStringLiteral("StreamPosition=") + number(p), QStringLiteral("NextPhoneId=") + next,
                               QStringLiteral("Feature=") + number(feature),
                               QStringLiteral("CurrentPhoneId=") + current});
            });
    connect(&voice, &SpeechVoice::Bookmark, this, [this](int n, qint64 p, const QString &bookmark, int id) {
        logVoiceEvent({QStringLiteral("BookMark"), QStringLiteral("StreamNumber=") + number(n),
                       QStringLiteral("StreamPosition=") + number(p), QStringLiteral("Bookmark=") + bookmark,
                       QStringLiteral("BookmarkId=") + number(id)});
    });
    connect(&voice, &SpeechVoice::AudioLevel, this, [this](int n, qint64 p, int level) {
        logVoiceEvent({QStringLiteral("AudioLevel"), QStringLiteral("StreamNumber=") + number(n),
                       QStringLiteral("StreamPosition=") + number(p), QStringLiteral("AudioLevel=") + number(level)});
    });
    connect(&voice, &SpeechVoice::EnginePrivate, this, [this](int n, qint64 p, qint64 engineData) {
        logVoiceEvent({QStringLiteral("EnginePrivate"), QStringLiteral("StreamNumber=") + number(n),
                       QStringLiteral("StreamPosition=") + number(p), QStringLiteral("lParam=") + number(engineData)});
    });
}

void TTSAppMain::Form_Load(const LoadContext &context)
{
    // The window's own default, set like any change: it is not stored while the console loads.
    selectText(cboTimeCountplayTTS, QStringLiteral("300"));
    selectText(cboM_mscVlm, QStringLiteral("0"));
    resize(15250 / twips, 10160 / twips);
    centreOnScreen(this);
    lblTTS_Rate->setText(QString::number(RateSldr->value()));
    HFGd_Presentation->resize(HFGd_Presentation->width(), HF_WaitList->height());
    TTS_HFGD_M->resize(TTS_HFGD_M->width(), HF_WaitList->height());
    TTS_Tab->setCurrentIndex(0);
    TTS_ShowTitle();
    Label15->setText(context.ttsOn ? QStringLiteral("（待播任务：0条）") : QStringLiteral("未开启播音功能"));
    DTFindMin->setDate(context.now.date());
    DTFindMax->setDate(context.now.date());
    if (context.workTimeOn && context.now.time() >= context.workEnd) {
        Label15->setText(QStringLiteral("不在工作时段内"));
        HFGD_MColsColor();
    }
    tmr_TTS_RunDelay->setInterval(qMax(0, context.startDelaySeconds) * 1000 + 2000);
    tmr_TTS_RunDelay->start();
    get_Pstn();
    tmrDelay->start();

    // From here a failure ends the station.
    if (!m_voice)
        return initialisationFailed(m_voiceError);
    installedVoices.clear();
    {
        const QSignalBlocker quiet(VoiceCB); // the voices are listed, not chosen
        for (const QString &description : m_voice->voices()) {
            VoiceCB->addItem(description);
            installedVoices += QLatin1Char('|') + description;
        }
        VoiceCB->setCurrentIndex(-1);
    }
    VoicePriorityLevel();
    voiceNameMap(cboVoice, VoiceCB, -1);
    fillFormatList();
    selectText(FormatCB, QStringLiteral("SAFT16kHz16BitStereo"));
    {
        const QSignalBlocker quiet(AudioOutputCB);
        const QStringList outputs = m_voice->audioOutputs();
        if (outputs.isEmpty()) {
            AudioOutputCB->addItem(QStringLiteral("No audio ouput object available"));
            AudioOutputCB->setEnabled(false);
        } else {
            AudioOutputCB->addItems(outputs);
        }
        AudioOutputCB->setCurrentIndex(-1);
    }
    AudioOutputCB->setCurrentIndex(0);
    speakFlags = 11;
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    chkSpFlagIsXML->setChecked(true);
    updateSpeakControls(false, false);
}

void TTSAppMain::initialisationFailed(const QString &description)
{
    dialogs().showMessage(QStringLiteral("Error in initialization: \n\n") + description
                              + QStringLiteral("\n\nShutting down."),
                          QStringLiteral("TTSApp"));
    delete m_speakNow;
    m_speakNow = nullptr;
    Voice = nullptr;
    m_voice.reset();
    if (endProgram)
        endProgram();
}

void TTSAppMain::TTS_ShowTitle()
{
    // Filled by the speech task list: the titles and widths of the three grids.
}

void TTSAppMain::get_Pstn()
{
    scriptList->get_Pstn();
}

void TTSAppMain::tmr_TTS_RunDelay_Timer()
{
    getTTS_ini();
}

void TTSAppMain::getTTS_ini()
{
    hide();
    if (showSplash)
        showSplash();
    loadSpeechTasks();
    if (hideSplash)
        hideSplash();
}

void TTSAppMain::loadSpeechTasks()
{
    if (loadSpeechLists)
        loadSpeechLists();
}

void TTSAppMain::setMusicHooks(SpeakNow::MusicHooks hooks)
{
    m_afterSpeechLinks->setMusicHooks(hooks);
    if (m_speakNow)
        m_speakNow->setMusicHooks(std::move(hooks));
}

void TTSAppMain::loadVoiceSettings(const VoiceSettings &settings)
{
    if (settings.rate)
        RateSldr->setValue(*settings.rate);
    if (settings.volume)
        VolumeSldr->setValue(*settings.volume);
    selectText(VoiceCB, settings.speaker);
    txtBG_path->setText(settings.backgroundMusic);
    selectText(cboM_mscVlm, settings.backgroundVolume);
    if (settings.tone)
        chkMTone->setChecked(*settings.tone);
}

bool TTSAppMain::SpeakBtn_Click(SpeakNow::Caller caller)
{
    return m_speakNow && m_speakNow->SpeakBtn_Click(caller);
}

void TTSAppMain::StopBtn_Click()
{
    if (m_speakNow)
        m_speakNow->StopBtn_Click();
}

void TTSAppMain::logSpeechFailure(const QString &line)
{
    // A voice that cannot speak fails every speech alike: one line tells it.
    if (line == m_lastSpeechFailure)
        return;
    m_lastSpeechFailure = line;
    logLine(line);
}

bool TTSAppMain::stopEnabled() const
{
    return m_busy.stopEnabled();
}

bool TTSAppMain::afterSpeechTimerActive() const
{
    return m_busy.afterSpeechTimerActive();
}

bool TTSAppMain::backgroundPlaying() const
{
    return m_busy.backgroundPlaying();
}

bool TTSAppMain::speechWorkRunning() const
{
    return (m_speakNow && m_speakNow->toneWaiting()) || (m_files && m_files->saving());
}

bool TTSAppMain::mayStartScheduledSpeech() const
{
    return m_busy.openForHandOver() && !speechWorkRunning();
}

void TTSAppMain::afterSpeechChanged()
{
    const auto run = [](QTimer *timer, bool on) {
        if (!on)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    };
    run(tmrMscControl, m_afterSpeech->checkTimerOn());
    run(tmrVolumeRamp, m_afterSpeech->rampTimerOn());
    updateSpeakControls(speaking, paused);
}

void TTSAppMain::tmrMscControl_Timer()
{
    m_afterSpeech->tmrMscControl_Timer();
    afterSpeechChanged();
}

void TTSAppMain::tmrVolumeRamp_Timer()
{
    m_afterSpeech->rampStep();
    afterSpeechChanged();
}

QString TTSAppMain::voiceNameMap(QComboBox *display, QComboBox *engine, int mode)
{
    const QList<CatalogueVoice> &catalogue = VoiceCatalogue::all();
    if (mode == -1) {
        display->clear();
        for (const CatalogueVoice &voice : catalogue) {
            if (installedVoices.contains(voice.shortName))
                display->addItem(voice.displayName);
        }
        display->setCurrentIndex(-1);
        for (const CatalogueVoice &voice : catalogue) {
            if (voice.description == engine->currentText() && display->count() > 0) {
                selectText(display, voice.displayName);
                break;
            }
        }
    } else {
        if (display->count() == 0)
            return mappedVoiceName = QString();
        for (const CatalogueVoice &voice : catalogue) {
            if (voice.displayName == display->currentText())
                selectText(engine, voice.description);
        }
    }
    return mappedVoiceName = display->currentText();
}

void TTSAppMain::VoicePriorityLevel()
{
    if (!FindSpeaker(QStringLiteral("VW Hui")) && !FindSpeaker(QStringLiteral("VW Lily")))
        FindSpeaker(QStringLiteral("VW Liang"));
}

bool TTSAppMain::FindSpeaker(const QString &strSpeaker)
{
    return selectText(VoiceCB, strSpeaker);
}

bool TTSAppMain::VoiceCB_Click()
{
    if (!Voice || VoiceCB->currentIndex() < 0)
        return false;
    QString error;
    return Voice->setVoice(VoiceCB->currentIndex(), &error);
}

void TTSAppMain::cboVoice_Click()
{
    voiceNameMap(cboVoice, VoiceCB, 0);
}

void TTSAppMain::cmdCHvoiceEditer_Click()
{
    // espeak-ng's voices come with no dictionary editor to start.
    dialogs().showMessage(QStringLiteral("该库没有发音编辑器"), QString());
}

void TTSAppMain::updateSpeakControls(bool isSpeaking, bool isPaused)
{
    for (QAction *item : {menuFileOpenText, menuFileSpeakWave, menuFileSaveToWave})
        item->setEnabled(!isSpeaking);
    for (QPushButton *button : {cmdOpenWavFile, cmdImportTXT, cmdNone})
        button->setEnabled(!isSpeaking);
    // Speaking and saving wait for the whole cycle, its tone and repeats included.
    m_busy.setSpeaking(isSpeaking);
    const bool held = m_busy.afterSpeechTimerActive() || speechWorkRunning();
    for (QPushButton *button : {SpeakBtn, cmdToSaveFile})
        button->setEnabled(!isSpeaking && !held);
    menuFileSaveToWave->setEnabled(!isSpeaking && !held);
    StopBtn->setEnabled(isSpeaking);
    SkipBtn->setEnabled(isSpeaking && !isPaused);
    PauseBtn->setEnabled(isSpeaking);
    PauseBtn->setText(isPaused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    speaking = isSpeaking;
    paused = isPaused;
    if (isSpeaking)
        m_lastSpeechFailure.clear();
}

int TTSAppMain::setFlagBit(int boxValue, int flags, int bit)
{
    return boxValue != 0 ? (flags | bit) : (flags & ~bit);
}

void TTSAppMain::flagBox_Click(QCheckBox *box, int bit)
{
    speakFlags = setFlagBit(box->isChecked() ? 1 : 0, speakFlags, bit);
}

void TTSAppMain::chkSpFlagIsXML_Click()
{
    if (chkSpFlagIsXML->isChecked())
        speakFlags = (speakFlags & ~16) | 8;
    else
        speakFlags = (speakFlags & ~8) | 16;
}

void TTSAppMain::addDebugText(const QString &message, const QString &detail)
{
    QString text = DebugTxtBox->toPlainText();
    if (text.size() > 64000) {
        text.remove(0, 10240);
        DebugTxtBox->setPlainText(text);
    }
    QTextCursor end = DebugTxtBox->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(message + detail + QLatin1Char('\n'));
    DebugTxtBox->setTextCursor(end);
}

void TTSAppMain::logVoiceEvent(const QStringList &fields)
{
    if (chkShowEvents->isChecked())
        addDebugText(QStringLiteral("  Event: ") + fields.join(QStringLiteral(", ")), QString());
}

void TTSAppMain::selectSpokenText(int start, int length)
{
    if (chkSpFlagIsFilename->isChecked())
        return;
    const int size = int(MainTxtBox->toPlainText().size());
    if (start < 0 || length < 0 || start + length > size) {
        addDebugText(QStringLiteral(
                         "Failed to high light words. This may be caused by too many charaters in the main text box."),
                     QString());
        return;
    }
    QTextCursor cursor = MainTxtBox->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    MainTxtBox->setTextCursor(cursor);
}

void TTSAppMain::PauseBtn_Click()
{
    bool nowPaused = paused;
    if (PauseBtn->text() == QLatin1String("Pause")) {
        addDebugText(QStringLiteral("Pause"), QString());
        if (Voice)
            Voice->pause();
        nowPaused = true;
    } else if (PauseBtn->text() == QLatin1String("Resume")) {
        addDebugText(QStringLiteral("Resume"), QString());
        if (Voice)
            Voice->resume();
        nowPaused = false;
    }
    updateSpeakControls(speaking, nowPaused);
}

void TTSAppMain::SkipBtn_Click()
{
    addDebugText(QStringLiteral("Skip"), QString());
    bool ok = false;
    const int count = SkipTxtBox->text().trimmed().toShort(&ok);
    QString error = ok ? QString() : QStringLiteral("\"%1\" 不是数字").arg(SkipTxtBox->text());
    if (ok && (!Voice || Voice->skipSentences(count, &error) < 0))
        ok = false;
    if (!ok)
        addDebugText(QStringLiteral("Skip Error: "), error);
}

void TTSAppMain::ResetBtn_Click()
{
    if (AudioOutputCB->count() > 0) {
        AudioOutputCB->setCurrentIndex(-1);
        AudioOutputCB->setCurrentIndex(0);
    }
    if (Voice)
        Voice->setAudioOutput(-1, nullptr);
    if (VoiceCB->count() > 0)
        VoiceCB->setCurrentIndex(0);
    selectText(FormatCB, QStringLiteral("SAFT16kHz16BitStereo"));
    MainTxtBox->clear();
    VolumeSldr->setValue(80);
    if (Voice)
        Voice->setVolume(VolumeSldr->value());
    RateSldr->setValue(-4);
    if (Voice)
        Voice->setRate(RateSldr->value());
    speakFlags = 11;
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    chkSpFlagIsXML->setChecked(true);
    chkSpFlagIsFilename->setChecked(false);
    chkSpFlagNLPSpeakPunc->setChecked(false);
    chkSpFlagPersistXML->setChecked(false);
    DebugTxtBox->clear();
    SkipTxtBox->setText(QStringLiteral("0"));
    if (paused && Voice)
        Voice->resume();
    updateSpeakControls(false, false);
}

void TTSAppMain::menuFileExit_Click()
{
    // Quit goes through the station's exit question, never ends it unasked.
    if (askToQuit)
        askToQuit();
}

void TTSAppMain::menuAbout_Click()
{
    dialogs().showMessage(QStringLiteral("TTSApp\n\n澜岱多媒体定时播放系统的语音控制台"), QStringLiteral("About TTSApp"));
}

void TTSAppMain::addFormatItem(const QString &name, int code)
{
    FormatCB->addItem(name, code);
}

void TTSAppMain::fillFormatList()
{
    const QSignalBlocker quiet(FormatCB); // listing is not choosing
    for (const SpeechAudioFormat &format : speechAudioFormats())
        addFormatItem(format.name, format.code);
    FormatCB->setCurrentIndex(-1);
}

void TTSAppMain::FormatCB_Click()
{
    // Live speech plays in the engine's own format (the player converts for
    // the device); the chosen format is what WAV files are written in.
    const int code = FormatCB->currentData().toInt();
    if (FormatCB->currentIndex() >= 0 && !speechAudioFormat(code))
        addDebugText(QStringLiteral("Set format error: "), QStringLiteral("未知的格式 %1").arg(code));
}

void TTSAppMain::AudioOutputCB_Click()
{
    if (!Voice || AudioOutputCB->currentIndex() < 0)
        return;
    QString error;
    if (!AudioOutputCB->isEnabled() || !Voice->setAudioOutput(AudioOutputCB->currentIndex(), &error)) {
        addDebugText(QStringLiteral("Set audio output error: "),
                     error.isEmpty() ? QStringLiteral("没有可用的音频输出") : error);
        return;
    }
    FormatCB_Click();
}

void TTSAppMain::HFGD_MColsColor()
{
    if (paintSpeechLists)
        paintSpeechLists();
}

void TTSAppMain::WHF_flag(const QString &strCap)
{
    if (emptySpeechList)
        emptySpeechList(strCap);
    else
        Label15->setText(strCap);
}

void TTSAppMain::HFPnColsColor()
{
    scriptList->HFPnColsColor();
}

void TTSAppMain::connectModeSettings()
{
    // Only the operator's choices are stored: a value set in code, the
    // settings loader's included, sends no click.
    for (int i = 0; i < 3; ++i)
        connect(OptPlayTTSmode[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { m_modeSettings.OptPlayTTSmode_Click(i); });
    connect(cboPlayMusicNum, &QComboBox::activated, this,
            [this] { m_modeSettings.cboPlayMusicNum_Click(cboPlayMusicNum->currentText()); });
    connect(cboTimeCountplayTTS, &QComboBox::activated, this,
            [this] { m_modeSettings.cboTimeCountplayTTS_Click(cboTimeCountplayTTS->currentText()); });
    connect(chkChangeSongToSpeak, &QCheckBox::clicked, this,
            [this](bool ticked) { m_modeSettings.chkChangeSongToSpeak_Click(ticked); });
}

void TTSAppMain::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragOn = true;
        dragStart = event->position().toPoint();
    }
}

void TTSAppMain::mouseMoveEvent(QMouseEvent *event)
{
    if (dragOn)
        move(pos() - dragStart + event->position().toPoint());
}

void TTSAppMain::mouseReleaseEvent(QMouseEvent *)
{
    dragOn = false;
}

bool TTSAppMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == SpeakBtn)
            AfterSpeechControl::SpeakBtn_MouseUp();
        if (watched == imgTTSHidefrm) {
            hide();
            return true;
        }
        if (watched == imgTTSMinfrm) {
            showMinimized();
            return true;
        }
    }
    return LongLivedWindow::eventFilter(watched, event);
}
