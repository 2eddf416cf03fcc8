#pragma once

class QColor;
class QLabel;

// The overlay the captions run on, as the caption window needs it: its
// caption label, the band behind it, the logo and the clock. The station
// hands it the play window's overlay.
class CaptionOverlay {
public:
    virtual ~CaptionOverlay() = default;

    virtual QLabel *lblScrollText() const = 0;
    virtual QLabel *lbl_zm_BackColor() const = 0;
    virtual QLabel *imgLogo() const = 0;
    virtual QLabel *lblTime() const = 0;
    // The overlay's width, which the caption band spans.
    virtual int width() const = 0;
    // An opaque band of the colour behind the caption, or none.
    virtual void setCaptionBand(bool opaque, const QColor &colour) = 0;
};
