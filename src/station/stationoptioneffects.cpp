/*
 * Carries out the option page's effects by fetching the right part from the station at the moment
 * of the call and passing the request on; only addMessage() goes to a global function instead. No
 * window pointer is kept between calls, so a part made later is found without any notice.
 * Accessors such as captionWindow() and overlay() make their window on first use, so even a hide
 * can create one.
 */
#include "station/stationoptioneffects.h"

#include "captions/captionrunner.h"
#include "captions/frmmovefont.h"
#include "captions/frmtimeshow.h"
#include "common/labelfont.h"
#include "frame/mainform1.h"
#include "frame/nettime.h"
#include "playback/frmpic.h"
#include "playback/frmtopmost.h"
#include "playback/playbackstation.h"
#include "speech/ttsappmain.h"
#include "station/housekeeping.h"
#include "station/speechscheduling.h"
#include "station/station.h"
#include "store/messagelog.h"

void StationOptionEffects::showPictureShow()
{
    m_station.showPictureShow();
}

void StationOptionEffects::hidePictureShow()
{
    m_station.playback().advertWindow().hide();
}

void StationOptionEffects::showCaptionWindow()
{
    m_station.captionWindow().showNormalState();
}

void StationOptionEffects::hideCaptionWindow()
{
    m_station.captionWindow().hide();
}

void StationOptionEffects::showScrollCaption()
{
    m_station.overlay().setCaptionVisible(true);
}

void StationOptionEffects::startCaptions()
{
    m_station.captionRunner().playScroll();
}

void StationOptionEffects::stopCaptions()
{
    m_station.captionRunner().cmdSRstop_Click();
}

void StationOptionEffects::setOverlayClockVisible(bool visible)
{
    m_station.overlay().setClockVisible(visible);
}

// The overlay's present font goes in as the base for the settings, so the result depends on what
// an earlier call has set.
void StationOptionEffects::applyClockFont(const ClockFontSettings &settings)
{
    FrmTopMost &overlay = m_station.overlay();
    overlay.setClockFont(settings.over(overlay.clockFont()));
}

void StationOptionEffects::showClockFontWindow()
{
    m_station.clockFontWindow().showNormalState();
}

void StationOptionEffects::setOverlayLogoVisible(bool visible)
{
    m_station.overlay().setLogoVisible(visible);
}

// QPoint takes x first, so the two arguments change places: top 20 and left 300 become QPoint(300,
// 20).
void StationOptionEffects::moveOverlayLogo(int top, int left)
{
    m_station.overlay().placeLogo(QPoint(left, top));
}

void StationOptionEffects::paintPlayLists()
{
    m_station.paintPlayLists();
}

void StationOptionEffects::paintTaskGrid()
{
    m_station.paintTaskGrid();
}

void StationOptionEffects::paintSpeechTaskGrids()
{
    m_station.speechWindow().HFGD_MColsColor();
}

void StationOptionEffects::paintScriptGrid()
{
    m_station.speechWindow().HFPnColsColor();
}

void StationOptionEffects::setPlayListTabCaption(const QString &caption)
{
    m_station.mainForm().setPlayListTabCaption(caption);
}

void StationOptionEffects::VolSet(int intVolvalue)
{
    m_station.VolSet(intVolvalue);
}

void StationOptionEffects::showNetworkTimeWindow()
{
    m_station.networkTimeWindow().showWindow();
}

void StationOptionEffects::run_nettime()
{
    m_station.run_nettime();
}

// An empty text clears the panel. housekeeping() dereferences its pointer, so the console's
// housekeeping must have been made.
void StationOptionEffects::clearSpeechStatus()
{
    m_station.housekeeping().setStatusPanel(Housekeeping::SpeechPanel, QString());
}

// speechScheduling() makes the speech window if needed, so switching the check off can do so as
// well as switching it on.
void StationOptionEffects::setSpeechCheckRunning(bool running)
{
    SpeechScheduling &scheduling = m_station.speechScheduling();
    if (running)
        scheduling.startTimedCheck();
    else
        scheduling.stopTimedCheck();
}

void StationOptionEffects::getTTS_ini()
{
    m_station.speechWindow().getTTS_ini();
}

void StationOptionEffects::showSpeechWindow()
{
    m_station.speechWindow().showNormalState();
}

void StationOptionEffects::hideSpeechWindow()
{
    m_station.speechWindow().hide();
}

// The station's answer on whether the list was read and rewritten stops here, as the OptionEffects
// method returns nothing.
void StationOptionEffects::IntiLoad(bool blnTimeOrderfalg)
{
    m_station.IntiLoad(blnTimeOrderfalg);
}

void StationOptionEffects::noPlayTime()
{
    m_station.noPlayTime();
}

void StationOptionEffects::resetFunctionButtonColor(FunctionButton button)
{
    m_station.mainForm().resetFunctionButtonColor(button);
}

// The leading :: picks the global addMessage(); without it the name would find this method again
// and recurse without end.
void StationOptionEffects::addMessage(const QString &line)
{
    ::addMessage(line);
}

QString StationOptionEffects::autoRunValueGet()
{
    return m_station.autoRun().autoRunValueGet();
}

void StationOptionEffects::autoRunSet(bool on)
{
    m_station.autoRun().autoRunSet(on, false);
}

QString StationOptionEffects::ownProgramPath()
{
    return m_station.autoRun().programPath();
}
