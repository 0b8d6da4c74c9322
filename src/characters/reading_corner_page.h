#pragma once

#include "shell/page.h"

// The reading corner: idiom stories, poems, jokes and tongue twisters.
class ReadingCornerPage : public Page {
    Q_OBJECT
public:
    explicit ReadingCornerPage(QWidget* parent) : Page(QStringLiteral("kyyd"), QStringLiteral("img9"), parent) {}
};
