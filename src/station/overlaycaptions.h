/*
 * Forwards each call unchanged to the FrmTopMost it holds by reference and keeps no state of its
 * own, so a label fetched here is the very one the overlay shows. That object must outlive this
 * adapter.
 */
#pragma once

#include "captions/captionoverlay.h"
#include "playback/frmtopmost.h"

// The play window's overlay as the caption window's overlay.
class OverlayCaptions final : public CaptionOverlay {
public:
    explicit OverlayCaptions(FrmTopMost &overlay) : m_overlay(overlay) {}

    QLabel *lblScrollText() const override { return m_overlay.lblScrollText(); }
    QLabel *lbl_zm_BackColor() const override { return m_overlay.lbl_zm_BackColor(); }
    QLabel *imgLogo() const override { return m_overlay.imgLogo(); }
    QLabel *lblTime() const override { return m_overlay.lblTime(); }
    int width() const override { return m_overlay.width(); }
    void setCaptionBand(bool opaque, const QColor &colour) override { m_overlay.setCaptionBand(opaque, colour); }

private:
    FrmTopMost &m_overlay;
};
