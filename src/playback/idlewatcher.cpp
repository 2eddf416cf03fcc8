/*
 * Runs the idle check on a repeating timer. Each tick gathers the options, the play window's state
 * and the idle time into one input, lets IdleWatch::plan() decide, and carries out the plan
 * through the hooks. An unset option hook reads as false and an unset action is skipped.
 */
#include "playback/idlewatcher.h"

#include "platform/idletime.h"
#include "platform/mediaplayer.h"
#include "playback/frmplay.h"
#include "playback/idlewatch.h"

#include <QTimer>

IdleWatcher::IdleWatcher(IdleTime &idle, frmPlay &playWindow, MediaPlayer &player, QObject *parent)
    : QObject(parent), tmrList_10S(new QTimer(this)), m_idle(idle), m_playWindow(playWindow), m_player(player)
{
    tmrList_10S->setObjectName(QStringLiteral("tmrList_10S"));
    // Idleness is seen only at a tick: input 0.5 s after one gives 19500 ms at the next, which
    // acts, but input 5 s after gives 15000 and waits for another tick.
    tmrList_10S->setInterval(20000);
    connect(tmrList_10S, &QTimer::timeout, this, &IdleWatcher::tmrList_10S_Timer);
}

void IdleWatcher::start()
{
    tmrList_10S->start();
}

void IdleWatcher::restart()
{
    tmrList_10S->stop();
    tmrList_10S->start();
}

void IdleWatcher::tmrList_10S_Timer()
{
    IdleTickInput input;
    input.idleMs = m_idle.idleMilliseconds();
    input.autoBackList = hook(m_hooks.autoBackList);
    input.hideWindows = hook(m_hooks.hideWindows);
    input.screenSaverMode = hook(m_hooks.screenSaverMode);
    input.playWindowVisible = m_playWindow.isVisible();
    input.hiddenBySaverClick = m_playWindow.hiddenBySaverClick();
    input.dayStopped = hook(m_hooks.dayStopped);
    const IdleTickPlan plan = IdleWatch::plan(input);
    if (!plan.act)
        return;
    if (plan.taskTabBack)
        run(m_hooks.showFirstTaskTab);
    run(m_hooks.showFirstListTab);
    if (plan.hideWindows)
        run(m_hooks.hideManagementWindows);
    run(m_hooks.placeCaptionTop);
    m_playWindow.parkPointerAtBottom();
    if (!plan.returnPlayWindow)
        return;
    if (m_hooks.savedRect)
        m_playWindow.setGeometry(frmPlay::desktopRect(m_hooks.savedRect()));
    m_playWindow.windowSizeTwo();
    // Shown before the overlay, since FrmTopMost refuses to show while the window it follows is
    // hidden.
    m_playWindow.show();
    run(m_hooks.showOverlay);
    m_player.play();
}
