// The station's windows, each made and wired on first use.
#include "station/station.h"

#include "captions/captionrunner.h"
#include "captions/frmmovefont.h"
#include "captions/frmtimeshow.h"
#include "frame/exitquestion.h"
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
#include "speech/scriptlisttab.h"
#include "speech/ttsappmain.h"
#include "speechtasks/frmttsmodify.h"
#include "station/bgmusicboxes.h"
#include "station/captionconsolelinks.h"
#include "station/overlaycaptions.h"
#include "station/scripteditorlinks.h"
#include "station/stationtasks.h"
#include "tasks/daygatecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

FrmTips &Station::splash()
{
    if (!m_splash) {
        m_splash = std::make_unique<FrmTips>();
        // Asking for the start delay makes and loads the console first.
        m_splash->startDelayRunning = [this] {
            mainForm();
            return m_tasks->gate().startDelayRunning();
        };
        m_splash->loadMainForm = [this] { mainForm(); };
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
        m_speech = std::make_unique<TTSAppMain>();
        m_speech->showSplash = [this] { splash().showPleaseWait(); };
        m_speech->hideSplash = [this] { splash().hideTips(); };
        m_speech->listColorOn = [this] { return m_optionPage && m_optionPage->chkListColor->isChecked(); };
        m_speech->askToQuit = [this] { ExitQuestion::ask(*this, dialogs()); };
        // The load may run before the event loop does, where an exit would be lost.
        m_speech->endProgram = [this] { QTimer::singleShot(0, this, [this] { endSession(); }); };
        wireSpeechWindow(*m_speech);
        wireSpeechLists(*m_speech);
        connect(m_speech->cmdAdd_msc, &QPushButton::clicked, this,
                [this] { backgroundMusicWindow().openFor(QLatin1String(frmBGmusic::SpeechWindowTag)); });
        m_speech->scriptList->openEditor = [this](const QString &mode) {
            const ScriptListTab &scripts = *m_speech->scriptList;
            presentationEditor().open(mode, scripts.selectedSection(), scripts.selectedTopic());
        };
        TTSAppMain::LoadContext context;
        if (m_mainForm)
            context.startDelaySeconds = m_mainForm->cboDelayRun->currentText().toInt();
        if (m_optionPage) {
            context.ttsOn = m_optionPage->chkTTS->isChecked();
            context.workTimeOn = m_optionPage->chkWorkTime->isChecked();
            context.workEnd = m_optionPage->DTPicEndTime->time();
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
        m_netTime = std::make_unique<netTime>(&MachineSettings::timeServers, *m_clockSetter,
                                              NetTimeRules::buildInstant());
    }
    return *m_netTime;
}

frmFileBak &Station::fileBackupWindow()
{
    if (!m_fileBackup) {
        m_fileBackup = new frmFileBak;
        m_fileBackup->endProgram = [this] { endProgram(); };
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
        m_backgroundMusic = std::make_unique<frmBGmusic>();
        m_backgroundMusic->target = m_backgroundMusicBoxes.get();
        m_backgroundMusic->Form_Load();
    }
    return *m_backgroundMusic;
}

frmPresentation &Station::presentationEditor()
{
    if (!m_presentation) {
        m_scriptEditorLinks = std::make_unique<ScriptEditorLinks>([this]() -> TTSAppMain & { return speechWindow(); },
                                                                  [this]() -> frmTTSModify & { return speechTaskEditor(); });
        m_presentation = std::make_unique<frmPresentation>();
        m_presentation->target = m_scriptEditorLinks.get();
    }
    return *m_presentation;
}

frmTTSModify &Station::speechTaskEditor()
{
    if (!m_speechTaskEditor) {
        m_speechTaskEditor = std::make_unique<frmTTSModify>();
        m_speechTaskEditor->pickBackgroundMusic = [this] {
            backgroundMusicWindow().openFor(QLatin1String(frmBGmusic::SpeechTaskEditorTag));
        };
    }
    return *m_speechTaskEditor;
}
