#include "playback/idlewatcher.h"

#include "platform/idletime.h"
#include "platform/mediaplayer.h"
#include "playback/frmplay.h"
#include "playback/idlewatch.h"
#include "playback/idlewatcherlinks.h"

#include <QTimer>

IdleWatcher::IdleWatcher(IdleTime &idle, frmPlay &playWindow, MediaPlayer &player, IdleWatcherLinks &links,
                         QObject *parent)
    : QObject(parent),
      tmrList_10S(new QTimer(this)),
      m_idle(idle),
      m_playWindow(playWindow),
      m_player(player),
      m_links(links)
{
    tmrList_10S->setObjectName(QStringLiteral("tmrList_10S"));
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
    input.autoBackList = m_links.autoBackList();
    input.hideWindows = m_links.hideWindows();
    input.screenSaverMode = m_links.screenSaverMode();
    input.playWindowVisible = m_playWindow.isVisible();
    input.hiddenBySaverClick = m_playWindow.hiddenBySaverClick();
    input.dayStopped = m_links.dayStopped();
    const IdleTickPlan plan = IdleWatch::plan(input);
    if (!plan.act)
        return;
    if (plan.taskTabBack)
        m_links.showFirstTaskTab();
    m_links.showFirstListTab();
    if (plan.hideWindows)
        m_links.hideManagementWindows();
    m_links.placeCaptionTop();
    m_playWindow.parkPointerAtBottom();
    if (!plan.returnPlayWindow)
        return;
    m_playWindow.setGeometry(frmPlay::desktopRect(m_links.savedRect()));
    m_playWindow.windowSizeTwo();
    m_playWindow.show();
    m_links.showOverlay();
    m_player.play();
}
