#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

class MediaPlayer;
class PlayListPanel;
class QLabel;
class QTimer;
class VideoSurface;

// The play window: the main player's video surface wmp1, the picture area
// Image1, the failure timer and the mouse handling. It reads the console's
// options through hooks the console fills.
class frmPlay : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> screenSaverMode;   // 屏保模式 ticked
        std::function<bool()> lockViewer;        // 锁定视窗 ticked
        std::function<int()> playHeightBox;      // the console's play-window height box
        std::function<int()> pictureCount;       // pictures of the picture show
        std::function<void(bool)> runSlideClock; // start or stop the picture show's slide clock
        std::function<int()> songsBetweenSpeeches;
        std::function<void()> hideToTray;        // play window, overlay and console hidden, tray icon shown
        std::function<void()> showOverlay;
        std::function<void()> openWindowMenu;    // the window menu 视窗管理 at the pointer
    };

    frmPlay(MediaPlayer &player, PlayListPanel &playList, QWidget *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // The rectangle stored under [播放窗口尺寸] of 【CONTROL】.ini, in pixels;
    // 1024 × 768 at 0, 0 when the section is missing or gives no size.
    static QRect storedRect();
    // A stored rectangle (pixels from the primary screen's corner) on the
    // desktop; one without a size gives the default, so the window stays reachable.
    static QRect desktopRect(const QRect &stored);

    void Form_Load();
    void windowSize();
    void windowSizeTwo();
    // While the lock is on, moves the pointer off the window and gives true.
    bool lockViewer();
    // Opens the play window's menu.
    void ExitWindows();
    // Puts the pointer on the desktop's bottom edge, below the play window's height box.
    void parkPointerAtBottom();
    // The window was hidden by a click in screen-saver mode and has not been shown since.
    bool hiddenBySaverClick() const { return m_hiddenBySaverClick; }

    VideoSurface *wmp1;
    QLabel *Image1;
    QTimer *tmrErr;

public Q_SLOTS:
    void wmp1_OpenStateChange(int NewState);
    void wmp1_PlayStateChange();
    void tmrErr_Timer();

Q_SIGNALS:
    void musicNameChanged(const QString &name); // MainForm1.lblMusicName
    void backgroundLoaded(const QPixmap &picture); // MainForm1.ImgBG

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Source { Background, Picture, Video };
    Source sourceAt(const QPoint &pos) const;
    void buttonDown(Source source, QMouseEvent *event);
    void pointerMove(QMouseEvent *event);
    void buttonUp(Source source, QMouseEvent *event);
    void click(Source source, Qt::MouseButton button);
    void hideBySaverClick();
    void parkPointer(int y);
    bool hook(const std::function<bool()> &f) const { return f && f(); }

    MediaPlayer &m_player;
    PlayListPanel &m_playList;
    Hooks m_hooks;
    QPixmap m_background;
    QPoint m_anchor;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_hiddenBySaverClick = false;
};
