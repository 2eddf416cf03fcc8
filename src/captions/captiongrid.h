#pragma once

#include "captions/captionlistfile.h"

class QTableWidget;

// The caption grid of the caption window: one row per caption with its
// number, text, start, end and switch.
namespace CaptionGrid {

enum Column { NumberColumn, TextColumn, StartColumn, EndColumn, SwitchColumn, HiddenColumn, ColumnCount };

// The header and column widths, and one empty row.
void showTitle(QTableWidget *grid);
void setRow(QTableWidget *grid, int row, const CaptionItem &item);
CaptionItem row(const QTableWidget *grid, int row);
QList<CaptionItem> items(const QTableWidget *grid);
// A start that is no time sorts after every time; equal starts keep their
// order, so the sort never takes two rows for the same.
void sortByStart(QTableWidget *grid);
// 列表填色: each column in its colours, or the plain grid.
void paint(QTableWidget *grid, bool coloured);

} // namespace CaptionGrid
