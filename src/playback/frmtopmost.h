#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// The always-on-top overlay over the play window: a frameless tool window
// (not in the task bar) that is see-through, for the eye and for the mouse,
// wherever its drawing has exactly the key colour, and opaque elsewhere.
// Other windows set its controls directly; after every change of its drawing
// the see-through shape is cut again from the pixels that are not the key
// colour. Text is drawn without antialiasing so no edge pixel turns key-grey.
// The scrolling caption moves many times a second: its own shape is cut once
// per text or look and only moved with it, united with the shape of the rest;
// it takes no clicks, so the input shape changes only with the rest.
//
// The shape needs X11 (xcb platform, Shape extension). Where it cannot be
// set the overlay refuses to show and logs why, rather than covering the
// video with a grey window.
class FrmTopMost : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb KeyColour = 0xff808080; // BGR &H808080

    explicit FrmTopMost(QWidget *parent = nullptr);

    // Reads the optional "PBG.JPG" (the frame picture) and "LOGO.bmp" (the
    // logo) from the program folder; a missing or unreadable file leaves the
    // window or the logo without a picture.
    void Form_Load();

    QLabel *lblTime() const { return m_lblTime; }
    QLabel *imgLogo() const { return m_imgLogo; }
    QLabel *lblScrollText() const { return m_lblScrollText; }
    QLabel *lbl_zm_BackColor() const { return m_lblBand; }

    // The caption band: opaque in colour, or see-through.
    void setCaptionBand(bool opaque, const QColor &colour);

    // Keeps the overlay's rectangle equal to target's, and its visibility
    // with it: it shows (on top) when target shows and hides when it hides,
    // and never shows while target is hidden. Null stops following.
    // The clock keeps its right edge on the overlay's right edge.
    void followWindow(QWidget *target);

    // Where the overlay's refusals go (the message log).
    void setLogger(std::function<void(const QString &)> logger) { m_log = std::move(logger); }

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
    enum ShapeWork { StaticParts = 1, CaptionLook = 2, CaptionPlace = 4, AllParts = 7 };

    void scheduleShape(int work = AllParts);
    void updateShape();
    bool applyShape(int work);
    void cutStaticShape();
    void cutCaptionShape();
    QString staticLook() const;
    QString captionLook() const;
    void fitAutoSizedLabels();
    void placeClock();
    void followTarget();

    QLabel *m_lblTime;
    QLabel *m_imgLogo;
    QLabel *m_lblScrollText;
    QLabel *m_lblBand;
    QPixmap m_framePicture;
    QTimer m_shapeTimer;
    QRegion m_shape;
    QRegion m_staticShape;  // every part but the caption
    QRegion m_inputShape;   // the shape that takes clicks
    QRegion m_captionShape; // the caption's glyphs, at its own origin
    QString m_staticLook;   // what the static shape was cut from
    QString m_captionLook;  // what the caption shape was cut from
    int m_shapeWork = 0;
    bool m_shapeSet = false;
    bool m_grabbing = false;
    bool m_leaveOutCaption = false;
    QPointer<QWidget> m_target;
    std::function<void(const QString &)> m_log;
};
