#pragma once

#include "shell/page.h"

class StringGrid;

// The initials page: the 21 initials, how each is pronounced, examples.
class InitialsPage : public Page {
    Q_OBJECT
public:
    explicit InitialsPage(QWidget* parent);

    StringGrid* TntStringGrid1;
};
