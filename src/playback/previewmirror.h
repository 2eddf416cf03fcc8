#pragma once

#include "playback/frmfullmv.h"
#include "playback/mirrorsources.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QTimer;
class VideoSurface;

// The console's tab 正在播放: a small silent preview that follows the main
// player every 1.5 seconds (Timer2) while the tab is shown, a copy of the
// overlay's caption, and the box 全屏 that opens the full-screen mirror in
// its place. The preview's player is made when the tab is first shown, so
// its video window is made on a console that is on the screen.
class PreviewMirror : public QWidget {
    Q_OBJECT
public:
    // The sources must outlive the preview.
    explicit PreviewMirror(const MirrorSources &sources, QWidget *parent = nullptr);
    ~PreviewMirror() override;

    // Start-up: the background takes the picture view's place.
    void prepare();
    // The play window's background "Vbg.jpg", shown when nothing else is.
    void setBackground(const QPixmap &picture);

    void SwhMinView();
    // The console's task tabs changed to tab.
    void SSTab2_Click(int tab);
    void Timer2_Timer();
    void chkFullMV_MouseUp();
    // The window menu's 返回视窗: the preview runs, whatever tab was current.
    void startSync();

    // The open full-screen mirror, or null.
    frmFullMV *fullMirror() const { return m_full.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VideoSurface *wmpView;
    QLabel *ImgView;
    QLabel *ImgBG;
    QLabel *Label19;
    QCheckBox *chkFullMV;
    QTimer *Timer2;

    MediaPlayer &player();
    void closeFullMirror();
    void fullMirrorClosed();

    const MirrorSources &m_sources;
    QWidget *m_area;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<frmFullMV> m_full;
    // A mirror closed from its own handlers goes on the next turn of the event loop.
    std::unique_ptr<frmFullMV> m_closed;
};
