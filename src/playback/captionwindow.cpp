#include "playback/captionwindow.h"

#include "platform/x11windowshape.h"

#include <QPainter>

CaptionWindow::CaptionWindow(QWidget *parent)
    // Not managed by a window manager: a step's move goes straight to the
    // X server instead of through the manager's frame.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint)
{
    setWindowTitle(QStringLiteral("字幕"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionWindow::setLook(const QImage &picture, const QRegion &glyphs)
{
    m_picture = picture;
    m_glyphs = glyphs;
    m_shapeSet = false;
    update();
}

void CaptionWindow::place(const QRect &caption, const QRect &clip, bool shown)
{
    const QRect visible = caption & clip;
    if (!shown || m_glyphs.isEmpty() || visible.isEmpty()) {
        hide();
        return;
    }
    // The window keeps the caption's whole rectangle, so a step only moves
    // it; what lies outside clip is cut from its shape. Inside the overlay
    // the shape stays as it is; at an edge only the strip that a step covers
    // or uncovers is sent.
    const qreal ratio = devicePixelRatio();
    const QRect keptArea = visible.translated(-caption.topLeft());
    const QRect kept((QPointF(keptArea.topLeft()) * ratio).toPoint(), (QSizeF(keptArea.size()) * ratio).toSize());
    setGeometry(caption);
    if (!m_inputCut)
        m_inputCut = X11WindowShape::set(this, QRegion(), X11WindowShape::Input);
    if (!m_shapeSet) {
        m_shapeSet = X11WindowShape::set(this, m_glyphs & kept, X11WindowShape::Drawn);
    } else if (kept != m_kept) {
        if (!kept.contains(m_kept))
            X11WindowShape::combine(this, QRegion(kept), X11WindowShape::Drawn, X11WindowShape::Intersect);
        const QRegion uncovered = m_glyphs & (QRegion(kept) - QRegion(m_kept));
        if (!uncovered.isEmpty())
            X11WindowShape::combine(this, uncovered, X11WindowShape::Drawn, X11WindowShape::Unite);
    }
    m_kept = kept;
    if (!m_shapeSet) { // never a grey box where no shape can be set
        hide();
        return;
    }
    if (!isVisible()) {
        show();
        raise();
    }
}

void CaptionWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
