#pragma once

#include "shell/page.h"

// The single-character page: the 3500 common characters one by one.
class SingleCharactersPage : public Page {
    Q_OBJECT
public:
    explicit SingleCharactersPage(QWidget* parent) : Page(QStringLiteral("dzxx"), QStringLiteral("img4"), parent) {}
};
