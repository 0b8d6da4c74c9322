#pragma once

#include "platform/widgets/string_grid.h"

// The pronunciation pages' grids: 15 rows of 28 pixels in Times New Roman
// 19 px, at the pages' designed place.
StringGrid* createStudyGrid(const QString& name, QWidget* page, int columns, QPoint topLeft);
