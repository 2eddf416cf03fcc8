#pragma once

#include "playback/overlaylogo.h"

#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <memory>

class CaptionWindow;
struct FontChoice;
class QLabel;

// The always-on-top overlay over the play window: a frameless tool window
// (not in the task bar) that is see-through, for the eye and for the mouse,
// wherever its drawing has exactly the key colour, and opaque elsewhere.
// Other windows set what it shows through its methods; after every change of
// its drawing the see-through shape is cut again from the pixels that are
// not the key colour. Text is drawn without antialiasing so no edge pixel turns key-grey.
// The scrolling caption moves many times a second: it shows in a small
// window of its own above the overlay, whose picture and shape are cut once
// per text or look and which a step only moves, so a step neither draws nor
// re-shapes the overlay. The caption label here keeps the caption's place,
// text and look, in the overlay's coordinates, and draws nothing itself;
// every change of the caption places its window at once.
//
// The shape needs X11 (xcb platform, Shape extension). Where it cannot be
// set the overlay refuses to show and says why in the message log, rather
// than covering the video with a grey window.
class FrmTopMost : public QWidget, public OverlayLogo {
    Q_OBJECT
public:
    static constexpr QRgb KeyColour = 0xff808080; // BGR &H808080

    explicit FrmTopMost(QWidget *parent = nullptr);
    ~FrmTopMost() override;

    // Reads the optional "PBG.JPG" (the frame picture) and "LOGO.bmp" (the
    // logo) from the program folder; a missing or unreadable file leaves the
    // window or the logo without a picture.
    void Form_Load();

    // The scrolling caption: its place on the overlay (its Left and Top, as
    // the preview reads them), its text (the label sizes itself to it),
    // visibility and font. It changes only through these methods, which
    // place its window.
    QRect captionRect() const;
    QString captionText() const;
    bool captionShown() const; // its own visibility, whether the overlay is up or not
    FontChoice captionFont() const;
    void moveCaption(const QPoint &topLeft);
    void setCaptionText(const QString &text);
    void setCaptionVisible(bool visible);
    void setCaptionFont(const FontChoice &font);

    // The caption band: opaque in colour, or see-through; and its place.
    void setCaptionBand(bool opaque, const QColor &colour);
    void placeCaptionBand(const QRect &rect, bool visible);

    void placeLogo(const QPoint &topLeft) override;
    void setLogoVisible(bool visible) override;

    // The clock: its text, visibility, and font and colour; it sizes itself
    // to its text and font.
    void setClockText(const QString &text);
    void setClockVisible(bool visible);
    FontChoice clockFont() const;
    void setClockFont(const FontChoice &font);

    // Keeps the overlay's rectangle equal to target's, and its visibility
    // with it: it shows (on top) when target shows and hides when it hides,
    // and never shows while target is hidden. Null stops following.
    // The clock keeps its right edge on the overlay's right edge.
    void followWindow(QWidget *target);

    // Cuts the shape from the current drawing at once; false when it cannot
    // be set. The overlay also does this by itself after its drawing changes.
    bool refreshShape();

    // The shape last set, in device pixels (what stays opaque).
    QRegion opaqueShape() const { return m_shape; }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleShape();
    void updateShape();
    bool applyShape();
    void placeCaption();
    QRect captionClip() const;
    void cutCaption();
    QString staticLook() const;
    QString captionLook() const;
    void fitAutoSizedLabels();
    void placeClock();
    void followTarget();

    QLabel *m_lblTime;
    QLabel *m_imgLogo;
    QLabel *m_lblScrollText;
    QLabel *m_lblBand;
    std::unique_ptr<CaptionWindow> m_captionWindow;
    QPixmap m_framePicture;
    QTimer m_shapeTimer;
    QRegion m_shape;
    QString m_staticLook;  // what the shape was cut from
    QString m_captionLook; // what the caption's picture was cut from
    bool m_shapePending = false;
    bool m_shapeSet = false;
    bool m_grabbing = false;
    bool m_renderingCaption = false;
    QPointer<QWidget> m_target;
};
