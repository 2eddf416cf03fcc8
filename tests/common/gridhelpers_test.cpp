/*
 * Checks the grid helpers on small item models: resetting cell colours, selecting the row under a
 * point, and paging with the mouse wheel. The wheel test sends one event at the view's viewport,
 * with a recorder behind the pager to tell whether the event was swallowed or let through. Each
 * table row starts with a fresh view scrolled two pages down.
 */
#include "common/gridhelpers.h"
#include "common/wheelpager.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace {
// Counts the wheel events that get past the filters installed after it.
class WheelRecorder final : public QObject {
public:
    using QObject::QObject;
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++seen;
        // Returning false lets the event carry on, so counting does not alter what the view does.
        return false;
    }
};

// Each cell's text is its own "row,column", so a test can tell if a cell was moved or overwritten.
// The model takes ownership of the items.
void fill(QStandardItemModel &model, int rows, int columns)
{
    model.setRowCount(rows);
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
}
} // namespace

class GridHelpersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorResetPaintsEveryCellWhiteOnBlack()
    {
        QStandardItemModel model;
        fill(model, 3, 4);
        // One changed background and one changed text colour give the reset something to undo; the
        // header colour set below must survive it.
        model.setData(model.index(1, 2), QBrush(Qt::red), Qt::BackgroundRole);
        model.setData(model.index(2, 0), QBrush(Qt::yellow), Qt::ForegroundRole);
        model.setHeaderData(0, Qt::Horizontal, QBrush(Qt::gray), Qt::BackgroundRole);

        gridColorReset(&model);

        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) {
                const QModelIndex cell = model.index(r, c);
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
                QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
                // Only the colours may change; the text has to stay as filled.
                QCOMPARE(cell.data().toString(), QStringLiteral("%1,%2").arg(r).arg(c));
            }
        }
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
    }

    void selectsTheRowUnderAPoint()
    {
        QStandardItemModel model;
        fill(model, 5, 3);
        QTableView view;
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.resize(400, 300);
        view.show();
        // Starting on row 0 makes sure that the later selection of row 2 comes from the call under
        // test.
        view.selectRow(0);

        // The point is in viewport coordinates, as visualRect gives them. The clicked cell becomes
        // current while the whole of row 2 is selected.
        QVERIFY(selectCellAt(&view, view.visualRect(model.index(2, 1)).center()));
        QCOMPARE(view.currentIndex(), model.index(2, 1));
        const QModelIndexList rows = view.selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().row(), 2);

        // A point 20 pixels under the last row hits no cell, so the call returns false and leaves
        // the current cell alone.
        const QPoint belowLastRow(5, view.visualRect(model.index(4, 0)).bottom() + 20);
        QVERIFY(!selectCellAt(&view, belowLastRow));
        QCOMPARE(view.currentIndex(), model.index(2, 1));
    }

    void wheelNotchPagesTheGrid_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("pages");   // pages moved by the filter
        QTest::addColumn<bool>("passed"); // the event went on to the view
        // Qt reports one usual wheel notch as 120, negative when turned towards the user, which
        // moves one page down.
        QTest::newRow("one notch towards the user") << QPoint(0, -120) << 0 << 0 << 1 << false;
        QTest::newRow("one notch away") << QPoint(0, 120) << 0 << 0 << -1 << false;
        QTest::newRow("ctrl held") << QPoint(0, -120) << int(Qt::ControlModifier) << 0 << 0 << true;
        QTest::newRow("shift held") << QPoint(0, -120) << int(Qt::ShiftModifier) << 0 << 0 << true;
        QTest::newRow("button held") << QPoint(0, -120) << 0 << int(Qt::LeftButton) << 0 << true;
        // Only an event of exactly one notch is paged; double and partial turns are left to the
        // view.
        QTest::newRow("two notches") << QPoint(0, -240) << 0 << 0 << 0 << true;
        QTest::newRow("part of a notch") << QPoint(0, -60) << 0 << 0 << 0 << true;
        QTest::newRow("sideways too") << QPoint(10, -120) << 0 << 0 << 0 << true;
    }
    void wheelNotchPagesTheGrid()
    {
        QFETCH(QPoint, angle);
        QFETCH(int, modifiers);
        QFETCH(int, buttons);
        QFETCH(int, pages);
        QFETCH(bool, passed);

        QStandardItemModel model;
        fill(model, 300, 2);
        QTableView view;
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QScrollBar *bar = view.verticalScrollBar();
        // The test starts at two pages, so one page either way ends at one or three. This check
        // makes sure the bar cannot clamp the result at its maximum.
        QVERIFY(bar->maximum() > 3 * bar->pageStep());
        const int start = bar->pageStep() * 2;
        bar->setValue(start);

        // Installed first, so it sees only what the pager lets through.
        WheelRecorder recorder;
        // Qt calls the most recently installed event filter first, so swapping these two
        // installations would make the recorder count swallowed events too.
        view.viewport()->installEventFilter(&recorder);
        new WheelPager(&view);

        const QPointF at(20, 20);
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), angle, Qt::MouseButtons(buttons),
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);

        QCOMPARE(recorder.seen, passed ? 1 : 0);
        // An event that was let through may scroll the view by its own rules, so the position is
        // compared only when the pager took it.
        if (!passed)
            QCOMPARE(bar->value(), start + pages * bar->pageStep());
    }
};

QTEST_MAIN(GridHelpersTest)
#include "gridhelpers_test.moc"
