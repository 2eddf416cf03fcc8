/*
 * Fills, reads, sorts and paints the caption grid and holds no state of its own: the grid's cells
 * are the data. Texts are written through setRow and read through row, so both agree on which
 * column holds which value. The sort reads the whole grid into a list, orders that list and writes
 * it back over the same rows.
 */
#include "captions/captiongrid.h"

#include "common/gridhelpers.h"
#include "common/twips.h"

#include <QTableWidget>
#include <QTime>

#include <algorithm>
#include <array>

namespace {
const QString TimeFormat = QStringLiteral("HH:mm:ss");
} // namespace

namespace CaptionGrid {

void showTitle(QTableWidget *grid)
{
    // clear takes the headers along with the cells, so the titles have to be set again after it.
    grid->clear();
    grid->setColumnCount(ColumnCount);
    grid->setRowCount(1);
    grid->setHorizontalHeaderLabels({QStringLiteral("序号"), QString(33, QLatin1Char(' ')) + QStringLiteral("字幕任务"),
                                     QStringLiteral("开始时间"), QStringLiteral("结束时间"), QStringLiteral("定时"),
                                     QString()});
    const std::array<int, ColumnCount> widths{450, 7300, 840, 840, 450, 0};
    for (int column = 0; column < ColumnCount; ++column)
        grid->setColumnWidth(column, twips(widths[size_t(column)]));
    grid->setColumnHidden(HiddenColumn, true);
    setRow(grid, 0, {});
}

// Overwrites the texts in place and keeps existing cells, so their colours survive. The row must
// already lie within the row count, since the last line uses its text cell without a check. The
// number shown is the position plus one: row 0 reads 1.
void setRow(QTableWidget *grid, int row, const CaptionItem &item)
{
    const QStringList cells{QString::number(row + 1), item.content, item.startTime, item.endTime, item.swicth};
    for (int column = 0; column < cells.size(); ++column) {
        QTableWidgetItem *cell = grid->item(row, column);
        if (!cell) {
            cell = new QTableWidgetItem;
            grid->setItem(row, column, cell);
        }
        cell->setText(cells[column]);
        cell->setTextAlignment(column == NumberColumn ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                      : Qt::Alignment(Qt::AlignCenter));
    }
    grid->item(row, TextColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The number column is left out because setRow derives it from the position.
CaptionItem row(const QTableWidget *grid, int row)
{
    const auto text = [&](int column) {
        const QTableWidgetItem *cell = grid->item(row, column);
        return cell ? cell->text() : QString();
    };
    return {text(TextColumn), text(StartColumn), text(EndColumn), text(SwitchColumn)};
}

QList<CaptionItem> items(const QTableWidget *grid)
{
    QList<CaptionItem> items;
    for (int r = 0; r < grid->rowCount(); ++r)
        items.append(row(grid, r));
    return items;
}

void sortByStart(QTableWidget *grid)
{
    QList<CaptionItem> sorted = items(grid);
    const auto key = [](const CaptionItem &item) {
        const QTime start = QTime::fromString(item.startTime, TimeFormat);
        // The key for a start that is no time, 86400000, is one more than the last millisecond of
        // a day, 86399999.
        return start.isValid() ? start.msecsSinceStartOfDay() : 24 * 3600 * 1000;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const CaptionItem &a, const CaptionItem &b) { return key(a) < key(b); });
    for (int r = 0; r < int(sorted.size()); ++r)
        setRow(grid, r, sorted[r]);
}

void paint(QTableWidget *grid, bool coloured)
{
    grid->setUpdatesEnabled(false);
    if (!coloured) {
        gridColorReset(grid->model());
    } else {
        struct Colours {
            QColor back;
            QColor text;
        };
        const std::array<Colours, 4> columns{{{QColor(255, 224, 192), Qt::black},
                                              {QColor(255, 192, 192), QColor(0, 0, 255)},
                                              {QColor(255, 192, 128), QColor(255, 0, 0)},
                                              {QColor(255, 255, 192), Qt::black}}};
        // The colours begin at the text column, hence the index column - 1: column 1 takes entry 0
        // and column 4 takes entry 3.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int column = TextColumn; column <= SwitchColumn; ++column)
                if (QTableWidgetItem *cell = grid->item(r, column)) {
                    cell->setBackground(columns[size_t(column - 1)].back);
                    cell->setForeground(columns[size_t(column - 1)].text);
                }
    }
    grid->setUpdatesEnabled(true);
}

} // namespace CaptionGrid
