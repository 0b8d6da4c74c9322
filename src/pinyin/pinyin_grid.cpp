#include "pinyin/pinyin_grid.h"

#include "pinyin/pinyin_tables.h"
#include "platform/widgets/string_grid.h"

#include <QTableWidget>

QStringList syllableGroupKeys()
{
    QStringList keys = toStringList(InitialsTable);
    keys << QStringLiteral("a") << QStringLiteral("o") << QStringLiteral("e") << QStringLiteral("y");
    return keys;
}

void fillPinyinGrid(QTableWidget* grid, const QStringList& items, int columns)
{
    grid->clearContents();
    grid->setRowCount(PinyinGridRows);
    grid->setColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < PinyinGridRows; ++row) {
            const int index = pinyinGridIndex(column, row);
            auto* cell = new QTableWidgetItem(items.value(index));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grid->setItem(row, column, cell);
        }
    }
    fitCellFont(grid);
}
