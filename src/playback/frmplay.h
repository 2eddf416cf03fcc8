#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class MediaPlayer;
class PlayListPanel;
class PlayWindowLinks;
class QLabel;
class QTimer;
class SongsSinceSpeech;
class VideoSurface;

// The play window: the main player's video surface wmp1, the picture area
// Image1, the failure timer and the mouse handling. It reads the console's
// options through its links, and counts the songs finished since the last
// speech.
class frmPlay : public QWidget {
    Q_OBJECT
public:
    // All given must outlive the window.
    frmPlay(MediaPlayer &player, PlayListPanel &playList, PlayWindowLinks &links, SongsSinceSpeech &songs,
            QWidget *parent = nullptr);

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

    // The video surface wmp1's window, for the player's video output.
    WId videoWindow() const;
    void setVideoAreaShown(bool shown);
    // The picture area Image1, where the picture show draws.
    QSize pictureAreaSize() const;
    void showPicture(const QPixmap &picture);
    void clearPicture();
    void setPictureAreaShown(bool shown);
    // What the mirrors copy of the picture area: shown or not, and its picture.
    bool pictureAreaShown() const;
    QPixmap picture() const;

public Q_SLOTS:
    void wmp1_OpenStateChange(int NewState);
    void wmp1_PlayStateChange();
    void tmrErr_Timer();

Q_SIGNALS:
    void musicNameChanged(const QString &name);    // MainForm1.lblMusicName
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

    VideoSurface *wmp1;
    QLabel *Image1;
    QTimer *tmrErr;
    MediaPlayer &m_player;
    PlayListPanel &m_playList;
    PlayWindowLinks &m_links;
    SongsSinceSpeech &m_songs;
    QPixmap m_background;
    QPoint m_anchor;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_hiddenBySaverClick = false;
};
