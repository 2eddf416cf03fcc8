#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// The monitor probe: the primary screen's size and the second monitor (the
// TV), looked for right, left, below and above the primary screen in that
// order. Rectangles are relative to the primary screen's top-left corner,
// as the size boxes and the settings file hold them: a monitor left of the
// primary has a negative X.
struct MonitorProbeResult {
    QSize primarySize;
    std::optional<QRect> second;
};

// playWindow (desktop coordinates) is where the play window stands; each
// direction moves it by the primary screen's width or height and takes the
// monitor it would then be maximised on (the one holding its centre, else the
// nearest). The first direction that lands off the primary screen wins, and
// the result is that monitor's own rectangle.
MonitorProbeResult probeMonitors(const QRect &primary, const QList<QRect> &screens, const QRect &playWindow);

// "1920*1080": width "*" height.
QString sizeText(const QSize &size);
// The text of the extended screen's label: its size, or "未找到".
QString secondScreenText(const MonitorProbeResult &result);

// A stored rectangle (relative to the primary screen) in desktop coordinates.
QRect desktopRectFromStored(const QRect &stored, const QRect &primary);
