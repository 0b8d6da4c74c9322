#pragma once

#include "shell/page.h"

class StringGrid;

// The finals page: the finals, how each is pronounced, examples.
class FinalsPage : public Page {
    Q_OBJECT
public:
    explicit FinalsPage(QWidget* parent);

    StringGrid* TntStringGrid2;
};
