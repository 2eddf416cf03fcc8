/*
 * Sends hand-made mouse events to a frameless window and checks its position after each stage. The
 * left button must move it by the distance dragged, and a release must end the drag.
 */
#include "common/framelessdrag.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

class FramelessDragTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLeftButtonDragsTheWindowAndOtherButtonsDoNot()
    {
        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 200, 150);
        new FramelessDrag(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A move carries the buttons held; a release none.
        const auto send = [&window](QEvent::Type type, QPoint at, Qt::MouseButton button) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
            // The global position is worked out from where the window is now, so it stays right
            // after the window has moved.
            QMouseEvent event(type, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        };

        send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        send(QEvent::MouseMove, {40, 30}, Qt::LeftButton);
        // The pointer went from (10, 10) to (40, 30), so the window shifts by (30, 20) from (100,
        // 100).
        QCOMPARE(window.pos(), QPoint(130, 120));
        send(QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton);
        // This move still reports the left button as held, so it is the release that must have
        // stopped the drag.
        send(QEvent::MouseMove, {60, 60}, Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(130, 120));

        send(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
        send(QEvent::MouseMove, {40, 30}, Qt::RightButton);
        QCOMPARE(window.pos(), QPoint(130, 120));
    }
};

QTEST_MAIN(FramelessDragTest)
#include "framelessdrag_test.moc"
