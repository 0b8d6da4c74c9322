#pragma once

// The pronunciation pages list the initials, the finals and the syllable
// group keys in grids of 15 rows, filled column by column: the cell in
// column c, row r holds the item with index c × 15 + r. Every page that
// reads a selection from such a grid turns the cell back into the index
// with these functions.

#include <QStringList>

class QTableWidget;

constexpr int PinyinGridRows = 15;

struct PinyinGridCell {
    int column;
    int row;
    friend bool operator==(const PinyinGridCell&, const PinyinGridCell&) = default;
};

constexpr int pinyinGridIndex(int column, int row)
{
    return column * PinyinGridRows + row;
}

constexpr PinyinGridCell pinyinGridCell(int index)
{
    return {index / PinyinGridRows, index % PinyinGridRows};
}

// The keys of the syllable grid: the 21 initials in their table order, then
// "a", "o", "e" and "y" (indexes 21 to 24). There is no "w" key.
QStringList syllableGroupKeys();

// Makes the grid 15 rows by `columns` and writes the items into it by the
// rule above. Every cell gets an item that cannot be edited; cells past the
// end of the list hold an empty text, and items that do not fit are left out.
void fillPinyinGrid(QTableWidget* grid, const QStringList& items, int columns);
