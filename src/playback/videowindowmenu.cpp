/*
 * Keeps two parallel sets of five checkable actions, one in the pop-up menu and one for the tray,
 * in step with a single mode number. A click in either set runs checkVideoMenu() first and then
 * emits itemChosen(), so listeners see the new mode. The lock has no flag of its own; it follows
 * from the mode.
 */
#include "playback/videowindowmenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

VideoWindowMenu::VideoWindowMenu(QObject *parent)
    : QObject(parent),
      m_menu(new QMenu(QStringLiteral("视窗管理")))
{
    const QString captions[] = {QStringLiteral("显示视窗"), QStringLiteral("隐藏视窗"), QStringLiteral("返回视窗"),
                                QStringLiteral("原始视窗"), QStringLiteral("锁定视窗")};
    const QString names[] = {QStringLiteral("mnuShowVideo"), QStringLiteral("mnuHideVideo"), QStringLiteral("mnuMini"),
                             QStringLiteral("mnuReset"), QStringLiteral("mnuLockShow")};
    for (int mode = 0; mode < 5; ++mode) {
        auto *item = new QAction(captions[mode], this);
        m_menu->addAction(item);
        auto *copy = new QAction(captions[mode], this);
        item->setObjectName(names[mode]);
        copy->setObjectName(names[mode] + QStringLiteral("_R"));
        for (QAction *action : {item, copy}) {
            action->setCheckable(true);
            // Qt flips a checkable action before triggered arrives, so choosing the current mode
            // again unchecks it; checkVideoMenu() puts the check back.
            connect(action, &QAction::triggered, this, [this, mode] {
                checkVideoMenu(mode);
                Q_EMIT itemChosen(mode);
            });
        }
        m_items.append(item);
        m_trayItems.append(copy);
    }
    // m_mode is already 4, so this sets the checks without emitting lockChanged().
    checkVideoMenu(4);
}

VideoWindowMenu::~VideoWindowMenu()
{
    delete m_menu;
}

void VideoWindowMenu::checkVideoMenu(int mode)
{
    if (mode < 0 || mode > 4)
        return;
    // Read before m_mode changes: 4 to 1 emits lockChanged(false), 1 to 2 emits nothing.
    const bool wasLocked = chkLockViewer();
    m_mode = mode;
    for (int i = 0; i < 5; ++i) {
        m_items[i]->setChecked(i == mode);
        m_trayItems[i]->setChecked(i == mode);
    }
    if (wasLocked != chkLockViewer())
        Q_EMIT lockChanged(chkLockViewer());
}

void VideoWindowMenu::cmdVideoManage_Click()
{
    m_menu->popup(QCursor::pos());
}
