#pragma once

#include <QObject>

class QAbstractScrollArea;

// Lets a grid scroll by page with the mouse wheel: one notch (a vertical
// delta of exactly 120 with no key or mouse button held) over the view's
// viewport pages the view down (towards the user) or up by its vertical
// scroll bar's page step, and is consumed. Every other wheel event, and
// every other event, passes unchanged. Lives as long as the view.
class WheelPager final : public QObject {
    Q_OBJECT
public:
    explicit WheelPager(QAbstractScrollArea *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractScrollArea *m_view;
};
