/*
 * Builds the pronunciation pages' grids with a shared row count, row height, font and size. Each
 * grid is placed at the caller's top-left corner, and its width is shared evenly among its
 * columns.
 */
#include "pronunciation/study_grid.h"

#include "platform/fonts/font_substitutions.h"

namespace {

constexpr int Rows = 15;
constexpr int RowHeight = 28;
constexpr QSize GridSize(131, 436);

} // namespace

StringGrid* createStudyGrid(const QString& name, QWidget* page, int columns, QPoint topLeft)
{
    auto* grid = new StringGrid(name, page, columns, Rows, RowHeight);
    grid->setFont(designFont(QStringLiteral("Times New Roman"), 19));
    grid->setGeometry(QRect(topLeft, GridSize));
    // Example: two columns get (131 - 2) / 2 = 64 pixels each; integer division drops any
    // remainder.
    for (int column = 0; column < columns; ++column)
        grid->setColumnWidth(column, (GridSize.width() - 2) / columns);
    return grid;
}
