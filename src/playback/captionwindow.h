#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

// The scrolling caption's own window above the overlay: a small frameless,
// always-on-top tool window that shows one picture of the caption, is
// see-through outside its glyphs and outside the overlay, and takes no
// clicks. A step of the caption only moves the window: neither the overlay
// nor this window is drawn again, and the shape changes only by the strip
// that crosses an edge of the overlay.
class CaptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit CaptionWindow(QWidget *parent = nullptr);

    // The caption's picture and the region of its glyphs, in device pixels
    // at the picture's origin; called once per text or look.
    void setLook(const QImage &picture, const QRegion &glyphs);

    // Puts the caption's picture at caption (screen coordinates) and shows
    // the part of it inside clip; hides when nothing is inside or on hidden.
    void place(const QRect &caption, const QRect &clip, bool shown);

    // The drawn shape, in device pixels of this window.
    QRegion drawnShape() const { return m_glyphs & m_kept; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QRegion m_glyphs;
    QRect m_kept; // the part inside the overlay, in device pixels
    bool m_shapeSet = false;
    bool m_inputCut = false;
};
