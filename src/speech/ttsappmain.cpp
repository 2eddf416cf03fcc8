#include "speech/ttsappmain.h"

#include "common/namedtimer.h"
#include "common/stationglobals.h"
#include "platform/espeakspeechengine.h"
#include "platform/mpvplayer.h"
#include "platform/programfolder.h"
#include "speech/playerspeechoutput.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

namespace {
const QString speechSection = QStringLiteral("TTS_SET");

// Pale column colours of the coloured lists.
const QList<QColor> columnColours = {QColor(0xff, 0xf2, 0xcc), QColor(0xe2, 0xef, 0xda), QColor(0xdd, 0xeb, 0xf7),
                                     QColor(0xfc, 0xe4, 0xd6), QColor(0xed, 0xe2, 0xf6)};

} // namespace

TTSAppMain::SpeechParts TTSAppMain::systemSpeechParts()
{
    return {std::make_unique<EspeakSpeechEngine>(), std::make_unique<MpvPlayer>(), std::make_unique<MpvPlayer>()};
}

TTSAppMain::TTSAppMain(QWidget *parent) : TTSAppMain(systemSpeechParts(), parent) {}

TTSAppMain::TTSAppMain(SpeechParts parts, QWidget *parent)
    : LongLivedWindow(parent),
      MainTxtBox(new QPlainTextEdit(this)),
      chkMTone(new QCheckBox(QStringLiteral("提示音"), this)),
      txtBG_path(new QLineEdit(this)),
      VolumeSldr(new QSlider(Qt::Horizontal, this)),
      SpeakBtn(new QPushButton(this)),
      StopBtn(new QPushButton(this)),
      wmpPlayBG(parts.backgroundPlayer.release()),
      HFGD_M(new QTableWidget(this)),
      HF_WaitList(new QTableWidget(this)),
      Label15(new QLabel(QStringLiteral("（今天待播任务：0条）"), this)),
      HFGd_Presentation(new QTableWidget(this)),
      OptPlayTTSmode{new QRadioButton(QStringLiteral("定时播放模式"), this),
                     new QRadioButton(QStringLiteral("音乐循环模式"), this),
                     new QRadioButton(QStringLiteral("延时循环模式"), this)},
      cboTimeCountplayTTS(new QComboBox(this)),
      chkChangeSongToSpeak(new QCheckBox(QStringLiteral("切歌"), this)),
      cboPlayMusicNum(new QComboBox(this)),
      tmr_TTS_RunDelay(namedTimer(QStringLiteral("tmr_TTS_RunDelay"), 7000, this)),
      tmrTTScheck(namedTimer(QStringLiteral("tmrTTScheck"), 10000, this)),
      tmrMscControl(namedTimer(QStringLiteral("tmrMscControl"), 3000, this)),
      m_engine(std::move(parts.engine)),
      m_voicePlayer(parts.voicePlayer.release()),
      m_voiceOutput(std::make_unique<PlayerSpeechOutput>(*m_voicePlayer)),
      m_speakNow(new SpeakNow(*m_engine, *m_voiceOutput, this))
{
    setObjectName(QStringLiteral("TTSAppMain"));
    setWindowTitle(QStringLiteral("播音任务"));
    m_ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));

    MainTxtBox->setObjectName(QStringLiteral("MainTxtBox"));
    chkMTone->setObjectName(QStringLiteral("chkMTone"));
    txtBG_path->setObjectName(QStringLiteral("txtBG_path"));
    VolumeSldr->setObjectName(QStringLiteral("VolumeSldr"));
    VolumeSldr->setRange(0, 100);
    VolumeSldr->setValue(100);
    SpeakBtn->setObjectName(QStringLiteral("SpeakBtn"));
    StopBtn->setObjectName(QStringLiteral("StopBtn"));
    StopBtn->setEnabled(false);
    HFGD_M->setObjectName(QStringLiteral("HFGD_M"));
    HF_WaitList->setObjectName(QStringLiteral("HF_WaitList"));
    Label15->setObjectName(QStringLiteral("Label15"));
    HFGd_Presentation->setObjectName(QStringLiteral("HFGd_Presentation"));
    for (int i = 0; i < 3; ++i)
        OptPlayTTSmode[i]->setObjectName(QStringLiteral("OptPlayTTSmode_%1").arg(i));
    OptPlayTTSmode[0]->setChecked(true);
    cboTimeCountplayTTS->setObjectName(QStringLiteral("cboTimeCountplayTTS"));
    for (int n = 10; n <= 9999; ++n)
        cboTimeCountplayTTS->addItem(QString::number(n));
    chkChangeSongToSpeak->setObjectName(QStringLiteral("chkChangeSongToSpeak"));
    cboPlayMusicNum->setObjectName(QStringLiteral("cboPlayMusicNum"));
    for (int n = 1; n <= 60; ++n)
        cboPlayMusicNum->addItem(QString::number(n));

    auto *layout = new QGridLayout(this);
    layout->addWidget(MainTxtBox, 0, 0, 1, 4);
    layout->addWidget(chkMTone, 1, 0);
    layout->addWidget(txtBG_path, 1, 1, 1, 2);
    layout->addWidget(VolumeSldr, 1, 3);
    layout->addWidget(SpeakBtn, 2, 0);
    layout->addWidget(StopBtn, 2, 1);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(OptPlayTTSmode[i], 3, i);
    layout->addWidget(cboTimeCountplayTTS, 4, 0);
    layout->addWidget(chkChangeSongToSpeak, 4, 1);
    layout->addWidget(cboPlayMusicNum, 4, 2);
    layout->addWidget(HFGD_M, 5, 0, 1, 4);
    layout->addWidget(Label15, 6, 0, 1, 4);
    layout->addWidget(HF_WaitList, 7, 0, 1, 4);
    layout->addWidget(HFGd_Presentation, 8, 0, 1, 4);

    tmr_TTS_RunDelay->setSingleShot(true);
    connect(tmr_TTS_RunDelay, &QTimer::timeout, this, &TTSAppMain::tmr_TTS_RunDelay_Timer);
    connect(tmrTTScheck, &QTimer::timeout, this, &TTSAppMain::tmrTTScheck_Timer);
    connect(tmrMscControl, &QTimer::timeout, this, &TTSAppMain::tmrMscControl_Timer);
    connect(SpeakBtn, &QPushButton::clicked, this, &TTSAppMain::SpeakBtn_Click);
    connect(StopBtn, &QPushButton::clicked, this, &TTSAppMain::StopBtn_Click);
    wmpPlayBG->setParent(this);
    m_voicePlayer->setParent(this);
    m_speakNow->attachButtons(SpeakBtn, StopBtn);
    m_speakNow->setLogger([this](const QString &line) { logSpeechFailure(line); });
    connect(m_speakNow, &SpeakNow::speakingChanged, this, [this](bool speaking) {
        if (speaking)
            m_lastSpeechFailure.clear();
    });
    // The end of the speech, or a speech file the player could not open.
    connect(m_voicePlayer, &MediaPlayer::playStateChanged, m_speakNow, [this](int state) {
        if (state == MediaPlayer::Stopped || state == MediaPlayer::Ready)
            m_speakNow->playbackFinished();
    });
    tmrTTScheck->start();

    // The mode controls are settings: every change is stored, except the
    // loader's own, which only brings back what is stored.
    for (int i = 0; i < 3; ++i)
        connect(OptPlayTTSmode[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                writeSpeechSetting(QStringLiteral("PlayTTSmode"), QString::number(i));
        });
    connect(cboTimeCountplayTTS, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { writeSpeechSetting(QStringLiteral("intervalCountTTS"), text); });
    connect(chkChangeSongToSpeak, &QCheckBox::toggled, this, [this](bool on) {
        writeSpeechSetting(QStringLiteral("ChangeSongToSpeak"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cboPlayMusicNum, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { writeSpeechSetting(QStringLiteral("MusicNumControl"), text); });
}

void TTSAppMain::Form_Load(const LoadContext &context)
{
    // The window's own default, set like any change: it is not stored while the console loads.
    cboTimeCountplayTTS->setCurrentText(QStringLiteral("300"));
    tmr_TTS_RunDelay->setInterval(context.startDelaySeconds * 1000 + 2000);
    tmr_TTS_RunDelay->start();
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
    // Filled by the speech task list: reads 【TTS】.ini and builds today's waiting list.
}

TTSAppMain::~TTSAppMain()
{
    // Before the voice and its player: no late report of the player reaches it.
    delete m_speakNow;
}

void TTSAppMain::setMusicHooks(SpeakNow::MusicHooks hooks)
{
    m_speakNow->setMusicHooks(std::move(hooks));
}

void TTSAppMain::SpeakBtn_Click()
{
    m_speakNow->setText(MainTxtBox->toPlainText());
    m_voicePlayer->setVolume(VolumeSldr->value());
    m_speakNow->SpeakBtn_Click();
}

void TTSAppMain::StopBtn_Click()
{
    m_speakNow->StopBtn_Click();
}

void TTSAppMain::logSpeechFailure(const QString &line)
{
    // A voice that cannot be loaded fails every speech alike: one line tells it.
    if (line == m_lastSpeechFailure)
        return;
    m_lastSpeechFailure = line;
    logLine(line);
}

bool TTSAppMain::stopEnabled() const
{
    return StopBtn->isEnabled();
}

bool TTSAppMain::afterSpeechTimerActive() const
{
    return tmrMscControl->isActive();
}

bool TTSAppMain::backgroundPlaying() const
{
    return wmpPlayBG->playState() == MediaPlayer::Playing;
}

void TTSAppMain::tmrTTScheck_Timer()
{
    // Filled by the speech scheduler: marks this minute's occurrences as due.
}

void TTSAppMain::tmrMscControl_Timer()
{
    // Filled by the speech scheduler: repeats, then restores the main music.
}

void TTSAppMain::HFGD_MColsColor()
{
    paintGrid(HFGD_M, {});
    paintGrid(HF_WaitList, {});
}

void TTSAppMain::HFPnColsColor()
{
    paintGrid(HFGd_Presentation, {1, 3});
}

void TTSAppMain::paintGrid(QTableWidget *grid, const QList<int> &colouredColumns)
{
    const bool coloured = listColorOn && listColorOn();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem *cell = grid->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                grid->setItem(row, column, cell);
            }
            const bool paint = coloured && (colouredColumns.isEmpty() || colouredColumns.contains(column));
            cell->setBackground(paint ? columnColours[column % columnColours.size()] : QColor(Qt::white));
            cell->setForeground(QColor(Qt::black));
        }
    }
}

void TTSAppMain::writeSpeechSetting(const QString &key, const QString &value)
{
    if (settingsLoading)
        return;
    m_ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
    m_ini.WriteString(speechSection, key, value);
}
