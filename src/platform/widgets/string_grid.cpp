#include "platform/widgets/string_grid.h"

#include <QHeaderView>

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
