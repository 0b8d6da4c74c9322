#pragma once

#include "widgets/page.h"

// The dictionary page: Chinese-English look-ups.
class DictionaryPage : public Page {
    Q_OBJECT
public:
    explicit DictionaryPage(QWidget* parent) : Page(QStringLiteral("zd"), QStringLiteral("img11"), parent) {}
};
