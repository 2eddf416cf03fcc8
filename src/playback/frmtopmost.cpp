/*
 * Draws the clock, logo, caption band and optional frame picture over the play window, and shapes
 * itself so that key-coloured pixels let the video through. Changes to these labels reach event or
 * eventFilter, which queue a cut on a zero timer; updateShape and refreshShape both end in
 * applyShape, which grabs the drawing and sets the region. The caption takes a separate path: its
 * setters change a label that draws nothing here, and placeCaption carries the result to the
 * caption window. Look strings record what each cut was made from, so a mere repaint causes no new
 * one.
 */
#include "playback/frmtopmost.h"

#include "common/labelfont.h"
#include "platform/programfolder.h"
#include "platform/x11windowshape.h"
#include "playback/captionwindow.h"
#include "playback/keycolourregion.h"
#include "store/messagelog.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace {
QFont keyedFont(const QString &family, int pointSize)
{
    QFont font(family, pointSize);
    // A blended edge pixel would match neither the text nor the key colour, so it would stay
    // opaque as a fringe round the glyphs.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void setColours(QLabel *label, const QColor &text, const QColor &background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}
} // namespace

FrmTopMost::FrmTopMost(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_lblTime(new QLabel(QStringLiteral("00:00:00"), this)),
      m_imgLogo(new QLabel(this)),
      m_lblScrollText(new QLabel(this)),
      m_lblBand(new QLabel(this)),
      // Without a parent: a shaped child window would make Qt turn every
      // child of the overlay into a window of its own (native siblings), and
      // the caption label's, never drawn, would cover the band with stale
      // pixels.
      m_captionWindow(std::make_unique<CaptionWindow>())
{
    setWindowTitle(QStringLiteral("播放窗口"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_lblTime->setObjectName(QStringLiteral("lblTime"));
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_lblScrollText->setObjectName(QStringLiteral("lblScrollText"));
    m_lblBand->setObjectName(QStringLiteral("lbl_zm_BackColor"));
    const QColor key = QColor::fromRgb(KeyColour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, key);
    setPalette(palette);

    m_lblTime->setFont(keyedFont(QStringLiteral("黑体"), 36));
    setColours(m_lblTime, Qt::white, key);
    // Filling with the key colour makes the gaps between the digits see-through, even where the
    // frame picture lies beneath the label.
    m_lblTime->setAutoFillBackground(true);
    m_lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTime->move(672, 8);
    m_lblTime->adjustSize();
    m_lblTime->hide();

    m_imgLogo->move(0, 0);
    m_imgLogo->hide();

    m_lblScrollText->setFont(keyedFont(QStringLiteral("宋体"), 42));
    setColours(m_lblScrollText, QColor(255, 0, 0), key);
    m_lblScrollText->move(448, 8);
    m_lblScrollText->adjustSize();
    m_lblScrollText->hide();
    // The caption shows in its own window; in the overlay it only keeps its
    // place and look, and moving it draws nothing here.
    m_lblScrollText->setAttribute(Qt::WA_DontShowOnScreen);
    m_lblScrollText->installEventFilter(this);

    m_lblBand->setGeometry(504, 16, 81, 33);
    m_lblBand->stackUnder(m_lblScrollText);

    for (QLabel *label : {m_lblTime, m_imgLogo, m_lblBand})
        label->installEventFilter(this);

    // A zero delay waits for the event loop, so several label changes made in a row end in one
    // cut.
    m_shapeTimer.setSingleShot(true);
    m_shapeTimer.setInterval(0);
    connect(&m_shapeTimer, &QTimer::timeout, this, &FrmTopMost::updateShape);
}

// Defined here because unique_ptr needs the full CaptionWindow type to delete it, and the header
// only declares the class.
FrmTopMost::~FrmTopMost() = default;

void FrmTopMost::Form_Load()
{
    const QString frame = programFile(QStringLiteral("PBG.JPG"));
    if (QFile::exists(frame))
        m_framePicture.load(frame);
    QPixmap logo;
    if (logo.load(programFile(QStringLiteral("LOGO.bmp"))))
        m_imgLogo->setPixmap(logo);
    m_imgLogo->adjustSize();
    update();
    scheduleShape();
}

QRect FrmTopMost::captionRect() const
{
    return m_lblScrollText->geometry();
}

QString FrmTopMost::captionText() const
{
    return m_lblScrollText->text();
}

bool FrmTopMost::captionShown() const
{
    return !m_lblScrollText->isHidden();
}

FontChoice FrmTopMost::captionFont() const
{
    return labelFontChoice(m_lblScrollText);
}

void FrmTopMost::moveCaption(const QPoint &topLeft)
{
    m_lblScrollText->move(topLeft);
    placeCaption();
}

void FrmTopMost::setCaptionText(const QString &text)
{
    m_lblScrollText->setText(text);
    m_lblScrollText->adjustSize();
    placeCaption();
}

void FrmTopMost::setCaptionVisible(bool visible)
{
    m_lblScrollText->setVisible(visible);
    placeCaption();
}

void FrmTopMost::setCaptionFont(const FontChoice &font)
{
    applyLabelFont(m_lblScrollText, font);
    m_lblScrollText->adjustSize();
    placeCaption();
}

void FrmTopMost::setCaptionBand(bool opaque, const QColor &colour)
{
    setColours(m_lblBand, colour, opaque ? colour : QColor::fromRgb(KeyColour));
    m_lblBand->setAutoFillBackground(opaque);
    m_lblBand->update();
}

void FrmTopMost::placeCaptionBand(const QRect &rect, bool visible)
{
    m_lblBand->setVisible(visible);
    if (m_lblBand->geometry() != rect)
        m_lblBand->setGeometry(rect);
}

void FrmTopMost::placeLogo(const QPoint &topLeft)
{
    m_imgLogo->move(topLeft);
}

void FrmTopMost::setLogoVisible(bool visible)
{
    m_imgLogo->setVisible(visible);
}

void FrmTopMost::setClockText(const QString &text)
{
    if (m_lblTime->text() != text)
        m_lblTime->setText(text);
}

void FrmTopMost::setClockVisible(bool visible)
{
    m_lblTime->setVisible(visible);
}

FontChoice FrmTopMost::clockFont() const
{
    return labelFontChoice(m_lblTime);
}

void FrmTopMost::setClockFont(const FontChoice &font)
{
    applyLabelFont(m_lblTime, font);
    m_lblTime->adjustSize();
    placeClock();
}

void FrmTopMost::followWindow(QWidget *target)
{
    // The former target loses the filter first; otherwise its events would go on arriving and be
    // treated as those of a label.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (!target)
        return;
    target->installEventFilter(this);
    followTarget();
}

void FrmTopMost::followTarget()
{
    // Geometry first, then the clock, then visibility: the clock is placed from the new width, and
    // setVisible may cut the shape, which must match the final size.
    setGeometry(m_target->geometry());
    placeClock();
    setVisible(m_target->isVisible());
}

bool FrmTopMost::refreshShape()
{
    if (!X11WindowShape::available())
        return false;
    // Layout requests may still be waiting, so the labels are fitted before the cut. Clearing the
    // pending flag then turns a timeout already queued into a no-op.
    fitAutoSizedLabels();
    m_shapePending = false;
    return applyShape();
}

void FrmTopMost::updateShape()
{
    if (std::exchange(m_shapePending, false) && X11WindowShape::available())
        applyShape();
}

bool FrmTopMost::applyShape()
{
    // Grabbing paints the labels, and those paint events pass through eventFilter; the flag keeps
    // them from queuing another cut.
    m_grabbing = true;
    const QImage drawing = grab().toImage();
    m_grabbing = false;
    const QRegion shape = opaqueRegion(drawing, KeyColour);
    m_staticLook = staticLook();
    // m_shapeSet tells a shape never set from an empty one: a drawing wholly in the key colour
    // gives an empty region, equal to the initial m_shape, yet must still be set once.
    if (m_shapeSet && shape == m_shape)
        return true;
    if (!X11WindowShape::set(this, shape, X11WindowShape::Drawn | X11WindowShape::Input))
        return false;
    m_shape = shape;
    m_shapeSet = true;
    return true;
}

void FrmTopMost::placeCaption()
{
    QLabel *caption = m_lblScrollText;
    const bool shown = isVisible() && !caption->isHidden() && !caption->text().isEmpty();
    // A hidden or empty caption is not cut; a changed look stays different, so the cut is made
    // when it is next shown. Cutting comes before placing, so the window does not appear with an
    // old picture.
    if (shown && captionLook() != m_captionLook)
        cutCaption();
    m_captionWindow->place(QRect(mapToGlobal(caption->pos()), caption->size()), captionClip(), shown);
}

QRect FrmTopMost::captionClip() const
{
    // A side on the outer edge of the desktop needs no cut, as nothing shows
    // beyond it: over a full-screen play window a step is a move alone.
    QRect clip(mapToGlobal(QPoint()), size());
    // With a 1024 × 768 overlay filling such a desktop, right() is 1023 on both, and all four
    // sides move out by 1048576. An overlay at x 100 keeps its left side there, and the caption is
    // cut at it. Without a screen the clip is compared with itself, so no side cuts.
    const QRect desktop = screen() ? screen()->virtualGeometry() : clip;
    constexpr int beyond = 1 << 20;
    if (clip.left() <= desktop.left())
        clip.setLeft(-beyond);
    if (clip.top() <= desktop.top())
        clip.setTop(-beyond);
    if (clip.right() >= desktop.right())
        clip.setRight(beyond);
    if (clip.bottom() >= desktop.bottom())
        clip.setBottom(beyond);
    return clip;
}

void FrmTopMost::cutCaption()
{
    const qreal ratio = devicePixelRatio();
    // The image is in device pixels: a label of 200 × 50 at ratio 1.5 gives 300 × 75. Setting the
    // ratio lets render() go on in label units.
    QImage glyphs((QSizeF(m_lblScrollText->size()) * ratio).toSize(), QImage::Format_RGB32);
    glyphs.setDevicePixelRatio(ratio);
    glyphs.fill(KeyColour);
    // The flag lets this one paint through eventFilter, which otherwise swallows the label's
    // paints. Leaving out DrawWindowBackground keeps the key fill behind the glyphs.
    m_renderingCaption = true;
    m_lblScrollText->render(&glyphs, QPoint(), QRegion(), QWidget::DrawChildren);
    m_renderingCaption = false;
    m_captionWindow->setLook(glyphs, opaqueRegion(glyphs, KeyColour));
    m_captionLook = captionLook();
}

QString FrmTopMost::staticLook() const
{
    // The trailing space keeps neighbouring numbers apart: 1 then 23 and 12 then 3 would otherwise
    // both read 123.
    const auto number = [](qint64 value) { return QString::number(value) + QLatin1Char(' '); };
    QString look = number(width()) + number(height()) + number(m_framePicture.cacheKey());
    for (const QLabel *label : {m_lblTime, m_imgLogo, m_lblBand}) {
        const QRect r = label->geometry();
        look += number(label->isHidden()) + number(r.x()) + number(r.y()) + number(r.width()) + number(r.height()) +
                number(label->pixmap().cacheKey()) + number(label->palette().cacheKey()) +
                number(label->autoFillBackground()) + label->font().key() + QLatin1Char(' ') + label->text() +
                QLatin1Char('\n');
    }
    return look;
}

// The position is not part of the look, so moving the caption alone never forces a new cut.
QString FrmTopMost::captionLook() const
{
    const QLabel *caption = m_lblScrollText;
    return QString::number(caption->width()) + QLatin1Char(' ') + QString::number(caption->height()) +
           QLatin1Char(' ') + QString::number(caption->palette().cacheKey()) + QLatin1Char(' ') +
           caption->font().key() + QLatin1Char(' ') + caption->text();
}

void FrmTopMost::setVisible(bool visible)
{
    if (visible && m_target && !m_target->isVisible())
        return; // it shows with the play window
    // The shape is cut before the window appears; if that fails, the base call is skipped and the
    // overlay stays hidden. An overlay already up is not cut again here.
    if (visible && !isVisible() && !refreshShape()) {
        logLine(QStringLiteral("叠加窗口无法设置透明区域(需要X11的Shape扩展)，未显示"));
        return;
    }
    QWidget::setVisible(visible);
    if (visible)
        raise();
    placeCaption();
    // Raising the overlay can put it above the caption window, so that one is raised after it.
    if (visible && m_captionWindow->isVisible())
        m_captionWindow->raise();
}

void FrmTopMost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(KeyColour));
    if (!m_framePicture.isNull())
        painter.drawPixmap(0, 0, m_framePicture);
}

bool FrmTopMost::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest: // a label's text changed
        fitAutoSizedLabels();
        scheduleShape();
        placeCaption();
        break;
    case QEvent::Resize:
    case QEvent::Show:
        scheduleShape();
        placeCaption();
        break;
    case QEvent::Move: placeCaption(); break;
    default: break;
    }
    return QWidget::event(event);
}

bool FrmTopMost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: followTarget(); break;
        default: break;
        }
        return false;
    }
    // The caption is drawn only into the caption window's picture.
    if (watched == m_lblScrollText)
        return event->type() == QEvent::Paint && !m_renderingCaption;
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // A repaint that changes nothing, such as after being uncovered, leaves the look equal and
        // costs no cut.
        if (!m_grabbing && staticLook() != m_staticLook)
            scheduleShape();
        break;
    default: break;
    }
    return false;
}

void FrmTopMost::scheduleShape()
{
    // A hidden overlay needs no cut: setVisible makes a fresh one before showing it.
    if (m_grabbing || !isVisible())
        return;
    m_shapePending = true;
    m_shapeTimer.start();
}

void FrmTopMost::fitAutoSizedLabels()
{
    for (QLabel *label : {m_lblTime, m_lblScrollText})
        label->adjustSize();
    placeClock();
}

void FrmTopMost::placeClock()
{
    // On an overlay 1024 wide, a clock 200 wide goes to x 824; when its text or font makes it
    // wider, it grows to the left.
    m_lblTime->move(width() - m_lblTime->width(), m_lblTime->y());
}
