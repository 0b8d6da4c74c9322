#pragma once

#include "shell/page.h"

// The syllable reading page: every syllable of an initial, read aloud.
class SyllableTablePage : public Page {
    Q_OBJECT
public:
    explicit SyllableTablePage(QWidget* parent) : Page(QStringLiteral("pd"), QStringLiteral("Img2"), parent) {}
};
