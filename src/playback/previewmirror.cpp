/*
 * Keeps a muted second player and three stacked views in step with the main player. On each
 * timeout Timer2 picks the view to show, compares snapshots of both players, applies the steps
 * that bring the preview into line and copies the caption. Preview and full-screen mirror take
 * turns: opening the mirror stops the timer and the preview's player, and the mirror's own close
 * request starts the timer again. A non-null m_full means that a mirror is open.
 */
#include "playback/previewmirror.h"

#include "platform/mediaplayer.h"
#include "platform/streamaddress.h"
#include "platform/videosurface.h"
#include "playback/frmfullmv.h"
#include "playback/mirrorsync.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// 9960 x 6015 twips.
const QSize viewSize(664, 401);
} // namespace

PreviewMirror::PreviewMirror(const MirrorSources &sources, QWidget *parent)
    : QWidget(parent),
      m_sources(sources),
      m_area(new QWidget(this))
{
    setObjectName(QStringLiteral("PreviewMirror"));
    m_area->setObjectName(QStringLiteral("previewArea"));
    // The width may shrink with the console while the height is fixed; eventFilter fits the views
    // to whatever size results.
    m_area->setMaximumWidth(viewSize.width());
    m_area->setFixedHeight(viewSize.height());
    ImgBG = new QLabel(m_area);
    ImgBG->setObjectName(QStringLiteral("ImgBG"));
    ImgBG->setScaledContents(true);
    ImgView = new QLabel(m_area);
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->setScaledContents(true);
    // This view, wmpView and Label19 start hidden, which leaves the background in sight until the
    // first tick.
    ImgView->hide();
    wmpView = new VideoSurface(m_area);
    wmpView->setObjectName(QStringLiteral("wmpView"));
    wmpView->hide();
    Label19 = new QLabel(m_area);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    Label19->hide();
    chkFullMV = new QCheckBox(QStringLiteral("全屏"), this);
    chkFullMV->setObjectName(QStringLiteral("chkFullMV"));
    chkFullMV->setToolTip(QStringLiteral("全屏预览播放功能，如不用时，请停止预览，减少电脑资源的占用"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1500);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area);
    layout->addWidget(chkFullMV);
    layout->addStretch(1);

    // clicked: only the operator's click opens the mirror, not a change in code.
    m_area->installEventFilter(this);
    connect(chkFullMV, &QCheckBox::clicked, this, &PreviewMirror::chkFullMV_MouseUp);
    connect(Timer2, &QTimer::timeout, this, &PreviewMirror::Timer2_Timer);
}

PreviewMirror::~PreviewMirror()
{
    // wmpView is a child widget and is deleted in the base class destructor, after this body, so
    // the player still has a live surface when it is released.
    m_full.reset();
    m_closed.reset();
    // The player lets go of its surface before the surface goes.
    m_player.reset();
}

MediaPlayer &PreviewMirror::player()
{
    // Made on the first call and kept from then on, so the volume is set to 0 only once.
    if (!m_player) {
        m_player = m_sources.makePlayer(*wmpView);
        m_player->setVolume(0);
    }
    return *m_player;
}

void PreviewMirror::prepare()
{
    ImgBG->setGeometry(ImgView->geometry());
}

void PreviewMirror::setBackground(const QPixmap &picture)
{
    ImgBG->setPixmap(picture);
}

bool PreviewMirror::eventFilter(QObject *watched, QEvent *event)
{
    // Other widgets and events take the normal path; only a resize of the area moves the views.
    if (watched != m_area || event->type() != QEvent::Resize)
        return QWidget::eventFilter(watched, event);
    // The three views share the area's whole rectangle.
    const QRect place(QPoint(0, 0), m_area->size());
    for (QWidget *view :
         {static_cast<QWidget *>(ImgBG), static_cast<QWidget *>(ImgView), static_cast<QWidget *>(wmpView)})
        view->setGeometry(place);
    // x is kept because Timer2_Timer moves the caption sideways. At a height of 401 the label
    // starts at y 371 and is 24 high.
    Label19->setGeometry(Label19->x(), place.height() - 30, place.width(), 24);
    // false lets the area handle its own resize as well.
    return false;
}

void PreviewMirror::SwhMinView()
{
    const MediaPlayer &main = m_sources.mainPlayer();
    const bool audio = isAudioItem(m_sources.currentItem());
    const bool pictureShown = m_sources.pictureShown();
    switch (MirrorSync::shows(main.playState() == MediaPlayer::Playing, audio, pictureShown)) {
    case MirrorShows::Video:
        wmpView->show();
        ImgView->hide();
        ImgBG->hide();
        break;
    case MirrorShows::Picture:
        wmpView->hide();
        // Fetched anew on each call, so a changed picture shows up with the next tick.
        ImgView->setPixmap(m_sources.picture());
        ImgView->show();
        ImgBG->hide();
        break;
    case MirrorShows::Background:
        wmpView->hide();
        ImgView->hide();
        ImgBG->show();
        break;
    }
    // The caption has to lie above whichever view was just shown.
    Label19->raise();
}

void PreviewMirror::Timer2_Timer()
{
    SwhMinView();
    MediaPlayer &view = player();
    // Both snapshots are taken before the first step is applied, so all steps rest on the same
    // pair of states.
    MirrorSync::apply(
        view, MirrorSync::previewSteps(MirrorSync::snapshot(m_sources.mainPlayer()), MirrorSync::snapshot(view)));
    if (m_sources.captionOn()) {
        Label19->setText(m_sources.captionText());
        Label19->move(m_sources.captionLeft(), Label19->y());
        Label19->show();
    } else {
        Label19->hide();
    }
}

void PreviewMirror::SSTab2_Click(int tab)
{
    if (tab == 1) {
        // setChecked does not emit clicked, so chkFullMV_MouseUp does not run; an open mirror is
        // closed at the end of this method.
        chkFullMV->setChecked(false);
        Timer2->start();
        player().setUrl(m_sources.mainPlayer().url());
    } else {
        // m_player is tested directly, since player() would create a player merely to stop it.
        if (m_player)
            m_player->stop();
        Timer2->stop();
    }
    closeFullMirror();
}

void PreviewMirror::startSync()
{
    Timer2->start();
}

void PreviewMirror::chkFullMV_MouseUp()
{
    // clicked arrives after the box has changed, so unticking it ends here, as does a click while
    // a mirror is already open.
    if (!chkFullMV->isChecked() || m_full)
        return;
    m_full = std::make_unique<frmFullMV>(m_sources);
    m_full->Form_Load();
    connect(m_full.get(), &frmFullMV::closeRequested, this, &PreviewMirror::fullMirrorClosed);
    // The geometry is set before showing, so that the mirror is maximised on the primary screen.
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        m_full->setGeometry(primary->geometry());
    m_full->showMaximized();
    m_full->raise();
    m_full->activateWindow();
    // The timer stops before the views are hidden, because a tick would bring one of them back
    // through SwhMinView.
    Timer2->stop();
    ImgView->hide();
    wmpView->hide();
    ImgBG->hide();
    if (m_player)
        m_player->stop();
}

void PreviewMirror::fullMirrorClosed()
{
    chkFullMV->setChecked(false);
    // The views stay hidden until the first tick, 1.5 seconds later, when SwhMinView shows one of
    // them.
    Timer2->start();
    closeFullMirror();
}

void PreviewMirror::closeFullMirror()
{
    if (!m_full)
        return;
    m_full->hide();
    // Asked from the mirror's own handlers: it goes once they have returned.
    m_closed = std::move(m_full);
    // The move has emptied m_full, so fullMirror() already answers null while the old mirror
    // waits. With this as context, the call is dropped if the preview goes first.
    QTimer::singleShot(0, this, [this] { m_closed.reset(); });
}
