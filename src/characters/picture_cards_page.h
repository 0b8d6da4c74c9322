#pragma once

#include "shell/page.h"

// The picture cards page: characters learnt from pictures.
class PictureCardsPage : public Page {
    Q_OBJECT
public:
    explicit PictureCardsPage(QWidget* parent) : Page(QStringLiteral("ktsz"), QStringLiteral("img5"), parent) {}
};
