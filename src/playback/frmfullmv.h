#pragma once

#include "playback/mirrorsources.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QLabel;
class QTimer;
class VideoSurface;

// The full-screen mirror: the main player's video, or the play window's
// picture, on the operator's own screen. Made anew at each opening; a click,
// a character key or the loss of activation (once it has been active) asks
// to close it.
class frmFullMV : public QWidget {
    Q_OBJECT
public:
    explicit frmFullMV(const MirrorSources &sources, QWidget *parent = nullptr);
    ~frmFullMV() override;

    // The mirror player silent, the views over the client area, the
    // background due at the first sync tick, both timers on.
    void Form_Load();
    void swhView();
    void wmpControls();
    void FullSwt();
    void exit_form();
    void tmrFullSynch_Timer();
    void tmrFormOnTop_Timer();

    MediaPlayer &player() { return *m_player; }
    // Seeks of the mirror player since the opening.
    int seeks() const { return m_seeks; }

Q_SIGNALS:
    // The operator closed the mirror.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    VideoSurface *wmpFull;
    QLabel *imgFull;
    QTimer *tmrFormOnTop;
    QTimer *tmrFullSynch;

    void fitViews();

    const MirrorSources &m_sources;
    std::unique_ptr<MediaPlayer> m_player;
    QPixmap m_background;
    bool m_backgroundDue = false; // "BG_OK"
    bool m_beenActive = false;
    bool m_closing = false;
    int m_seeks = 0;
};
