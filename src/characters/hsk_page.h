#pragma once

#include "shell/page.h"

// The HSK page: the HSK word list, word by word.
class HskPage : public Page {
    Q_OBJECT
public:
    explicit HskPage(QWidget* parent) : Page(QStringLiteral("hsk"), QStringLiteral("img8"), parent) {}
};
