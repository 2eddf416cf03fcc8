#include "common/wheelpager.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int OneNotch = 120;
}

WheelPager::WheelPager(QAbstractScrollArea *view)
    : QObject(view),
      m_view(view)
{
    view->viewport()->installEventFilter(this);
}

bool WheelPager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || watched != m_view->viewport())
        return false;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint delta = wheel->angleDelta();
    if (delta.x() != 0 || (delta.y() != OneNotch && delta.y() != -OneNotch) || wheel->modifiers() != Qt::NoModifier ||
        wheel->buttons() != Qt::NoButton)
        return false;
    m_view->verticalScrollBar()->triggerAction(delta.y() < 0 ? QAbstractSlider::SliderPageStepAdd
                                                             : QAbstractSlider::SliderPageStepSub);
    return true;
}
