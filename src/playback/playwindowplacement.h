#pragma once

#include "store/class1.h"

#include <QObject>

class FrameWindowSettings;
class PlayWindowControl;
class ScreenService;
class VideoWindowMenu;

// Places the play window (and the overlay with it): the size save to
// [播放窗口尺寸] of 【CONTROL】.ini, the preset matching, the start-up
// monitor probe, 输出到电视 and the window menu's effects. The boxes and the
// file hold rectangles relative to the primary screen's top-left corner.
// No command of the window menu leaves the play window without a size or off
// every monitor: it goes to 1024 × 768 at the primary screen's corner
// instead, and the boxes show that rectangle, marked unsaved.
class PlayWindowPlacement : public QObject {
    Q_OBJECT
public:
    PlayWindowPlacement(FrameWindowSettings &frame, VideoWindowMenu &menu, PlayWindowControl &play,
                        const ScreenService &screens, QObject *parent = nullptr);

    // The settings loader's texts for the boxes. Where they give the window
    // no size, the boxes show the rectangle it is given (1024 × 768 at 0, 0).
    void loadBoxes(const QString &height, const QString &width, const QString &top, const QString &left);
    // The size save: checks all four boxes before anything is written; a bad
    // box (a width or height of 0 included) or a failed write shows
    // "输入有误，请重新输入" and applies nothing. True when saved.
    bool cmdSeveSize_Click();
    // Selects the preset that matches the boxes and clears the unsaved mark.
    void autoSearchSize();
    // The start-up probe: fills the two screen-size labels, hides the play
    // window and locks it (mode 4). The boxes stay as they are.
    void main_size();
    // 输出到电视: takes the second monitor's rectangle into the boxes, saves
    // and shows the play window there (mode 3). Without a second monitor
    // nothing is saved and the window shows at the boxes' rectangle.
    void cmdVideo_out2_Click();
    // 原始视窗 (mode 3): shows the play window at the boxes' rectangle, saved
    // or not.
    void mnuReset_Click();

Q_SIGNALS:
    // 返回视窗: show the console on its playing preview tab and start the
    // preview timer.
    void returnToConsoleRequested();

private:
    void menuItemChosen(int mode);
    void restoreToBoxes();
    bool reachable(const QRect &desktopRect) const;
    void showAtDefault();

    FrameWindowSettings &m_frame;
    VideoWindowMenu &m_menu;
    PlayWindowControl &m_play;
    const ScreenService &m_screens;
    Class1 m_ini;
};
