/*
 * Builds the console and connects the playback, tasks, housekeeping and speech parts to it, then
 * passes requests from one part to another. The constructor installs the log and the dialog boxes,
 * start() repairs the program folder and shows the splash, and loadMainForm() later makes the
 * console, wires it and runs the startup steps. The wiring order matters, because later wire
 * functions dereference members that earlier ones set. Parts made on demand are reached through
 * accessors, or tested for null where making them is unwanted.
 */
#include "station/station.h"

#include "station/overlaycaptions.h"

#include "captions/captionrunner.h"
#include "captions/frmmovefont.h"
#include "captions/frmtimeshow.h"
#include "frame/autorunmigration.h"
#include "frame/filebackup.h"
#include "frame/frame11.h"
#include "frame/frmfilebak.h"
#include "frame/frmtips.h"
#include "frame/machinesettings.h"
#include "frame/mainform1.h"
#include "frame/nettime.h"
#include "frame/optionpage.h"
#include "frame/splashasidedialogs.h"
#include "frame/startupsequence.h"
#include "platform/audiodevicewatch.h"
#include "platform/playerlog.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/filebytes.h"
#include "platform/clocksetter.h"
#include "platform/mpvplayer.h"
#include "platform/x11idletime.h"
#include "platform/programfolder.h"
#include "platform/shutdownservice.h"
#include "platform/singleinstance.h"
#include "platform/terminationwatcher.h"
#include "playback/framewindowsettings.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/frmtopmost.h"
#include "playback/idlewatcher.h"
#include "playback/logooption.h"
#include "playback/mainvolume.h"
#include "playback/pictureshow.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/playwindowplacement.h"
#include "playback/previewmirror.h"
#include "playback/seekbar.h"
#include "playback/videowindowmenu.h"
#include "speech/frmbgmusic.h"
#include "speech/frmpresentation.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtasklists.h"
#include "station/bgmusicboxes.h"
#include "station/captionconsolelinks.h"
#include "station/framelinks.h"
#include "station/housekeeping.h"
#include "station/optionlogocontrols.h"
#include "station/scripteditorlinks.h"
#include "station/speechdayreading.h"
#include "station/speechscheduling.h"
#include "station/speechtaskeditorlinks.h"
#include "station/speechtaskwiring.h"
#include "station/speechwindowlinks.h"
#include "station/stationoptioneffects.h"
#include "station/stationplaybacklinks.h"
#include "station/stationtasks.h"
#include "station/stationtaskwiring.h"
#include "store/leadingnumber.h"
#include "tasks/daygate.h"
#include "tasks/daygatecontrol.h"
#include "tasks/noplaydatespanel.h"
#include "tasks/taskclock.h"
#include "tasks/taskcommands.h"
#include "tasks/taskgrid.h"
#include "tasks/taskpreviewlists.h"
#include "tasks/todaytasks.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

// m_boxesBefore keeps the dialog service that installDialogs() below replaces, and the destructor
// puts it back. It and m_frameLinks must stay declared ahead of m_boxes in the class, since
// members are initialised in declaration order and m_boxes is built from the two.
Station::Station(SingleInstance &instance, QObject *parent)
    : QObject(parent),
      m_instance(instance),
      m_autoRun(QCoreApplication::applicationFilePath(), AutoRunEntry::defaultFolder(), chosenProgramFolder()),
      m_optionEffects(std::make_unique<StationOptionEffects>(*this)),
      m_termination(std::make_unique<TerminationWatcher>()),
      m_frameLinks(std::make_unique<FrameLinks>(*this)),
      m_boxesBefore(dialogs()),
      m_boxes(std::make_unique<SplashAsideDialogs>(m_boxesBefore, *m_frameLinks))
{
    installMessageLog(&m_messageLog);
    installDialogs(m_boxes.get());
    // A later start's request is dropped until m_loaded is set, so the lambda does not touch
    // m_mainForm while it is null or half loaded.
    connect(&m_instance, &SingleInstance::showRequested, this, [this] {
        if (m_loaded)
            m_mainForm->mnuPopShow_Click();
    });
    // Nobody is there to answer when the session or the system ends the station.
    connect(m_termination.get(), &TerminationWatcher::terminationRequested, this, &Station::endSession);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { endSession(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Station::removeTrayIcon);
}

Station::~Station()
{
    // A QPointer owns nothing, so the backup window is deleted by hand; the pointer is null if the
    // window has already gone, and deleting null does nothing. The globals are reset while m_boxes
    // and m_messageLog still exist, so the members' destruction cannot reach a dead dialog service
    // or log.
    delete m_fileBackup;
    installDialogs(&m_boxesBefore);
    installMessageLog(nullptr);
}

void Station::start()
{
    // A restore cut short is finished or undone before any list is read; the
    // lines go into the log that is then in place.
    for (const QString &line : FileBackup::recoverRestores(programFolder()))
        logLine(line);
    // A write cut short by a crash leaves its temporary beside the file.
    for (const QString &name : FileBytes::removeLeftovers(programFolder()))
        logLine(QStringLiteral("已删除上次异常结束时留下的临时文件：") + name);
    splash().Form_Load();
}

void Station::loadMainForm()
{
    // The object exists before its load, so a box opened by the load (whose
    // event loop lets the splash tick again) finds it and loads nothing twice.
    m_mainForm = std::make_unique<MainForm1>(m_boxes->modalBusy());
    wireMainForm();
    migrateOldAutoRun(m_autoRun, dialogs(), &addMessage);
    StartupSequence::run(*this);
    m_instance.listen();
    // Set before the signal, so a slot of loaded() that asks mainFormLoaded() gets true.
    m_loaded = true;
    Q_EMIT loaded();
}

// Makes the option page first, then playback, housekeeping and tasks: wireHousekeeping() takes
// references to the option page and the playback, and wireTasks() needs the m_taskWiring that
// wireHousekeeping() makes. Swapping two of these calls would dereference a null pointer.
void Station::wireMainForm()
{
    MainForm1 *form = m_mainForm.get();
    m_optionPage = new OptionPage(*m_optionEffects);
    form->attachOptionPage(m_optionPage);
    wirePlayback();
    wireHousekeeping();
    wireTasks();
    m_logoControls = std::make_unique<OptionLogoControls>(*m_optionPage);
    m_logoOption = new LogoOption(*m_logoControls, m_playback->windowSettings(), overlay(), this);
    m_logoControls->forwardClicks(*m_logoOption);
    m_frame11 = &form->addMessagePanel(m_messageLog);
    m_optionPage->placeLogTips(*m_frame11);
    connect(form, &MainForm1::consoleShown, m_frame11, &Frame11::txtInformation_Change);
    connect(m_optionPage, &OptionPage::mnuBakTasks_Click, this, [this] { fileBackupWindow().mnuBakTasks_Click(); });
    connect(m_optionPage, &OptionPage::mnuImportTasks_Click, this,
            [this] { fileBackupWindow().mnuImportTasks_Click(); });
    connect(form, &MainForm1::exitRequested, this, [this] { ExitQuestion::ask(*this, dialogs()); });
    connect(form, &MainForm1::captionWindowRequested, this, [this] { captionWindow().showNormalState(); });
    connect(form, &MainForm1::speechWindowRequested, this, [this] { speechWindow().showNormalState(); });
    connect(form, &MainForm1::pictureShowRequested, this, &Station::showPictureShow);
    connect(form, &MainForm1::windowStateMenuRequested, this,
            [this] { m_playback->windowMenu().cmdVideoManage_Click(); });
    // item is a position in trayItems(), which is read afresh at each command. With four entries,
    // 0 to 3 trigger an action, while -1 or 4 is ignored.
    connect(form, &MainForm1::windowStateCommand, this, [this](int item) {
        const QList<QAction *> items = m_playback->windowMenu().trayItems();
        if (item >= 0 && item < items.size())
            items.at(item)->trigger();
    });
}

QString Station::currentTaskName() const
{
    const std::optional<MediaTask> task = m_tasks->grid().currentTask();
    return task ? task->name : QString();
}

void Station::wireTasks()
{
    MainForm1 *form = m_mainForm.get();
    m_tasks = std::make_unique<StationTasks>(*form, *m_optionPage, *m_playback, *m_taskWiring, *m_taskWiring,
                                             *m_taskWiring, m_musicLevel);
    form->placePanel(MainForm1::Place::TaskGrid, &m_tasks->commands());
    form->placePanel(MainForm1::Place::TaskGrid, &m_tasks->grid());
    form->placePanel(MainForm1::Place::PreviewList, &m_tasks->previewLists());
    m_optionPage->placeNoPlayDates(&m_tasks->noPlayDates());
}

// m_renewedFor starts as a null date, so the first valid date gets through; a second caller on
// that date returns at once.
void Station::renewDay(const QDate &date)
{
    if (date == m_renewedFor)
        return;
    // Noted before the work, so that a call for the same date made while the steps below are
    // running returns instead of starting them again.
    m_renewedFor = date;
    noPlayTime();
    IntiLoad(false);
    run_nettime();
}

void Station::wirePlayback()
{
    MainForm1 *form = m_mainForm.get();
    // The chosen device goes into the shared mpv settings before PlaybackStation is made below, so
    // it is in place for the main player.
    mpvSettings().audioDevice = MachineSettings::audioDevice();
    connect(&AudioDeviceWatch::station(), &AudioDeviceWatch::changed, this, [](bool present) {
        logLine(present ? QStringLiteral("声音设备已恢复，有声播放") : QStringLiteral("没有可用的声音设备，静音播放"));
    });
    connect(&PlayerLog::station(), &PlayerLog::lineLogged, this, [](const QString &line) { logLine(line); });
    m_playbackLinks = std::make_unique<StationPlaybackLinks>(*this);
    m_playback = std::make_unique<PlaybackStation>(form, overlay(), m_musicLevel, m_songsSinceSpeech, *m_playbackLinks);
    PlaybackStation &playback = *m_playback;
    form->placePanel(MainForm1::Place::PlayList, &playback.playList());
    playback.volume().placeSlider([form](QWidget *slider) { form->placePanel(MainForm1::Place::PlayList, slider); });
    form->placePanel(MainForm1::Place::PlayList, &playback.seekBar());
    playback.playList().placePreviewPage(
        [form](QWidget *page) { form->placePanel(MainForm1::Place::PreviewList, page); });
    form->placePanel(MainForm1::Place::WindowSettings, &playback.windowSettings());

    // m_preview is still null when this is connected and is set by wireMirrors() at the end; the
    // lambda reads it only when the signal comes.
    connect(&playback.placement(), &PlayWindowPlacement::returnToConsoleRequested, this, [this] {
        mainForm().mnuPopShow_Click();
        mainForm().showTaskTab(1);
        m_preview->startSync();
    });
    connect(&playback.playWindow(), &frmPlay::musicNameChanged, form, &MainForm1::showMediaName);
    wireMirrors();
}

// The preview and the idle watcher both ask m_playbackLinks, and the watcher is also given the
// play window and the player, so the playback must be made first.
void Station::wireMirrors()
{
    MainForm1 *form = m_mainForm.get();
    PlaybackStation &playback = *m_playback;
    m_preview = new PreviewMirror(*m_playbackLinks);
    form->placePanel(MainForm1::Place::NowPlaying, m_preview);
    connect(form, &MainForm1::taskTabChanged, m_preview, &PreviewMirror::SSTab2_Click);
    connect(&playback.playWindow(), &frmPlay::backgroundLoaded, m_preview, &PreviewMirror::setBackground);

    m_idleTime = std::make_unique<X11IdleTime>();
    m_idleWatcher = new IdleWatcher(*m_idleTime, playback.playWindow(), playback.player(), *m_playbackLinks, this);
    m_idleWatcher->start();
}

void Station::hideManagementWindows()
{
    // Only windows already made: making one here would run its load (the
    // network-time window's synchronises the clock).
    const auto hideIfMade = [](QWidget *window) {
        if (window)
            window->hide();
    };
    hideIfMade(m_speech.get());
    mainForm().hideToTray();
    hideIfMade(m_captions.get());
    hideIfMade(m_speechTaskEditor.get());
    hideIfMade(m_netTime.get());
    hideIfMade(m_presentation.get());
    hideIfMade(m_clockFont.get());
    hideIfMade(m_splash.get());
    if (m_playback)
        m_playback->advertWindow().hide(); // the advert editor; its show goes on in the play window
    hideIfMade(m_fileBackup.data());
    m_tasks->hideEditor();
}

// Either condition is enough: a stopped task clock counts as a stopped day even within working
// hours, and a running clock does so outside them. Needs m_tasks to exist.
bool Station::dayStopped()
{
    // The task clock is off from the day gate's stop until the next day's start.
    return !m_tasks->clock().isRunning() || !DayGate::isWorkTime(appClock().now(), m_tasks->dayGateSettings());
}

void Station::wireHousekeeping()
{
    m_shutdown = std::make_unique<ProcessShutdownService>(MachineSettings::shutdownCommand());
    // Made here, before the housekeeping and the tasks that it links.
    m_taskWiring = std::make_unique<StationTaskWiring>(*this);
    m_housekeeping = std::make_unique<Housekeeping>(
        Housekeeping::Parts{*m_mainForm, *m_optionPage, *m_playback, *m_taskWiring, *m_shutdown});
}

void Station::showPictureShow()
{
    m_playback->advertWindow().showNormalState();
}

void Station::paintPlayLists()
{
    m_playback->playList().main_playlist_color(m_optionPage->listColourOn());
}

void Station::paintTaskGrid()
{
    m_tasks->grid().cellColsColor();
}

void Station::VolSet(int intVolvalue)
{
    m_playback->volume().VolSet(intVolvalue);
}

// The next task is reset even when the grid answers false, because it may have come from the list
// as it was before the load.
bool Station::IntiLoad(bool blnTimeOrderfalg)
{
    const bool ok = m_tasks->grid().IntiLoad(blnTimeOrderfalg);
    m_housekeeping->resetNextTask();
    return ok;
}

void Station::noPlayTime()
{
    m_tasks->gate().noPlayTime();
}

// All four values are strings, so the compiler cannot catch a swap: height, width, top, left is
// the order to keep here and in the call below.
void Station::setPlayWindowBoxes(const QString &height, const QString &width, const QString &top, const QString &left)
{
    m_playback->placement().loadBoxes(height, width, top, left);
}

void Station::autoSearchSize()
{
    m_playback->placement().autoSearchSize();
}

void Station::setChannel(int index)
{
    m_playback->volume().Optchannel_Click(index);
}

void Station::setCheckFullSelect(Qt::CheckState state)
{
    m_playback->playList().setFullScreenBox(state);
}

// Builds from the ground up: the lists, the schedulers that work on them, then the wiring that
// joins both to the task editor, which speechTaskEditor() makes here if needed.
// m_speechWindowLinks must exist already, as it is dereferenced.
void Station::wireSpeechLists(TTSAppMain &speech)
{
    m_speechLists = std::make_unique<SpeechTaskLists>();
    m_speechScheduling =
        std::make_unique<SpeechScheduling>(speech, *m_speechLists, m_songsSinceSpeech, *m_speechWindowLinks);
    m_speechTaskWiring =
        std::make_unique<SpeechTaskWiring>(speech, *m_speechLists, speechTaskEditor(), *m_speechScheduling);
}

SpeechScheduling &Station::speechScheduling()
{
    // Called for its effect: making the speech window also makes the schedulers, and without it
    // m_speechScheduling could still be null.
    speechWindow();
    return *m_speechScheduling;
}

// Collects the day's settings, rebuilds the lists from them and then tells the schedulers, if they
// are made, so that they see the new rows. Without an option page the default SpeechDay is used
// and the colouring is off; without tasks the clock counts as not running.
void Station::loadSpeechDay(bool fromMidnight)
{
    SpeechDay day;
    const QDateTime now = appClock().now();
    if (m_optionPage)
        day = speechDayReading(*m_optionPage, m_tasks && m_tasks->clock().isRunning(), now);
    // A new day may be noticed some seconds late; with the time set to 0, a row due just after
    // midnight still counts as to come.
    if (fromMidnight)
        day.now = 0;
    m_speechLists->getTTS_ini(day, m_optionPage && m_optionPage->listColourOn());
    if (m_speechScheduling)
        m_speechScheduling->listRebuilt();
}

void Station::setSpeechPanel(const QString &text)
{
    if (m_housekeeping)
        m_housekeeping->setStatusPanel(Housekeeping::SpeechPanel, text);
}

// With the option off, or before the option page exists, this leaves before networkTimeWindow(),
// so the window is not made and its synchronising load does not run. Otherwise a splash 150 high
// gives an offset of 300.
void Station::run_nettime()
{
    if (!m_optionPage || !m_optionPage->netTimeOn())
        return;
    netTime &window = networkTimeWindow();
    window.loadHidden();
    window.placeCentred(2 * splash().height());
}

void Station::endSession()
{
    ExitQuestion::endWithoutAsking(*this);
}

void Station::showConsole()
{
    mainForm().mnuPopShow_Click();
}

// aboutToQuit is connected in the constructor, so this can run while only the splash is up and
// there is no main form.
void Station::removeTrayIcon()
{
    if (m_mainForm)
        m_mainForm->trayIconDelete();
}

// exit() only tells the event loop to end and then returns, so the caller goes on running with the
// station still whole; aboutToQuit follows and calls removeTrayIcon().
void Station::endProgram()
{
    QCoreApplication::exit(0);
}
