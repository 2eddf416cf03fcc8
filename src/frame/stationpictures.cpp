/*
 * Paints the tray icon, the two corner buttons and the console background with QPainter on each
 * call; nothing is cached. The corner pictures share one helper that prepares canvas and pen,
 * while the icon is drawn once per size in fractions of that size.
 */
#include "frame/stationpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace StationPictures {

namespace {
constexpr int cornerSize = 24;

QPixmap cornerPicture(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(cornerSize, cornerSize);
    // A new pixmap has undefined content, so it is cleared before the strokes go on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    draw(painter);
    return pixmap;
}
} // namespace

QIcon trayIcon()
{
    QIcon icon;
    // Drawing each size separately keeps edges sharp where scaling one picture would blur them.
    for (const int size : {16, 22, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xcc, 0x80, 0x00));
        // The half-pixel inset keeps the smoothed rim inside the pixmap: at size 16 the circle
        // spans 0.5 to 15.5.
        painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        // A loudspeaker with two sound waves.
        painter.setBrush(Qt::white);
        QPainterPath speaker;
        speaker.moveTo(s * 0.20, s * 0.40);
        speaker.lineTo(s * 0.34, s * 0.40);
        speaker.lineTo(s * 0.52, s * 0.24);
        speaker.lineTo(s * 0.52, s * 0.76);
        speaker.lineTo(s * 0.34, s * 0.60);
        speaker.lineTo(s * 0.20, s * 0.60);
        speaker.closeSubpath();
        painter.drawPath(speaker);
        painter.setBrush(Qt::NoBrush);
        // The stroke grows with the icon: 1 pixel wide at 16, 2 at 32, 4 at 64.
        painter.setPen(QPen(Qt::white, qMax(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from -60 to +60 degrees and bulges to the right.
        painter.drawArc(QRectF(s * 0.42, s * 0.36, s * 0.24, s * 0.28), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(s * 0.40, s * 0.24, s * 0.40, s * 0.52), -60 * 16, 120 * 16);
        // Painting must be finished before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap minimisePicture()
{
    return cornerPicture([](QPainter &p) { p.drawLine(QPointF(6, 16), QPointF(18, 16)); });
}

QPixmap closePicture()
{
    return cornerPicture([](QPainter &p) {
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
    });
}

QImage consoleBackground()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0.0, QColor(0x00, 0x80, 0xcc));
    // The first colour change is over by about row 92 of 768; the rest darkens slowly.
    gradient.setColorAt(0.12, QColor(0x00, 0x66, 0xaa));
    gradient.setColorAt(1.0, QColor(0x0b, 0x2a, 0x52));
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace StationPictures
