/*
 * Adapts one overlay window to two interfaces, so the caption code and the clock font code both
 * end up at the same FrmTopMost without knowing it. Calls are forwarded unchanged and nothing is
 * cached, so a getter reports the overlay's present state, including changes made by other holders
 * of the overlay.
 */
#pragma once

#include "captions/captionoverlay.h"
#include "captions/clockfonttarget.h"
#include "common/labelfont.h"
#include "playback/frmtopmost.h"

// The play window's overlay as the captions' overlay and the clock font
// window's clock.
class OverlayCaptions final : public CaptionOverlay, public ClockFontTarget {
public:
    // Keeps a reference and takes no ownership: the overlay must outlive this object and whoever
    // holds it through either interface.
    explicit OverlayCaptions(FrmTopMost &overlay)
        : m_overlay(overlay)
    {
    }

    int width() const override { return m_overlay.width(); }
    QRect captionRect() const override { return m_overlay.captionRect(); }
    QString captionText() const override { return m_overlay.captionText(); }
    bool captionShown() const override { return m_overlay.captionShown(); }
    FontChoice captionFont() const override { return m_overlay.captionFont(); }
    void setCaptionText(const QString &text) override { m_overlay.setCaptionText(text); }
    void moveCaption(const QPoint &topLeft) override { m_overlay.moveCaption(topLeft); }
    void setCaptionVisible(bool visible) override { m_overlay.setCaptionVisible(visible); }
    void setCaptionFont(const FontChoice &font) override { m_overlay.setCaptionFont(font); }
    void setCaptionBand(bool opaque, const QColor &colour) override { m_overlay.setCaptionBand(opaque, colour); }
    void placeCaptionBand(const QRect &rect, bool visible) override { m_overlay.placeCaptionBand(rect, visible); }
    void setLogoVisible(bool visible) override { m_overlay.setLogoVisible(visible); }
    void setClockVisible(bool visible) override { m_overlay.setClockVisible(visible); }

    void setClockFont(const FontChoice &font) override { m_overlay.setClockFont(font); }

private:
    FrmTopMost &m_overlay;
};
