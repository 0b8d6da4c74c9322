#pragma once

#include "widgets/page.h"

// The free account page.
class AccountPage : public Page {
    Q_OBJECT
public:
    explicit AccountPage(QWidget* parent) : Page(QStringLiteral("account"), QStringLiteral("img_zh"), parent) {}
};
