#pragma once

#include "shell/page.h"

// The finals page: the finals, how each is pronounced, examples.
class FinalsPage : public Page {
    Q_OBJECT
public:
    explicit FinalsPage(QWidget* parent) : Page(QStringLiteral("ymxx"), QStringLiteral("img1"), parent) {}
};
