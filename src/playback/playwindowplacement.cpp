/*
 * Carries rectangles between the boxes, the ini file and the play window. The boxes are the
 * working copy: the restoring commands read them, convert them to desktop coordinates and check
 * them against the monitors before anything is shown. Only cmdSeveSize_Click writes the file, and
 * applySavedRect follows once the writing has succeeded. Menu choices arrive as numbers in
 * menuItemChosen.
 */
#include "playback/playwindowplacement.h"

#include "common/controlini.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "platform/screenservice.h"
#include "playback/framewindowsettings.h"
#include "playback/monitorprobe.h"
#include "playback/playsizerules.h"
#include "playback/playwindowcontrol.h"
#include "playback/videowindowmenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString SizeSection = ControlIni::PlayWindowSection;
} // namespace

PlayWindowPlacement::PlayWindowPlacement(FrameWindowSettings &frame, VideoWindowMenu &menu, PlayWindowControl &play,
                                         const ScreenService &screens, QObject *parent)
    : QObject(parent),
      m_frame(frame),
      m_menu(menu),
      m_play(play),
      m_screens(screens)
{
    // The references are kept, so the four objects must outlive this one. Run through the signal,
    // cmdSeveSize_Click reports a failure only by its message, as nobody receives its result.
    connect(&m_frame, &FrameWindowSettings::cmdSeveSize_Clicked, this, &PlayWindowPlacement::cmdSeveSize_Click);
    connect(&m_frame, &FrameWindowSettings::cmdVideo_out2_Clicked, this, &PlayWindowPlacement::cmdVideo_out2_Click);
    connect(&m_menu, &VideoWindowMenu::itemChosen, this, &PlayWindowPlacement::menuItemChosen);
}

void PlayWindowPlacement::loadBoxes(const QString &height, const QString &width, const QString &top,
                                    const QString &left)
{
    m_frame.setBoxTexts({height, width, top, left});
    // Read back after the texts are set, so the rule judges what the boxes now hold. Usable texts
    // stay as loaded; a width of 0 replaces all four values with the default.
    const QRect stored = m_frame.boxesRect();
    const QRect inForce = PlaySizeRules::rectInForce(stored);
    if (inForce != stored)
        m_frame.setBoxes(inForce);
}

bool PlayWindowPlacement::cmdSeveSize_Click()
{
    const auto [height, width, top, left] = m_frame.boxTexts();
    const QString refused = QStringLiteral("输入有误，请重新输入");
    if (!PlaySizeRules::sizeBoxesValid(left, top, width, height)) {
        dialogs().showMessage(refused, QString());
        return false;
    }
    m_ini.SpecifyIni(ControlIni::controlIniPath());
    // The chain stops at the first write that fails. The window is left alone then, since
    // applySavedRect is reached only after all four succeed.
    const bool written = m_ini.WriteString(SizeSection, ControlIni::PlayHeight, height) &&
                         m_ini.WriteString(SizeSection, ControlIni::PlayWidth, width) &&
                         m_ini.WriteString(SizeSection, ControlIni::PlayTop, top) &&
                         m_ini.WriteString(SizeSection, ControlIni::PlayLeft, left);
    if (!written) {
        dialogs().showMessage(refused, QString());
        return false;
    }
    m_play.applySavedRect();
    m_play.placeCaptionTop();
    autoSearchSize();
    return true;
}

void PlayWindowPlacement::autoSearchSize()
{
    m_frame.setUnsavedMark(false);
    const FrameWindowSettings::BoxTexts boxes = m_frame.boxTexts();
    // The selected preset goes in as well, because 2560 × 1440 leaves the choice as it is.
    m_frame.selectPreset(PlaySizeRules::presetFor(boxes.width, boxes.height, m_frame.selectedPreset()));
}

void PlayWindowPlacement::main_size()
{
    const QRect primary = m_screens.primaryGeometry();
    // The boxes count from the primary screen's corner, the monitors in desktop coordinates, so
    // the stored rectangle is converted before the two are compared.
    const MonitorProbeResult probe =
        probeMonitors(primary, m_screens.screenGeometries(), desktopRectFromStored(m_frame.boxesRect(), primary));
    m_frame.showScreenSizes(sizeText(probe.primarySize), secondScreenText(probe));
    m_play.hideWindows();
    m_menu.checkVideoMenu(4);
}

void PlayWindowPlacement::cmdVideo_out2_Click()
{
    const QRect primary = m_screens.primaryGeometry();
    const MonitorProbeResult probe =
        probeMonitors(primary, m_screens.screenGeometries(), desktopRectFromStored(m_frame.boxesRect(), primary));
    // Without a second monitor there is nothing to take: the file keeps what it holds.
    if (probe.second) {
        m_frame.setBoxes(*probe.second);
        // The result can be ignored: after a refused save the boxes still hold the second
        // monitor's rectangle, and mnuReset_Click below works from the boxes.
        cmdSeveSize_Click();
    }
    // The order matters: main_size hides the window and sets menu mode 4, then mnuReset_Click sets
    // mode 3 and shows the window again.
    main_size();
    mnuReset_Click();
}

void PlayWindowPlacement::mnuReset_Click()
{
    m_menu.checkVideoMenu(3);
    restoreToBoxes();
}

void PlayWindowPlacement::restoreToBoxes()
{
    const QRect rect = desktopRectFromStored(m_frame.boxesRect(), m_screens.primaryGeometry());
    if (reachable(rect))
        m_play.showAt(rect);
    else
        showAtDefault();
}

bool PlayWindowPlacement::reachable(const QRect &desktopRect) const
{
    return PlaySizeRules::onScreen(desktopRect, m_screens.screenGeometries());
}

void PlayWindowPlacement::showAtDefault()
{
    // The boxes change along with the window, so a later restoreToBoxes starts from the default
    // too. The file is not written here.
    m_frame.setBoxes(PlaySizeRules::DefaultRect);
    m_play.showAt(desktopRectFromStored(PlaySizeRules::DefaultRect, m_screens.primaryGeometry()));
}

void PlayWindowPlacement::menuItemChosen(int mode)
{
    switch (mode) {
    case 0:
        // windowRect also answers for a hidden window, so a monitor unplugged in the meantime is
        // noticed before the window is shown.
        if (reachable(m_play.windowRect()))
            m_play.showWindows();
        else
            showAtDefault();
        break;
    case 1: m_play.hideWindows(); break;
    case 2: Q_EMIT returnToConsoleRequested(); break;
    case 3: restoreToBoxes(); break;
    // Mode 4 ends up here: choosing it moves and shows nothing.
    default: break;
    }
}
