#pragma once

#include "shell/page.h"

// The conversion page: Chinese text turned into pinyin.
class PinyinConversionPage : public Page {
    Q_OBJECT
public:
    explicit PinyinConversionPage(QWidget* parent) : Page(QStringLiteral("pyzh"), QStringLiteral("img6"), parent) {}
};
