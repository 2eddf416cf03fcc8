// The station's windows, each made and wired on first use.
#include "station/station.h"

#include "captions/captionrunner.h"
#include "captions/frmmovefont.h"
#include "captions/frmtimeshow.h"
#include "frame/frmfilebak.h"
#include "frame/frmtips.h"
#include "frame/machinesettings.h"
#include "frame/mainform1.h"
#include "frame/nettime.h"
#include "frame/nettimerules.h"
#include "frame/optionpage.h"
#include "platform/clock.h"
#include "platform/clocksetter.h"
#include "platform/dialogservice.h"
#include "platform/timedatedclocksetter.h"
#include "playback/frmtopmost.h"
#include "speech/frmbgmusic.h"
#include "speech/frmpresentation.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "station/bgmusicboxes.h"
#include "station/captionconsolelinks.h"
#include "station/framelinks.h"
#include "station/overlaycaptions.h"
#include "station/scripteditorlinks.h"
#include "station/speechtaskeditorlinks.h"
#include "station/speechwindowlinks.h"
#include "station/stationtasks.h"
#include "tasks/daygatecontrol.h"

FrmTips &Station::splash()
{
    if (!m_splash) {
        m_splash = std::make_unique<FrmTips>(*m_frameLinks);
    }
    return *m_splash;
}

MainForm1 &Station::mainForm()
{
    if (!m_mainForm)
        loadMainForm();
    return *m_mainForm;
}

FrmTopMost &Station::overlay()
{
    if (!m_overlay) {
        m_overlay = std::make_unique<FrmTopMost>();
        m_overlay->Form_Load();
        m_overlayCaptions = std::make_unique<OverlayCaptions>(*m_overlay);
    }
    return *m_overlay;
}

TTSAppMain &Station::speechWindow()
{
    if (!m_speech) {
        m_speechWindowLinks = std::make_unique<SpeechWindowLinks>(*this);
        SpeechWindowLinks &links = *m_speechWindowLinks;
        m_speech = std::make_unique<TTSAppMain>(
            TTSAppMain::Targets{links, links, links, links, m_musicLevel, m_songsSinceSpeech, m_settingsLoad});
        wireSpeechLists(*m_speech);
        TTSAppMain::LoadContext context;
        if (m_optionPage) {
            context.startDelaySeconds = m_optionPage->startDelaySeconds();
            context.ttsOn = m_optionPage->speechOn();
            context.workTimeOn = m_optionPage->workTimeOn();
            context.workEnd = m_optionPage->workEnd();
        }
        context.now = appClock().now();
        m_speech->Form_Load(context);
    }
    return *m_speech;
}

frmMoveFont &Station::captionWindow()
{
    if (!m_captions) {
        overlay();
        m_captionConsole = std::make_unique<CaptionConsoleLinks>(m_optionPage);
        m_captionRunner = std::make_unique<CaptionRunner>(*m_overlayCaptions, *m_captionConsole);
        m_captions = std::make_unique<frmMoveFont>(*m_captionRunner, *m_overlayCaptions, *m_captionConsole);
        m_captions->Form_Load();
    }
    return *m_captions;
}

CaptionRunner &Station::captionRunner()
{
    captionWindow();
    return *m_captionRunner;
}

netTime &Station::networkTimeWindow()
{
    if (!m_netTime) {
        // A program named in the settings sets the clock in place of the system's time service.
        const QString program = MachineSettings::clockSetterProgram();
        if (program.isEmpty())
            m_clockSetter = std::make_unique<TimedatedClockSetter>();
        else
            m_clockSetter = std::make_unique<ProgramClockSetter>(program);
        m_netTime = std::make_unique<netTime>(*m_frameLinks, *m_clockSetter, NetTimeRules::buildInstant());
    }
    return *m_netTime;
}

frmFileBak &Station::fileBackupWindow()
{
    if (!m_fileBackup) {
        m_fileBackup = new frmFileBak(*this);
    }
    return *m_fileBackup;
}

frmTimeShow &Station::clockFontWindow()
{
    if (!m_clockFont) {
        overlay();
        m_clockFont = std::make_unique<frmTimeShow>(*m_overlayCaptions);
    }
    return *m_clockFont;
}

frmBGmusic &Station::backgroundMusicWindow()
{
    if (!m_backgroundMusic) {
        m_backgroundMusicBoxes = std::make_unique<BgMusicBoxes>([this] { return m_speech.get(); },
                                                                [this] { return m_speechTaskEditor.get(); });
        m_backgroundMusic = std::make_unique<frmBGmusic>(*m_backgroundMusicBoxes);
        m_backgroundMusic->Form_Load();
    }
    return *m_backgroundMusic;
}

frmPresentation &Station::presentationEditor()
{
    if (!m_presentation) {
        m_scriptEditorLinks =
            std::make_unique<ScriptEditorLinks>([this]() -> TTSAppMain & { return speechWindow(); },
                                                [this]() -> frmTTSModify & { return speechTaskEditor(); });
        m_presentation = std::make_unique<frmPresentation>(*m_scriptEditorLinks);
    }
    return *m_presentation;
}

frmTTSModify &Station::speechTaskEditor()
{
    if (!m_speechTaskEditor) {
        m_speechTaskEditorLinks = std::make_unique<SpeechTaskEditorLinks>(*this);
        m_speechTaskEditor = std::make_unique<frmTTSModify>(*m_speechTaskEditorLinks);
    }
    return *m_speechTaskEditor;
}
