/*
 * Brings a window back to its normal state and turns a close request into hiding.
 */
#include "common/longlivedwindow.h"

#include <QCloseEvent>

void LongLivedWindow::showNormalState()
{
    // Other state bits, such as full screen, are kept.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
    update();
}

void LongLivedWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}
