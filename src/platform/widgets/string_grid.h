#pragma once

#include <QTableWidget>

// A grid of text cells without header rows or columns, one cell selected
// at a time.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(const QString& name, QWidget* parent, int columns, int rows, int rowHeight);
};

// Shrinks a grid's font by whole pixels until every cell's text fits its
// column, so the grid never shows a cut entry.
void fitCellFont(QTableWidget* grid);
