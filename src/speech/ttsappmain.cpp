/*
 * Builds the speech window, wires its controls to the voice, the background player and the
 * after-speech control, and gives them their starting values. The constructor makes the widgets
 * and connections; Form_Load must follow, filling the lists and arming the one-shot timer that
 * leads through getTTS_ini() to the first load of the speech lists. Without a voice the window is
 * still built, but Form_Load then reports the reason and ends the station. Voice events come back
 * as signals that move the text selection, the level bar and the speak controls.
 */
#include "speech/ttsappmain.h"

#include "common/comboselect.h"
#include "common/framelessdrag.h"
#include "common/namedtimer.h"
#include "common/twips.h"
#include "common/windowplacement.h"
#include "platform/dialogservice.h"
#include "platform/espeakvoice.h"
#include "platform/mpvaudiodevices.h"
#include "platform/mpvplayer.h"
#include "speech/afterspeechcontrol.h"
#include "speech/afterspeechlinks.h"
#include "speech/afterspeechrunner.h"
#include "speech/scriptlisttab.h"
#include "speech/speechfiles.h"
#include "speech/speechlisttarget.h"
#include "speech/speechstationtarget.h"
#include "speech/voiceeventtext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {
// The value in the note has its bytes in the order blue, green, red: CC, 80, 00. QColor takes red
// first, which gives 00, 80, CC.
const QColor windowBack(0x00, 0x80, 0xcc); // &H00CC8000
} // namespace

TTSAppMain::SpeechParts TTSAppMain::systemSpeechParts()
{
    SpeechParts parts;
    const MpvSettings station = mpvSettings();
    // Holds its own copy of the station's settings and changes only the device, so players for
    // different outputs share all the rest. Because of the copy the lambda stays valid after this
    // function has returned.
    auto players = [station](const QString &device) -> std::unique_ptr<MediaPlayer> {
        MpvSettings settings = station;
        settings.audioDevice = device;
        return std::make_unique<MpvPlayer>(0, settings);
    };
    QList<EspeakVoice::AudioOutput> outputs = mpvAudioDevices();
    // Only "auto" listed: the machine has no device to choose.
    if (outputs.size() == 1 && outputs.first().name == QLatin1String("auto"))
        outputs.clear();
    // A failure does not stop the construction: the voice stays null, voiceError carries the
    // reason, and Form_Load shows it.
    parts.voice = EspeakVoice::create(players, outputs, &parts.voiceError);
    parts.backgroundPlayer = std::make_unique<MpvPlayer>();
    return parts;
}

TTSAppMain::TTSAppMain(const Targets &targets, QWidget *parent)
    : TTSAppMain(systemSpeechParts(), targets, parent)
{
}

// The background player leaves its unique_ptr here because the body makes it a child of the
// window, which then deletes it. The voice stays in a unique_ptr, through which
// initialisationFailed() can drop it early.
TTSAppMain::TTSAppMain(SpeechParts parts, const Targets &targets, QWidget *parent)
    : LongLivedWindow(parent),
      m_targets(targets),
      m_modeSettings(targets.settingsLoad),
      m_voice(std::move(parts.voice)),
      m_voiceError(std::move(parts.voiceError)),
      wmpPlayBG(parts.backgroundPlayer.release())
{
    setObjectName(QStringLiteral("TTSAppMain"));
    setWindowTitle(QStringLiteral("播音任务"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("宋体"), 9.75));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, windowBack);
    setPalette(back);
    new FramelessDrag(this);

    // The widget pointers have no initial value, so these build steps must stay ahead of the
    // script tab and the connections below, which use them.
    buildTitleBar();
    buildConsole();
    buildModePanel();
    buildTabs();
    buildHiddenPart();
    connectTaskGrid();
    scriptList = new ScriptListTab(*this, targets.scripts, this);
    connectScriptTab();
    connect(cmdAdd_msc, &QPushButton::clicked, this, [this] { m_targets.station.pickBackgroundMusic(); });

    // 7000 ms equals what Form_Load works out for the default delay of 5 seconds: 5 * 1000 + 2000.
    // Form_Load sets the interval anew before it starts the timer.
    tmr_TTS_RunDelay = namedTimer(QStringLiteral("tmr_TTS_RunDelay"), 7000, this);
    tmr_TTS_RunDelay->setSingleShot(true);
    connect(tmr_TTS_RunDelay, &QTimer::timeout, this, &TTSAppMain::tmr_TTS_RunDelay_Timer);
    wmpPlayBG->setParent(this);
    wmpPlayBG->setObjectName(QStringLiteral("wmpPlayBG"));
    // Only Playing sets the busy sign; loading, a pause or a stop clears it.
    connect(wmpPlayBG, &MediaPlayer::playStateChanged, this,
            [this](int state) { m_busy.setBackgroundPlaying(state == MediaPlayer::Playing); });

    // The links come first because the control is built on a reference to them. The members are
    // declared in the same order, so the control is also destroyed before its links.
    m_afterSpeechLinks = std::make_unique<AfterSpeechLinks>(*this, *wmpPlayBG, targets.lists, targets.music);
    m_afterSpeech =
        std::make_unique<AfterSpeechControl>(*m_afterSpeechLinks, m_busy, targets.musicLevel, targets.songs);
    m_afterSpeechRunner = new AfterSpeechRunner(*m_afterSpeech, this);
    // A tick passes the current state in again, so the speak controls are refreshed even when no
    // voice event arrives.
    connect(m_afterSpeechRunner, &AfterSpeechRunner::ticked, this,
            [this] { updateSpeakControls(m_speaking, m_paused); });
    connectModeSettings();

    // The hidden File menu's shortcuts act while the window has the focus.
    const auto action = [this](const char *name, const QString &text, const char *keys) {
        auto *item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        if (keys)
            item->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        // A QAction's shortcut works only once the action belongs to a widget. No menu shows these
        // actions, so the window itself has to hold them.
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

    // With no voice, Voice, m_speakNow and m_files stay null and the file actions and buttons are
    // left unconnected. Code that runs in that state has to test these pointers.
    if (m_voice) {
        Voice = m_voice.get();
        // The voice now has a parent and a unique_ptr. That does not delete it twice: the member
        // goes before the QObject base deletes its children, and a destroyed child takes itself
        // off its parent's list.
        m_voice->setParent(this);
        m_speakNow = new SpeakNow(*this, *m_voice, *wmpPlayBG, *m_afterSpeech, targets.music, targets.musicLevel, this);
        m_files = new SpeechFiles(*this, this);
        connect(menuFileOpenText, &QAction::triggered, m_files, &SpeechFiles::menuFileOpenText_Click);
        connect(menuFileSpeakWave, &QAction::triggered, m_files, &SpeechFiles::menuFileSpeakWave_Click);
        connect(menuFileSaveToWave, &QAction::triggered, m_files, &SpeechFiles::menuFileSaveToWave_Click);
        connect(cmdOpenWavFile, &QPushButton::clicked, m_files, &SpeechFiles::menuFileSpeakWave_Click);
        connect(cmdToSaveFile, &QPushButton::clicked, m_files, &SpeechFiles::menuFileSaveToWave_Click);
        connect(cmdImportTXT, &QPushButton::clicked, m_files, &SpeechFiles::cmdImportTXT_Click);
        connect(cmdNone, &QPushButton::clicked, m_files, &SpeechFiles::cmdNone_Click);
        connectVoice();
    }
    resize(twips(15250), twips(10160));
}

TTSAppMain::~TTSAppMain()
{
    // Before the voice: no late event of it reaches the sequence.
    delete m_speakNow;
    m_speakNow = nullptr;
    if (m_voice)
        m_voice->purge();
}

void TTSAppMain::connectVoice()
{
    SpeechVoice &voice = *m_voice;
    // The event log first, then what each event shows.
    connect(new VoiceEventText(voice, this), &VoiceEventText::event, this, &TTSAppMain::logVoiceEvent);
    connect(&voice, &SpeechVoice::StartStream, this, [this] { updateSpeakControls(true, m_paused); });
    // The range from 0 to the text's full length replaces the last word's, so the end of a stream
    // does not leave that word marked alone.
    connect(&voice, &SpeechVoice::EndStream, this, [this] {
        selectSpokenText(0, int(MainTxtBox->toPlainText().size()));
        updateSpeakControls(false, m_paused);
    });
    connect(&voice, &SpeechVoice::Word, this,
            [this](int, qint64, int position, int length) { selectSpokenText(position, length); });
    connect(&voice, &SpeechVoice::Viseme, this, [this](int, qint64, int, int, int, int currentViseme) {
        // Shape 0 is shown as 1. A shape equal to or above the bar's maximum is dropped and the
        // bar keeps its last value.
        const int shape = currentViseme == 0 ? 1 : currentViseme;
        if (PrBrVlmShow->maximum() > shape)
            PrBrVlmShow->setValue(shape);
    });
    connect(&voice, &SpeechVoice::VoiceChange, this,
            [this](int, qint64, const QString &description) { selectText(VoiceCB, description); });
}

// Meant to run once: the voices and outputs are appended to their combos, so a second call would
// list them twice. The delay timer is armed before the voice is tested, and only the steps after
// that test need an engine.
void TTSAppMain::Form_Load(const LoadContext &context)
{
    // The window's own default, set like any change: it is not stored while the console loads.
    selectText(cboTimeCountplayTTS, QStringLiteral("300"));
    selectText(cboM_mscVlm, QStringLiteral("0"));
    resize(twips(15250), twips(10160));
    centreOnScreen(this);
    lblTTS_Rate->setText(QString::number(RateSldr->value()));
    HFGd_Presentation->resize(HFGd_Presentation->width(), HF_WaitList->height());
    TTS_HFGD_M->resize(TTS_HFGD_M->width(), HF_WaitList->height());
    TTS_Tab->setCurrentIndex(0);
    TTS_ShowTitle();
    Label15->setText(context.ttsOn ? QStringLiteral("（待播任务：0条）") : QStringLiteral("未开启播音功能"));
    DTFindMin->setDate(context.now.date());
    DTFindMax->setDate(context.now.date());
    // The end time itself already counts as outside: with an end of 18:00, a load at exactly 18:00
    // replaces the text set above.
    if (context.workTimeOn && context.now.time() >= context.workEnd) {
        Label15->setText(QStringLiteral("不在工作时段内"));
        HFGD_MColsColor();
    }
    // A delay of 10 seconds gives 12000 ms; a negative one is taken as 0 and gives 2000 ms.
    tmr_TTS_RunDelay->setInterval(qMax(0, context.startDelaySeconds) * 1000 + 2000);
    tmr_TTS_RunDelay->start();
    get_Pstn();

    // From here a failure ends the station.
    if (!m_voice)
        return initialisationFailed(m_voiceError);
    {
        const QSignalBlocker quiet(VoiceCB); // the voices are listed, not chosen
        const QStringList voices = m_voice->voices();
        VoiceCB->addItems(voices);
        m_voiceNames.setInstalled(voices);
        // Adding items to an empty combo makes the first one current. Index -1 undoes that, so the
        // choice made next, with signals on again, counts as a change even if it is the first
        // voice.
        VoiceCB->setCurrentIndex(-1);
    }
    VoicePriorityLevel();
    m_voiceNames.voiceNameMap(cboVoice, VoiceCB, -1);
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
    // The blocker is gone and the index stands at -1, so choosing the first entry signals a
    // change. Going from 0 to 0 would signal nothing.
    AudioOutputCB->setCurrentIndex(0);
    m_speakFlags = 11;
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    chkSpFlagIsXML->setChecked(true);
    updateSpeakControls(false, false);
}

// The speak-now sequence was built on a reference to the voice, so it is deleted first, and the
// plain pointer Voice is cleared before its object goes. Where no voice was made, these steps do
// nothing and only the message and the end of the program remain.
void TTSAppMain::initialisationFailed(const QString &description)
{
    dialogs().showMessage(QStringLiteral("Error in initialization: \n\n") + description +
                              QStringLiteral("\n\nShutting down."),
                          QStringLiteral("TTSApp"));
    delete m_speakNow;
    m_speakNow = nullptr;
    Voice = nullptr;
    m_voice.reset();
    m_targets.station.endProgram();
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

// The note stays up until loadSpeechLists() returns, as the load is called directly between the
// two steps. The window is hidden first and is not shown again here.
void TTSAppMain::getTTS_ini()
{
    hide();
    m_targets.station.showPleaseWait();
    loadSpeechTasks();
    m_targets.station.hidePleaseWait();
}

void TTSAppMain::loadSpeechTasks()
{
    m_targets.lists.loadSpeechLists();
}

// An absent rate, volume or tone leaves the control with the value of the task before. The
// background music path has no such test: an empty one clears the box, so the last task's music is
// not carried over.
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

void TTSAppMain::showTaskTab()
{
    TTS_Tab->setCurrentIndex(0);
}

void TTSAppMain::reloadScripts()
{
    scriptList->get_Pstn();
}

QString TTSAppMain::taskSearchText() const
{
    return txtFind->text();
}

void TTSAppMain::newSpeechTask()
{
    // click() does nothing on a disabled button, so this request is subject to the same state as
    // the operator's own click.
    cmdTTSTask[0]->click();
}

QStringList TTSAppMain::engineVoices() const
{
    // Read from the combo and not from the engine, so it also answers without a voice; the list is
    // empty until Form_Load has filled the combo.
    QStringList voices;
    for (int i = 0; i < VoiceCB->count(); ++i)
        voices.append(VoiceCB->itemText(i));
    return voices;
}

int TTSAppMain::outputFormat() const
{
    // With no format selected, currentData() is an invalid QVariant, which toInt() turns into 0.
    return FormatCB->currentData().toInt();
}

void TTSAppMain::VoicePriorityLevel()
{
    // FindSpeaker() selects the voice it finds, so the order of the calls is the order of
    // preference, and the first hit ends the search. If Hui is missing and Lily is installed, Lily
    // is selected and Liang is not tried.
    if (!FindSpeaker(QStringLiteral("VW Hui")) && !FindSpeaker(QStringLiteral("VW Lily")))
        FindSpeaker(QStringLiteral("VW Liang"));
}

bool TTSAppMain::FindSpeaker(const QString &strSpeaker)
{
    return selectText(VoiceCB, strSpeaker);
}

bool TTSAppMain::VoiceCB_Click()
{
    // Both cases occur in normal running: Voice is null when no engine could be made, and the
    // index is -1 while nothing is selected.
    if (!Voice || VoiceCB->currentIndex() < 0)
        return false;
    QString error;
    return Voice->setVoice(VoiceCB->currentIndex(), &error);
}

void TTSAppMain::cboVoice_Click()
{
    m_voiceNames.voiceNameMap(cboVoice, VoiceCB, 0);
}

void TTSAppMain::cmdCHvoiceEditer_Click()
{
    // espeak-ng's voices come with no dictionary editor to start.
    dialogs().showMessage(QStringLiteral("该库没有发音编辑器"), QString());
}

void TTSAppMain::menuFileExit_Click()
{
    // Quit goes through the station's exit question, never ends it unasked.
    m_targets.station.askToQuit();
}

void TTSAppMain::menuAbout_Click()
{
    dialogs().showMessage(QStringLiteral("TTSApp\n\n澜岱多媒体定时播放系统的语音控制台"),
                          QStringLiteral("About TTSApp"));
}

void TTSAppMain::HFGD_MColsColor()
{
    m_targets.lists.paintSpeechLists();
}

void TTSAppMain::WHF_flag(const QString &strCap)
{
    m_targets.lists.emptySpeechList(strCap);
}

void TTSAppMain::HFPnColsColor()
{
    scriptList->HFPnColsColor();
}

bool TTSAppMain::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the release before the widget does. For SpeakBtn it falls through to the
    // base class, so the after-speech control hears of it ahead of the button's own click. For the
    // two images the release is used up here by returning true.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == SpeakBtn)
            m_afterSpeech->SpeakBtn_MouseUp();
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
