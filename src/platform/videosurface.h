#pragma once

#include <QWidget>

// The native window that carries a player's video. It takes no mouse input,
// neither in Qt nor at the X server, so the window under it receives
// clicks and moves over the picture.
//
// Under X11 the player draws into an inner window of the surface, mapped at
// its creation and never mapped or unmapped again. mpv watches the window it
// is given and mistakes a map of that window, when it comes after mpv made
// its own, for the map of its own, which then stays unmapped and black.
// Hiding and showing the surface leave the inner window as it is.
class VideoSurface final : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *parent = nullptr);

    // The native window to hand to the player (created on first call).
    WId videoWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void passInputThrough(WId id);

    unsigned long m_videoWindow = 0; // the inner X window; 0 until asked for, and off X11
};
