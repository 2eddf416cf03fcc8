// The console's load, step by step (StartupSequence runs them in order).
#include "station/station.h"

#include "frame/mainform1.h"
#include "frame/optionpage.h"
#include "frame/resourcerelease.h"
#include "frame/settingsloader.h"
#include "platform/clock.h"
#include "playback/logooption.h"
#include "playback/mainvolume.h"
#include "playback/playbackstation.h"
#include "playback/playlistpanel.h"
#include "playback/playwindowplacement.h"
#include "playback/previewmirror.h"
#include "station/housekeeping.h"
#include "station/speechmodecontrols.h"
#include "station/stationoptioneffects.h"
#include "station/stationtasks.h"
#include "tasks/daygatecontrol.h"
#include "tasks/noplaydatespanel.h"
#include "tasks/taskclock.h"
#include "tasks/taskgrid.h"

void Station::armHourlyAnnouncementTone()
{
    m_housekeeping->setChimeTonePending(true);
}

void Station::placeCornerPictures()
{
    mainForm().placeCornerPictures();
}

void Station::sizeFunctionButtons()
{
    mainForm().sizeFunctionButtons();
}

void Station::beginSettingsLoad()
{
    m_settingsLoad.setLoading(true);
    mainForm().to_backcolor();
}

void Station::loadBackgroundMusicWindow()
{
    backgroundMusicWindow();
}

void Station::loadMessageLog()
{
    m_messageLog.load();
}

void Station::preparePreviewPlayer()
{
    // The preview's player is silent and takes no input from its making.
    m_preview->prepare();
}

void Station::releaseResourceFiles()
{
    QString error;
    if (!resFileRelease(QStringLiteral("TONE.wav"), QStringLiteral(":/tollanix/TONE.wav"), &error))
        logLine(QStringLiteral("提示音TONE.wav无法写入程序文件夹：") + error);
}

void Station::resetPages()
{
    mainForm().resetPages();
}

void Station::loadCaptionWindow()
{
    captionWindow();
}

void Station::loadPlayWindows()
{
    m_playback->loadPlayWindow();
}

void Station::sizeConsole()
{
    mainForm().sizeConsole();
}

void Station::resetMainVolume()
{
    m_playback->volume().setSliderVolume(50);
}

void Station::loadSettings()
{
    SpeechModeControls speech([this]() -> TTSAppMain & { return speechWindow(); });
    SettingsLoader(*m_optionPage, *m_optionEffects, speech, *this, m_settingsLoad).getSelectControl();
    m_logoOption->applyLoaded();
}

void Station::startTaskClock()
{
    m_tasks->clock().start();
}

void Station::loadNoPlayDates()
{
    m_tasks->noPlayDates().iniNODateGet();
}

void Station::loadTaskList()
{
    IntiLoad(false);
}

void Station::loadTaskGridTitles()
{
    m_tasks->grid().ShowTitle();
}

void Station::resetNoPlayDatePicker()
{
    m_tasks->noPlayDates().pickToday();
}

void Station::runDayGate()
{
    m_renewedFor = appClock().now().date();
    m_tasks->gate().noPlayTime();
}

void Station::hideToTray()
{
    mainForm().hideToTray();
}

void Station::paintBackgroundPicture()
{
    mainForm().paintBackgroundPicture();
}

void Station::restorePlayWindowState()
{
    m_playback->placement().main_size();
}

void Station::endSettingsLoad()
{
    m_settingsLoad.setLoading(false);
}

void Station::removeCaption()
{
    mainForm().removeCaption();
}

void Station::placeBorderLines()
{
    mainForm().placeBorderLines();
}

void Station::matchShortNameList()
{
    m_playback->playList().matchShortNameList();
}