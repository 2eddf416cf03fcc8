/*
 * Moves a window by its own mouse events: a left press stores the grip point, moves shift the
 * window, a release ends the drag.
 */
#include "common/framelessdrag.h"

#include <QMouseEvent>
#include <QWidget>

FramelessDrag::FramelessDrag(QWidget *window)
    : QObject(window),
      m_window(window)
{
    window->installEventFilter(this);
}

bool FramelessDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            m_grip = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove:
        // Positions are relative to the window: at (100,100), gripped at (10,5), a pointer at
        // (13,9) moves it to (103,104), under the grip again.
        if (m_dragging)
            m_window->move(m_window->pos() - m_grip + static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease: m_dragging = false; break;
    default: break;
    }
    // False lets the window handle the event too.
    return false;
}
