#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

// The window menu "视窗管理" with its five modes (0 显示视窗, 1 隐藏视窗,
// 2 返回视窗, 3 原始视窗, 4 锁定视窗), its copies for the tray menu and the
// lock chkLockViewer. Exactly one item is checked: the current mode. Every
// start is locked (mode 4); only mode 4 locks the play window. The pop-up
// menu's items mnuShowVideo .. mnuLockShow are this object's children.
class VideoWindowMenu : public QObject {
    Q_OBJECT
public:
    explicit VideoWindowMenu(QObject *parent = nullptr);
    ~VideoWindowMenu() override;

    // mnuShowVideo_R .. mnuLockShow_R, for the head of the tray menu.
    QList<QAction *> trayItems() const { return m_trayItems; }

    // Sets the checks and the lock for mode 0 to 4; other numbers do nothing.
    void checkVideoMenu(int mode);
    int mode() const { return m_mode; }
    // chkLockViewer: the play window refuses dragging while it is ticked.
    bool chkLockViewer() const { return m_mode == 4; }

    // Opens the menu as a pop-up at the pointer.
    void cmdVideoManage_Click();

Q_SIGNALS:
    // An item (or its tray copy) was chosen: the checks are already set.
    void itemChosen(int mode);
    void lockChanged(bool locked);

private:
    QMenu *m_menu;
    QList<QAction *> m_items;
    QList<QAction *> m_trayItems;
    int m_mode = 4;
};
