#pragma once

#include "widgets/page.h"

// The everyday dialogues page.
class DialoguesPage : public Page {
    Q_OBJECT
public:
    explicit DialoguesPage(QWidget* parent) : Page(QStringLiteral("dh"), QStringLiteral("imgdh"), parent) {}
};
