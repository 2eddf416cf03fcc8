#pragma once

#include <QWidget>

// The native window that carries a player's video. It takes no mouse input,
// neither in Qt nor at the X server, so the window under it receives
// clicks and moves over the picture.
class VideoSurface final : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *parent = nullptr);

    // The native window to hand to the player (created on first call).
    WId videoWindow();

private:
    static void passInputThrough(WId id);
};
