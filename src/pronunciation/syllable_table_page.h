#pragma once

#include "shell/page.h"

class StringGrid;

// The syllable reading page: every syllable of an initial, read aloud.
class SyllableTablePage : public Page {
    Q_OBJECT
public:
    explicit SyllableTablePage(QWidget* parent);

    StringGrid* StringGrid1;
};
