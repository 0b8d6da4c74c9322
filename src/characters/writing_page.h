#pragma once

#include "widgets/page.h"

// The writing page: stroke order and a drawing pad.
class WritingPage : public Page {
    Q_OBJECT
public:
    explicit WritingPage(QWidget* parent) : Page(QStringLiteral("xxhz"), QStringLiteral("img7"), parent) {}
};
