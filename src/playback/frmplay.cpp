/*
 * Places the playback window from stored settings, shows either video or pictures in it, turns
 * mouse input into clicks, drags and menus, and restarts or skips items that do not begin to play.
 * Mouse events come from the window itself or, through the event filter, from Image1, and meet in
 * buttonDown, pointerMove and buttonUp, which share the press point and drag anchor. Player states
 * arrive as signals; a waiting item arms tmrErr, whose timeout decides whether it failed.
 * Form_Load sizes the window first, because the pointer position and the background depend on that
 * size.
 */
#include "playback/frmplay.h"

#include "common/controlini.h"
#include "common/songssincespeech.h"
#include "platform/mediaplayer.h"
#include "platform/mediaurl.h"
#include "platform/programfolder.h"
#include "platform/videosurface.h"
#include "playback/monitorprobe.h"
#include "playback/playlistpanel.h"
#include "playback/playsizerules.h"
#include "playback/playwindowlinks.h"
#include "store/class1.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtMath>

frmPlay::frmPlay(MediaPlayer &player, PlayListPanel &playList, PlayWindowLinks &links, SongsSinceSpeech &songs,
                 QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      m_player(player),
      m_playList(playList),
      m_links(links),
      m_songs(songs)
{
    setObjectName(QStringLiteral("frmPlay"));
    setWindowTitle(QStringLiteral("播放窗口"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setMouseTracking(false);
    wmp1 = new VideoSurface(this);
    wmp1->setObjectName(QStringLiteral("wmp1"));
    wmp1->hide();
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);
    Image1->hide();
    // The timer repeats once started, so tmrErr_Timer has to stop it on each of its paths.
    tmrErr = new QTimer(this);
    tmrErr->setObjectName(QStringLiteral("tmrErr"));
    tmrErr->setInterval(5000);
    connect(tmrErr, &QTimer::timeout, this, &frmPlay::tmrErr_Timer);
    connect(&m_player, &MediaPlayer::openStateChanged, this, &frmPlay::wmp1_OpenStateChange);
    connect(&m_player, &MediaPlayer::playStateChanged, this, &frmPlay::wmp1_PlayStateChange);
}

QRect frmPlay::storedRect()
{
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    const QString section = QStringLiteral("播放窗口尺寸");
    const int height = leadingInt(ini.ReadString(section, ControlIni::PlayHeight));
    const int width = leadingInt(ini.ReadString(section, ControlIni::PlayWidth));
    const int top = leadingInt(ini.ReadString(section, ControlIni::PlayTop));
    const int left = leadingInt(ini.ReadString(section, ControlIni::PlayLeft));
    return PlaySizeRules::rectInForce(QRect(left, top, width, height));
}

QRect frmPlay::desktopRect(const QRect &stored)
{
    // A window without a size could never be seen or reached again.
    const QRect inForce = PlaySizeRules::rectInForce(stored);
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? desktopRectFromStored(inForce, primary->geometry()) : inForce;
}

void frmPlay::Form_Load()
{
    windowSize();
    parkPointer(height() * 15);
    const QString picture = programFile(QStringLiteral("Vbg.jpg"));
    if (QFileInfo(picture).isFile()) {
        QPixmap loaded(picture);
        if (!loaded.isNull()) {
            // Painted once at the size of the moment, like a picture drawn on the window.
            m_background = loaded.scaled(size());
            update();
            Q_EMIT backgroundLoaded(loaded);
        }
    }
}

void frmPlay::windowSize()
{
    setGeometry(desktopRect(storedRect()));
    windowSizeTwo();
}

void frmPlay::windowSizeTwo()
{
    // Both areas fill the window from its own 0, 0, so a point in Image1 has the same coordinates
    // as in the window, which the mouse code relies on.
    Image1->setGeometry(rect());
    wmp1->setGeometry(rect());
}

WId frmPlay::videoWindow() const
{
    return wmp1->videoWindow();
}

void frmPlay::setVideoAreaShown(bool shown)
{
    wmp1->setVisible(shown);
}

QSize frmPlay::pictureAreaSize() const
{
    return Image1->size();
}

void frmPlay::showPicture(const QPixmap &picture)
{
    Image1->setPixmap(picture);
}

void frmPlay::clearPicture()
{
    Image1->clear();
}

void frmPlay::setPictureAreaShown(bool shown)
{
    Image1->setVisible(shown);
}

bool frmPlay::pictureAreaShown() const
{
    // Uses isHidden, not isVisible: an area that was not hidden itself counts as shown even while
    // the whole window is hidden.
    return !Image1->isHidden();
}

QPixmap frmPlay::picture() const
{
    return Image1->pixmap();
}

void frmPlay::ExitWindows()
{
    m_links.openWindowMenu();
}

void frmPlay::parkPointer(int y)
{
    // For a window 1024 wide, x is 0.005 × 1024 × 15 = 76.8, rounded to 77. Form_Load passes 11520
    // as y for a height of 768, far below an ordinary screen.
    QCursor::setPos(qRound(0.005 * width() * 15), y);
}

void frmPlay::parkPointerAtBottom()
{
    parkPointer(15 * m_links.playHeightBox() + 10);
}

bool frmPlay::lockViewer()
{
    if (!m_links.lockViewer())
        return false;
    parkPointerAtBottom();
    return true;
}

void frmPlay::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

frmPlay::Source frmPlay::sourceAt(const QPoint &pos) const
{
    // The video takes no mouse input itself: what lands on it arrives here.
    if (wmp1->isVisible() && wmp1->geometry().contains(pos))
        return Source::Video;
    return Source::Background;
}

void frmPlay::showEvent(QShowEvent *event)
{
    m_hiddenBySaverClick = false;
    QWidget::showEvent(event);
}

void frmPlay::hideBySaverClick()
{
    m_links.hideToTray();
    m_player.pause();
    // Read back after hideToTray, so the flag is set only if the window really went away.
    m_hiddenBySaverClick = !isVisible();
}

void frmPlay::click(Source source, Qt::MouseButton button)
{
    const bool saver = m_links.screenSaverMode();
    if (source == Source::Video) {
        // Asks the links directly, so a locked click on the video is dropped without moving the
        // pointer. Coming before the saver test, the lock also keeps such a click from hiding the
        // window.
        if (m_links.lockViewer())
            return;
        if (saver)
            hideBySaverClick();
        else if (button == Qt::RightButton)
            ExitWindows();
        return;
    }
    if (saver)
        hideBySaverClick();
}

void frmPlay::buttonDown(Source, QMouseEvent *event)
{
    // The press point serves the click test in every mode; the drag anchor is taken only outside
    // saver mode, when dragging is possible.
    m_pressed = true;
    m_pressAt = event->position().toPoint();
    if (!m_links.screenSaverMode())
        m_anchor = event->position().toPoint();
}

void frmPlay::pointerMove(QMouseEvent *event)
{
    if (m_links.screenSaverMode() || !(event->buttons() & Qt::LeftButton))
        return;
    if (lockViewer())
        return;
    // Positions are relative to the window: pressed at 100, 100 and now at 110, 105, it moves by
    // 10, 5. That brings the anchor back under the pointer, so the next step starts afresh.
    move(pos() + event->position().toPoint() - m_anchor);
    windowSizeTwo();
}

void frmPlay::buttonUp(Source source, QMouseEvent *event)
{
    // Less than 4 pixels of travel, across plus down, is a click: 2 and 1 make 3 and count, 2 and
    // 2 make 4 and do not. A release without a recorded press never counts.
    const bool wasClick = m_pressed && (event->position().toPoint() - m_pressAt).manhattanLength() < 4;
    m_pressed = false;
    if (wasClick)
        click(source, event->button());
    // While saver mode is on the release ends here; going on could let show() bring back the
    // window that click() has just hidden.
    if (m_links.screenSaverMode())
        return;
    const bool right = event->button() == Qt::RightButton;
    switch (source) {
    case Source::Background:
        if (right) {
            ExitWindows();
        } else {
            show();
            m_links.showOverlay();
        }
        break;
    case Source::Picture:
        if (right)
            ExitWindows();
        break;
    // A right click on the video has already opened the menu in click(), so this case needs no
    // button test.
    case Source::Video:
        show();
        m_links.showOverlay();
        break;
    }
}

void frmPlay::mousePressEvent(QMouseEvent *event)
{
    buttonDown(sourceAt(event->position().toPoint()), event);
}

void frmPlay::mouseMoveEvent(QMouseEvent *event)
{
    pointerMove(event);
}

void frmPlay::mouseReleaseEvent(QMouseEvent *event)
{
    buttonUp(sourceAt(event->position().toPoint()), event);
}

bool frmPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Image1)
        return QWidget::eventFilter(watched, event);
    // Returning true ends the event here. The label would ignore it, and Qt would pass it to the
    // parent, where it would be handled as a press or release on the window.
    switch (event->type()) {
    case QEvent::MouseButtonPress: buttonDown(Source::Picture, static_cast<QMouseEvent *>(event)); return true;
    case QEvent::MouseMove: pointerMove(static_cast<QMouseEvent *>(event)); return true;
    case QEvent::MouseButtonRelease: buttonUp(Source::Picture, static_cast<QMouseEvent *>(event)); return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void frmPlay::wmp1_OpenStateChange(int NewState)
{
    if (NewState == MediaPlayer::MediaOpening && m_player.playState() == MediaPlayer::Ready)
        tmrErr->start();
}

void frmPlay::wmp1_PlayStateChange()
{
    switch (m_player.playState()) {
    case MediaPlayer::Ready:
        // A running timer marks an attempt in progress, so further Ready states during the wait
        // cause no new restart.
        if (!tmrErr->isActive()) {
            m_player.stop();
            m_player.play();
            tmrErr->start();
        }
        break;
    case MediaPlayer::Stopped:
        m_songs.songFinished(m_links.songsBetweenSpeeches());
        m_playList.itemEnded(beginsWithMms(m_player.url()));
        break;
    case MediaPlayer::Playing: {
        Q_EMIT musicNameChanged(m_player.mediaName());
        if (isAudioItem(m_playList.currentEntry())) {
            wmp1->hide();
            // With no pictures both areas stay hidden and the window's own background shows; the
            // slide clock runs only when there is something to turn.
            const bool pictures = m_links.pictureCount() > 0;
            Image1->setVisible(pictures);
            m_links.runSlideClock(pictures);
        } else {
            Image1->hide();
            wmp1->show();
            m_links.runSlideClock(false);
        }
        break;
    }
    default: break;
    }
}

void frmPlay::tmrErr_Timer()
{
    // The timer is not stopped when playback begins, so the timeout itself checks: any state but
    // Ready means the item is no longer waiting.
    if (m_player.playState() != MediaPlayer::Ready) {
        tmrErr->stop();
        return;
    }
    // The entry, the URL and the title are read before the URL is cleared and the entry skipped,
    // since those steps can change them; toneFailed could not be found from a cleared URL.
    const QString failed = m_playList.currentEntry();
    const QString tone = programFileAnyCase(QStringLiteral("TONE.wav"));
    const bool toneFailed = m_player.url() == tone;
    const QString title = m_playList.titleText();
    logLine(title + QStringLiteral(",文件错误:") + (toneFailed ? tone : failed));
    m_player.setUrl(QString());
    // The tone itself cannot play: playing it again would fail every 5 seconds.
    if (!toneFailed && !m_playList.skipFailedEntry())
        m_player.setUrl(tone);
    tmrErr->stop();
}
