#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QColor;
struct FontChoice;

// The overlay the captions run on: the caption line with the band behind
// it, the logo and the clock. The station hands it the play window's overlay.
class CaptionOverlay {
public:
    virtual ~CaptionOverlay() = default;

    // The overlay's width: a pass starts beyond it and the band spans it.
    virtual int width() const = 0;

    // The caption's place and size on the overlay, its text, and whether it
    // is shown (its own visibility, whether the overlay is up or not).
    virtual QRect captionRect() const = 0;
    virtual QString captionText() const = 0;
    virtual bool captionShown() const = 0;
    virtual FontChoice captionFont() const = 0;

    // The caption takes the text and sizes itself to it, in its place.
    virtual void setCaptionText(const QString &text) = 0;
    // One step or a new top: the caption's top-left corner on the overlay.
    virtual void moveCaption(const QPoint &topLeft) = 0;
    virtual void setCaptionVisible(bool visible) = 0;
    virtual void setCaptionFont(const FontChoice &font) = 0;

    // An opaque band of the colour behind the caption, or a see-through one.
    virtual void setCaptionBand(bool opaque, const QColor &colour) = 0;
    virtual void placeCaptionBand(const QRect &rect, bool visible) = 0;

    virtual void setLogoVisible(bool visible) = 0;
    virtual void setClockVisible(bool visible) = 0;
};
