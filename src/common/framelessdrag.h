#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Lets a window without a caption be dragged with the left button by any
// place of it that leaves the mouse to the window. It is the window's child
// and watches the window's mouse events; the window still receives them.
class FramelessDrag : public QObject {
public:
    explicit FramelessDrag(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_grip;
};
