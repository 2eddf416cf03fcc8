#include "common/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
QRect availableArea(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeCentred(QWidget *window, const QRect &over, const QRect &area)
{
    // A frameless window is its own frame. The frame margins Qt keeps for it
    // may be left from a caption it lost (the console loses its caption while
    // minimised), and move() would add them, so it is placed by its geometry.
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        window->setGeometry(QRect(centredPlace(window->size(), over, area), window->size()));
        return;
    }
    // A window shown before knows its frame; before its first showing the
    // frame is its size, and the window manager adds its decoration below
    // and to the right of the point.
    window->move(centredPlace(window->frameGeometry().size(), over, area));
}
} // namespace

QPoint centredPlace(const QSize &frame, const QRect &over, const QRect &area)
{
    const QPoint topLeft(over.x() + (over.width() - frame.width()) / 2,
                         over.y() + (over.height() - frame.height()) / 2);
    if (area.isEmpty())
        return topLeft;
    const auto inside = [](int at, int length, int start, int room) {
        return std::max(start, std::min(at, start + room - length));
    };
    return {inside(topLeft.x(), frame.width(), area.left(), area.width()),
            inside(topLeft.y(), frame.height(), area.top(), area.height())};
}

void centreOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    placeCentred(window, area, area);
}

void centreOnOwner(QWidget *window, const QWidget *owner)
{
    if (!owner || !owner->isVisible() || owner->isMinimized()) {
        centreOnScreen(window);
        return;
    }
    placeCentred(window, owner->frameGeometry(), availableArea(owner));
}
