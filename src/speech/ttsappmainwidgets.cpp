// The speech window's widgets: the voice console, the speech-mode panel,
// the task and script tabs and the hidden console, each with its handlers
// connected.
#include "speech/ttsappmain.h"

#include "common/namedwidget.h"
#include "common/twips.h"
#include "common/wheelpager.h"
#include "platform/speechvoice.h"
#include "speech/afterspeechcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

namespace {
// The transparent background lets the parent's own background show behind the words. The parent
// owns the label, so callers may drop the pointer.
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
    // At 15 twips to the pixel this is about 63 by 26 pixels, which fits the 70-pixel step at
    // which buildConsole places the buttons.
    button->setFixedSize(twips(940), twips(390));
    button->setToolTip(tip);
    button->setStyleSheet(QStringLiteral("QPushButton { background: #0080cc; }"));
    return button;
}

// Both ends are included, so 0 to 100 makes 101 entries. The first number added becomes the
// current one, and an entry's index is its number less from. If from is above to, the list stays
// empty.
QComboBox *numberList(int from, int to, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (int n = from; n <= to; ++n)
        list->addItem(QString::number(n));
    return list;
}
} // namespace

void TTSAppMain::buildTitleBar()
{
    Label10 = named(whiteLabel(QStringLiteral("时间"), this), "Label10");
    Label10->setFont(QFont(QStringLiteral("黑体"), 24));
    Label10->setGeometry(12, 2, 600, 36);
    imgTTSMinfrm = named(whiteLabel(QStringLiteral("—"), this), "imgTTSMinfrm");
    imgTTSMinfrm->setAlignment(Qt::AlignCenter);
    // Its right edge is the close label's left edge, 14640 twips, so the two touch. Both corners
    // are measured in twips and converted once, which keeps them in line.
    imgTTSMinfrm->setGeometry(twips(14640) - twips(495), 0, twips(495), twips(495));
    // A QLabel has no clicked signal, so the window watches the label's mouse events through its
    // event filter. The close label below is handled the same way.
    imgTTSMinfrm->installEventFilter(this);
    imgTTSHidefrm = named(whiteLabel(QStringLiteral("✕"), this), "imgTTSHidefrm");
    imgTTSHidefrm->setAlignment(Qt::AlignCenter);
    // The width is what is left of 15250 twips, about 41 pixels, so the label ends at that edge.
    imgTTSHidefrm->setGeometry(twips(14640), 0, twips(15250 - 14640), twips(495));
    imgTTSHidefrm->installEventFilter(this);
    const QStringList status{QStringLiteral("影音任务"), QStringLiteral("播音任务"), QStringLiteral("关机"),
                             QStringLiteral("工作时段")};
    // The order fixes the index that showStatusBar takes. At steps of 250 pixels the last label
    // starts at 762 and ends at 1006.
    for (int i = 0; i < 4; ++i) {
        lblStsBar[i] = whiteLabel(status[i], this);
        lblStsBar[i]->setObjectName(QStringLiteral("lblStsBar_%1").arg(i));
        lblStsBar[i]->setGeometry(12 + i * 250, twips(10160) - 24, 244, 20);
    }
}

// Builds the visible console inside one frame, with positions counted from the frame's corner. It
// must run before buildHiddenPart, which connects the sliders and the voice list made here.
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

    // Left edge of the middle group, 12 pixels right of the text box. Captions are 64 pixels wide,
    // so the controls begin at x + 64, and the right-hand group uses x2 in the same way.
    const int x = 572;
    // The labels are not kept in members, since their text does not change; the frame owns them.
    const auto caption = [frame](const QString &text, int left, int top) {
        whiteLabel(text, frame)->setGeometry(left, top, 64, 22);
    };
    caption(QStringLiteral("语音选项"), x, 4);
    cboVoice = named(new QComboBox(frame), "cboVoice");
    cboVoice->setGeometry(x + 64, 2, 150, 24);
    caption(QStringLiteral("语速"), x, 34);
    RateSldr = named(new QSlider(Qt::Horizontal, frame), "RateSldr");
    // ResetBtn_Click sets -4, which must stay inside this range or the slider would clamp it.
    RateSldr->setRange(-7, 4);
    RateSldr->setValue(0);
    RateSldr->setToolTip(QStringLiteral("更改语音播放的语速"));
    RateSldr->setGeometry(x + 64, 32, 120, 24);
    // The slider's handlers are connected later, in buildHiddenPart, so setting the value above
    // does not write this label. Its starting text has to match the slider's value by hand.
    lblTTS_Rate = named(whiteLabel(QStringLiteral("0"), frame), "lblTTS_Rate");
    lblTTS_Rate->setGeometry(x + 188, 34, 30, 22);
    caption(QStringLiteral("音量"), x, 64);
    VolumeSldr = named(new QSlider(Qt::Horizontal, frame), "VolumeSldr");
    VolumeSldr->setRange(0, 100);
    VolumeSldr->setValue(100);
    VolumeSldr->setToolTip(QStringLiteral("更改语音播放的音量"));
    VolumeSldr->setGeometry(x + 64, 62, 120, 24);
    // Matches the slider's starting value for the same reason as the rate label.
    lblTTS_Volume = named(whiteLabel(QStringLiteral("100"), frame), "lblTTS_Volume");
    lblTTS_Volume->setGeometry(x + 188, 64, 30, 22);
    caption(QStringLiteral("动态"), x, 94);
    PrBrVlmShow = named(new QProgressBar(frame), "PrBrVlmShow");
    // QProgressBar ignores a value outside its range, so a level above 25 passed to showVoiceLevel
    // leaves the bar where it was.
    PrBrVlmShow->setRange(0, 25);
    PrBrVlmShow->setValue(0);
    PrBrVlmShow->setTextVisible(false);
    PrBrVlmShow->setGeometry(x + 64, 96, 150, 18);

    const int x2 = 800;
    caption(QStringLiteral("背景音量"), x2, 4);
    // Starts at 0, the first entry, until another volume is chosen. backgroundVolume reads the
    // number from the entry's text.
    cboM_mscVlm = named(numberList(0, 100, frame), "cboM_mscVlm");
    cboM_mscVlm->setGeometry(x2 + 64, 2, 70, 24);
    chkMTone = named(new QCheckBox(QStringLiteral("提示音"), frame), "chkMTone");
    // The tone is on at the start. speakHourlyTime unticks this box for the length of its call.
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
    // Nothing is being spoken yet. updateSpeakControls enables the button when speaking begins and
    // disables it again afterwards.
    StopBtn->setEnabled(false);
    cmdToSaveFile = pictureButton("cmdToSaveFile", QStyle::SP_DialogSaveButton, QStringLiteral("生成语音文件"), frame);
    cmdOpenWavFile = pictureButton("cmdOpenWavFile", QStyle::SP_DialogOpenButton,
                                   QStringLiteral("导入语音文件wav格式，并立即播放"), frame);
    cmdImportTXT = pictureButton("cmdImportTXT", QStyle::SP_FileIcon, QString(), frame);
    cmdNone = pictureButton("cmdNone", QStyle::SP_TrashIcon, QStringLiteral("清空当前内容"), frame);
    // Listed from left to right as they stand on the screen. The last one starts at 572 + 5 * 70 =
    // 922 and ends near 985, inside the frame's 1000 pixels.
    const std::array<QPushButton *, 6> row{SpeakBtn, StopBtn, cmdToSaveFile, cmdOpenWavFile, cmdImportTXT, cmdNone};
    for (int i = 0; i < 6; ++i)
        row[i]->move(x + i * 70, 150);
    // A click, by mouse or by keyboard, speaks the box's text once.
    connect(SpeakBtn, &QPushButton::clicked, this, [this] {
        // Set before the sequence starts, so a total left from an earlier cycle does not make the
        // operator's text repeat.
        m_afterSpeech->setRepeatTotal(1);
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
    // About 369 pixels wide. Starting at 4 it ends near 373, a few pixels before the task tabs at
    // twips(5655).
    st_tts_palyList->setGeometry(4, 232, twips(5655) - 8, twips(6255));
    // Made without a parent: addTab gives the page to the tab widget, which then owns it.
    auto *page = new QWidget;
    st_tts_palyList->addTab(page, QStringLiteral("播音模式"));
    // The position in the array is the mode's number, which playTTSmode returns and
    // connectModeSettings passes on, so the order must not follow the screen. Sharing one page as
    // parent makes the buttons exclude one another.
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
    // One button is checked from the start, and the exclusive group then keeps exactly one
    // checked.
    OptPlayTTSmode[0]->setChecked(true);
    // Seconds between speeches, from 10 to 9999. The list holds 9990 entries and starts at 10.
    cboTimeCountplayTTS = named(numberList(10, 9999, page), "cboTimeCountplayTTS");
    cboTimeCountplayTTS->setGeometry(132, 32, 70, 22);
    (new QLabel(QStringLiteral("秒"), page))->setGeometry(206, 32, 20, 22);
    // Songs between speeches. It starts at 1, so a count of zero cannot be picked.
    cboPlayMusicNum = named(numberList(1, 60, page), "cboPlayMusicNum");
    cboPlayMusicNum->setGeometry(132, 58, 70, 22);
    (new QLabel(QStringLiteral("首"), page))->setGeometry(206, 58, 20, 22);
    chkChangeSongToSpeak = named(new QCheckBox(QStringLiteral("切歌"), page), "chkChangeSongToSpeak");
    chkChangeSongToSpeak->setToolTip(QStringLiteral("播音结束，主面板的播放列表立即播放下一首歌曲"));
    chkChangeSongToSpeak->setGeometry(240, 58, 60, 22);
    // A starting text for no waiting tasks, which showWaitingStatus replaces.
    Label15 = named(new QLabel(QStringLiteral("（今天待播任务：0条）"), page), "Label15");
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setGeometry(8, 86, 340, 22);
    lblMaxRowsTips = named(new QLabel(QStringLiteral("不能超出"), page), "lblMaxRowsTips");
    lblMaxRowsTips->setStyleSheet(QStringLiteral("color: red;"));
    lblMaxRowsTips->setGeometry(280, 86, 70, 22);
    // Stays out of sight until showMaxRowsTip sets its text and shows it.
    lblMaxRowsTips->hide();
    HF_WaitList = named(new QTableView(page), "HF_WaitList");
    HF_WaitList->setGeometry(4, 112, 352, 270);
    new WheelPager(HF_WaitList);
}

// The task buttons are connected here, while those of the script tab wait for connectScriptTab,
// whose handlers call scriptList.
void TTSAppMain::buildTabs()
{
    TTS_Tab = named(new QTabWidget(this), "TTS_Tab");
    // Begins where the mode panel's column ends, at 5655 twips or 377 pixels, and is about 620
    // pixels wide.
    TTS_Tab->setGeometry(twips(5655), 232, twips(9660) - 24, twips(6255));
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
    const QStringList taskTips{QStringLiteral("建立一个新的播音任务"),
                               QStringLiteral("删除当前选中的播音任务"),
                               QStringLiteral("编辑当前选中的播音任务"),
                               QStringLiteral("查看当前选中的播音任务内容"),
                               QStringLiteral("开启或关闭当前选中的播音任务"),
                               QStringLiteral("查看全部的播音任务列表内容"),
                               QStringLiteral("开启播音任务")};
    // The button's index is the command number sent out. The first four must agree with
    // TaskButton, which the grid's double click and menu send through the same signal.
    for (int i = 0; i < 7; ++i) {
        cmdTTSTask[i] = new QPushButton(taskButtons[i], tasks);
        cmdTTSTask[i]->setObjectName(QStringLiteral("cmdTTSTask_%1").arg(i));
        cmdTTSTask[i]->setToolTip(taskTips[i]);
        cmdTTSTask[i]->setGeometry(4 + i * 46, 6, 44, 24);
        connect(cmdTTSTask[i], &QPushButton::clicked, this, [this, i] { Q_EMIT speechTaskCommand(i); });
    }
    // The button keeps its index in the array but gives up its place: 4 + 6 * 46 = 280 is where
    // the sort button is put next.
    cmdTTSTask[6]->hide();
    cmdttsSort = named(new QPushButton(QStringLiteral("排序"), tasks), "cmdttsSort");
    cmdttsSort->setToolTip(QStringLiteral("按开始时间排序"));
    cmdttsSort->setGeometry(280, 6, 44, 24);
    cmdFindDate = named(new QPushButton(QStringLiteral("日期查找"), tasks), "cmdFindDate");
    cmdFindDate->setGeometry(330, 6, 64, 24);
    DTFindMin = named(new QDateEdit(tasks), "DTFindMin");
    // Sets how the date looks, nothing more: the search signal carries QDate values, not this
    // text.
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
    // Signal joined to signal: the button sends the same request as a click on the start time's
    // column title.
    connect(cmdttsSort, &QPushButton::clicked, this, &TTSAppMain::sortTasksByStart);
    // The dates are read when the button is clicked, not when the connection is made.
    connect(cmdFindDate, &QPushButton::clicked, this,
            [this] { Q_EMIT findTasksByDate(DTFindMin->date(), DTFindMax->date()); });
    connect(cmdFindTTSTask, &QPushButton::clicked, this, [this] { Q_EMIT findTasksByName(txtFind->text()); });

    HFGd_Presentation = named(new QTableView(scripts), "HFGd_Presentation");
    HFGd_Presentation->setGeometry(4, 76, 610, 270);
    new WheelPager(HFGd_Presentation);
    const QStringList scriptButtons{QStringLiteral("新建"), QStringLiteral("删除"), QStringLiteral("编辑"),
                                    QStringLiteral("查看"), QStringLiteral("全部"), QStringLiteral("试听")};
    const QStringList scriptTips{QStringLiteral("建立一份新文稿"),         QStringLiteral("删除当前选中的文稿"),
                                 QStringLiteral("编辑当前选中的文稿"),     QStringLiteral("查看当前选中的文稿"),
                                 QStringLiteral("查看全部的文稿列表内容"), QStringLiteral("试听当前选中的文稿")};
    // The array index is the number that cmdPresentation_Click receives, so the captions must keep
    // this order. Index 1 is the button enableScriptDelete switches, and 3 is what a double click
    // on the grid acts as.
    for (int i = 0; i < 6; ++i) {
        cmdPresentation[i] = new QPushButton(scriptButtons[i], scripts);
        cmdPresentation[i]->setObjectName(QStringLiteral("cmdPresentation_%1").arg(i));
        cmdPresentation[i]->setToolTip(scriptTips[i]);
        cmdPresentation[i]->setGeometry(4 + i * 46, 6, 44, 24);
    }
    txtKeyword = named(new QLineEdit(scripts), "txtKeyword");
    // The sixth button ends at 4 + 5 * 46 + 44 = 278, so 290 leaves a small gap.
    txtKeyword->setGeometry(290, 6, 150, 24);
    cmdKeyword = named(new QPushButton(QStringLiteral("关键字查找"), scripts), "cmdKeyword");
    cmdKeyword->setToolTip(QStringLiteral("查找所有文稿主题名称所包含的字"));
    cmdKeyword->setGeometry(444, 6, 84, 24);
}

// Builds the console that starts hidden, then connects its widgets together with the sliders and
// voice list of the visible one. The widgets take part in speaking even while hidden: their values
// are read and set all the same.
void TTSAppMain::buildHiddenPart()
{
    hiddenPart = named(new QFrame(this), "fraHidden");
    hiddenPart->setGeometry(8, 440, 1000, 186);
    // The frame lies over the area of the tabs. Without a filled background they would show
    // through it when it is made visible.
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

    // Makes one check box of fixed size in the hidden frame. At 130 pixels wide and steps of 132,
    // the seven boxes stand in one row.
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
    // Ticked before toggled is connected, so these two calls do not touch m_speakFlags. Its
    // starting value must therefore hold bits 1 and 2 by itself.
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    // Boxes that stand for a single bit. Bits 8 and 16 are missing because the XML box switches
    // them as a pair in its own handler.
    const std::pair<QCheckBox *, int> flagBoxes[] = {{chkSpFlagAync, 1},
                                                     {chkSpFlagPurgeBeforeSpeak, 2},
                                                     {chkSpFlagIsFilename, 4},
                                                     {chkSpFlagPersistXML, 32},
                                                     {chkSpFlagNLPSpeakPunc, 64}};
    // toggled is used rather than clicked, so boxes changed in code, as by ResetBtn_Click, update
    // the flags too.
    for (const auto &[flagBox, bit] : flagBoxes)
        connect(flagBox, &QCheckBox::toggled, this, [this, b = flagBox, bit] { flagBox_Click(b, bit); });
    connect(chkSpFlagIsXML, &QCheckBox::toggled, this, &TTSAppMain::chkSpFlagIsXML_Click);

    // The caption must be the word that PauseBtn_Click compares with, or the first click would do
    // nothing to the voice.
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
    // Stops the operator's typing but not addDebugText, which writes through a text cursor.
    DebugTxtBox->setReadOnly(true);
    // Keeps a long entry on one line, to be read by scrolling sideways.
    DebugTxtBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    DebugTxtBox->setGeometry(4, 90, 990, 92);
    connect(PauseBtn, &QPushButton::clicked, this, &TTSAppMain::PauseBtn_Click);
    connect(SkipBtn, &QPushButton::clicked, this, &TTSAppMain::SkipBtn_Click);
    connect(ResetBtn, &QPushButton::clicked, this, &TTSAppMain::ResetBtn_Click);

    // This signal also fires when code changes the entry, as ResetBtn_Click does. The list
    // cboVoice below uses activated and so answers to the operator's choice alone.
    connect(VoiceCB, &QComboBox::currentIndexChanged, this, [this] { VoiceCB_Click(); });
    connect(cboVoice, &QComboBox::activated, this, &TTSAppMain::cboVoice_Click);
    // Filling the list would fire this as well, which is why fillFormatList blocks the signals
    // while it works.
    connect(FormatCB, &QComboBox::currentIndexChanged, this, &TTSAppMain::FormatCB_Click);
    // ResetBtn_Click relies on this firing for changes made in code when it moves the list to -1
    // and back to 0.
    connect(AudioOutputCB, &QComboBox::currentIndexChanged, this, &TTSAppMain::AudioOutputCB_Click);
    // Runs for changes made in code as well as by hand. The label follows the slider even when
    // there is no voice to receive the rate.
    connect(RateSldr, &QSlider::valueChanged, this, [this](int value) {
        if (Voice)
            Voice->setRate(value);
        lblTTS_Rate->setText(QString::number(value));
    });
    // Fires while the handle is being dragged. With the slider's default tracking valueChanged
    // reports the same step, so the voice may get one rate twice; the label is left to
    // valueChanged.
    connect(RateSldr, &QSlider::sliderMoved, this, [this](int value) {
        if (Voice)
            Voice->setRate(value);
    });
    // Keeps the voice and the label in step with the slider. The same slider's value is read for
    // the tone, at the time the tone is requested or played.
    connect(VolumeSldr, &QSlider::valueChanged, this, [this](int value) {
        if (Voice)
            Voice->setVolume(value);
        lblTTS_Volume->setText(QString::number(value));
    });
    // As for the rate, this follows the handle during a drag and leaves the label to valueChanged.
    connect(VolumeSldr, &QSlider::sliderMoved, this, [this](int value) {
        if (Voice)
            Voice->setVolume(value);
    });
}
