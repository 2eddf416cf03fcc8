#include "frame/startupsequence.h"

#include "frame/startupsteps.h"

void StartupSequence::run(StartupSteps &steps)
{
    steps.armHourlyAnnouncementTone();
    steps.placeCornerPictures();
    steps.sizeFunctionButtons();
    steps.beginSettingsLoad();
    steps.loadBackgroundMusicWindow();
    steps.loadMessageLog();
    steps.preparePreviewPlayer();
    steps.releaseResourceFiles();
    steps.resetPages();
    steps.loadCaptionWindow();
    steps.loadPlayWindows();
    steps.sizeConsole();
    steps.resetMainVolume();
    steps.loadSettings();
    steps.startTaskClock();
    steps.loadNoPlayDates();
    steps.loadTaskList();
    steps.loadTaskGridTitles();
    steps.resetNoPlayDatePicker();
    steps.runDayGate();
    steps.hideToTray();
    steps.paintBackgroundPicture();
    steps.restorePlayWindowState();
    steps.endSettingsLoad();
    steps.removeCaption();
    steps.placeBorderLines();
    steps.matchShortNameList();
}
