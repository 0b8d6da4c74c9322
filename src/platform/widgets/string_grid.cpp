/*
 * Sets up a read-only table with no headers and fixed row heights. fitCellFont shrinks the grid's
 * font one pixel at a time until cellsFit finds every cell's text no wider than its column, less
 * the focus margins and the grid line. It stops at 8 pixels.
 */
#include "platform/widgets/string_grid.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QStyle>

StringGrid::StringGrid(const QString& name, QWidget* parent, int columns, int rows, int rowHeight)
    : QTableWidget(rows, columns, parent)
{
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

namespace {

constexpr int SmallestCellPixelSize = 8;

bool cellsFit(const QTableWidget* grid, const QFont& font)
{
    const QFontMetrics metrics(font);
    // A cell draws inside its grid line, its text inside the focus margins.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
                        (grid->showGrid() ? 1 : 0);
    // Cells with no item count as fitting, and only text width is tested, never height.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem* cell = grid->item(row, column);
                cell && metrics.horizontalAdvance(cell->text()) > grid->columnWidth(column) - margins)
                return false;
    return true;
}

} // namespace

void fitCellFont(QTableWidget* grid)
{
    QFont font = grid->font();
    // Starting from the actual pixel size lets a point-sized font step down by whole pixels.
    font.setPixelSize(QFontInfo(font).pixelSize());
    while (font.pixelSize() > SmallestCellPixelSize && !cellsFit(grid, font))
        font.setPixelSize(font.pixelSize() - 1);
    // The font is set only when it shrank, so a grid that already fits keeps its font as given.
    if (font.pixelSize() != QFontInfo(grid->font()).pixelSize())
        grid->setFont(font);
}
